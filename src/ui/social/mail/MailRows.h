#pragma once

#include "ui/framework/Ui.h"

namespace Z708::Core {
class InviteJoinAssociationInfo;
class MailInfo;
} // namespace Z708::Core

/// A mail in the mailbox: its read or unread look, its title and age, and in delete mode its mark.
class MailCellItem : public Node {
public:
    static constexpr Size kSize{1100, 120};

    MailCellItem();

    void setItem(int index, const MailInfo& mail);
    void setCheck(bool checked) { mark_->setChecked(checked); }
    void setCheckBox(bool checked) { setCheck(checked); }
    bool isChecked() const { return mark_->isChecked(); }
    /// The mark shows, and the rest of the row moves right to make room for it.
    void setDeleteOn();
    void setDeleteOff();
    void setReadMail() { showRead(true); }
    bool looksRead() const { return readIcon_->isVisible(); }
    void highLight(bool on) { highlight_->setVisible(on); }

private:
    void showRead(bool read);

    NineSlice* background_;
    NineSlice* highlight_;
    Sprite* stripe_;
    CheckBox* mark_;
    Node* content_;
    Sprite* readIcon_;
    Sprite* unreadIcon_;
    Label* readTitle_;
    Label* unreadTitle_;
    Label* readTime_;
    Label* unreadTime_;
};

/// An invitation to join a guild, with its accept and refuse buttons.
class InviteGuildCellItem : public Node {
public:
    static constexpr Size kSize{1106, 120};

    InviteGuildCellItem();

    void setdata(const InviteJoinAssociationInfo& invitation);
    void setTouch(bool shaded) { background_->setVisible(shaded); }
    /// Answers the invitation of the guild whose owner has that id.
    void touchBtnOk();
    void touchBtnCancel();

private:
    void answer(const char* accept) const;

    NineSlice* background_;
    Label* message_;
    int ownerId_ = 0;
};
