#include "ui/tables/xocdia/XocDiaScene.h"

#include "core/SoundManager.h"
#include "games/rules/BoardChips.h"
#include "ui/framework/rooms/UserRoom.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "ui/tables/xocdia/XocDiaTable.h"

#include <cmath>

namespace {

namespace rules = Z708::Core::XocDiaRules;

/// By bet id - 1.
constexpr std::array<const char*, 6> kSpotNames{"Panel_4_Do",    "Panel_4_Trang", "Panel_3_Do",
                                                "Panel_3_Trang", "Panel_Chan",    "Panel_Le"};
/// The thrown chips, by their place in the chip values (1, 5, 10 and 50 bets).
constexpr std::array<const char*, 4> kChipPictures{"res/xocdia/phinh_1.png", "res/xocdia/phinh_5.png",
                                                   "res/xocdia/phinh_10.png", "res/xocdia/phinh_50.png"};

constexpr const char* kWaiting = "res/xocdia/vuilongdoivanmoi.png";
constexpr const char* kShaking = "res/xocdia/nhacaixocdia.png";
constexpr const char* kPlaceBets = "res/xocdia/moibandatcuoc.png";
constexpr const char* kNoMoreBets = "res/xocdia/nhacaingungnhancuoc.png";
constexpr const char* kLifting = "res/xocdia/mobat.png";
constexpr const char* kPaying = "res/xocdia/nhacaitracuoc.png";

constexpr const char* kRedCoin = "res/xocdia/do_lon.png";
constexpr const char* kWhiteCoin = "res/xocdia/trang_lon.png";

constexpr Color kClockFrom{67, 241, 44}, kClockTo{241, 67, 44};
constexpr int kChipZ = 9;
constexpr int kRaisedSpotZ = 1000;
constexpr int kMarkZ = 1000;
constexpr int kStatusZ = 2000;
constexpr int kDotsZ = 1000;
/// Every step of a reveal carries it, so that a new start cancels what is left of the last one.
constexpr int kRevealTag = 1111;
constexpr std::size_t kNameBytes = 10;
constexpr int kSpread = 30;

constexpr const char* kEvenMark = "animresultc";
constexpr const char* kOddMark = "animresultl";
constexpr const char* kColourMark = "animresult1";

bool isOddCode(int spotCode)
{
    return !rules::isEvenResult(spotCode);
}

/// Seconds of a clock from the wire, within a day either way.
int clockSeconds(double seconds)
{
    constexpr double kDay = 86'400;
    return static_cast<int>(std::clamp(std::isnan(seconds) ? 0.0 : seconds, -kDay, kDay));
}

TableStyle xocDiaStyle()
{
    TableStyle style = XocDiaScene::frameStyle(GameId::XocDia);
    style.gameDialogs = {XocDia_Table::kHistory, XocDia_Table::kUsers};
    return style;
}

} // namespace

XocDiaScene::XocDiaScene(int sceneId) : HouseBetTableScene(sceneId, xocDiaStyle())
{
    // Nothing of an earlier visit is shown.
    XocDiaMessageManager& manager = *XocDiaMessageManager::getInstance();
    manager.currentMatch.reset();
    manager.tableBets.clear();
}

Node& XocDiaScene::spot(int betId) const
{
    return *layout_->get<Panel>(std::string("Panel_Main/banchoi/") + kSpotNames.at(std::clamp(betId, 1, 6) - 1));
}

Label& XocDiaScene::spotText(int betId, std::string_view name) const
{
    return *layout_->get<Label>(
        fmt::format("Panel_Main/banchoi/{}/{}", kSpotNames.at(std::clamp(betId, 1, 6) - 1), name));
}

Vec2 XocDiaScene::worldOf(const std::string& path)
{
    Node* node = layout_->get<Node>(path);
    return node->parent() ? node->parent()->toWorld(node->position()) : node->position();
}

bool XocDiaScene::isBank(int userId) const
{
    return bankSeat_ && bankUserId_ == userId;
}

// Building the table

void XocDiaScene::setUpTable()
{
    listenToGame(XocDiaMessageManager::getInstance(), this);
    pictures().loadSheet("UIxocdia.plist");
    addBackground();
    layout_ = add<Layout>("XocDiaScene.csb");
    layout_->setSize(size());
    board_ = layout_->get<Node>("Panel_Main/banchoi");
    chips_.emplace(*this, rules::kSpotCount);

    addButtons();
    addSpots();
    addBowl();

    layout_->get<Label>("Panel_Main/banchoi/Sprite_CoinBar/Text_RoomCoin")
        ->setText(formatGold(room() ? static_cast<double>(room()->getCoinBet()) : 0));
    stakeText_->setText(formatGold(0));
    for (int slot = 1; slot <= rules::ResultStrip::kSlots; ++slot)
        layout_->get<Sprite>(fmt::format("Panel_Main/khungketqua/Sprite_{}", slot))->setVisible(false);
    for (const char* tally : {"Panel_Main/khungketqua/Text_Chan", "Panel_Main/khungketqua/Text_Le"})
        layout_->get<Label>(tally)->setText("0");
    layout_->get<Label>("Panel_Main/Text_MD5")->setText("MD5 :");
    layout_->get<Label>("Panel_Main/Text_SHA")->setText("MD5 :");

    addChatBox(*layout_->get<Panel>("Panel_Main/Panel_Chat"), Picture("render-transparent.png"));

    Node* ringPlace = layout_->get<Node>("Panel_Main/Time_circle_96");
    matchClock_ = add<XocDiaProgressTimer>({.at = worldOf("Panel_Main/Time_circle_96"), .z = ringPlace->z() + 10},
                                           Picture("res/xocdia/Time_circle.png"));
    timeText_ = layout_->get<Label>("Panel_Main/AtlasLabel_Time");
    timeText_->setText("");

    addSeats();
    showOnlineCount(layout_->get<Label>("Panel_Main/Panel_UserInRoom/numCountNguoichoi"), "%d");
    const std::string nick = app().ownUser ? app().ownUser->getNickName() : "";
    const std::string_view shortNick = text::cut(nick, kNameBytes);
    layout_->get<Label>("Panel_Main/Panel_Me/Text_Name")
        ->setText(shortNick.size() < nick.size() ? std::string(shortNick) + "..." : nick);
    myGoldText_ = layout_->get<Label>("Panel_Main/Panel_Me/Text_Coin");
    refreshOwnGold();
    addDealer();
}

