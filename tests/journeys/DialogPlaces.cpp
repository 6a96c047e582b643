/*
 * Builds a list of places on the screen where a dialog or panel can come up, each with the scene
 * to start from, the steps that bring it there and the mark by which it is recognised. The steps
 * are closures run later against a HostileJourney: some tap what the player would tap, others act
 * on the sandbox's game server as a bot or as the player, and several wait for the table to reach
 * the right moment first. The shared helpers find seats, cards and buttons on the running screen,
 * which must be of the scene that they cast it to. A helper that cannot find its target ends in a
 * wait that can't be met, so that the journey stops with the name of what was absent.
 */
#include "journeys/DialogPlaces.h"

#include "sandbox/games/ChessGame.h"
#include "sandbox/games/PhomRules.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/chat/ListChat.h"
#include "ui/framework/chat/ListEmotion.h"
#include "ui/framework/seat/Z708Player.h"
#include "ui/frontdoor/hall/HallDialogs.h"
#include "ui/frontdoor/hall/HallItem.h"
#include "ui/frontdoor/hall/MainGameScene.h"
#include "ui/frontdoor/lobby/TLMNLobbyScene.h"
#include "ui/frontdoor/lobby/TopLobbyPanel.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/QuanLyBangScroll.h"
#include "ui/tables/chan/ChanScene.h"
#include "ui/tables/chess/CoUpScene.h"
#include "ui/tables/common/CardTableStyles.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "ui/tables/maubinh/BinhHandlerDialog.h"
#include "ui/tables/phom/PhomScene.h"
#include "ui/tables/taixiu/TaiXiuScene.h"
#include "ui/tables/xocdia/XocDiaScene.h"
#include "ui/tables/xocdia/XocDiaTable.h"
#include "webservice/ProfileManager.h"
#include "webservice/models/ProfileModel.h"

namespace {

// Both the account that is created and the name that the transfer is addressed to, so the two
// cannot drift apart.
constexpr const char* kReceiver = "binhminh";
// Must stay above the 300000 that sendGuildGold types in as the amount.
constexpr long long kGuildGold = 2'000'000;
/// Of a match in which the player lets every turn run out.
constexpr float kLongestMatch = 900;

/// Nine chắn and the 3 of văn: the 3 of văn that the dealer, the bot at seat 4, throws first wins it.
const std::string kWinningChanHand = "0 1 4 5 8 9 12 13 16 17 20 21 24 25 28 29 32 33 40";
// Twenty numbers against the winner's nineteen: nine neighbouring pairs, then 34 and 41. The 41 is
// the neighbour of the winner's lone 40, just as 1 is of 0 in the first pair there, so changing
// one hand means checking the other.
const std::string kChanDealerHand = "68 69 76 77 80 81 84 85 88 89 92 93 96 97 44 45 52 53 34 41";

/// Two melds that share the 5 of spades, once the player has drawn the ace at the fourth turn.
const sandbox::FixedDeal kSharedMeldsDeal{.hands = {"4s 5s 6s 5c 5d Kh Qh Jc 9d 2c", "7c 7d 7h 10s 3h 3c Qs Qc Kd"},
                                          .leader = 1,
                                          .stock = "Kc Jh Ks 8c 7s Ad"};
/// The bot's first discard, the 4 of spades, is eaten with the player's fours; the run of spades could take it instead.
const sandbox::FixedDeal kEatenMeldDeal{
    .hands = {"4c 4d 2s 5s 6s 7s Jc Qd Kh 9h", "2c 2d 4s 8c 8d 10s Jd Qh Ks"}, .leader = 1, .stock = "3h"};

// Turns a card's text, such as "Kh", into the number that the hand row is searched by and that a
// move carries in its "c" field. The text should name a single card, since just the lowest of
// those parsed is returned.
int phomCard(std::string_view card)
{
    return sandbox::phom::parse(card).lowest();
}

// The callers hold the screen as a plain Node, so the cast back to the scene is checked here:
// casting a reference throws std::bad_cast when another scene is running. The const is dropped
// because the callers go on to the scene's own hand. The reference is good for as long as that
// scene is the running screen.
PhomScene& phomTable(const Node& screen)
{
    return dynamic_cast<PhomScene&>(const_cast<Node&>(screen));
}

// Keeps the const, unlike the two casts beside it, since the callers just read the table's state
// and send their taps through the journey.
const XocDiaScene& xocDiaTable(const Node& screen)
{
    return dynamic_cast<const XocDiaScene&>(screen);
}

// Casts to the base of the tables rather than to one game's scene, so that the same menu action
// serves TLMN, Phom, Mau Binh, Co Up, Poker and Xoc Dia.
TableScene& tableOf(const Node& screen)
{
    return dynamic_cast<TableScene&>(const_cast<Node&>(screen));
}

} // namespace

