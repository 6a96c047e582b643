#include "journeys/DialogOpeners.h"

#include "core/platform/PlatformHelper.h"
#include "engine/scene/Stage.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/guild/BangHoiDialog.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/GuildPages.h"
#include "ui/guild/GuildPanes.h"
#include "ui/guild/ListInviteGuild.h"
#include "ui/guild/QuyDinhBangScoll.h"
#include "ui/guild/SuKienBangHoi.h"
#include "ui/guild/SubOwnerScroll.h"
#include "ui/guild/VinhDanhUserScroll.h"
#include "ui/social/friends/ListFriendFBDialog.h"
#include "webservice/ProfileManager.h"
#include "webservice/models/ProfileModel.h"

using engine::stage;

namespace {

/// The first of the sandbox's guilds, of which the player is no member.
constexpr int kGuildId = 1;

int ownGuild()
{
    const auto* profile = ProfileManager::getInstance()->getProfile();
    return profile ? profile->getAssID() : 0;
}

/// As the hall opens it, under the name by which the hall closes its pages.
BangHoiDialog_renew* openGuild(int guildId)
{
    auto* guild = dynamic_cast<BangHoiDialog_renew*>(openDialog(dialogs::Guild{guildId}, ZOrder::Page));
    if (guild)
        guild->setName("BangHoiDialog");
    return guild;
}

/// The pane that a guild's menu entry puts on the dialog, as its maker puts it; of guild 0, the dialog's own.
std::function<void()> paneOf(std::string key, int guildId, bool isLeader = true)
{
    return [key = std::move(key), guildId, isLeader] {
        if (BangHoiDialog_renew* guild = openGuild(guildId))
            guildPanes().at(key)({.dialog = *guild,
                                  .area = guild->contentRight(),
                                  .guildId = guildId ? guildId : guild->guildId(),
                                  .isLeader = isLeader});
    };
}

/// A pane of the own guild's dialog in one of its areas, in place of what was there.
template <class Pane>
std::function<void()> inOwnGuild(Node& (BangHoiDialog_renew::*area)() const)
{
    return [area] {
        if (BangHoiDialog_renew* guild = openGuild(ownGuild())) {
            Node& part = (guild->*area)();
            part.removeAllChildren();
            part.setVisible(true);
            part.add<Pane>({.anchor = anchors::kBottomLeft}, 1, part.size());
        }
    };
}

/// The rules of founding, over the own guild's dialog, which for a player of no guild starts on its founding.
void openGuildRules()
{
    if (openGuild(ownGuild()))
        stage().scene()->addChild(
            make<QuyDinhBangScoll>(1),
            {.z = ZOrder::Dialog, .tag = QuyDinhBangScoll::kTag, .name = QuyDinhBangScoll::kName});
}

void openFacebookInvitations()
{
    openDialog(dialogs::Friends{}, ZOrder::Page);
    stage().scene()->addChild(make<ListFriendFBDialog>(DialogTag::SocialInvitation),
                              {.z = ZOrder::Dialog, .tag = DialogTag::SocialInvitation});
    PlatformHelper::getInstance()->callbackPlatform(
        PlatformCallback::FacebookFriends,
        R"({"data":[{"id":"s1","name":"Bảo Ngọc"},{"id":"../s2","name":"Minh Quân"}],)"
        R"("paging":{"cursors":{"after":"p2"}}})");
}

} // namespace