void XocDiaScene::addButtons()
{
    bidPanel_ = layout_->get<Panel>("Panel_Main/Panel_Bid");
    stakeText_ = layout_->get<Label>("Panel_Main/Panel_Bid/Panel_CoinBet/Text_CoinBet");
    for (int k = 0; k < 4; ++k) {
        auto* chip = layout_->get<Button>(fmt::format("Panel_Main/Panel_Bid/Button_Bid_{}", k + 1));
        chipButtonPositions_[k] = chip->parent()->toWorld(chip->position());
        onTap(chip, [this, k, chip] {
            addToStake(BoardChips::kXocDiaValues[k]);
            for (int other = 1; other <= 4; ++other)
                if (auto* button = layout_->get<Button>(fmt::format("Panel_Main/Panel_Bid/Button_Bid_{}", other));
                    !button->children().empty())
                    button->children().front().get()->setVisible(false);
            if (!chip->children().empty())
                chip->children().front().get()->setVisible(true);
        });
    }
    onTap(layout_->get<Button>("Panel_Main/Panel_Bid/Panel_CoinBet/Button_ClearBet"), [this] {
        pendingStake_ = 0;
        stakeText_->setText(formatGold(0));
    });

    cancelButton_ = layout_->get<Button>("Panel_Main/Button_Cancel");
    rebetButton_ = layout_->get<Button>("Panel_Main/Button_Rebet");
    doubleButton_ = layout_->get<Button>("Panel_Main/Button_Double");
    onTap(cancelButton_, [] { sendToServer(XocDiaMessageFactory::getMessageRequestCancelBet()); });
    onTap(rebetButton_, [] { sendToServer(XocDiaMessageFactory::getMessageRequestReBet()); });
    onTap(doubleButton_, [] { sendToServer(XocDiaMessageFactory::getMessageRequestBetDouble()); });

    becomeOwnerButton_ = layout_->get<Button>("Panel_Main/banchoi/Button_BecomeOwner");
    leaveOwnerButton_ = layout_->get<Button>("Panel_Main/banchoi/Button_LeaveOwner");
    onTap(becomeOwnerButton_, [] { sendToServer(XocDiaMessageFactory::getMessageRequestBecomeOwner()); });
    onTap(leaveOwnerButton_, [] { sendToServer(XocDiaMessageFactory::getMessageRequestLeaveOwner()); });
    leaveOwnerButton_->setVisible(false);

    constexpr int kDialogZ = 2000;
    for (const auto& [path, kind] : {std::pair("Panel_Main/Button_History", XocDia_Table::kHistory),
                                     std::pair("Panel_Main/Panel_UserInRoom", XocDia_Table::kUsers)})
        onTap(layout_->get<Widget>(path), [this, kind] {
            if (!child(kind))
                add<XocDia_Table>({.z = kDialogZ, .tag = kind}, kind);
        });

    disableAllButton();
}

void XocDiaScene::addSpots()
{
    for (int betId = 1; betId <= rules::kSpotCount; ++betId) {
        auto* panel = layout_->get<Panel>(std::string("Panel_Main/banchoi/") + kSpotNames[betId - 1]);
        panel->onClick([this, betId] { placeBet(betId); });
        spotText(betId, "Text_Total").setText("0");
        spotText(betId, "Text_MyGold").setText("0");
    }
}

void XocDiaScene::addBowl()
{
    Node* plate = layout_->get<Node>("Panel_Main/banchoi/Node_Dia");
    bowl_ = board_->add<SkeletalAnimation>({.at = plate->position(), .z = 0, .name = "anim0"},
                                           "res/xocdia/spine/xocdia.json", "res/xocdia/spine/xocdia.atlas");
    Node* text = layout_->get<Node>("Panel_Main/banchoi/Node_Text");
    statusSprite_ = board_->add<Sprite>({.at = text->position(), .z = kStatusZ}, kWaiting);
    for (Sprite*& dot : dots_)
        dot = board_->add<Sprite>({.z = kDotsZ, .visible = false}, "res/xocdia/daucham.png");
}