// Taps the avatar of the first seat, in the table's own order, whose occupant is of the kind asked
// for. The screen must be a seated table, or the cast throws.
void DialogPlaces::tapSeat(HostileJourney& journey, Occupant occupant)
{
    const auto& table = dynamic_cast<const SeatedTableScene&>(*journey.screen());
    for (const auto& seat : table.seats()) {
        const Z708User* user = seat->getUserInfo();
        // Three cases in one test. For Nobody the seat must be empty and also show its invitation,
        // so an empty seat drawn in another way is passed over. For Player the comparison is true
        // == true on the own seat; for Bot it is false == false on a seat taken by somebody else.
        // An empty seat matches neither of the last two.
        const bool matches = occupant == Occupant::Nobody ? !user && seat->uiType() == Z708PlayerUIType::Invite
                             : user ? (user->id == journey.ownId()) == (occupant == Occupant::Player)
                                    : false;
        if (matches) {
            journey.tapAt(seat->toWorld(seat->avatarPosition()));
            return;
        }
    }
    // Reached when no seat matched: a condition that stays false, with no time to wait, makes the
    // journey report the seat by name instead of going on without a tap.
    journey.await(
        occupant == Occupant::Bot      ? "a seat with a bot"
        : occupant == Occupant::Player ? "the own seat"
                                       : "a free seat",
        [] { return false; }, 0);
}

/// Through the game server, as a tap on a seat asks for it.
void DialogPlaces::openSeatProfile(HostileJourney& journey)
{
    tapSeat(journey, Occupant::Bot);
    // The tap just sends a question to the game server, so the dialog comes some time later. Each
    // look lets a little time pass before it checks for the tag.
    journey.await("the profile", [&journey] {
        journey.pass(0.1F);
        return journey.shows(DialogTag::PlayerProfile);
    });
    // The callers tap buttons on the profile next, so its web replies are taken in before this
    // returns.
    journey.awaitWebReplies();
    journey.pass(0.5F);
}

/// As a row of the guild's management opens it, for a guild that the player leads.
void DialogPlaces::openGuildTransfer(HostileJourney& journey)
{
    // The receiver's account and the guild have to exist on the server before the dialog is
    // opened, because the dialog and the transfer both draw on them.
    journey.sandbox.addAccount(kReceiver, "secret1", 0);
    journey.sandbox.foundGuild(Journey::kPlayer, "Rồng Vàng", kGuildGold);
    const auto* profile = ProfileManager::getInstance()->getProfile();
    // Without a profile the guild's id falls back to 0. The cast gives null if the dialog is not
    // of this type, and then the transfer is skipped here and the place's dialog simply does not
    // appear.
    if (auto* guild = dynamic_cast<BangHoiDialog_renew*>(
            openDialog(dialogs::Guild{profile ? profile->getAssID() : 0}, ZOrder::Page))) {
        // The hall closes its pages by this name, so a dialog opened from here has to carry it as
        // well.
        guild->setName("BangHoiDialog");
        // The dialog gets its replies before the transfer is put on its right side. The leading ::
        // in the call below picks the free function: without it the name would find this class's
        // own method, which takes a journey.
        journey.awaitWebReplies();
        ::openGuildTransfer(guild->contentRight(), kReceiver);
    }
    journey.awaitWebReplies();
    journey.pass(0.5F);
}

/// A first transfer of guild gold asks for a second password, made or entered.
void DialogPlaces::sendGuildGold(HostileJourney& journey)
{
    // Which password dialog ends this depends on the account and not on these steps: the
    // CreatePassword place runs them as they are, and the EnterPassword place first gives the
    // player a second password.
    openGuildTransfer(journey);
    journey.fillIn("amount", "300000");
    journey.tap("transfer");
    journey.settle();
    // The transfer is confirmed in a question of its own, and the password is asked for after
    // that, once the web has replied.
    journey.tapText(tr("accept_btn_upper"));
    journey.awaitWebReplies();
    journey.pass(0.5F);
}

// Taps one card of the player's own hand, which picks it for the button that is tapped next. The
// card must be in the hand at that moment, so a lap's card has to be dealt or drawn before it is
// named.
void DialogPlaces::tapPhomCard(HostileJourney& journey, std::string_view card)
{
    const Sprite* sprite = phomTable(*journey.screen()).ownHand().handRow().first(phomCard(card));
    // Guards the dereference below, which relies on this wait not returning.
    if (!sprite)
        journey.await(
            fmt::format("the {} in the hand", card), [] { return false; }, 0);
    // The point is given in the card's own coordinates and turned into the screen's, so the tap
    // follows the card wherever the row has placed it.
    journey.tapAt(sprite->toWorld({30, 100}));
    journey.settle();
}

