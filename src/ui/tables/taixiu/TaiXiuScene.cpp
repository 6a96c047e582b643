/*
 * Runs the betting board from round start to payout, driven by the listener calls of the Tai Xiu
 * message manager. onStart, or onGetListBet for a round already under way, clears the board, opens
 * betting and starts the clock; taps open a bid dialog and onBet throws chips. onResult closes
 * betting and starts a timed show: shaker, dice, lit winners, then losing stakes collected,
 * winners paid and chips handed out. The steps of that show run under one action tag, so a new
 * round can cut it short. Board positions and bet ids are different numbers, converted through the
 * InfoTaiXiu functions.
 */
#include "ui/tables/taixiu/TaiXiuScene.h"

#include "games/rules/BoardChips.h"
#include "games/rules/InfoTaiXiu.h"
#include "ui/framework/rooms/UserInRoom.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "ui/tables/taixiu/BidDialog.h"
#include "ui/tables/taixiu/TaiXiuHistory.h"

namespace {

namespace tx = Z708::Core::InfoTaiXiu;
namespace chips = Z708::Core::BoardChips;

// Indexed by denomination, in the order in which taiXiuChips counts its chips.
constexpr std::array<const char*, 5> kPhinhCuoc{"phinhvang.png", "xanhla.png", "den.png", "xanhduong.png", "do.png"};
constexpr int kLastSeconds = 5;
// Countdown values that trigger the hurry-up voice in tick.
constexpr std::array<int, 2> kHurryAt{25, 8};
constexpr int kOwnSpotZ = 1000;
constexpr int kSpotZ = 300;
constexpr int kThrownZ = 9;
constexpr int kLaidZ = 10;
constexpr Vec2 kOwnChipsFrom{568, -10};
constexpr Vec2 kOwnPayout{568, -100};
constexpr Vec2 kWinLabelAt{568, 320};
constexpr float kPaidBeside = 15;
constexpr Color kOwnSpotTint{255, 255, 0};
constexpr Size kDigitCell{32, 55};
// Names carried by the skeletons of showEffect and showEffect2. onStart and showKQ clear the show
// through this list, so a skeleton under a new name must be added here or it stays on the board.
constexpr const char* kShownAnimations[] = {"anim0", "anim1", "anim2", "anim3"};

TableStyle taiXiuStyle()
{
    TableStyle style = HouseBetTableScene::frameStyle(GameId::TaiXiu);
    style.idleLimit = 60;
    style.idleBetweenMatches = true;
    style.starRefreshDelay = 5;
    style.gameDialogs = {TaiXiuScene::kBetDialog, TaiXiuScene::kHistoryDialog};
    return style;
}

std::string chipPicture(int denomination)
{
    // at() throws for a denomination past the five pictures, so the chip split and the picture
    // list must keep the same length.
    return fmt::format("res/taixiu/{}", kPhinhCuoc.at(denomination));
}

long long ownGold()
{
    return app().ownUser ? app().ownUser->getGold() : 0;
}

std::string goldLine(long long amount)
{
    return "G : " + formatGold(static_cast<double>(amount));
}

/// A count of seconds from the wire, kept to what a round can last.
int seconds(long long count)
{
    // Clamping comes before the cast, because a large 64-bit count would not fit an int. Negative
    // counts pass through down to minus one day, and the countdown code copes with them.
    constexpr long long kLongest = 24 * 3600;
    return static_cast<int>(std::clamp(count, -kLongest, kLongest));
}

TaiXiuMessageManager& manager()
{
    return *TaiXiuMessageManager::getInstance();
}

} // namespace

TaiXiuSpot TaiXiuSpot::at(int position)
{
    TaiXiuSpot spot;
    spot.kind = tx::getDialogKind(position);
    // Name and rate are looked up by this bet id, not by the board position. The dice list stays
    // empty unless the spot is of the Dice kind.
    spot.betId = tx::getID(position);
    if (spot.kind == tx::DialogKind::Dice)
        spot.dice = tx::getDice(position);
    spot.name = tx::getName(spot.betId);
    spot.rate = tx::getRate(spot.betId);
    return spot;
}

TaiXiuScene::TaiXiuScene(int sceneId) : HouseBetTableScene(sceneId, taiXiuStyle())
{
    // Nothing of an earlier visit is shown; the history of the room stays.
    manager().currentMatch.reset();
    manager().tableBets.clear();
}