void XocDiaScene::addSeats()
{
    for (int k = 0; k < kSeats; ++k) {
        auto* seat = make<Z708Player>(Z708PlayerType::Badge, Z708PlayerUIType::Invite);
        Node* place = layout_->get<Node>(fmt::format("Panel_Main/banchoi/Node_{}", k + 1));
        board_->addChild(seat, {.at = place->position() - Vec2(seat->width() / 2, seat->height() / 2)});
        seat->toogleVisibleInfo2(false);
        seat->setPlayerClickListener(this);
        seats_[k] = seat;
    }
    getSitPlayer();
}

void XocDiaScene::addDealer()
{
    dealerSprite_ = layout_->get<Sprite>("Panel_Main/banchoi/Sprite_Owner");
    // Two dealers take turns by the room's id, each with her own blink.
    const bool lightBrown = room() && room()->id % 2 != 0;
    if (lightBrown)
        dealerSprite_->setPicture("res/xocdia/Girl_lightbrown.png");
    const std::string frame =
        lightBrown ? "res/xocdia/Girl_lightbrown_blink0{}.png" : "res/xocdia/Girl_Blinks_eyes000{}.png";
    const Vec2 eyesAt = lightBrown ? Vec2(54.08F, 109.95F) : Vec2(56.25F, 108.2F);
    auto* eyes = dealerSprite_->add<Sprite>({.at = eyesAt, .visible = false}, fmt::format(fmt::runtime(frame), 1));
    eyes->run(forever(sequence(
        delay(4.0F), setShown(true),
        animate({fmt::format(fmt::runtime(frame), 1), fmt::format(fmt::runtime(frame), 2)}, 0.1F), setShown(false))));
}

// The match

void XocDiaScene::showStatus(const std::string& picture, std::optional<bool> dots)
{
    statusSprite_->setVisible(true);
    statusSprite_->setPicture(picture);
    if (dots)
        placeDots(*dots);
}

void XocDiaScene::placeDots(bool shown)
{
    const Vec2 at = statusSprite_->position() + Vec2(statusSprite_->width() / 2, 0);
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        Sprite& dot = *dots_[i];
        dot.setPosition(at.x - 30 + 20 + 10 * static_cast<float>(i), at.y - 5);
        dot.setVisible(shown);
        dot.stopAllActions();
        if (!shown)
            continue;
        // One after another, and all gone together.
        const float before = 0.3F * static_cast<float>(i + 1);
        dot.setOpacity(0);
        dot.run(forever(sequence(delay(before), fadeIn(0), delay(1.8F - before), fadeOut(0))));
    }
}

void XocDiaScene::onStart(const RefPtr<XocDiaStartModel>& start)
{
    // What is left of the last reveal: its flash, its steps and the covering of the plate.
    stopActions(kRevealTag);
    bowl_->stopActions(kRevealTag);
    board_->removeChildByName("eff_light");
    resumedInBetting_ = false;
    refreshOwnGold();
    setBettingOpen(true);
    bettingClosed_ = false;
    countdown_ = clockSeconds(static_cast<double>(start->getTimeOut()) - start->getTimeShake() - 4);
    resetXocDia();
    handButtonBet();
    layout_->get<Label>("Panel_Main/Text_MD5")->setText("MD5 :" + start->getMd5Result());
    layout_->get<Label>("Panel_Main/Text_SHA")->setText("MD5 :");

    if (bowlOpened_) {
        // The plate is covered, the coins put away, and the shaking starts.
        bowl_->play("up dia");
        for (const RefPtr<Node>& coin : bowl_->children())
            coin->run(scaleTo(0.25F, 0.7F));
        bowl_->after(
            0.4F,
            [this] {
                bowl_->removeAllChildren();
                bowl_->play("lac dia");
                playSound("xocdia/XocDia");
            },
            kRevealTag);
    } else {
        bowl_->play("lac dia");
        playSound("xocdia/XocDia");
    }
    showStatus(kShaking, false);
    stopTimer("clock");
    after(
        3.0F, [this] { finishShake(); }, kRevealTag);

    takeBankSeat(start->getOwnerID(), true);
    if (bankSeat_ && bankSeat_->getUserInfo())
        setUIOwner(!isOwnUser(bankSeat_->getUserInfo()->id));
    else if (!bankSeat_)
        setUIOwner(true);
    emptySeatsOf(bankUserId_);
}

void XocDiaScene::runClock(int seconds)
{
    matchClock_->stopAllActions();
    matchClock_->setPercent(0);
    matchClock_->run(progressFromTo(static_cast<float>(seconds), 100, 0));
    matchClock_->progressToTime(static_cast<float>(seconds), kClockFrom, kClockTo);
}

void XocDiaScene::finishShake()
{
    timeText_->setText(std::to_string(countdown_));
    timeText_->setTextColor(colors::kWhite);
    every("clock", 1.0F, [this](float) { tick(); });
    runClock(std::max(countdown_, 0));
    showStatus(kPlaceBets, true);
}

