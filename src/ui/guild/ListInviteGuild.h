#pragma once

#include "ui/framework/panes/RequestedRows.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "webservice/models/GuildModels.h"

#include <optional>

/// One guild invitation that the player received: its message and date, and the buttons that accept or refuse it.
class ItemGuidInviteMemberCell : public Node {
public:
    static constexpr float kHeight = 128;

    /// `answer` sends the answer to the invitation of that guild owner: true accepts.
    explicit ItemGuidInviteMemberCell(std::function<void(int ownerId, bool accept)> answer);

    void setIndex(int index) { index_ = index; }
    void setItem(const InviteJoinAssociationInfo& invitation);
    void highlight(bool on);
    void setButton(bool visible);

private:
    int index_ = 0;
    int ownerId_ = 0;
    std::function<void(int, bool)> answer_;
    Node* item_;
};

/// The guild invitations that the player received, each with its answer. The list is asked for again after every
/// answer.
class ListInviteGuild : public BaseBHLayer, public ScopedWebListener {
public:
    static constexpr int kTableTag = 97;

    ListInviteGuild(int number, Size normalSize, Size expandedSize);

    const std::vector<RefPtr<InviteJoinAssociationInfo>>& invitations() const { return invitations_->rows().items(); }
    TableView& table() const { return *table_; }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;
    void doExpand() override;

private:
    void onScrolled();

    TableView* table_ = nullptr;
    std::optional<RequestedRows<ListInviteJoinAssociationModel, ItemGuidInviteMemberCell>> invitations_;
};