// Building

void TaiXiuScene::setUpTable()
{
    // addBoard has to precede addPanels, which reads its labels from the layout loaded there. The
    // player list is created hidden rather than on demand, since closeCovers and closeOnBack use
    // players_ without a null check.
    listenToGame(TaiXiuMessageManager::getInstance(), this);
    add<Sprite>({.at = center(), .z = -1}, "res/taixiu/bg_game.png")->stretchTo(size());
    setSurroundColor(kFeltEdge);
    pictures().loadSheet("res/taixiu/Plist.plist");
    pictures().loadSheet("taixiusheet.plist");
    addBoard();
    addPanels();

    // Only the number is set here, a timeout of 30 giving 29. No timer runs and betting stays
    // closed until onStart or onGetListBet arrives.
    countdown_ = room() ? seconds(room()->getTimeout()) - 1 : 0;
    setBettingOpen(false);
    playRandomMusic();
    playSound("taixiu/thanvanosongbac");
    players_ = add<UserInRoom>({.z = ZOrder::Dialog}, DialogTag::ZoneUsers);
    players_->hide();
}

void TaiXiuScene::addBoard()
{
    layout_ = add<Layout>("TaiXiuScene2.csb");
    // Must exist before the reset() at the end of this method, which clears the piles.
    chips_ = std::make_unique<ChipPiles>(*this, tx::kSpotCount);
    // Panels are pushed in position order, so the index in spots_ is the board position, and
    // spot() relies on that. The handler captures the position by value because the loop variable
    // is gone by the time of a tap.
    for (int position = 0; position < tx::kSpotCount; ++position) {
        auto* panel = layout_->get<Panel>(tx::getWidgetName(position));
        panel->onClick([this, position] { onSpotTapped(position); });
        spots_.push_back(panel);
    }
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        dice_[i] = layout_->get<Sprite>(fmt::format("xn{}", i + 1));
        // The resting places are saved once, while the dice still lie where the layout put them.
        // showXN moves the dice, so a position read later could be one in mid-flight.
        diceHome_[i] = dice_[i]->position();
    }
    time_ = layout_->get<Label>("time");
    time_->setDigitFont("res/taixiu/number2.png", kDigitCell);
    time_->setText("");
    reset();
}

void TaiXiuScene::addPanels()
{
    goldText_ = layout_->get<Label>("Panel_Gold/text_Gold");
    myBetText_ = layout_->get<Label>("Panel_Cuoc/text_Cuoc");
    matchIdText_ = layout_->get<Label>("lbl_id");
    showGold();
    myBetText_->setText(goldLine(0));
    matchIdText_->setText(std::to_string(room() ? room()->getVariableValueInt("MID") : 0));
    showOnlineCount(layout_->get<Label>("Panel_Online/textUserOnline"), "%d Online");
    // Both the panel and the button inside it open the player list. The casts give the two widget
    // types one common type for the initializer list.
    for (Touchable* opener : {static_cast<Touchable*>(layout_->get<Panel>("Panel_Online")),
                              static_cast<Touchable*>(layout_->get<Button>("Panel_Online/btnUserOnline"))})
        onTap(opener, [this] { players_->show(); });
    onTap(layout_->get<Button>("btnHistoryBet"), [this] { openHistory(); });
    addChatBox(*layout_->get("Panel_Chat"), "res/taixiu/textbox_chat.png");
}

Node* TaiXiuScene::spot(int position) const
{
    // Out of range gives null, which includes the -1 that getPos returns for a bet id without a
    // spot. Callers can therefore pass the result of getPos straight in and test the pointer.
    return position >= 0 && position < std::ssize(spots_) ? spots_[position] : nullptr;
}

Vec2 TaiXiuScene::landingBase(int position) const
{
    // The position must be valid, as the panel is used unchecked. The point goes through world
    // coordinates because the chips live in the scene's space and the "throw" node in its
    // parent's; a panel without that node uses its centre.
    const Node* target = spot(position)->child("throw");
    return target ? toLocal(target->parent()->toWorld(target->position()))
                  : toLocal(spot(position)->worldBounds().center());
}