void XocDiaScene::tick()
{
    timeText_->setTextColor(colors::kWhite);
    if (--countdown_ < 0) {
        if (bettingClosed_) {
            countdown_ = 0;
            stopTimer("clock");
            showStatus(kLifting);
        } else {
            showStatus(kNoMoreBets, false);
            countdown_ = 2;
        }
        resumedInBetting_ = false;
        bettingClosed_ = true;
    }
    timeText_->setText(std::to_string(countdown_));
    if (countdown_ >= 0 && countdown_ <= 5) {
        timeText_->setTextColor(colors::kRed);
        playSound("taixiu/hetgiotaixiu");
    }
}

void XocDiaScene::onGetListBet(const RefPtr<XocDiaListUserBetsModel>& board)
{
    constexpr int kClosed = 3;
    layout_->get<Label>("Panel_Main/Text_MD5")->setText("MD5 :" + board->getMd5Result());
    resetXocDia();
    if (board->getStatus() != kClosed) {
        setBettingOpen(true);
        const int seconds = clockSeconds(board->getTimeOut() / 1000.0);
        countdown_ = seconds - 4;
        if (seconds > 4)
            runClock(seconds - 4);
        if (board->getTimeOut() > 2999) {
            bowl_->play("lac dia");
            showStatus(kPlaceBets, true);
        }
        timeText_->setText(std::to_string(countdown_));
        every("clock", 1.0F, [this](float) { tick(); });
    }

    const std::vector<int> slots = strip_.rebuild(board->listResult);
    for (int slot = 1; slot <= rules::ResultStrip::kSlots; ++slot)
        layout_->get<Sprite>(fmt::format("Panel_Main/khungketqua/Sprite_{}", slot))->setVisible(false);
    const std::size_t first = board->listResult.size() - slots.size();
    for (std::size_t i = 0; i < slots.size(); ++i)
        showStripSlot(slots[i], false, board->listResult[first + i] % 2 != 0, true);
    layout_->get<Label>("Panel_Main/khungketqua/Text_Chan")->setText(std::to_string(strip_.shownEven()));
    layout_->get<Label>("Panel_Main/khungketqua/Text_Le")->setText(std::to_string(strip_.shownOdd()));

    for (const auto& player : board->listUser)
        for (const auto& bet : player->listBet)
            layRestoredChips(player->getUserID(), bet->getBetID(), text::toInt64(bet->getCoin()));

    takeBankSeat(board->getOwnerID(), false);
    if (bankSeat_ && bankSeat_->getUserInfo())
        setUIOwner(!isOwnUser(bankSeat_->getUserInfo()->id));
    else if (!bankSeat_)
        setUIOwner(true);
    getSitPlayer();
}

void XocDiaScene::onResume()
{
    bowl_->removeAllChildren();
    for (const char* mark : {kEvenMark, kOddMark, kColourMark})
        while (Node* found = board_->child(mark))
            found->removeFromParent();
    HouseBetTableScene::onResume();
}

void XocDiaScene::onUpdateTime(double timeLeft, long long)
{
    countdown_ = clockSeconds(std::trunc(timeLeft / 1000));
    resumedInBetting_ = countdown_ >= 2;
    if (resumedInBetting_)
        showStatus(kPlaceBets, true);
    if (countdown_ >= 0)
        runClock(countdown_);
}

void XocDiaScene::takeBankSeat(int ownerId, bool fromStart)
{
    const int seated =
        bankSeat_ ? (fromStart ? bankUserId_ : (bankSeat_->getUserInfo() ? bankSeat_->getUserInfo()->id : 0)) : 0;
    if (bankSeat_ && seated == ownerId)
        return;
    if (bankSeat_) {
        if (fromStart)
            becomeOwnerButton_->setVisible(true);
        dealerSprite_->setVisible(true);
        bankSeat_->removeFromParent();
        bankSeat_ = nullptr;
        bankUserId_ = 0;
    }
    Z708User* owner = ownerId != -1 && room() ? room()->getZ708UserByUserID(ownerId) : nullptr;
    if (!owner)
        return; // the house's dealer holds the bank
    auto* seat = make<Z708Player>(Z708PlayerType::Badge, Z708PlayerUIType::Seated);
    Node* place = layout_->get<Node>("Panel_Main/banchoi/Node_Owner");
    board_->addChild(seat, {.at = place->position() - Vec2(seat->width() / 2, seat->height() / 2)});
    seat->setUser(owner);
    seat->toogleVisibleInfo2(false);
    bankSeat_ = seat;
    bankUserId_ = ownerId;
    dealerSprite_->setVisible(false);
    becomeOwnerButton_->setVisible(false);
}

void XocDiaScene::setUIOwner(bool canBet)
{
    bidPanel_->setVisible(canBet);
    if (canBet)
        return handButtonBet();
    for (Button* button : {cancelButton_, rebetButton_, doubleButton_})
        button->setVisible(false);
}

void XocDiaScene::onBecomeOwner(const RefPtr<XocDiaBecomeOwnerModel>& change)
{
    const bool me = isOwnUser(change->getUserID());
    const bool houseBank = change->getOwnerID() == -1;
    if (change->getIsOwnerLeave()) {
        becomeOwnerButton_->setVisible(houseBank);
        if (me)
            leaveOwnerButton_->setVisible(false);
        app().showDialogNotify(me ? tr("title_sign_me_leave_owner")
                                  : text::fill(tr("title_sign_leave_owner"), change->getNickName()));
    } else if (me) {
        if (houseBank) {
            becomeOwnerButton_->setVisible(false);
            leaveOwnerButton_->setVisible(true);
        }
        app().showDialogNotify(tr("title_sign_me_become_owner"));
    } else {
        becomeOwnerButton_->setVisible(false);
        leaveOwnerButton_->setVisible(false);
        app().showDialogNotify(text::fill(tr("title_sign_become_owner"), change->getNickName()));
    }
}

