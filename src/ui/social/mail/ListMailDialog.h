#pragma once

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/panes/FullScreenDialog.h"
#include "ui/framework/panes/RequestedRows.h"
#include "ui/framework/panes/RowList.h"
#include "ui/social/mail/MailRows.h"
#include "webservice/models/GuildModels.h"

class TabStrip;

/// The mailbox: the player's mail, read one by one or marked and deleted together, and the guild invitations, each
/// accepted or refused. The hall counts the unread mail again once it closes.
class ListMailDialog : public FullScreenDialog, public IMailbox {
public:
    enum Tab { kMailTab = 1, kGuildTab = 2 };
    static constexpr int kMailTableTag = 111;
    static constexpr int kInvitationTableTag = 222;

    explicit ListMailDialog(int tag);

    bool isMailDetailVisible() const override;
    void hideMailDetail() override;

    void btnTabClick(int tab);
    /// Delete mode: each touched mail is marked, and the delete bar deletes the marked ones.
    void touchBtnDeleteAll();
    void touchbtnHuyBo();
    void touchbtnXoa();
    bool isDeleteMode() const { return deleteMode_; }

    const std::vector<RefPtr<MailInfo>>& mails() const { return mailRows_->items(); }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;
    void onExit() override;

private:
    using Invitations = RequestedRows<ListInviteJoinAssociationModel, InviteGuildCellItem>;

    Node* addPage();
    void addMailPage(const Rect& panel);
    void addDeleteBar(Node& page);
    void addDetailPage(const Rect& panel);
    void addInvitationPage(const Rect& panel);
    void placeMailTable(bool deleteMode);
    void mailTouched(MailInfo& mail, int index);
    void btnCheckBoxClick(bool checked);
    void showDetail(const MailDetails& detail);
    void askForMail();

    TabStrip* tabs_ = nullptr;
    Node* mailPage_ = nullptr;
    Node* detailPage_ = nullptr;
    Node* invitationPage_ = nullptr;
    Node* selectAllRow_ = nullptr;
    CheckBox* selectAll_ = nullptr;
    Node* deleteModeButton_ = nullptr;
    Node* deleteBar_ = nullptr;
    TableView* mailTable_ = nullptr;
    std::optional<RowList<RefPtr<MailInfo>, MailCellItem>> mailRows_;
    std::optional<Invitations> invitations_;
    Label* senderLabel_ = nullptr;
    Label* dateLabel_ = nullptr;
    ScrollView* bodyScroll_ = nullptr;
    Label* body_ = nullptr;

    Rect panel_;
    bool deleteMode_ = false;
};