Vec2 TaiXiuScene::othersPoint() const
{
    // Chips of other players start from, and return to, the online button, since those players
    // have no seat on the board.
    const Node* button = layout_->get("Panel_Online/btnUserOnline");
    return toLocal(button->parent()->toWorld(button->position()));
}

Vec2 TaiXiuScene::housePoint() const
{
    // Above the board, off the screen.
    return {568, height() + 60};
}

void TaiXiuScene::showGold()
{
    goldText_->setText(goldLine(ownGold()));
}

void TaiXiuScene::showOwnStake()
{
    // The stake is summed from the own match kept by the manager, so bets of 1000 and 500 show as
    // 1500. Without a current match the line shows 0.
    double staked = 0;
    if (const HistoryBetItemModel* match = manager().currentMatch.get())
        for (const auto& bet : match->listBet)
            staked += bet->getCoin();
    myBetText_->setText(goldLine(text::toInt64(staked)));
}

// The round

void TaiXiuScene::onStart(const RefPtr<TaiXiuStartModel>& start)
{
    time_->setVisible(true);
    setBettingOpen(true);
    // Whatever the last round still had to show is dropped.
    stopActions(kShowTag);
    // showKQ normally removes these skeletons, but the show just stopped may not have got that
    // far, and they would then stay over the new round.
    for (const char* name : kShownAnimations)
        removeChildByName(name);
    reset();
    startCountdown(seconds(start->getTimeOut()));
    if (app().ownUser)
        showGold();
    myBetText_->setText(goldLine(0));
}

void TaiXiuScene::onGetListBet(const RefPtr<TaiXiuListUserBetsModel>& board)
{
    time_->setVisible(true);
    setBettingOpen(true);
    // Has to come before the chips below are laid, because it empties the piles and removes the
    // marks on own spots.
    reset();
    // Two seconds are taken off the server's time, so 20 starts the clock at 18. The long long
    // constant makes the subtraction 64-bit, and seconds() then limits the result.
    startCountdown(seconds(board->getWbt() - 2LL));
    for (const auto& player : board->listUser) {
        const bool mine = player->getUserID() == ownUserId();
        for (const auto& bet : player->listBet)
            if (const int position = tx::getPos(bet->getBetID()); position != -1)
                throwPhinh(position, mine, text::toInt64(bet->getCoin()), true);
    }
    showOwnStake();
}

void TaiXiuScene::onUpdateTime(double timeLeft, long long /*matchId*/)
{
    // The time arrives in milliseconds, so 12000 becomes 12. Only the value is replaced: a running
    // countdown timer carries on from it with its next tick.
    countdown_ = seconds(text::toInt64(timeLeft / 1000));
    // A result missed while away never comes: with no time left the board closes until the next round.
    if (timeLeft <= 0 && bettingOpen()) {
        setBettingOpen(false);
        stopTimer("countdown");
        time_->setVisible(false);
        removeChildByTag(kBetDialog);
    }
}

void TaiXiuScene::startCountdown(int seconds)
{
    countdown_ = seconds;
    // The previous countdown may have ended on the red digits, so the normal font is set again.
    time_->setDigitFont("res/taixiu/number2.png", kDigitCell);
    // A negative start is shown as 0, and the first tick then brings the value to 0 and stops the
    // timer.
    time_->setText(std::to_string(std::max(0, countdown_)));
    every("countdown", 1, [this](float) { tick(); });
}

void TaiXiuScene::tick()
{
    // The tick from 1 to 0 leaves the timer running; the next one falls below zero, is put back to
    // 0 and stops it.
    if (--countdown_ < 0) {
        countdown_ = 0;
        stopTimer("countdown");
    }
    // Seconds 5 to 1 are red and sound a warning each; at 0 the normal digits return.
    const bool last = countdown_ >= 1 && countdown_ <= kLastSeconds;
    time_->setDigitFont(last ? "res/taixiu/number2_red.png" : "res/taixiu/number2.png", kDigitCell);
    if (last)
        playSound("taixiu/hetgiotaixiu");
    time_->setText(std::to_string(countdown_));
    // The match is on the exact value after the decrement. A countdown started at 25 goes to 24 on
    // its first tick and so skips the first cue, as does a time update that jumps past it.
    if (std::ranges::find(kHurryAt, countdown_) != kHurryAt.end())
        playSound("taixiu/datxonglaytayra1");
}

