/*
 * Runs one dialog in three modes: a new table, an invitation, or the settings of an existing
 * table. The mode follows from which of invitedUser_ and room_ is set, and btnCreateClick() sends
 * accordingly. setUp() loads the layout and fills in bet and turn times, the open functions then
 * add the rules, and the invitation or room comes last because it changes what those steps built.
 * Rows and menus report choices through the listener methods, and chosenTerms() gathers them when
 * OK is tapped.
 */
#include "ui/framework/rooms/CreateRoom.h"

#include "core/net/SystemMessageFactory.h"
#include "games/protocol/TLMNProtocol.h"
#include "ui/framework/rooms/BetEditor.h"
#include "ui/framework/rooms/RoomInvitation.h"
#include "ui/framework/rooms/RuleGrid.h"
#include "ui/framework/widgets/CustomMenu.h"
#include "webservice/ConfigManager.h"

namespace {

constexpr float kSlideSeconds = 0.2F;
constexpr float kGap = 10;
constexpr long long kLowestTableBet = 10;
constexpr int kSoloSeats = 2;
/// Chan's pooled pot cannot be chosen here.
constexpr bool kGopGa = false;

// An empty list, for a missing configuration or a game not named here, makes addTimeouts() hide
// the turn time row.
std::vector<TimeOutModel> turnTimesOf(int gameId)
{
    const ConfigGameModel* config = ConfigManager::getInstance()->getConfigGameModel();
    if (!config)
        return {};
    switch (gameId) {
    case GameId::MauBinh: return config->listTimeOutBinh;
    case GameId::CoUp: return config->listTimeOutCoUp;
    case GameId::TLMN:
    case GameId::Phom:
    case GameId::XiTo:
    case GameId::Poker:
    case GameId::ChanOld:
    case GameId::Lieng:
    case GameId::SamLoc:
    case GameId::CoTuong:
    case GameId::Chan: return config->listTimeOutTienLen;
    default: return {};
    }
}

std::string currentGroupName()
{
    const Z708GroupRoom* group = rooms().getCurrentGroupRoom();
    return group ? group->getGroupName() : std::string();
}

void sendAsCreation(MessagePtr request)
{
    logs::debug("[Z708 - INFO] Send create Room: {}", request->jsonData);
    sendToServer(std::move(request));
}

} // namespace

CreateRoom::CreateRoom() : Z708BaseDialog(DialogTag::RoomSettings) {}

// Defined here, where BetEditor is complete: the unique_ptr in the header cannot delete a
// forward-declared type.
CreateRoom::~CreateRoom() = default;

CreateRoom* CreateRoom::openForNewTable()
{
    auto* dialog = app().getCurrentScene()->add<CreateRoom>({.z = ZOrder::Dialog});
    dialog->addRules(RoomRules::getRulesByGame(rooms().getCurrentGameID(), currentGroupName()));
    return dialog;
}

CreateRoom* CreateRoom::openForInvitation(long long userId)
{
    CreateRoom* dialog = openForNewTable();
    dialog->setInvite(userId);
    return dialog;
}

CreateRoom* CreateRoom::openForSettings(Node& table, Z708Room& room, bool matchRunning,
                                        IMenuCloseCreateRoomListener* closeListener)
{
    auto* dialog = table.add<CreateRoom>({.z = ZOrder::Dialog});
    dialog->roomCloseListener_ = closeListener;
    dialog->matchRunning_ = matchRunning;
    // Before setSetting(), which for a guest disables the rule grid made here.
    dialog->addRules(RoomRules::getRulesByGame(rooms().getCurrentGameID(), currentGroupName(), room));
    dialog->setSetting(room);
    return dialog;
}

void CreateRoom::setUp()
{
    Z708BaseDialog::setUp();
    toogleFadeBlackLayer(false);
    addTouchEventListener();
    layout_ = content().add<Layout>("CreateRoomDialog.csb");
    panel_ = layout_->get("Panel_Main");
    catchTouchesAround(*layout_, *panel_, [this] { hide(); });
    onTap(layout_->get<Button>("close"), [this] { hide(); });
    layout_->get<Button>("Button_Ok")->onClick([this] { btnCreateClick(); });

    const int gameId = rooms().getCurrentGameID();
    bet_ = std::make_unique<BetEditor>(*layout_, *this);
    // Without a group the limits stay 0 to 0, and so does the bet.
    if (const Z708GroupRoom* group = rooms().getCurrentGroupRoom()) {
        const long long gold = app().ownUser ? app().ownUser->getGold() : 0;
        const int level = app().ownUser ? app().ownUser->getLevel() : 0;
        bet_->setLimits(group->getMinBet(), group->getMaxBet(gold, 0, gameId, level));
    }
    bet_->setBet(bet_->minimum());
    addTimeouts(turnTimesOf(gameId));
}

