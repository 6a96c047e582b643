#include "ui/guild/GuildMemberRows.h"

#include "ui/framework/Money.h"
#include "ui/framework/Tags.h"
#include "ui/framework/dialogs/SendMessageDialog.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"

#include <fmt/format.h>

namespace {

/// The invitation's text, always the same.
constexpr const char* kInvitationText = "Hi!";
constexpr float kNoteSize = 20;
constexpr float kNoteLift = 12;
constexpr float kNoteY = 19;
constexpr Color kNoteColor{255, 236, 200};

std::string goldWithUnit(long long gold)
{
    return fmt::format("{} G", formatGold(static_cast<double>(gold)));
}

} // namespace

GuildPlayerRow::GuildPlayerRow(float width, bool withNote)
    : MemberRow({.size = {width, kHeight},
                 .avatarScale = 0.9F,
                 .avatarMargin = 20,
                 .nameGap = 25,
                 .evenGround = "mail/line_bg.png",
                 .oddGround = "mail/bg_chung_linebox.png",
                 .highlight = true,
                 .gold = true,
                 .buttonMargin = 20,
                 .buttonGap = 24})
{
    name().setName("TvalueName");
    if (!withNote)
        return;
    // Three lines beside the avatar: the name, the gold, and the note.
    name().setPosition({name().x(), name().y() + kNoteLift});
    note_ = add<Label>({.at = {name().x(), kNoteY}, .anchor = anchors::kLeft, .name = "TvalueTime"}, "", kRegularFont,
                       kNoteSize, kNoteColor);
}

void GuildPlayerRow::show(const std::string& nick, const std::string& avatar, long long publicId, long long gold,
                          int index)
{
    setIndex(index);
    setPlayer(text::shorten(nick, kLongestName), avatar, publicId);
    setGold(goldWithUnit(gold));
}

Button* GuildPlayerRow::addOwnerAction(const std::string& name, Picture picture, std::function<void()> handler)
{
    Button* button = addAction(name, std::move(picture), std::move(handler));
    button->setVisible(false);
    ownerActions_.push_back(button);
    return button;
}

void GuildPlayerRow::setButton(bool ownerMay)
{
    for (Button* button : ownerActions_)
        button->setVisible(ownerMay);
}

void GuildPlayerRow::writeTo(long long userId)
{
    const ProfileModel* profile = ProfileManager::getInstance()->getProfile();
    auto* dialog = stage().scene()->add<SendMessageDialog>({.z = ZOrder::Dialog, .tag = DialogTag::SendMessage},
                                                           DialogTag::SendMessage);
    dialog->setdata(profile ? profile->getNick() : "", std::to_string(userId));
}

ItemMemberNotActiveCell::ItemMemberNotActiveCell(float width) : GuildPlayerRow(width, true)
{
    addOwnerAction("btn_Deny", "friendlist/btn_tuchoi.png", [this] { answer(false); });
    addOwnerAction("btn_Acc", "friendlist/btn_dongy.png", [this] { answer(true); });
}

void ItemMemberNotActiveCell::setItem(const MemberGuildNotActive& request, int index)
{
    userId_ = request.getuidMG();
    show(request.getnickMG(), request.getavatarMG(), request.getpuidMG(), request.getgoldMG(), index);
    note().setText(request.getassCreateMG());
}

// No question and no overlay: the pane shows the answer and asks for the list again.
void ItemMemberNotActiveCell::answer(bool accept) const
{
    WebServiceManager::getInstance()->AcceptRemoveMember(std::to_string(userId_), accept ? "1" : "0");
}

ItemNewUserCell::ItemNewUserCell(float width) : GuildPlayerRow(width, false)
{
    addAction("btn_Send", "friendlist/btn_sendmess.png", [this] { writeTo(userId_); });
    addOwnerAction("btn_Invite", "banghoi/btn_moi_vao_bang.png", [this] { invite(); });
}

void ItemNewUserCell::setItem(const TopMemberNotJoinAssociationInfo& player, int index)
{
    userId_ = player.getUID();
    show(player.getNick(), player.getAvatarUser(), player.getPUID(), player.getGold(), index);
}

void ItemNewUserCell::invite() const
{
    WebServiceManager::getInstance()->SendMessageInviteJoinAssociation(std::to_string(userId_), kInvitationText);
}

ItemMemberNotOnlineCell::ItemMemberNotOnlineCell(float width) : GuildPlayerRow(width, true)
{
    addAction("btn_SendMess", "friendlist/btn_sendmess.png", [this] { writeTo(userId_); });
    addOwnerAction("btn_Kich", "banghoi/btn_kich.png", [this] { expel(); });
}

void ItemMemberNotOnlineCell::setItem(const MemberGuildNotLogin& member, int index)
{
    userId_ = member.getuidNLG();
    show(member.getnickNLG(), member.getavatarNLG(), member.getpuidNLG(), member.getCoinNLG(), index);
    note().setText(fmt::format("{} {}", member.getdayNLG(), tr("lang_Day")));
}

// Expelled at once, without a question: the pane shows the answer and asks for the list again.
void ItemMemberNotOnlineCell::expel() const
{
    WebServiceManager::getInstance()->AssKickMember(std::to_string(userId_));
}
