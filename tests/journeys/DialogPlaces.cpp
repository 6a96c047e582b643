#include "journeys/DialogPlaces.h"

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/seat/Z708Player.h"
#include "ui/frontdoor/hall/HallDialogs.h"
#include "ui/frontdoor/hall/HallItem.h"
#include "ui/frontdoor/lobby/TLMNLobbyScene.h"
#include "ui/frontdoor/lobby/TopLobbyPanel.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/QuanLyBangScroll.h"
#include "ui/tables/chan/ChanScene.h"
#include "ui/tables/common/CardTableStyles.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "ui/tables/taixiu/TaiXiuScene.h"
#include "webservice/ProfileManager.h"
#include "webservice/models/ProfileModel.h"

namespace {

constexpr const char* kReceiver = "binhminh";
constexpr long long kGuildGold = 2'000'000;

/// Nine chắn and the 3 of văn: the 3 of văn that the dealer, the bot at seat 4, throws first wins it.
const std::string kWinningChanHand = "0 1 4 5 8 9 12 13 16 17 20 21 24 25 28 29 32 33 40";
const std::string kChanDealerHand = "68 69 76 77 80 81 84 85 88 89 92 93 96 97 44 45 52 53 34 41";

TableScene& tableOf(const Node& screen)
{
    return dynamic_cast<TableScene&>(const_cast<Node&>(screen));
}

} // namespace

void DialogPlaces::tapSeat(HostileJourney& journey, bool ofABot)
{
    const auto& table = dynamic_cast<const SeatedTableScene&>(*journey.screen());
    for (const auto& seat : table.seats()) {
        const Z708User* user = seat->getUserInfo();
        const bool isBot = user && user->id != journey.ownId();
        if (ofABot ? isBot : !user && seat->uiType() == Z708PlayerUIType::Invite) {
            journey.tapAt(seat->toWorld(seat->avatarPosition()));
            return;
        }
    }
    journey.await(
        ofABot ? "a seat with a bot" : "a free seat", [] { return false; }, 0);
}

/// Through the game server, as a tap on a seat asks for it.
void DialogPlaces::openSeatProfile(HostileJourney& journey)
{
    tapSeat(journey, true);
    journey.await("the profile", [&journey] {
        journey.pass(0.1F);
        return journey.shows(DialogTag::PlayerProfile);
    });
    journey.awaitWebReplies();
    journey.pass(0.5F);
}

/// As a row of the guild's management opens it, for a guild that the player leads.
void DialogPlaces::openGuildTransfer(HostileJourney& journey)
{
    journey.sandbox.addAccount(kReceiver, "secret1", 0);
    journey.sandbox.foundGuild(Journey::kPlayer, "Rồng Vàng", kGuildGold);
    const auto* profile = ProfileManager::getInstance()->getProfile();
    if (auto* guild = dynamic_cast<BangHoiDialog_renew*>(
            openDialog(dialogs::Guild{profile ? profile->getAssID() : 0}, ZOrder::Page))) {
        guild->setName("BangHoiDialog");
        journey.awaitWebReplies();
        ::openGuildTransfer(guild->contentRight(), kReceiver);
    }
    journey.awaitWebReplies();
    journey.pass(0.5F);
}

/// A first transfer of guild gold asks for a second password, made or entered.
void DialogPlaces::sendGuildGold(HostileJourney& journey)
{
    openGuildTransfer(journey);
    journey.fillIn("amount", "300000");
    journey.tap("transfer");
    journey.settle();
    journey.tapText(tr("accept_btn_upper"));
    journey.awaitWebReplies();
    journey.pass(0.5F);
}