void CreateRoom::setTitles(const char* titleKey, const char* okKey)
{
    layout_->get<Label>("Text_Title")->setText(tr(titleKey));
    layout_->get<Button>("Button_Ok")->setTitle(tr(okKey));
}

void CreateRoom::setInvite(long long userId)
{
    setTitles("title_setuproominvite", "invite_btn");
    invitedUser_ = userId;
}

void CreateRoom::setSetting(Z708Room& room)
{
    setTitles("title_setuproom", "btn_setting");
    room_ = RefPtr<Z708Room>(&room);
    if (!isOwnUser(room.getOwnerID()))
        lockForGuest();

    // Equal limits pin the bet, and keep an amount such as 1,500 from being rounded down to 1,000.
    if (notOwner_ || RoomRules::isDefaultRoom(room))
        bet_->setLimits(room.getGoldBet(), room.getGoldBet());
    // Must follow the pinning: a room bet of 5 gives limits of 5 to 5, which become 10 to 10 here.
    bet_->setLimits(std::max(bet_->minimum(), kLowestTableBet), bet_->maximum());
    bet_->setBet(room.getGoldBet());
    // select() reports back to onSelectRateBet(), so the bet buttons now add billions.
    bet_->units().select(MenuRateBet::kBillion);
    // A turn time that is not on offer checks no row, and stays until another is chosen.
    onSelectTimeOut(static_cast<int>(room.getTimeout()));
    slideIn();
}

void CreateRoom::lockForGuest()
{
    // OK still sends the settings as they stand, and the server answers that they are not the guest's to change.
    notOwner_ = true;
    bet_->disable();
    rules_->disable();
    for (ItemTimeOut* row : timeOutRows_)
        row->disable();
}

void CreateRoom::slideIn()
{
    layout_->get("close")->setVisible(false);
    // In from the right edge, at the height where the layout puts it.
    const float y = panel_->y();
    panel_->stopAllActions();
    // With the anchor at its left edge, the panel starts just beyond the design width and ends
    // flush with it.
    panel_->place({.at = {kDesignWidth, y}, .anchor = {0, panel_->anchor().y}});
    panel_->run(moveTo(kSlideSeconds, {kDesignWidth - panel_->width(), y}));
}

void CreateRoom::addTimeouts(const std::vector<TimeOutModel>& choices)
{
    Node& line = *layout_->get("Image_Background_Time");
    if (choices.empty()) {
        layout_->get("Panel_Time")->setVisible(false);
        // A negative height closes the gap that the hidden row leaves.
        return growPanel(-line.height());
    }
    constexpr float kSpread = 30;
    const Size size((line.width() - 2 * kGap) / static_cast<float>(choices.size()), line.height());
    float x = kGap;
    for (const TimeOutModel& choice : choices) {
        timeOutRows_.push_back(
            line.add<ItemTimeOut>({.at = {x, 0}}, choice.getTimeOut(), choice.getName(), size, *this));
        x += size.width + kSpread;
    }
    // The last choice is the one preset; for an existing table setSetting() replaces it.
    onSelectTimeOut(choices.back().getTimeOut());
}

void CreateRoom::addRules(const std::vector<RuleModel>& rules)
{
    Node& page = *layout_->get("Panel_Content");
    // setUp() has run addTimeouts() already, so this height allows for a hidden turn time row.
    const Vec2 top(page.center().x, layout_->get("Image_Background_Time")->y() - kGap);
    rules_ = page.add<RuleGrid>({.at = top}, page.width() - kGap, rules, *this);
    if (rules.empty())
        return;

    // The layout leaves no room for rules: all that lies above them moves up by their height.
    const float room = rules_->height() + kGap;
    // The grid rises by the same amount as the nodes that growPanel() moves, so it keeps its gap
    // below the turn times.
    rules_->setY(rules_->y() + room);
    growPanel(room);
}