void XocDiaScene::onError(const std::string& text)
{
    app().showDialogNotify(text);
}

void XocDiaScene::onDispatchSystemEvent(ISystemDataModel* event)
{
    HouseBetTableScene::onDispatchSystemEvent(event);
    if (!event || isReleased())
        return;
    switch (event->typeId) {
    case SystemEvent::RoomVariables:
        if (room())
            layout_->get<Label>("Panel_Main/Text_Id")
                ->setText(fmt::format("ID: {}({})", room()->id, room()->getVariableValueInt("MID")));
        break;
    case SystemEvent::UserVariables: refreshOwnGold(); break;
    default: break;
    }
    const auto* seatEvent = event->as<RoomUserDataModel>();
    if (!seatEvent || !seatEvent->user || !room() || seatEvent->roomId != room()->id)
        return;
    if (event->typeId == SystemEvent::UserEnterRoom) {
        if (seatedUserIds_.size() < kSeats)
            getSitPlayer();
    } else if (event->typeId == SystemEvent::UserExitRoom || event->typeId == SystemEvent::UserLost) {
        emptySeatsOf(seatEvent->user->id);
    }
}

// Bets and chips

void XocDiaScene::addToStake(long long units)
{
    const long long unit = room() ? room()->getCoinBet() : 0;
    const XocDiaMessageManager& manager = *XocDiaMessageManager::getInstance();
    long long mine = 0;
    if (manager.currentMatch)
        for (const auto& bet : manager.currentMatch->listBet)
            mine = rules::addGold(mine, text::toInt64(bet->getCoin()));
    const long long gold = app().ownUser ? app().ownUser->getGold() : 0;
    pendingStake_ = rules::addToStake(pendingStake_, unit * units, gold, mine, unit);
    stakeText_->setText(formatGold(static_cast<double>(pendingStake_)));
}

void XocDiaScene::placeBet(int betId)
{
    if (!bettingOpen())
        return;
    addToStake(0); // the limits again, for the gold and the bets may have changed
    sendToServer(XocDiaMessageFactory::getMessageRequestBet(betId, static_cast<double>(pendingStake_)));
}

void XocDiaScene::disableAllButton()
{
    for (Button* button : {cancelButton_, rebetButton_, doubleButton_})
        button->setVisible(false);
}

void XocDiaScene::handButtonBet()
{
    const auto& last = XocDiaMessageManager::getInstance()->lastBetMatch;
    rebetButton_->setVisible(last && !last->listBet.empty());
    doubleButton_->setVisible(false);
    cancelButton_->setVisible(false);
}

long long XocDiaScene::totalOn(int betId, bool mineOnly) const
{
    long long total = 0;
    for (const auto& row : XocDiaMessageManager::getInstance()->tableBets) {
        if (mineOnly && !isOwnUser(row->getIdUser()))
            continue;
        for (const auto& bet : row->listBet)
            if (bet->getBetID() == betId)
                total = rules::addGold(total, text::toInt64(bet->getCoin()));
    }
    return total;
}

void XocDiaScene::showTotals(int betId)
{
    spotText(betId, "Text_Total").setText(formatGold(static_cast<double>(totalOn(betId, false))));
    spotText(betId, "Text_MyGold").setText(formatGold(static_cast<double>(totalOn(betId, true))));
}

void XocDiaScene::highlight(int betId)
{
    Node& panel = spot(betId);
    if (panel.child("highlight"))
        return;
    Node* area = layout_->get<Node>(fmt::format("Panel_Main/banchoi/{}/P", kSpotNames.at(betId - 1)));
    const Size framed(area->width() + 10, area->height() + 10);
    panel.add<NineSlice>({.at = area->position() + Vec2(area->width() / 2, area->height() / 2), .name = "highlight"},
                         Picture("res/xocdia/eff1.png"), framed);
}

void XocDiaScene::onBet(const RefPtr<XocDiaSetBetModel>& bets)
{
    const bool mine = isOwnUser(bets->getUserID());
    for (const auto& bet : bets->listBet) {
        if (!rules::isBetId(bet->getBetID()))
            continue;
        throwPhinh(bets->getUserID(), bet->getBetID() - 1, text::toInt64(bet->getCoin()));
        showTotals(bet->getBetID());
        if (mine)
            highlight(bet->getBetID());
    }
    if (!mine)
        return;
    refreshOwnGold();
    rebetButton_->setVisible(false);
    doubleButton_->setVisible(true);
    cancelButton_->setVisible(true);
}

