/*
 * Fills the rows of the guild's player lists and turns taps on their buttons into messages or web
 * calls. The base row looks up its parts in the layout once, and each concrete row hangs its
 * handlers on the buttons in its constructor, before it has a player. setItem then stores the
 * player's id and hands the texts to show. The handlers read the stored id at the moment of the
 * tap, so a row that is given another player acts on the new one. The owner's buttons stay hidden
 * until setButton is called with true.
 */
#include "ui/guild/GuildMemberRows.h"

#include "ui/framework/Money.h"
#include "ui/framework/Tags.h"
#include "ui/framework/dialogs/SendMessageDialog.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"

#include <fmt/format.h>

namespace {

/// The invitation's text, always the same.
constexpr const char* kInvitationText = "Hi!";
constexpr int kFirstTag = 1;
constexpr int kSecondTag = 2;
/// Between a name and the row's buttons.
constexpr float kNameGap = 16;

} // namespace

GuildPlayerRow::GuildPlayerRow(std::string_view layout, float width)
{
    setSize({width, kHeight});
    layout_ = add<Layout>({.anchor = anchors::kBottomLeft}, layout);
    layout_->setSize(stage().size());
    Node* item = layout_->get("Panel_Item");
    // May be null, as a layout can do without this node; show tests for that before using it.
    ground_ = item->find("ground");
    band_ = layout_->get("Panel_Item/bg");
    highlight_ = layout_->get("Panel_Item/bg_hight");
    name_ = layout_->get<Label>("Panel_Item/TvalueName");
    gold_ = layout_->get<Label>("Panel_Item/TvalueGold");
    // Null where the layout has no such label, and note() dereferences it unchecked, so only rows
    // whose layout has the label may call note().
    note_ = item->find<Label>("TvalueTime");
    nameWidth_ = item->width();
    // The name may reach as far as the leftmost left edge among the item's direct button children.
    // A button at x 800, 100 wide and anchored at 0.5 starts at 750; with the name at x 150 that
    // leaves 750 - 150 - 16 = 584. Hidden buttons count too, so the room is the same for the owner
    // and for others.
    for (const RefPtr<Node>& child : item->children())
        if (dynamic_cast<const Button*>(child.get()))
            nameWidth_ = std::min(nameWidth_, child->x() - child->width() * child->anchor().x);
    nameWidth_ -= name_->x() + kNameGap;
    Node* face = layout_->get("Panel_Item/panelAva");
    avatar_ = face->add<Z708BaseAvatar>(
        {.at = face->size().center(), .scale = face->width() / Z708BaseAvatar::kSide, .z = 1});
}

void GuildPlayerRow::show(const std::string& nick, const std::string& avatar, long long publicId,
                          const std::string& gold, int index)
{
    index_ = index;
    const bool odd = index % 2 != 0;
    // Exactly one of the two backgrounds shows: row 0 has the ground, row 1 the band.
    band_->setVisible(odd);
    if (ground_)
        ground_->setVisible(!odd);
    // The whole name, drawn smaller when it would run under the row's buttons.
    name_->setText(nick);
    // Comes after setText, because the fit depends on the new text.
    fitWidth(*name_, nameWidth_);
    gold_->setText(gold);
    avatar_->load(avatar, publicId);
}

void GuildPlayerRow::highLight(bool on)
{
    highlight_->setVisible(on);
}

Button* GuildPlayerRow::action(std::string_view name, int tag, std::function<void()> handler)
{
    auto* button = layout_->get<Button>(fmt::format("Panel_Item/{}", name));
    button->setTag(tag);
    onTap(button, std::move(handler));
    return button;
}

Button* GuildPlayerRow::ownerAction(std::string_view name, int tag, std::function<void()> handler)
{
    Button* button = action(name, tag, std::move(handler));
    button->setVisible(false);
    // Remembered so that setButton can switch it later; a button made by action alone is never
    // touched there.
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
    // Without a loaded profile the sender's nick is left empty, and the dialog opens all the same.
    dialog->setdata(profile ? profile->getNick() : "", std::to_string(userId));
}

std::string GuildPlayerRow::goldWithUnit(long long gold)
{
    return fmt::format("{} G", formatGold(static_cast<double>(gold)));
}

ItemMemberNotActiveCell::ItemMemberNotActiveCell(float width) : GuildPlayerRow("ItemGiaNhapbang.csb", width)
{
    ownerAction("btn_Acc", kFirstTag, [this] { answer(true); });
    ownerAction("btn_Deny", kSecondTag, [this] { answer(false); });
}

void ItemMemberNotActiveCell::setItem(const MemberGuildNotActive& request, int index)
{
    userId_ = request.getuidMG();
    show(request.getnickMG(), request.getavatarMG(), request.getpuidMG(), goldWithUnit(request.getgoldMG()), index);
    note().setText(request.getassCreateMG());
}

// No question and no overlay: the pane shows the answer and asks for the list again.
void ItemMemberNotActiveCell::answer(bool accept) const
{
    // The call takes the choice as text: "1" accepts the player and "0" refuses.
    WebServiceManager::getInstance()->AcceptRemoveMember(std::to_string(userId_), accept ? "1" : "0");
}

ItemNewUserCell::ItemNewUserCell(float width) : GuildPlayerRow("ItemNewUser.csb", width)
{
    action("btn_Send", kFirstTag, [this] { writeTo(userId_); });
    ownerAction("btn_Invite", kSecondTag, [this] { invite(); });
}

void ItemNewUserCell::setItem(const TopMemberNotJoinAssociationInfo& player, int index)
{
    userId_ = player.getUID();
    // Sets no note, unlike the other two rows.
    show(player.getNick(), player.getAvatarUser(), player.getPUID(), goldWithUnit(player.getGold()), index);
}

void ItemNewUserCell::invite() const
{
    WebServiceManager::getInstance()->SendMessageInviteJoinAssociation(std::to_string(userId_), kInvitationText);
}

ItemMemberNotOnlineCell::ItemMemberNotOnlineCell(float width) : GuildPlayerRow("ItemNotOnline.csb", width)
{
    action("btn_SendMess", kFirstTag, [this] { writeTo(userId_); });
    ownerAction("btn_Kich", kSecondTag, [this] { expel(); });
}

void ItemMemberNotOnlineCell::setItem(const MemberGuildNotLogin& member, int index)
{
    userId_ = member.getuidNLG();
    show(member.getnickNLG(), member.getavatarNLG(), member.getpuidNLG(), goldWithUnit(member.getCoinNLG()), index);
    // The count comes first and the translated word after it, so 12 days read as "12" and then the
    // text of lang_Day.
    note().setText(fmt::format("{} {}", member.getdayNLG(), tr("lang_Day")));
}

// Expelled at once, without a question: the pane shows the answer and asks for the list again.
void ItemMemberNotOnlineCell::expel() const
{
    WebServiceManager::getInstance()->AssKickMember(std::to_string(userId_));
}