void CreateRoom::growPanel(float extraHeight)
{
    for (const char* name : {"Text_Title", "close", "Panel_Time", "Image_Background_Time"}) {
        Node* node = layout_->get(name);
        node->setY(node->y() + extraHeight);
    }
    panel_->setSize({panel_->width(), panel_->height() + extraHeight});
}

void CreateRoom::onSelectRateBet(long long index)
{
    // The list sends kNoUnit as it closes; the step then stays as it is, and at(-1) would throw.
    if (index != MenuRateBet::kNoUnit)
        bet_->setStep(MenuRateBet::kUnits.at(index).amount);
}

// Also called by the dialog itself, so turnTime_ and the check marks change together.
void CreateRoom::onSelectTimeOut(int seconds)
{
    turnTime_ = seconds;
    for (ItemTimeOut* row : timeOutRows_)
        row->setCheckbox(row->getvalue() == seconds);
}

void CreateRoom::onSelectRules(int id, int group)
{
    rules_->follow(id, group);
}

// Not a mere query: settle() takes over a number still being typed and rewrites the box.
RoomTerms CreateRoom::chosenTerms()
{
    const int gameId = rooms().getCurrentGameID();
    const bool solo = rules_->isSolo();
    // A solo table has 2 seats whatever the grid says; otherwise the grid's seat count wins, then
    // the game's usual number.
    return {.bet = bet_->settle(),
            .turnTime = turnTime_,
            .rules = RoomRules::rulesText(gameId, rules_->chosenRules()),
            .seats = solo ? kSoloSeats : rules_->seatCount().value_or(RoomRules::usualSeats(gameId)),
            .solo = solo};
}

void CreateRoom::btnCreateClick()
{
    // A second tap during the slide-out would send the terms twice; an open or moving unit list
    // holds OK back too.
    if (closing_ || app().checkSystemMaintenance() || bet_->units().isExpand())
        return;
    playClick();
    if (invitedUser_)
        invite(chosenTerms());
    else if (room_)
        sendSettings(chosenTerms());
    else
        sendCreation(chosenTerms());
}

void CreateRoom::invite(const RoomTerms& terms)
{
    sendInvitation(*invitedUser_, terms);
    hide();
}

// Leaves the dialog open, unlike the other two ways of sending.
void CreateRoom::sendCreation(const RoomTerms& terms)
{
    app().showLoading(); // first, so that a send that fails takes it away again
    sendAsCreation(SystemMessageFactory::getMessageRequestCreateRoom(terms.bet, terms.turnTime, terms.rules,
                                                                     terms.seats, terms.solo, kGopGa));
}

void CreateRoom::sendSettings(const RoomTerms& terms)
{
    // The local room takes the terms before any answer, so whatever reads these variables next
    // sees the new ones.
    room_->numberVariables["bc"] = static_cast<double>(terms.bet);
    room_->numberVariables["to"] = terms.turnTime;
    room_->stringVariables["rules"] = terms.rules;
    room_->intVariables["cmp"] = terms.seats;
    room_->boolVariables["isolo"] = terms.solo;
    // During a match the terms are requested for the next one; otherwise the request starts a new
    // game with them.
    if (matchRunning_)
        sendToServer(SystemMessageFactory::getMessageRequestApplySettingForNextMatch(
            terms.bet, terms.turnTime, terms.rules, terms.seats, terms.solo, kGopGa));
    else
        sendAsCreation(TLMNMessageFactory::getMessageStartNewGame(terms.bet, terms.turnTime, terms.rules, terms.seats,
                                                                  terms.solo, kGopGa));
    hide();
}

void CreateRoom::hide()
{
    // The first call sets the flag and goes on; later ones return, so the listener is told once
    // and one slide runs.
    if (std::exchange(closing_, true))
        return;
    // Told when the slide begins, not when the dialog is gone.
    if (IMenuCloseCreateRoomListener* listener = roomCloseListener_.take())
        listener->onCreateRoomClose();
    run(sequence(moveTo(kSlideSeconds, {kDesignWidth, 0}), removeSelf()));
}