void XocDiaScene::throwPhinh(int userId, int spotIndex, long long coin)
{
    const long long roomBet = room() ? room()->getGoldBet() : 0;
    playSound(coin <= 10 * roomBet ? "xito/to_it_phinh" : "xito/to_nhieu_phinh");
    const int index = std::clamp(spotIndex, 0, rules::kSpotCount - 1);
    Node& panel = spot(index + 1);
    panel.setZ(kRaisedSpotZ);
    const Vec2 target = board_->toWorld(panel.position());

    Vec2 from = worldOf("Panel_Main/Panel_UserInRoom/iconNguoichoi");
    if (isOwnUser(userId)) {
        from = {}; // by value, below
    } else if (Z708Player* seat = seatOf(userId)) {
        if (Z708User* user = room() ? room()->getZ708UserByUserID(userId) : nullptr)
            seat->setGold(user->getGold(), user->seat);
        from = seatCentre(*seat);
    }
    // A stake of nothing, or a spoiled one, throws no chip.
    const std::array<int, 4> counts = coin > 0 ? BoardChips::xocDiaChips(coin) : std::array<int, 4>{};
    for (int value = 3; value >= 0; --value)
        for (int k = 1; k <= counts[value]; ++k) {
            const Vec2 start = isOwnUser(userId) ? chipButtonPositions_[value] : from;
            const Vec2 landing = target + Vec2(static_cast<float>(randomInt(-kSpread, kSpread)),
                                               static_cast<float>(randomInt(-kSpread, kSpread)));
            chips_->throwChip(index, Picture(kChipPictures[value]), start, {landing}, userId,
                              static_cast<float>(k * (value + 1)) * 0.05F, kChipZ);
        }
}

void XocDiaScene::layRestoredChips(int userId, int betId, long long coin)
{
    if (!rules::isBetId(betId))
        return;
    showTotals(betId);
    Node& panel = spot(betId);
    if (isOwnUser(userId))
        panel.setZ(kRaisedSpotZ);
    const Vec2 target = board_->toWorld(panel.position());
    const std::array<int, 4> counts = coin > 0 ? BoardChips::xocDiaChips(coin) : std::array<int, 4>{};
    for (int value = 3; value >= 0; --value)
        for (int k = 0; k < counts[value]; ++k) {
            const Vec2 start(568 + static_cast<float>(randomInt(-200, 200)), -10);
            const Vec2 landing = target + Vec2(static_cast<float>(randomInt(-kSpread, kSpread)),
                                               static_cast<float>(randomInt(-kSpread, kSpread)));
            chips_->throwChip(betId - 1, Picture(kChipPictures[value]), start, {landing}, userId, 0, kChipZ);
        }
}

void XocDiaScene::onCleanBet(const RefPtr<XocDiaSetBetModel>& bets)
{
    auto& table = XocDiaMessageManager::getInstance()->tableBets;
    if (const auto row =
            std::ranges::find_if(table, [&](const auto& r) { return r->getIdUser() == bets->getUserID(); });
        row != table.end())
        table.erase(row);
    for (const auto& bet : bets->listBet) {
        if (!rules::isBetId(bet->getBetID()))
            continue;
        chips_->removeOwner(bet->getBetID() - 1, bets->getUserID());
        showTotals(bet->getBetID());
    }
    if (!isOwnUser(bets->getUserID()))
        return;
    for (int betId = 1; betId <= rules::kSpotCount; ++betId)
        while (Node* mark = spot(betId).child("highlight"))
            mark->removeFromParent();
    refreshOwnGold();
    handButtonBet();
}

void XocDiaScene::resetXocDia()
{
    for (int betId = 1; betId <= rules::kSpotCount; ++betId) {
        Node& panel = spot(betId);
        panel.setColor(colors::kWhite);
        spotText(betId, "Text_Total").setText("0");
        spotText(betId, "Text_MyGold").setText("0");
        while (Node* mark = panel.child("highlight"))
            mark->removeFromParent();
    }
    chips_->clear();
    for (const char* mark : {kEvenMark, kOddMark, kColourMark})
        while (Node* found = board_->child(mark))
            found->removeFromParent();
    disableAllButton();
    myWin_ = bankWin_ = 0;
    seatWins_.fill(0);
}

// The reveal

void XocDiaScene::onResult(const RefPtr<XocDiaResultModel>& result)
{
    setBettingOpen(false);
    Node* plate = layout_->get<Node>("Panel_Main/banchoi/Node_Dia");
    auto* flash =
        board_->add<Sprite>({.at = plate->position(), .z = kMarkZ, .name = "eff_light"}, "res/xocdia/eff#0002.png");
    std::vector<std::string> frames;
    for (int frame = 2; frame <= 15; ++frame)
        frames.push_back(fmt::format("res/xocdia/eff#00{:02d}.png", frame));
    flash->run(sequence(animate(frames, 0.04F), call([this, result] { liftBowl(result); })), kRevealTag);
}

void XocDiaScene::liftBowl(const RefPtr<XocDiaResultModel>& result)
{
    board_->removeChildByName("eff_light");
    bowl_->play("mo dia");
    if (!resumedInBetting_)
        showStatus(kLifting);
    playSound("xocdia/MoBat");
    SoundManager::getInstance()->Shake();
    placeDots(false);
    bowlOpened_ = true;
    const int code = result->getOrginalResult();
    after(
        0.05F, [this, code] { showCoins(code); }, kRevealTag);
    after(
        0.5F, [this, result] { showKQ(*result); }, kRevealTag);
    disableAllButton();
}

