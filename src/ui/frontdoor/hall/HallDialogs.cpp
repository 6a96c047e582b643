/*
 * Opens the dialog that belongs to a hall item and, for the back key, takes open dialogs away
 * again layer by layer. Both halves meet in the tags and names of the dialogs: closing finds a
 * dialog only by the tag or name it was opened under. A dialog added on the opening side therefore
 * needs its tag in one of the lists here.
 */
#include "ui/frontdoor/hall/HallDialogs.h"

#include "ui/framework/dialogs/SettingDialog.h"
#include "ui/framework/widgets/MenuSelectImage.h"
#include "ui/frontdoor/FrontDoor.h"
#include "ui/frontdoor/hall/HallItem.h"
#include "webservice/models/ProfileModel.h"

namespace {

constexpr std::string_view kGuildDialog = "BangHoiDialog";
constexpr std::string_view kGuildManagement = "QuanLyBangScroll";
constexpr std::string_view kGuildPages[] = {"InfoFriend",       "InfoBangOther",       "CreateSubOwnerDialog",
                                            "QuyDinhBangScoll", "SuKienbangHoiDialog", "LichSuGoldScroll"};

// Tags of what the wallet, social and guild dialogs open over themselves.
constexpr int kGuildPopup = 1114;
constexpr int kPopups[] = {DialogTag::FriendRequests, 2016, 1040, 1041, 2105, 2106, 2107, DialogTag::PlayerProfile};

constexpr int kPlainDialogs[] = {DialogTag::Notices,    DialogTag::HallEvents, DialogTag::HallGuide,
                                 DialogTag::OwnProfile, DialogTag::TopUp,      DialogTag::RewardExchange,
                                 DialogTag::Settings,   DialogTag::TopLists};
constexpr int kInnerPages[] = {DialogTag::TransferTo, DialogTag::SendMessage};
constexpr int kOuterPages[] = {DialogTag::Friends, DialogTag::Guild};

bool removeIfPresent(Node* dialog)
{
    // Null is accepted, so the result of a child lookup can be passed straight in.
    if (dialog)
        dialog->removeFromParent();
    return dialog != nullptr;
}

/// Says whether there was any.
bool removeAll(Scene& scene, std::span<const int> tags)
{
    // Counting visits every tag, so all the dialogs present are removed; any_of would stop after
    // the first.
    return std::ranges::count_if(tags, [&](int tag) { return removeIfPresent(scene.child(tag)); }) > 0;
}

bool closeMail(Scene& scene)
{
    auto* mailbox = scene.child<IMailbox>(DialogTag::Mailbox);
    // An open mail is folded back into the mailbox first; the mailbox itself goes only when no
    // mail is shown.
    if (!mailbox || !mailbox->isMailDetailVisible())
        return removeIfPresent(scene.child(DialogTag::Mailbox));
    mailbox->hideMailDetail();
    return true;
}

bool closeGuildPage(Scene& scene)
{
    const Node* guild = scene.child(kGuildDialog);
    if (!guild)
        return false;
    // The picture's source menu of the own guild's pane folds first.
    if (auto* menu = guild->find<MenuSelectImage>("MenuSelectImage"); menu && menu->isVisible()) {
        menu->hide();
        return true;
    }
    // Here any_of is meant to stop early: one call removes one page, the first present in the
    // order of kGuildPages.
    if (std::ranges::any_of(kGuildPages, [&](std::string_view name) { return removeIfPresent(guild->child(name)); }))
        return true;
    Node* management = guild->child(kGuildManagement);
    // The transfer page lies over the management page, so it goes first and the management page
    // waits for the next call.
    return management && (removeIfPresent(guild->child(DialogTag::TransferTo)) || removeIfPresent(management));
}

void openGuild()
{
    const ProfileModel* profile = ownProfile();
    // closeGuildPage() looks the dialog up by this name; without it the guild's inner pages would
    // not be found.
    if (Node* dialog = openDialog(dialogs::Guild{profile ? profile->getAssID() : 0}, ZOrder::Page))
        dialog->setName(std::string(kGuildDialog));
}

} // namespace

void openHallDialog(int item, IGoToGameListener* goToGame)
{
    switch (item) {
    case HallItem::SendGold: openDialog(dialogs::GoldTransfer{}); break;
    case HallItem::Notices: openDialog(dialogs::Notices{}, ZOrder::Page); break;
    case HallItem::Mailbox: openDialog(dialogs::Mailbox{}, ZOrder::Page); break;
    case HallItem::Friends: openDialog(dialogs::Friends{}, ZOrder::Page); break;
    case HallItem::Guild: openGuild(); break;
    case HallItem::TopLists: openDialog(dialogs::TopLists{}); break;
    case HallItem::Guide: openDialog(dialogs::Guide{}); break;
    case HallItem::Settings: stage().scene()->add<SettingDialog>({.z = ZOrder::Dialog}, DialogTag::Settings); break;
    case HallItem::TopUp: openDialog(dialogs::TopUp{}); break;
    case HallItem::Rewards: openDialog(dialogs::RewardExchange{}); break;
    case HallItem::Events: openDialog(dialogs::Events{.listener = goToGame}); break;
    case HallItem::OwnProfile: openDialog(dialogs::OwnProfile{}); break;
    default: break;
    }
}

bool closeHallDialog(Scene& scene)
{
    // A popup lies over the other dialogs, so when one was removed the rest stay open for the next
    // press.
    if (removeAll(scene, kPopups))
        return true;
    // The three results are taken before they are combined: in a single || chain a closed mail
    // would keep the later groups from being looked at.
    const bool closedMail = closeMail(scene);
    const bool closedPlain = removeAll(scene, kPlainDialogs);
    // Within this group only the first step that closes something runs, so inner pages go before
    // the friends and guild dialogs that hold them.
    const bool closedPage = closeGuildPage(scene) || removeAll(scene, kInnerPages) || removeAll(scene, kOuterPages);
    // The guild popup is only looked up here, and its presence alone already makes the answer
    // true.
    return closedMail || closedPlain || closedPage || scene.child(kGuildPopup);
}