// Taps a button of the hand once it carries the expected caption. The name alone is not enough,
// because one button serves several moves: "B" is tapped here to discard, to lay down and to eat,
// with a different caption each time. Tapping by name too early could make the wrong move.
void DialogPlaces::tapPhomButton(HostileJourney& journey, std::string_view name, const std::string& caption)
{
    const Button& button = phomTable(*journey.screen()).ownHand().button(name);
    // isShown comes first, so the label is read just for a button that is on the screen. The
    // references that the condition captures are good because the wait is over before this method
    // returns.
    journey.await(fmt::format("the button \"{}\"", caption),
                  [&button, &caption] { return button.isShown() && button.find<Label>("T")->text() == caption; });
    journey.tap(&button);
    journey.settle();
}

// Plays whole laps of a two-player match, each lap being a pair of the player's discard and the
// bot's. The player sits at seat 1 and plays through the screen; the bot at seat 2 is moved by
// hand through the server. With {"Kh", "Kc"}, the player throws the king of hearts, then the bot
// draws and throws the king of clubs. It returns with the turn back at the player, before the
// draw.
void DialogPlaces::playPhomLaps(HostileJourney& journey,
                                std::initializer_list<std::pair<std::string_view, std::string_view>> laps)
{
    const auto pace = journey.sandbox.botPace();
    // With an hour between its moves the bot does nothing by itself, so each of its moves is one
    // that is sent below. Otherwise it could draw or throw another card first, and the fixed stock
    // would no longer reach the player in the planned order.
    journey.sandbox.setBotPace(std::chrono::hours(1));
    journey.advance(2); // the deal
    const PhomScene& table = phomTable(*journey.screen());
    const auto botMoves = [&journey](const JsonObject& move) {
        // Sends the move as the user at seat 2, so the table needs its bot there. The JSON object
        // is written out and parsed again because the table takes a parsed document.
        journey.served->act(*journey.served->userAt(2), JsonDocument(move.toString()));
        journey.settle();
    };
    bool first = true;
    for (const auto& [own, bots] : laps) {
        // The leader starts with ten cards and throws without drawing, so the first lap skips the
        // draw. In later laps the hand is back at nine after the last discard.
        if (!std::exchange(first, false)) {
            tapPhomButton(journey, "B2", tr("phomBTN_rut"));
            // Nine cards and the drawn one. Until the card is in the hand on the screen, it could
            // not be found by tapPhomCard if it were the one to throw.
            journey.await("the draw", [&table] { return table.myHand().size() == 10; });
        }
        tapPhomCard(journey, own);
        tapPhomButton(journey, "B", tr("phomBTN_danh"));
        // The server must have taken the discard and passed the turn on from seat 1, or the bot's
        // moves would come out of turn.
        journey.await("the discard", [&journey] { return journey.sandbox.view(Journey::kPlayer).turn != 1; });
        // The bot draws and then throws, and the order matters: in the deal with shared melds its
        // first discard, the Kc, is not in its dealt hand but is the first card of the stock.
        botMoves({{"cmd", 6}});
        botMoves({{"cmd", 2}, {"c", phomCard(bots)}});
    }
    // Gives the bot back the pace it had, whatever the place had set, once the scripted laps are
    // over.
    journey.sandbox.setBotPace(pace);
}

// Goes on from where the ChanDeclaration place stops: it waits for the declaration that the fixed
// hands lead to, picks two entries of its list and confirms them, after which the result can
// appear.
void DialogPlaces::declareChanWin(HostileJourney& journey)
{
    journey.await(
        "the declaration",
        [&journey] {
            journey.pass(0.1F);
            return journey.shows(ChanScene::kDeclarationTag);
        },
        60);
    journey.advance(1.5F); // the list fades in
    journey.tapText(tr("Chan_Thien_U"));
    journey.tapText(tr("Chan_U_Xuong"));
    // The confirming button is waited for rather than tapped at once, as it may not be there
    // straight after the last pick.
    journey.awaitText(tr("Chan_btn_Xuong"));
    journey.tapText(tr("Chan_btn_Xuong"));
}

// Taps a node by its full path within the scene's layout, such as "Panel_Main/Button_History", and
// lets the screen settle, so that calls can follow one another directly.
void DialogPlaces::tapXocDia(HostileJourney& journey, std::string_view path)
{
    journey.tap(xocDiaTable(*journey.screen()).layout().get<Node>(path));
    journey.settle();
}

// Taps the first display seat that is taken or the first that is free. The test is whether the
// seat has a user at all, not who that user is: with ofABot true a taken seat gives true == true,
// and with it false an empty one gives false == false.
void DialogPlaces::tapXocDiaSeat(HostileJourney& journey, bool ofABot)
{
    constexpr int kDisplaySeats = 6;
    const XocDiaScene& table = xocDiaTable(*journey.screen());
    for (int index = 0; index < kDisplaySeats; ++index) {
        const Z708Player& seat = table.displaySeat(index);
        if ((seat.getUserInfo() != nullptr) == ofABot) {
            journey.tapAt(seat.toWorld(seat.avatarPosition()));
            return;
        }
    }
    journey.await(
        ofABot ? "a seat with a bot" : "an empty seat", [] { return false; }, 0);
}

