/*
 * Builds the two kinds of row in the mailbox and fills them from the web service's models. A mail
 * row holds its read and unread looks side by side in one place and switches between them by
 * visibility, so it can change its look without seeing the mail again. It reports nothing itself:
 * the dialog handles its touches and sets its mark. An invitation row does act by itself, sending
 * the player's answer with the id stored when it was last filled.
 */
#include "ui/social/mail/MailRows.h"

#include "ui/social/mail/MailTexts.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/GuildModels.h"
#include "webservice/models/MailModels.h"

namespace {

constexpr Color kReadColor{200, 198, 190};
constexpr float kIconX = 30;
constexpr float kTextGap = 30;
constexpr float kRowHeight = 120;

} // namespace

// What moves aside in delete mode hangs on content_; the backgrounds, the stripe and the mark hang
// on the row itself and stay put.
MailCellItem::MailCellItem()
{
    setSize(kSize);
    const Vec2 middle{kSize.width / 2, kSize.height / 2};
    background_ = add<NineSlice>({.at = middle}, "spr_lobby_item_2.png", kSize);
    highlight_ = add<NineSlice>({.at = middle}, "title_9x9_dialog.png", kSize);
    highlight_->setVisible(false);
    stripe_ = add<Sprite>({.at = {0, middle.y}, .anchor = anchors::kLeft, .z = 1}, "mail/line_newmail.png");
    mark_ = add<CheckBox>({.at = {kIconX, middle.y}, .anchor = anchors::kLeft, .z = 1}, "mail/checkbox_mail_off.png",
                          "mail/checkbox_mail_on.png");
    // The mark takes no touches of its own: the whole row is the target, and the dialog flips the
    // mark on the mail before it shows here.
    mark_->setTouchable(false);
    mark_->setVisible(false);
    content_ = add<Node>({.z = 1});
    content_->setSize(kSize);

    readIcon_ = content_->add<Sprite>({.at = {kIconX, middle.y}, .anchor = anchors::kLeft}, "mail/mail_dadoc.png");
    unreadIcon_ = content_->add<Sprite>({.at = {kIconX, middle.y}, .anchor = anchors::kLeft}, "mail/mail_chuadoc.png");
    // Both looks share this text column, measured from the read icon: an icon 60 wide gives 30 +
    // 60 + 30 = 120.
    const float textX = kIconX + readIcon_->width() + kTextGap;
    const auto addLabel = [&](const char* font, float size, Color color, Vec2 anchor, float y) {
        return content_->add<Label>({.at = {textX, y}, .anchor = anchor}, "", font, size, color);
    };
    unreadTitle_ = addLabel(kBoldFont, 30, colors::kWhite, anchors::kBottomLeft, middle.y);
    readTitle_ = addLabel(kRegularFont, 30, kReadColor, anchors::kBottomLeft, middle.y);
    // The time hangs below the middle, where the title stands on it.
    unreadTime_ = addLabel(kBoldFont, 25, colors::kWhite, anchors::kTopLeft, middle.y);
    readTime_ = addLabel(kRegularFont, 25, kReadColor, anchors::kTopLeft, middle.y);
}

// Overwrites all that depends on the mail, so a row can be filled again for another one. The mark
// and the delete layout are set apart from this, through setCheck and setDeleteOn or setDeleteOff.
void MailCellItem::setItem(int index, const MailInfo& mail)
{
    background_->setVisible(index % 2 == 1);
    const std::string title = mailtext::rowTitle(mail.getT());
    readTitle_->setText(title);
    // Both looks get the text, whichever is shown, so that setReadMail can switch later.
    unreadTitle_->setText(title);
    const std::string time = mailtext::rowTime(mail.getDate(), mailtext::localNow());
    readTime_->setText(time);
    unreadTime_->setText(time);
    stripe_->setVisible(!mail.getIsRead());
    showRead(mail.getIsRead());
    setName("mail" + mail.getID());
}

// Leaves the stripe as it is; setItem alone decides that.
void MailCellItem::showRead(bool read)
{
    readIcon_->setVisible(read);
    readTitle_->setVisible(read);
    readTime_->setVisible(read);
    unreadIcon_->setVisible(!read);
    unreadTitle_->setVisible(!read);
    unreadTime_->setVisible(!read);
}

void MailCellItem::setDeleteOn()
{
    mark_->setVisible(true);
    // An absolute position, so repeated calls do not add up. A mark 50 wide moves the content by
    // 80: the mark covers 30 to 80 and the icon goes from 30 to 110.
    content_->setPosition({mark_->width() + kIconX, 0});
}

void MailCellItem::setDeleteOff()
{
    mark_->setVisible(false);
    content_->setPosition({0, 0});
}

// The accept button is placed from the refuse button's position, so refuse has to be positioned
// first.
InviteGuildCellItem::InviteGuildCellItem()
{
    setSize(kSize);
    background_ = add<NineSlice>({.anchor = anchors::kBottomLeft}, "spr_lobby_item_2.png", kSize);
    const float middle = kRowHeight / 2;
    auto* menu = add<Menu>({.z = 1});
    Button* refuse =
        menu->addItem({.anchor = anchors::kLeft}, "friendlist/btn_tuchoi.png", [this] { touchBtnCancel(); });
    refuse->setPosition({kSize.width - 20 - refuse->width(), middle});
    refuse->setName("refuse");
    Button* accept = menu->addItem({.anchor = anchors::kLeft}, "friendlist/btn_dongy.png", [this] { touchBtnOk(); });
    accept->setPosition({refuse->position().x - accept->width() - 30, middle});
    accept->setName("accept");
    message_ = add<Label>({.at = {15, middle}, .anchor = anchors::kLeft, .z = 1}, "", kBoldFont, 28);
    message_->setMaxWidth(kSize.width - 2 * accept->width() - 50);
}

void InviteGuildCellItem::setdata(const InviteJoinAssociationInfo& invitation)
{
    // The buttons read this when they are touched, so a refilled row answers for the invitation it
    // shows now.
    ownerId_ = invitation.getAssOwnerId();
    message_->setText(invitation.getMessageAss());
    setName("invitation" + std::to_string(ownerId_));
}

void InviteGuildCellItem::touchBtnOk()
{
    answer("1");
}

void InviteGuildCellItem::touchBtnCancel()
{
    answer("0");
}

// The row does not wait for the reply; the dialog hears it and has the list asked for again.
void InviteGuildCellItem::answer(const char* accept) const
{
    app().showLoading();
    WebServiceManager::getInstance()->AnswerInviteJoinAssociation(std::to_string(ownerId_), accept);
}