void TaiXiuScene::onBet(const RefPtr<TaiXiuSetBetModel>& bet)
{
    showGold();
    const bool mine = bet->getUserID() == ownUserId();
    // Without a current match the stake line is left alone, since showOwnStake would set it to 0.
    if (mine && manager().currentMatch)
        showOwnStake();
    // A bet id without a spot on the board gives -1 and throws no chips.
    if (const int position = tx::getPos(bet->getBetID()); position != -1)
        throwPhinh(position, mine, text::toInt64(bet->getCoin()));
}

void TaiXiuScene::onResult(const RefPtr<TaiXiuResultModel>& result)
{
    time_->setVisible(false);
    stopTimer("countdown");
    setBettingOpen(false);
    closeCovers();
    // The faces are copied into plain ints, so the delayed steps below do not depend on the
    // message object.
    const int d1 = result->getNum1(), d2 = result->getNum2(), d3 = result->getNum3();
    stopActions(kShowTag);
    // showEffect starts at once, showXN at 6.5 seconds and showKQ at 7. showEffect adds its own
    // steps at 1.5 and 2.88 seconds under the same tag, which lets onStart stop them too.
    run(sequence(call([=, this] { showEffect(d1, d2, d3); }), delay(6.5F), call([=, this] { showXN(d1, d2, d3); }),
                 delay(0.5F), call([=, this] { showKQ(d1, d2, d3); })),
        kShowTag);
}

void TaiXiuScene::closeCovers()
{
    // One layer is closed per result: the dialogs and player list if one of them is open,
    // otherwise a message box, and the top menu only if there was no message box to close.
    if (child(kBetDialog) || child(kHistoryDialog) || players_->isVisible()) {
        removeChildByTag(kBetDialog);
        removeChildByTag(kHistoryDialog);
        players_->hide();
    } else if (!closeOnBack(BackStep::MessageBox)) {
        topBar().closeMenu();
    }
}

void TaiXiuScene::onEndMatch(const std::vector<RefPtr<ItemEndMatch>>& rows)
{
    // The amount is only stored here; effectGoldwin shows it at the end of the show. If several
    // rows carry the own id, the last one counts.
    for (const auto& row : rows)
        if (row->getUserID() == ownUserId())
            myResult_ = text::toInt64(row->getGoldTotal());
}

// Chips

void TaiXiuScene::markOwn(int position)
{
    // Lifts the panel above its neighbours at kSpotZ. The position must be valid, which throwPhinh
    // checks first; reset() undoes both the order and the tint.
    spot(position)->setZ(kOwnSpotZ);
    if (Node* face = spot(position)->child("M"))
        face->setColor(kOwnSpotTint);
}

void TaiXiuScene::throwPhinh(int position, bool mine, long long amount, bool laid)
{
    if (!spot(position))
        return;
    if (mine)
        markOwn(position);
    // Splits the amount into a number of chips for each denomination. The index of a count also
    // selects the chip picture.
    const chips::TaiXiuChips counts = chips::taiXiuChips(amount);
    for (int denomination = 0; denomination < std::ssize(counts.counts); ++denomination) {
        const Picture picture(chipPicture(denomination));
        for (int i = 0; i < counts.counts[denomination]; ++i) {
            // The pile is counted afresh for each chip, so the landing follows the current height
            // and not the height before this bet.
            const int lying = static_cast<int>(chips_->staked(position).size());
            const ChipPiles::Landing landing = stackedLanding(landingBase(position), lying, picture.size().width);
            // Chips of a joined round rise from below the board at a random x around 568, roughly
            // 368 to 768, instead of from the player who bet them. Their z of 10 puts them over
            // chips thrown at 9.
            if (laid)
                chips_->throwChip(position, picture, {568.0F + static_cast<float>(randomInt(-200, 200)), -10}, landing,
                                  ChipPiles::kNoOwner, 0, kLaidZ);
            else
                chips_->throwChip(position, picture, mine ? kOwnChipsFrom : othersPoint(), landing,
                                  mine ? ownUserId() : ChipPiles::kNoOwner, 0, kThrownZ);
        }
    }
}