// Places one bet in a running round and returns when the chips lie on the table, so that the list
// of players or the history opened next has a bet of the player's behind it.
void DialogPlaces::betAtXocDia(HostileJourney& journey)
{
    const XocDiaScene& table = xocDiaTable(*journey.screen());
    // Both conditions are needed: the server must be playing a round, and the screen must be
    // counting down for it, since the taps below go to the screen.
    journey.await("betting", [&journey, &table] {
        journey.pass(0.1F);
        return journey.served->isPlaying() && table.countdown() > 0;
    });
    journey.advance(3.2F); // the shake
    // The chip is chosen before the area that it is put on, so these two taps cannot change
    // places.
    tapXocDia(journey, "Panel_Main/Panel_Bid/Button_Bid_1");
    tapXocDia(journey, "Panel_Main/banchoi/Panel_Chan");
    journey.await("the bet", [&table] { return !table.chips().staked(4).empty(); });
}

// The first bot seated at the table. A bot must be seated, since the search result is dereferenced
// without a check. The returned user is the one that the pointer leads to, so it outlives the
// local list.
sandbox::User& DialogPlaces::chessBot(const HostileJourney& journey)
{
    const std::vector<sandbox::User*> seated = journey.served->seated();
    return **std::ranges::find_if(seated, &sandbox::User::isBot);
}

// Moves a piece that is not hidden for whichever side has the turn, straight through the server
// even when it is the player's. It takes the first such move in the list of legal ones, so which
// piece moves depends on the position alone and is the same in each run.
void DialogPlaces::moveFaceUp(HostileJourney& journey)
{
    const auto& game = dynamic_cast<const sandbox::ChessGame&>(*journey.served->game());
    const std::vector<sandbox::xiangqi::Move> moves = game.position().legalMoves();
    // Matters at Co Up, where pieces can lie face down: the take-back places need a face-up move
    // to take back, and a hidden piece would be passed over here.
    const auto move = std::ranges::find_if(
        moves, [&game](const sandbox::xiangqi::Move& move) { return !game.position().at(move.from).hidden; });
    if (move == moves.end())
        journey.await(
            "a face-up piece that can move", [] { return false; }, 0);
    // The server's word on whose turn it is decides the mover, so callers need not know which side
    // began.
    sandbox::User& mover = journey.sandbox.hasTurn(Journey::kPlayer) ? journey.me() : chessBot(journey);
    journey.served->act(mover, JsonDocument(JsonObject{{"cmd", 2}, {"ido", move->from}, {"idn", move->to}}.toString()));
    journey.settle();
    journey.pass(0.5F); // the piece lands
}

// Brings the match to a turn of the side asked for, with at least one move made. It relies on the
// bot being held back, as the chess places set it, because a move of the bot's own would flip the
// turn in between.
void DialogPlaces::takeChessTurn(HostileJourney& journey, bool own)
{
    // Co Tuong's handicap comes before the first turn, and offers come on a turn after the first move.
    journey.await("the first turn", [&journey] {
        journey.pass(0.1F);
        // Turn 0 stands for a match in which nobody has the turn yet.
        return journey.served->game()->view().turn != 0;
    });
    moveFaceUp(journey);
    // One move flips the turn, so a second is enough if it is the wrong side's. If the player
    // begins and own is true, the player moves, the bot has the turn, and the bot's move gives it
    // back; if own is false, the first move is already enough.
    if (journey.sandbox.hasTurn(Journey::kPlayer) != own)
        moveFaceUp(journey);
}

// Makes the bot that owns the table double the bet, and returns when the player is asked whether
// to play on those terms. It gives no answer, which lets one place look at the question and
// another at what follows from leaving it.
void DialogPlaces::raiseTheBet(HostileJourney& journey)
{
    sandbox::Table& table = *journey.served;
    const auto owner = std::ranges::find(table.members(), table.ownerId(), &sandbox::User::id);
    // The request is made in the owner's name, and the player is the one who must be asked, so an
    // owner that is missing or is the player ends the journey here. The dereference after this
    // relies on that.
    if (owner == table.members().end() || !(*owner)->isBot())
        journey.await(
            "a bot that owns the table", [] { return false; }, 0);
    sandbox::TableSettings raised = table.settings();
    raised.bet *= 2;
    table.requestSettings(**owner, raised);
    // The question comes with the next start and not with the request, so the wait has to outlast
    // a match in progress.
    journey.await(
        "the next start",
        [&journey] {
            journey.pass(0.1F);
            return journey.showsText(tr("key_title_change_setting"));
        },
        kLongestMatch);
}