void XocDiaScene::showCoins(int spotCode)
{
    if (resumedInBetting_)
        return;
    constexpr std::array<Vec2, 4> kPlaces{Vec2(-20, 20), Vec2(20, 20), Vec2(-20, -20), Vec2(20, -20)};
    const std::array<bool, 4> red = rules::coinsUnderBowl(spotCode);
    bowl_->removeAllChildren();
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        auto* coin = bowl_->add<Sprite>({.at = kPlaces[i], .scale = 0.5F, .name = fmt::format("lac{}", i + 1)},
                                        red[i] ? kRedCoin : kWhiteCoin);
        coin->run(scaleTo(0.2F, 0.8F));
    }
}

void XocDiaScene::markSpot(const char* name, int betId, const char* clip)
{
    if (board_->child(name) || resumedInBetting_)
        return;
    auto* mark =
        board_->add<SkeletalAnimation>({.at = spot(betId).bounds().center(), .scale = 0.9F, .z = kMarkZ, .name = name},
                                       "res/xocdia/spine/result.json", "res/xocdia/spine/result.atlas");
    mark->loop(clip);
}

void XocDiaScene::showStripSlot(int slot, bool clears, bool odd, bool fromSnapshot)
{
    if (clears)
        for (int other = 1; other <= rules::ResultStrip::kSlots; ++other)
            layout_->get<Sprite>(fmt::format("Panel_Main/khungketqua/Sprite_{}", other))->setVisible(false);
    auto* sprite = layout_->get<Sprite>(fmt::format("Panel_Main/khungketqua/Sprite_{}", slot + 1));
    sprite->setVisible(true);
    sprite->setPicture(odd ? "res/xocdia/do_nho.png" : "res/xocdia/trang_nho.png");
    const float low = fromSnapshot ? 1.1F : 0.8F, step = fromSnapshot ? 0.15F : 0.2F;
    sprite->run(sequence(scaleTo(step, 1.3F), scaleTo(step, low), scaleTo(step, 1.3F), scaleTo(step, low),
                         scaleTo(step, 1.3F), scaleTo(step, 1.0F)));
}

void XocDiaScene::showKQ(const XocDiaResultModel& result)
{
    layout_->get<Label>("Panel_Main/Text_MD5")->setText("MD5 :" + result.getMd5Result());
    layout_->get<Label>("Panel_Main/Text_SHA")->setText("MD5 :" + result.getEncryptKey());
    if (!resumedInBetting_)
        showStatus(kPaying);
    placeDots(false);

    const int code = result.getOrginalResult();
    const bool odd = isOddCode(code);
    const rules::ResultStrip::Step step = strip_.add(odd);
    showStripSlot(step.slot, step.clears, odd, false);
    layout_->get<Label>("Panel_Main/khungketqua/Text_Chan")->setText(std::to_string(strip_.shownEven()));
    layout_->get<Label>("Panel_Main/khungketqua/Text_Le")->setText(std::to_string(strip_.shownOdd()));
    if (odd)
        markSpot(kOddMark, rules::kOdd, "animation");
    else
        markSpot(kEvenMark, rules::kEven, "animation");
    if (code != rules::kNoColour)
        markSpot(kColourMark, code, "animation2");

    run(sequence(delay(1.5F), call([this, code] { payGold1(code); }), delay(1.5F),
                 call([this, code] { payGold2(code); }), delay(1.5F), call([this, code] { payGold3(code); }),
                 delay(0.5F), call([this] { effectGoldwin(); })),
        kRevealTag);
}

void XocDiaScene::payGold1(int spotCode)
{
    const Vec2 bank = worldOf("Panel_Main/banchoi/Node_Text") + Vec2(0, 25);
    chips_->collect([spotCode](int spot) { return !rules::betWins(spot + 1, spotCode); }, bank, 0.5F);
}

void XocDiaScene::payGold2(int spotCode)
{
    const Vec2 bank = worldOf("Panel_Main/banchoi/Node_Text") + Vec2(0, 50);
    for (int betId = 1; betId <= rules::kSpotCount; ++betId) {
        if (!rules::betWins(betId, spotCode))
            continue;
        const Vec2 beside = board_->toWorld(spot(betId).position());
        chips_->pay(betId - 1, bank, [beside](int paid, const Sprite& staked) -> ChipPiles::Landing {
            constexpr int kOnTheStakes = 30;
            if (paid < kOnTheStakes)
                return {staked.position()};
            return {beside + Vec2(2 * staked.width(), 45), true};
        });
    }
}

void XocDiaScene::payGold3(int spotCode)
{
    const Vec2 crowd = worldOf("Panel_Main/Panel_UserInRoom/iconNguoichoi");
    const Vec2 own = worldOf("Panel_Main/Panel_Me/coin_64_0");
    for (int betId = 1; betId <= rules::kSpotCount; ++betId) {
        if (!rules::betWins(betId, spotCode))
            continue;
        chips_->handOut(
            betId - 1,
            [&](long long owner) {
                if (Z708Player* seat = seatOf(static_cast<int>(owner)))
                    return seatCentre(*seat);
                return isOwnUser(owner) ? own : crowd;
            },
            0.5F);
    }
}