void TaiXiuScene::reset()
{
    for (Node* panel : spots_) {
        panel->setZ(kSpotZ);
        if (Node* highlight = panel->child("HL"))
            highlight->setVisible(false);
        if (Node* face = panel->child("M"))
            face->setColor(colors::kWhite);
    }
    chips_->clear();
    // showXN may still be animating the dice, so their actions stop before they are hidden. The z
    // of 2000 keeps them above own spots at 1000.
    for (Sprite* die : dice_) {
        die->stopAllActions();
        die->setVisible(false);
        die->setZ(2000);
    }
    // Cleared so that a round without an own end row does not show the previous round's amount.
    myResult_ = 0;
}

// The show of a result

void TaiXiuScene::showEffect(int d1, int d2, int d3)
{
    playSound("taixiu/lacxingau");
    auto* shaker = add<SkeletalAnimation>({.at = {573, -10}, .z = 1000, .name = "anim0"}, "taixiu/char_lacxingau.json",
                                          "taixiu/char_lacxingau.atlas", 1.0F);
    shaker->loop("animation");
    // The shaker is held weakly because it can be removed by name before the 1.5 seconds are over,
    // which would leave a plain pointer dangling.
    run(sequence(delay(1.5F), call([shaker = WeakPtr<SkeletalAnimation>(shaker)] {
                     if (shaker)
                         shaker->run(parallel(scaleTo(1, 2.02F), moveTo(1, {573, -65})));
                     playSound("taixiu/lacxingau");
                 }),
                 delay(1.38F), call([=, this] { showEffect2(d1, d2, d3); })),
        kShowTag);
}

void TaiXiuScene::showEffect2(int d1, int d2, int d3)
{
    // The name "anim0" passes from the shaker to the lid, so the old node has to go first. The
    // lid's z of 1001 puts it over the three dice skeletons at 1000.
    removeChildByName("anim0");
    add<SkeletalAnimation>({.at = {570, 0}, .z = 1001, .name = "anim0"}, "taixiu/dotaixiu_nap.json",
                           "taixiu/dotaixiu_nap.atlas", 1.0F)
        ->play("animation1");
    const std::array<int, 3> faces{d1, d2, d3};
    // The number i + 1 picks the skeleton of each die and the face picks its animation: a second
    // die showing 4 plays "animation4" of lacxingaunum2.
    for (int i = 0; i < 3; ++i)
        add<SkeletalAnimation>({.at = {570, 0}, .z = 1000, .name = fmt::format("anim{}", i + 1)},
                               fmt::format("taixiu/lacxingaunum{}.json", i + 1),
                               fmt::format("taixiu/lacxingaunum{}.atlas", i + 1), 1.0F)
            ->play(fmt::format("animation{}", faces[i]));
}

void TaiXiuScene::showXN(int d1, int d2, int d3)
{
    const std::array<int, 3> faces{d1, d2, d3};
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        Sprite& die = *dice_[i];
        const Vec2 home = diceHome_[i];
        die.stopAllActions();
        die.setVisible(true);
        die.setScale(0);
        // The clamp keeps the file name within xn_1 to xn_6, so a face of 0 would show as 1.
        die.setPicture(fmt::format("res/taixiu/xn_{}.png", std::clamp(faces[i], 1, 6)));
        die.setPosition(home + Vec2(0, 300));
        // After half a second each die falls 300 units to its home while growing to 0.65, then
        // bounces through 0.73 and 0.5 back to 0.65, 1.6 seconds in all. showKQ clears the
        // skeletons 0.5 seconds in, just as the fall begins.
        die.run(sequence(delay(0.5F), parallel(scaleTo(0.5F, 0.65F), moveTo(0.5F, home)), scaleTo(0.2F, 0.73F),
                         scaleTo(0.3F, 0.5F), scaleTo(0.1F, 0.65F)));
    }
}

void TaiXiuScene::showKQ(int d1, int d2, int d3)
{
    for (const char* name : kShownAnimations)
        removeChildByName(name);
    // The winners of this very throw, whatever else arrived since.
    const std::vector<int> winIds = tx::getResult(d1, d2, d3);
    // Winning ids are turned into positions; one without a panel or without an "HL" node is passed
    // over.
    for (const int id : winIds)
        if (Node* panel = spot(tx::getPos(id)))
            if (Node* highlight = panel->child("HL"))
                highlight->setVisible(true);
    // Counted from here, losers are collected at 1.5 seconds, winners paid at 3, chips handed out
    // at 4.5 and the net shown at 5. Each step captures its own copy of winIds, because the local
    // vector is gone when it runs.
    run(sequence(delay(1.5F), call([this, winIds] { payGold1(winIds); }), delay(1.5F),
                 call([this, winIds] { payGold2(winIds); }), delay(1.5F), call([this, winIds] { payGold3(winIds); }),
                 delay(0.5F), call([this] { effectGoldwin(); })),
        kShowTag);
}