// Appends to the list and leaves what is already in it. Nothing is opened here: each closure runs
// later, on a journey that has brought up the place's scene.
void DialogPlaces::addTo(std::vector<Place>& places)
{
    // These makers return closures that outlive this call, so everything in them is held by value.
    // The name is kept as a bare pointer, so it has to be a string literal.
    const auto tapping = [](const char* name) { return [name](HostileJourney& journey) { journey.tap(name); }; };
    // The return type is spelled out because a deduced one would drop the reference and try to
    // copy the scene.
    const auto lobby = [](HostileJourney& journey) -> TLMNLobbyScene& {
        return dynamic_cast<TLMNLobbyScene&>(*journey.screen());
    };
    // Menu entries go through onItemClicked and the panel's own buttons, such as settings and
    // chat, through onItemClick in the next maker. The two take different sets of numbers and are
    // not interchangeable.
    const auto tableItem = [](int item) {
        return [item](HostileJourney& journey) { tableOf(*journey.screen()).onItemClicked(item); };
    };
    const auto tableItemClick = [](int item) {
        return [item](HostileJourney& journey) { tableOf(*journey.screen()).onItemClick(item); };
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
    // A bot asks the player to be friends, in the lobby and at a table, and the question waits for the answer.
    const auto askedToBeFriends = [](HostileJourney& journey) { journey.sandbox.askFriendFromBot(Journey::kPlayer); };
    // Many places end in a dialog with the MessageBox tag, so the tag alone cannot tell them
    // apart: the question, or elsewhere the text in .says, names which one is meant.
    places.push_back({.name = "LobbyFriendRequest",
                      .scene = SceneId::Lobby,
                      .opens = askedToBeFriends,
                      .dialog = DialogTag::MessageBox,
                      .question = Question::FriendRequest});
    places.push_back({.name = "TableFriendRequest",
                      .scene = SceneId::XiTo,
                      .game = GameId::XiTo,
                      .opens = askedToBeFriends,
                      .dialog = DialogTag::MessageBox,
                      .question = Question::FriendRequest});

    // A table's menu and settings, and its seats: a free one invites, a bot's shows the profile that the game
    // server gives, from which a transfer and a message go to that player.
    places.push_back({.name = "TableTopUp",
                      .scene = SceneId::TLMN,
                      .opens = tableItem(TopPanelTLMN::kTopUpItem),
                      .dialog = DialogTag::TopUp});
    // A table other than TLMN names its game as well as its scene; the TLMN places leave the game
    // at the field's default.
    places.push_back({.name = "ResultBoard",
                      .scene = SceneId::Phom,
                      .game = GameId::Phom,
                      .opens = tableItem(TopPanelTLMN::kResultItem),
                      .dialog = DialogTag::ResultBoard});
    places.push_back({.name = "TableSettings",
                      .scene = SceneId::MauBinh,
                      .game = GameId::MauBinh,
                      .opens = tableItemClick(TopPanelTLMN::kSettingsButton),
                      .dialog = DialogTag::RoomSettings});
    // With a single bot the table keeps a free seat, which this place needs for its tap.
    places.push_back({.name = "Invite",
                      .scene = SceneId::TLMN,
                      .opens = [](HostileJourney& journey) { tapSeat(journey, Occupant::Nobody); },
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
                              // The transfer's button belongs to the profile, so the bot's profile
                              // has to be open first. The message place goes the same way.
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
                              // Betting is open for a part of each round, so the tap waits until
                              // the scene itself says that it is.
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
    // Has no .opens: the prompt comes up in the course of the match without any step from here.
    places.push_back({.name = "SamLocDeclaration",
                      .scene = SceneId::SamLoc,
                      .game = GameId::SamLoc,
                      .dialog = CardTableStyles::kSamBoxTag});
    // Also without steps, as the dealt hands bring the declaration. Three bots fill the table so
    // that seat 4 has its dealer, who leads and holds the card that the player waits for.
    places.push_back({.name = "ChanDeclaration",
                      .scene = SceneId::Chan,
                      .game = GameId::Chan,
                      .dialog = ChanScene::kDeclarationTag,
                      .bots = 3,
                      .deal = sandbox::FixedDeal{.hands = {kWinningChanHand, "", "", kChanDealerHand}, .leader = 4}});

    // Asked of a player in a match who leaves through the menu, and at the betting tables the buy-in that its button
    // opens in a match.
    places.push_back({.name = "LeaveTable",
                      .scene = SceneId::CoUp,
                      .game = GameId::CoUp,
                      .opens = tableItem(TopPanelTLMN::kLeaveItem),
                      .dialog = DialogTag::LeaveTable});
    places.push_back({.name = "BuyIn",
                      .scene = SceneId::Lieng,
                      .game = GameId::Lieng,
                      .opens = tapping("Button_ChangeGold"),
                      .dialog = DialogTag::BuyIn,
                      .bots = 2});

    // Mau Binh's arrangement of the dealt hand, and Phom's choosers: of two melds that share a card, the one to lay
    // down, and the other cards for an eaten meld.
    places.push_back({.name = "MauBinhArrangement",
                      .scene = SceneId::MauBinh,
                      .game = GameId::MauBinh,
                      .opens =
                          [](HostileJourney& journey) {
                              // Finding the dialog is not enough: it may be there before its cards
                              // can be arranged, so its edit mode is waited for too.
                              journey.await("the cards to arrange", [&journey] {
                                  journey.pass(0.1F);
                                  const auto* dialog = journey.find<BinhHandlerDialog>();
                                  return dialog && dialog->editMode();
                              });
                          },
                      .dialog = BinhHandlerDialog::kTag});
    places.push_back({.name = "PhomLayDownChooser",
                      .scene = SceneId::Phom,
                      .game = GameId::Phom,
                      .opens =
                          [](HostileJourney& journey) {
                              // After three laps the player has thrown Kh, Qh and Jc and drawn Jh
                              // and 8c; the bot has drawn Kc, Ks and 7s. The next draw is the ace
                              // that ends the stock. The hand then holds 4s 5s 6s and 5s 5c 5d,
                              // which both want the 5 of spades, so laying down has to ask.
                              playPhomLaps(journey, {{"Kh", "Kc"}, {"Qh", "Ks"}, {"Jc", "Qs"}});
                              tapPhomButton(journey, "B2", tr("phomBTN_rut"));
                              tapPhomButton(journey, "B", tr("phomBTN_ha"));
                          },
                      .dialog = PhomScene::kLayDownChooserTag,
                      .bots = 1,
                      .deal = kSharedMeldsDeal});
    places.push_back({.name = "PhomSwapChooser",
                      .scene = SceneId::Phom,
                      .game = GameId::Phom,
                      .opens =
                          [](HostileJourney& journey) {
                              // The player throws Kh, the bot draws the stock's 3h and throws 4s.
                              // Eating it with 4c and 4d makes a meld, and the swap then offers
                              // the run 4s 5s 6s 7s instead.
                              playPhomLaps(journey, {{"Kh", "4s"}});
                              tapPhomButton(journey, "B", tr("phomBTN_an"));
                              tapPhomButton(journey, "B3", tr("phomBTN_doi"));
                          },
                      .dialog = PhomScene::kSwapChooserTag,
                      .bots = 1,
                      .deal = kEatenMeldDeal});

    // The Chan winner's result, once the declaration has gone; Xoc Dia's players with their bets, past matches, a
    // bot's profile, the invitation from an empty seat and the top-up of its menu.
    places.push_back({.name = "ChanResult",
                      .scene = SceneId::Chan,
                      .game = GameId::Chan,
                      .opens = declareChanWin,
                      .dialog = ChanScene::kResultTag,
                      .bots = 3,
                      .deal = sandbox::FixedDeal{.hands = {kWinningChanHand, "", "", kChanDealerHand}, .leader = 4}});
    places.push_back({.name = "XocDiaPlayers",
                      .scene = SceneId::XocDia,
                      .game = GameId::XocDia,
                      .opens =
                          [](HostileJourney& journey) {
                              betAtXocDia(journey);
                              tapXocDia(journey, "Panel_Main/Panel_UserInRoom");
                          },
                      .dialog = XocDia_Table::kUsers,
                      .bots = 3});
    places.push_back({.name = "XocDiaHistory",
                      .scene = SceneId::XocDia,
                      .game = GameId::XocDia,
                      .opens =
                          [](HostileJourney& journey) {
                              betAtXocDia(journey);
                              // The history is opened after the round with the player's bet has
                              // ended, so that there is a finished match to list.
                              journey.await(
                                  "the end of the round",
                                  [&journey] {
                                      journey.pass(0.1F);
                                      return !journey.served->isPlaying();
                                  },
                                  60);
                              tapXocDia(journey, "Panel_Main/Button_History");
                          },
                      .dialog = XocDia_Table::kHistory,
                      .bots = 1});
    places.push_back({.name = "XocDiaProfile",
                      .scene = SceneId::XocDia,
                      .game = GameId::XocDia,
                      .opens =
                          [](HostileJourney& journey) {
                              tapXocDiaSeat(journey, true);
                              journey.awaitWebReplies();
                          },
                      .dialog = DialogTag::PlayerProfile,
                      .bots = 2});
    places.push_back({.name = "XocDiaInvite",
                      .scene = SceneId::XocDia,
                      .game = GameId::XocDia,
                      .opens = [](HostileJourney& journey) { tapXocDiaSeat(journey, false); },
                      .dialog = DialogTag::ZoneUsers,
                      .bots = 1});
    places.push_back({.name = "XocDiaTopUp",
                      .scene = SceneId::XocDia,
                      .game = GameId::XocDia,
                      .opens = tableItem(TopPanelTLMN::kTopUpItem),
                      .dialog = DialogTag::TopUp});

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
                              // Has to be set before the transfer is sent, since it is what turns
                              // the request to make a password into one to enter it.
                              journey.sandbox.setSecondPassword(Journey::kPlayer, "matkhau22");
                              sendGuildGold(journey);
                          },
                      .dialog = DialogTag::EnterPassword});
    places.push_back({.name = "EventsBroadcast",
                      .scene = SceneId::Hall,
                      .opens =
                          [](HostileJourney& journey) {
                              // The reply is held back so that both presses of the back key come
                              // before it. Without the delay the list could arrive while the
                              // menu's dialog is still open, and the hall would have no reason to
                              // open the events itself.
                              journey.sandbox.disturbReply("listeventpromotion", {.delay = sandbox::Millis(600)});
                              journey.tapWhenReady("Panel_Menu");
                              journey.settle();
                              journey.tapText(tr("title_events"));
                              journey.settle();
                              journey.pressBack(); // the loading overlay goes
                              journey.pressBack(); // and the dialog, before its list has come
                              // Ends the disturbance for later replies before the outstanding ones
                              // are awaited, so that it does not reach into what is done at this
                              // place afterwards.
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

    // The questions of the chess tables: offers made on the own turn, offers received on the bot's, and at Co Up a
    // face-up move taken back, asked and asked of the player.
    const auto atChess = [](bool ownTurn, std::function<void(HostileJourney&)> then) {
        // Reaches the turn first and then takes the step, as offers depend on whose turn it is.
        // The step is moved into the closure, which keeps it after this call has ended.
        return [ownTurn, then = std::move(then)](HostileJourney& journey) {
            takeChessTurn(journey, ownTurn);
            then(journey);
        };
    };
    const auto offering = [](const char* button) {
        return [button](HostileJourney& journey) {
            // The offer buttons are shown at certain moments of the match, so it looks for one
            // that both exists and is shown before it taps.
            journey.await("the offers", [&journey, button] {
                journey.pass(0.1F);
                const auto* offer = journey.find<Button>(button);
                return offer && offer->isShown();
            });
            journey.tap(button);
        };
    };
    // Sends a bare command in the bot's name, through the same server call as a move but without
    // any piece.
    const auto botAsks = [](int cmd) {
        return [cmd](HostileJourney& journey) {
            journey.served->act(chessBot(journey), JsonDocument(JsonObject{{"cmd", cmd}}.toString()));
        };
    };
    // An hour converts to 3,600,000 milliseconds, far more than a place takes, so a chess bot
    // moves just when moveFaceUp or botAsks acts for it.
    constexpr sandbox::Millis kHeldBack = std::chrono::hours(1);
    constexpr int kOfferDraw = 9;
    constexpr int kResign = 10;
    // Being constexpr and passed by value, it can be read within the lambda of TakeBackAsked
    // without being captured.
    constexpr int kAskUndo = 21;
    places.push_back({.name = "OfferDraw",
                      .scene = SceneId::CoTuong,
                      .game = GameId::CoTuong,
                      .opens = atChess(true, offering("Button_CauHoa")),
                      .dialog = DialogTag::MessageBox,
                      .question = ChessTableScene::kAskDraw,
                      .botPace = kHeldBack});
    places.push_back({.name = "OfferResignation",
                      .scene = SceneId::CoUp,
                      .game = GameId::CoUp,
                      .opens = atChess(true, offering("Button_XinThua")),
                      .dialog = DialogTag::MessageBox,
                      .question = ChessTableScene::kAskResign,
                      .botPace = kHeldBack});
    places.push_back({.name = "DrawOffered",
                      .scene = SceneId::CoUp,
                      .game = GameId::CoUp,
                      .opens = atChess(false, botAsks(kOfferDraw)),
                      .dialog = DialogTag::MessageBox,
                      .question = ChessTableScene::kDrawReceived,
                      .botPace = kHeldBack});
    places.push_back({.name = "ResignationOffered",
                      .scene = SceneId::CoTuong,
                      .game = GameId::CoTuong,
                      .opens = atChess(false, botAsks(kResign)),
                      .dialog = DialogTag::MessageBox,
                      .question = ChessTableScene::kResignReceived,
                      .botPace = kHeldBack});
    places.push_back({.name = "AskTakeBack",
                      .scene = SceneId::CoUp,
                      .game = GameId::CoUp,
                      .opens = atChess(true,
                                       [offering](HostileJourney& journey) {
                                           // The turn is the player's when this runs, so the move
                                           // made is the player's own, and taking it back is then
                                           // the player's to ask.
                                           moveFaceUp(journey);
                                           offering("Button_Undo")(journey);
                                       }),
                      .dialog = DialogTag::MessageBox,
                      .question = CoUpScene::kAskUndo,
                      .botPace = kHeldBack});
    places.push_back({.name = "TakeBackAsked",
                      .scene = SceneId::CoUp,
                      .game = GameId::CoUp,
                      .opens = atChess(false,
                                       [botAsks](HostileJourney& journey) {
                                           // Here the turn is the bot's, so the same call moves a
                                           // piece of the bot's, and the bot asks to take that
                                           // move back.
                                           moveFaceUp(journey);
                                           botAsks(kAskUndo)(journey);
                                       }),
                      .dialog = DialogTag::MessageBox,
                      .question = CoUpScene::kUndoReceived,
                      .botPace = kHeldBack});

    // The tables' own questions and panels: whether to play on changed terms, unanswered until the seat is taken
    // away; the chat, the emoticons of the own seat; the bank taken at Xoc Dia; and the notice of a player whom the
    // game server has sent away.
    places.push_back({.name = "ChangedTerms",
                      .scene = SceneId::TLMN,
                      .opens = raiseTheBet,
                      .dialog = DialogTag::Invitation,
                      .says = "key_title_change_setting",
                      .bots = 2});
    // Takes the same steps as the place before it but waits for another dialog: the question on
    // the changed terms stays unanswered until the seat is lost, and the notice of that is what is
    // looked for.
    places.push_back({.name = "SeatTakenAway",
                      .scene = SceneId::Phom,
                      .game = GameId::Phom,
                      .opens = raiseTheBet,
                      .dialog = DialogTag::MessageBox,
                      .says = "title_kick_out",
                      .bots = 2});
    // The chat is a panel and not a dialog with a tag, so it is recognised by its type. The
    // address of a type_info stays valid for the whole run.
    places.push_back({.name = "TableChat",
                      .scene = SceneId::Poker,
                      .game = GameId::Poker,
                      .opens = tableItemClick(TopPanelTLMN::kChatButton),
                      .panel = &typeid(ListChat)});
    places.push_back({.name = "Emoticons",
                      .scene = SceneId::SamLoc,
                      .game = GameId::SamLoc,
                      .opens =
                          [](HostileJourney& journey) {
                              journey.tapWhenReady("avatarToggle"); // the own seat is folded to its plate
                              // Comes after the plate is unfolded, because the tap is aimed at the
                              // avatar of the seat.
                              tapSeat(journey, Occupant::Player);
                          },
                      .panel = &typeid(ListEmotion)});
    places.push_back(
        {.name = "TakeTheBank",
         .scene = SceneId::XocDia,
         .game = GameId::XocDia,
         .opens = [](HostileJourney& journey) { tapXocDia(journey, "Panel_Main/banchoi/Button_BecomeOwner"); },
         .dialog = DialogTag::MessageBox,
         .says = "title_sign_me_become_owner"});

    places.push_back({.name = "Kicked",
                      .scene = SceneId::Chan,
                      .game = GameId::Chan,
                      .opens = [](HostileJourney& journey) { journey.sandbox.kick(Journey::kPlayer); },
                      .dialog = DialogTag::MessageBox,
                      .question = Question::Kicked});

    // The lobby's chat and its support question.
    places.push_back(
        {.name = "LobbyChat",
         .scene = SceneId::Lobby,
         .opens = [lobby](HostileJourney& journey) { lobby(journey).onItemClick(TopLobbyPanel::kChatButton); },
         .panel = &typeid(ListChat)});
    places.push_back(
        {.name = "LobbySupport",
         .scene = SceneId::Lobby,
         .opens = [lobby](HostileJourney& journey) { lobby(journey).onItemClicked(TopLobbyPanel::Support); },
         .dialog = DialogTag::MessageBox,
         .question = Question::CallSupport});

    // The hall's guide from its menu, the questions of its menu, and the quit question of its back key.
    const auto hallItem = [](int item) {
        // The reference cast throws if the hall is not the running screen, so a wrong scene shows
        // at once instead of as a dialog that does not come.
        return [item](HostileJourney& journey) { dynamic_cast<MainGameScene&>(*journey.screen()).onItemClicked(item); };
    };
    places.push_back({.name = "HallGuide",
                      .scene = SceneId::Hall,
                      .opens = hallItem(HallItem::Guide),
                      .dialog = DialogTag::HallGuide});
    places.push_back({.name = "HallSupport",
                      .scene = SceneId::Hall,
                      .opens = hallItem(HallItem::Support),
                      .dialog = DialogTag::MessageBox,
                      .question = Question::CallSupport});
    places.push_back({.name = "SignOut",
                      .scene = SceneId::Hall,
                      .opens = hallItem(HallItem::SignOut),
                      .dialog = DialogTag::MessageBox,
                      .question = Question::SignOut});
    places.push_back({.name = "Quit",
                      .scene = SceneId::Hall,
                      .opens =
                          [](HostileJourney& journey) {
                              // The hall may have opened its events by itself: the back key closes them first.
                              journey.awaitWebReplies();
                              // The test comes before each press, so that a quit question already
                              // on the screen is not closed again by the key. With the events
                              // open, the first press closes them and the second brings the
                              // question. Three presses are the limit; if they don't bring it, the
                              // loop just ends and the place's question stays absent.
                              for (int press = 0; press < 3 && !journey.asksToQuit(); ++press) {
                                  journey.pressBack();
                                  journey.pass(0.3F);
                              }
                          },
                      .dialog = DialogTag::MessageBox,
                      .question = Question::Quit});
}