void XocDiaScene::onEndMatch(const std::vector<RefPtr<ItemEndMatch>>& rows)
{
    for (const auto& row : rows) {
        const auto total = text::toInt64(row->getGoldTotal());
        if (isOwnUser(row->getUserID())) {
            (bankSeat_ && bankSeat_->getUserInfo() && isOwnUser(bankSeat_->getUserInfo()->id) ? bankWin_ : myWin_) =
                total;
        } else if (bankSeat_) {
            // Under a player's bank only the bank's amount shows beside mine.
            if (bankSeat_->getUserInfo() && bankSeat_->getUserInfo()->id == row->getUserID())
                bankWin_ = total;
        } else {
            for (int k = 0; k < kSeats; ++k)
                if (seatUserIds_[k] != 0 && seatUserIds_[k] == row->getUserID())
                    seatWins_[k] = total;
        }
    }
}

void XocDiaScene::effectGoldwin()
{
    if (!resumedInBetting_)
        showStatus(kWaiting);
    placeDots(false);
    const FloatingAmount style{.fontSize = 30, .signedGain = false};
    if (myWin_ != 0) {
        FloatingAmount own = style;
        own.signedGain = true;
        // Over the middle of the gold, which is written from its left end.
        floatAmount(*this, worldOf("Panel_Main/Panel_Me/Text_Coin") + Vec2(myGoldText_->width() / 2, 0), myWin_, own);
        if (myWin_ > 0)
            playSound("xocdia/thang");
        refreshOwnGold();
    }
    if (bankWin_ != 0 && bankSeat_) {
        floatAmount(*this, board_->toWorld(bankSeat_->position() + Vec2(bankSeat_->width() / 2, 0)), bankWin_, style);
        if (bankWin_ > 0)
            playSound("xocdia/thang");
        refreshOwnGold();
        bankSeat_->updateInfo();
        if (Z708User* user = bankSeat_->getUserInfo())
            bankSeat_->setGold(user->getGold(), user->seat);
    }
    for (int k = 0; k < kSeats; ++k) {
        if (seatUserIds_[k] == 0)
            continue;
        if (seatWins_[k] != 0)
            floatAmount(*this, board_->toWorld(seats_[k]->position() + Vec2(seats_[k]->width() / 2, 10)), seatWins_[k],
                        style);
        if (Z708User* user = room() ? room()->getZ708UserByUserID(seatUserIds_[k]) : nullptr)
            seats_[k]->setGold(user->getGold(), user->seat);
    }
}

// The display seats

void XocDiaScene::getSitPlayer()
{
    if (!room())
        return;
    for (int k = 0; k < kSeats; ++k) {
        Z708Player& seat = *seats_[k];
        if (seat.getUserInfo())
            continue;
        for (Z708User* user : room()->users.getAllFreeUser()) {
            const bool taken = std::ranges::find(seatedUserIds_, user->id) != seatedUserIds_.end();
            if (isOwnUser(user->id) || user->id == bankUserId_ || taken)
                continue;
            seat.updateWithUIType(Z708PlayerUIType::Seated);
            seat.setUser(user);
            seat.toogleVisibleInfo2(false);
            seatedUserIds_.push_back(user->id);
            break;
        }
    }
    for (int k = 0; k < kSeats; ++k)
        seatUserIds_[k] = seats_[k]->getUserInfo() ? seats_[k]->getUserInfo()->id : 0;
}

void XocDiaScene::emptySeatsOf(int userId)
{
    for (int k = 0; k < kSeats; ++k) {
        Z708Player& seat = *seats_[k];
        if (seat.uiType() != Z708PlayerUIType::Seated || !(seat.getUserInfo() && seat.getUserInfo()->id == userId))
            continue;
        seat.setUser(nullptr);
        seatWins_[k] = 0;
        seat.updateWithUIType(Z708PlayerUIType::Invite);
    }
    std::erase(seatedUserIds_, userId);
    for (int k = 0; k < kSeats; ++k)
        seatUserIds_[k] = seats_[k]->getUserInfo() ? seats_[k]->getUserInfo()->id : 0;
}

void XocDiaScene::onPlayerClicked(Z708Player* seat)
{
    if (!seat)
        return;
    playClick();
    if (seat->uiType() != Z708PlayerUIType::Seated || !seat->getUserInfo()) {
        if (!inviteDialog_) {
            inviteDialog_ = add<UserRoom>({.z = ZOrder::Dialog}, DialogTag::ZoneUsers);
            inviteDialog_->setCurRoom(room());
        }
        inviteDialog_->show();
    } else if (!isOwnUser(seat->getUserInfo()->id)) {
        askForProfile(seat->getUserInfo()->id);
    }
}

Z708Player* XocDiaScene::seatOf(int userId) const
{
    if (std::ranges::find(seatedUserIds_, userId) == seatedUserIds_.end())
        return nullptr;
    for (int k = 0; k < kSeats; ++k)
        if (seatUserIds_[k] == userId)
            return seats_[k];
    return nullptr;
}

Vec2 XocDiaScene::seatCentre(const Z708Player& seat) const
{
    return board_->toWorld(seat.position() + Vec2(seat.width() / 2, seat.height() / 2));
}

void XocDiaScene::refreshOwnGold()
{
    if (myGoldText_)
        myGoldText_->setText(formatGold(app().ownUser ? static_cast<double>(app().ownUser->getGold()) : 0));
}