void TaiXiuScene::payGold1(const std::vector<int>& winIds)
{
    // Picks the losing positions: those whose bet id is not among the winners. This runs first, so
    // only winning stakes are left when the house pays.
    chips_->collect([&](int position) { return std::ranges::find(winIds, tx::getID(position)) == winIds.end(); },
                    housePoint());
}

void TaiXiuScene::payGold2(const std::vector<int>& winIds)
{
    for (const int id : winIds) {
        const int position = tx::getPos(id);
        // landingBase uses the panel unchecked, so an id without a spot must be skipped before the
        // call.
        if (!spot(position))
            continue;
        // The payment is stacked 15 units to the right of the stake, so both piles stay visible.
        const Vec2 base = landingBase(position) + Vec2(kPaidBeside, 0);
        chips_->pay(position, housePoint(),
                    [base](int paid, const Sprite& staked) { return stackedLanding(base, paid, staked.width()); });
    }
}

void TaiXiuScene::payGold3(const std::vector<int>& winIds)
{
    const Vec2 others = othersPoint();
    for (const int id : winIds)
        if (const int position = tx::getPos(id); spot(position))
            chips_->handOut(position, [&](long long owner) {
                // Own chips leave through the bottom of the screen, while the chips of every other
                // owner fly to the online button.
                return ChipPiles::Handover{owner == ownUserId() ? kOwnPayout : others, 0.2F};
            });
}

void TaiXiuScene::effectGoldwin()
{
    const HistoryBetItemModel* match = manager().currentMatch.get();
    // A player whose current match holds no bets sees no amount. With no current match at all, the
    // method carries on and shows myResult_.
    if (match && match->listBet.empty())
        return;
    floatAmount(*this, kWinLabelAt, myResult_, {.fontSize = 40, .fadeAfter = 0.8F, .fadeSeconds = 2});
    showGold();
    // A loss or a zero net is shown without the sound.
    if (myResult_ > 0)
        playSound("taixiu/thang");
}

// The board and the dialogs

void TaiXiuScene::onSpotTapped(int position)
{
    // The dialog's tag doubles as the check that only one bid dialog is open at a time.
    if (!bettingOpen() || child(kBetDialog))
        return;
    auto* dialog = add<BidDialog>({.z = 10}, kBetDialog);
    dialog->passData(TaiXiuSpot::at(position));
    playClick();
}

void TaiXiuScene::openHistory()
{
    if (!child(kHistoryDialog))
        add<TaiXiuHistory>({.z = ZOrder::Dialog}, kHistoryDialog);
}

bool TaiXiuScene::closeOnBack(BackStep step)
{
    // The base class closes its own dialogs first. The player list is only hidden, not removed, so
    // it needs its own check in the Dialogs step, and the result is true if either closed
    // something.
    bool closed = HouseBetTableScene::closeOnBack(step);
    if (step == BackStep::Dialogs && players_->isVisible()) {
        players_->hide();
        closed = true;
    }
    return closed;
}

void TaiXiuScene::onDispatchSystemEvent(ISystemDataModel* event)
{
    HouseBetTableScene::onDispatchSystemEvent(event);
    // Checked after the base call because its handling may already have released the scene, and
    // the panels must not be touched then.
    if (!event || isReleased())
        return;
    switch (event->typeId) {
    case SystemEvent::RoomVariables:
        matchIdText_->setText(std::to_string(room() ? room()->getVariableValueInt("MID") : 0));
        break;
    case SystemEvent::UserEnterRoom: players_->updateList(); break;
    case SystemEvent::UserExitRoom: {
        const auto* left = dynamic_cast<const RoomUserDataModel*>(event);
        // Only the own exit from this very room leads to the lobby. Any other exit just refreshes
        // the player list.
        if (left && left->user && left->user->isMe && room() && left->roomId == room()->id)
            leaveForLobby();
        else
            players_->updateList();
        break;
    }
    default: break;
    }
}