const std::vector<DialogOpener>& dialogOpeners()
{
    static const std::vector<DialogOpener> openers = {
        {"TopUp", "wallet", [] { openDialog(dialogs::TopUp{}); }, false, DialogTag::TopUp},
        {"Feedback", "wallet", [] { openDialog(dialogs::Feedback{}); }, true, DialogTag::Feedback},
        {"OwnProfile", "wallet", [] { openDialog(dialogs::OwnProfile{}); }, false, DialogTag::OwnProfile},
        {"DisplayName", "wallet", [] { openDialog(dialogs::DisplayName{"facebook"}); }, true, DialogTag::DisplayName},
        {"GoldTransfer", "wallet", [] { openDialog(dialogs::GoldTransfer{}); }, false, DialogTag::GoldTransfer},
        {"RewardExchange", "wallet", [] { openDialog(dialogs::RewardExchange{}); }, false, DialogTag::RewardExchange},
        {"Friends", "social", [] { openDialog(dialogs::Friends{}, ZOrder::Page); }, false, DialogTag::Friends},
        {"SocialInvitation", "social", openFacebookInvitations, false, DialogTag::SocialInvitation},
        {"TopLists", "social", [] { openDialog(dialogs::TopLists{}); }, false, DialogTag::TopLists},
        {"OtherGuild", "guild", [] { openDialog(dialogs::OtherGuild{.guildId = kGuildId}); }, false,
         DialogTag::OtherGuild},
        {"PlayerProfile", "social",
         [] { openDialog(dialogs::PlayerProfile{.name = "Thu Hà", .uid = "1000001", .gold = "238000"}); }, false,
         DialogTag::PlayerProfile},
        {"FriendRequests", "social", [] { openDialog(dialogs::FriendRequests{}); }, false, DialogTag::FriendRequests},
        {"Mailbox", "social", [] { openDialog(dialogs::Mailbox{}); }, false, DialogTag::Mailbox},
        {"Notices", "social", [] { openDialog(dialogs::Notices{}); }, false, DialogTag::Notices},
        {"Events", "social", [] { openDialog(dialogs::Events{}); }, false, DialogTag::HallEvents},
        {"Guide", "social", [] { openDialog(dialogs::Guide{.tag = DialogTag::SignInGuide}); }, true,
         DialogTag::SignInGuide},
        // The own guild's dialog, which for a player of no guild starts on its founding, and the rules of founding
        // that it opens; the search of guilds and the member search of another.
        {"Guild", "guild", [] { openGuild(ownGuild()); }, false, DialogTag::Guild},
        {"GuildRules", "guild", openGuildRules, false, QuyDinhBangScoll::kTag},
        {"GuildSearch", "guild",
         [] {
             if (BangHoiDialog_renew* guild = openGuild(0))
                 guild->chooseTab(BangHoiDialog_renew::kTopBang);
         }},
        {"GuildMemberSearch", "guild", paneOf("tim_user", kGuildId, false)},
        // The own guild's tops, news, honours, pages, invitations, and the older dialog.
        {"GuildTops", "guild",
         [] {
             if (BangHoiDialog_renew* guild = openGuild(ownGuild())) {
                 guild->chooseTab(BangHoiDialog_renew::kTopBang);
                 guild->chooseEntry(3);
             }
         }},
        {"GuildNews", "guild", inOwnGuild<SuKienBangHoi>(&BangHoiDialog_renew::contentCenter)},
        {"GuildHonours", "guild", inOwnGuild<VinhDanhUserScroll>(&BangHoiDialog_renew::contentRight)},
        {"GuildPages", "guild",
         [] {
             inOwnGuild<ThaoLuanBangHoi> (&BangHoiDialog_renew::contentRight)();
             if (auto* guild = openedDialog(DialogTag::Guild))
                 guild->add<SuKienbangHoiDialog>({.z = 2000}, 1, guild->size());
         }},
        {"GuildInvitations", "guild",
         [] {
             openDialog(dialogs::Guild{}, ZOrder::Page);
             if (auto* guild = openedDialog(DialogTag::Guild))
                 guild->add<ListInviteGuild>({.z = 1}, 0, Size(700, 400), Size(700, 500));
         }},
        {"OlderGuild", "guild",
         [] {
             stage().scene()->add<BangHoiDialog>({.z = ZOrder::Page, .tag = DialogTag::Guild}, DialogTag::Guild, 0);
         }},
        // The leader's tools, for whoever is signed in (the server says what they may see), and for the leader of
        // guild 1: its join requests, players to invite, absent members, deputies and the deputy chooser.
        {"GuildManagement", "guild", paneOf("quan_ly_bang", 0)},
        {"GuildGoldHistory", "guild", paneOf("lich_su_gold", 0)},
        {"GuildJoinRequests", "guild", paneOf("gia_nhap_bang", kGuildId)},
        {"GuildPlayersToInvite", "guild", paneOf("user_moi", kGuildId)},
        {"GuildAbsentMembers", "guild", paneOf("ko_login", kGuildId)},
        {"GuildDeputies", "guild", paneOf("lap_bang_hoi", kGuildId)},
        {"GuildDeputyChooser", "guild",
         [] {
             if (BangHoiDialog_renew* guild = openGuild(kGuildId))
                 guild->add<CreateSubOwnerDialog>(
                     {.z = ZOrder::Dialog, .tag = CreateSubOwnerDialog::kTag, .name = "CreateSubOwnerDialog"},
                     CreateSubOwnerDialog::kTag, kGuildId);
         }},
    };
    return openers;
}