void DialogPlaces::addTo(std::vector<Place>& places)
{
    const auto tapping = [](const char* name) { return [name](HostileJourney& journey) { journey.tap(name); }; };
    const auto lobby = [](HostileJourney& journey) -> TLMNLobbyScene& {
        return dynamic_cast<TLMNLobbyScene&>(*journey.screen());
    };
    const auto tableItem = [](int item) {
        return [item](HostileJourney& journey) { tableOf(*journey.screen()).onItemClicked(item); };
    };

    // The lobby's bottom bar, its seat and its menu.
    places.push_back(
        {.name = "LobbyTopUp", .scene = SceneId::Lobby, .opens = tapping("buyGold"), .dialog = DialogTag::TopUp});
    places.push_back({.name = "LobbyOwnProfile",
                      .scene = SceneId::Lobby,
                      .opens = tapping("ownProfile"),
                      .dialog = DialogTag::OwnProfile});
    places.push_back(
        {.name = "LobbyEvents",
         .scene = SceneId::Lobby,
         .opens = [lobby](HostileJourney& journey) { lobby(journey).onItemClicked(TopLobbyPanel::Events); },
         .dialog = DialogTag::LobbyEvents});
    places.push_back({.name = "CreateRoom",
                      .scene = SceneId::Lobby,
                      .opens = tapping("createRoom"),
                      .dialog = DialogTag::RoomSettings});
    places.push_back({.name = "LobbyPlayers",
                      .scene = SceneId::Lobby,
                      .opens = tapping("zoneUsers"),
                      .dialog = DialogTag::ZoneUsers});
    // Another player of the lobby asks the player to a table, and the question counts down.
    places.push_back({.name = "LobbyInvitation",
                      .scene = SceneId::Lobby,
                      .opens = [](HostileJourney& journey) { journey.sandbox.inviteFromLobby(Journey::kPlayer); },
                      .dialog = DialogTag::Invitation});

    // A table's menu and settings, and its seats: a free one invites, a bot's shows the profile that the game
    // server gives, from which a transfer and a message go to that player.
    places.push_back({.name = "TableTopUp",
                      .scene = SceneId::TLMN,
                      .opens = tableItem(TopPanelTLMN::kTopUpItem),
                      .dialog = DialogTag::TopUp});
    places.push_back({.name = "ResultBoard",
                      .scene = SceneId::Phom,
                      .game = GameId::Phom,
                      .opens = tableItem(TopPanelTLMN::kResultItem),
                      .dialog = DialogTag::ResultBoard});
    places.push_back(
        {.name = "TableSettings",
         .scene = SceneId::MauBinh,
         .game = GameId::MauBinh,
         .opens =
             [](HostileJourney& journey) { tableOf(*journey.screen()).onItemClick(TopPanelTLMN::kSettingsButton); },
         .dialog = DialogTag::RoomSettings});
    places.push_back({.name = "Invite",
                      .scene = SceneId::TLMN,
                      .opens = [](HostileJourney& journey) { tapSeat(journey, false); },
                      .dialog = DialogTag::ZoneUsers,
                      .bots = 1});
    places.push_back({.name = "SeatProfile",
                      .scene = SceneId::XiTo,
                      .game = GameId::XiTo,
                      .opens = openSeatProfile,
                      .dialog = DialogTag::PlayerProfile,
                      .bots = 2});
    places.push_back({.name = "TransferTo",
                      .scene = SceneId::TLMN,
                      .opens =
                          [](HostileJourney& journey) {
                              openSeatProfile(journey);
                              journey.tap("transferGold");
                          },
                      .dialog = DialogTag::TransferTo,
                      .bots = 1});
    places.push_back({.name = "SendMessage",
                      .scene = SceneId::Poker,
                      .game = GameId::Poker,
                      .opens =
                          [](HostileJourney& journey) {
                              openSeatProfile(journey);
                              journey.tap("sendMessage");
                          },
                      .dialog = DialogTag::SendMessage,
                      .bots = 1});

    // The tables' own: Tai Xiu's bet, history and players, the prompt to declare sâm, and the winner's declaration
    // at Chan.
    places.push_back({.name = "TaiXiuBet",
                      .scene = SceneId::TaiXiu,
                      .game = GameId::TaiXiu,
                      .opens =
                          [](HostileJourney& journey) {
                              journey.await("betting", [&journey] {
                                  journey.pass(0.1F);
                                  return dynamic_cast<const TaiXiuScene&>(*journey.screen()).isBettingOpen();
                              });
                              journey.tap(journey.screen()->find("Panel_Tai"));
                          },
                      .dialog = TaiXiuScene::kBetDialog});
    places.push_back({.name = "TaiXiuHistory",
                      .scene = SceneId::TaiXiu,
                      .game = GameId::TaiXiu,
                      .opens = tapping("btnHistoryBet"),
                      .dialog = TaiXiuScene::kHistoryDialog});
    places.push_back({.name = "TaiXiuPlayers",
                      .scene = SceneId::TaiXiu,
                      .game = GameId::TaiXiu,
                      .opens = tapping("btnUserOnline"),
                      .dialog = DialogTag::ZoneUsers});
    places.push_back({.name = "SamLocDeclaration",
                      .scene = SceneId::SamLoc,
                      .game = GameId::SamLoc,
                      .dialog = CardTableStyles::kSamBoxTag});
    places.push_back({.name = "ChanDeclaration",
                      .scene = SceneId::Chan,
                      .game = GameId::Chan,
                      .dialog = ChanScene::kDeclarationTag,
                      .bots = 3,
                      .deal = sandbox::FixedDeal{.hands = {kWinningChanHand, "", "", kChanDealerHand}, .leader = 4}});

    // In the hall: the guild's transfer and the second password it asks for, made the first time and entered after,
    // and the events that the hall opens by itself when their list comes after the menu's dialog has gone.
    places.push_back({.name = "GuildGoldTransfer",
                      .scene = SceneId::Hall,
                      .opens = openGuildTransfer,
                      .dialog = DialogTag::TransferTo});
    places.push_back({.name = "CreatePassword",
                      .scene = SceneId::Hall,
                      .opens = sendGuildGold,
                      .dialog = DialogTag::CreatePassword});
    places.push_back({.name = "EnterPassword",
                      .scene = SceneId::Hall,
                      .opens =
                          [](HostileJourney& journey) {
                              journey.sandbox.setSecondPassword(Journey::kPlayer, "matkhau22");
                              sendGuildGold(journey);
                          },
                      .dialog = DialogTag::EnterPassword});
    places.push_back({.name = "EventsBroadcast",
                      .scene = SceneId::Hall,
                      .opens =
                          [](HostileJourney& journey) {
                              journey.sandbox.disturbReply("listeventpromotion", {.delay = sandbox::Millis(600)});
                              journey.tapWhenReady("Panel_Menu");
                              journey.settle();
                              journey.tapText(tr("title_events"));
                              journey.settle();
                              journey.pressBack(); // the loading overlay goes
                              journey.pressBack(); // and the dialog, before its list has come
                              journey.sandbox.disturbReply("listeventpromotion", {.times = 0});
                              journey.awaitWebReplies();
                          },
                      .dialog = DialogTag::HallEvents});
    places.push_back({.name = "Settings",
                      .scene = SceneId::Hall,
                      .opens =
                          [](HostileJourney& journey) {
                              openHallDialog(HallItem::Settings, dynamic_cast<IGoToGameListener*>(journey.screen()));
                          },
                      .dialog = DialogTag::Settings});
}
