/*
 * Keeps the felt in step with the bets and then plays out the reveal and payout. A bet only goes
 * out as a request; chips, totals and highlights change when onBet or onCleanBet arrives, and the
 * totals are summed afresh from the message manager's tableBets. onResult starts a timed chain,
 * from liftBowl to showCoins and showKQ, then the three payGold steps and effectGoldwin, all run
 * under kRevealTag. onEndMatch merely stores the amounts that effectGoldwin shows at the end of
 * that chain. The display seats decide where chips and amounts fly, so their id lists must agree
 * with the seats themselves.
 */
#include "ui/tables/xocdia/XocDiaTableLook.h"

using namespace xocdia_table;

// Bets and chips

void XocDiaScene::addToStake(long long units)
{
    // Without a room the unit is 0, so the step asked for below is 0 whatever the button.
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

// Sends a request and draws nothing; the chips and totals follow when onBet is called. While
// betting is closed the tap is dropped silently.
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

// The button state for a player with no bet on the table: repeating is offered only if the last
// match had bets, and there is nothing yet to double or cancel. onBet switches to the opposite
// set.
void XocDiaScene::handButtonBet()
{
    const auto& last = XocDiaMessageManager::getInstance()->lastBetMatch;
    rebetButton_->setVisible(last && !last->listBet.empty());
    doubleButton_->setVisible(false);
    cancelButton_->setVisible(false);
}

// Adds up the rows of tableBets on every call and keeps no running total, so the table must
// already hold a change before showTotals is called for it.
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
    // At most one highlight per spot: a second bet on the same spot finds the first one and leaves
    // it.
    Node& panel = spot(betId);
    if (panel.child("highlight"))
        return;
    // Bet ids count from 1 and kSpotNames from 0, hence the shift.
    Node* area = layout_->get<Node>(fmt::format("Panel_Main/banchoi/{}/P", kSpotNames.at(betId - 1)));
    const Size framed(area->width() + 10, area->height() + 10);
    panel.add<NineSlice>({.at = area->position() + Vec2(area->width() / 2, area->height() / 2), .name = "highlight"},
                         Picture("res/xocdia/eff1.png"), framed);
}

void XocDiaScene::onBet(const RefPtr<XocDiaSetBetModel>& bets)
{
    const bool mine = isOwnUser(bets->getUserID());
    for (const auto& bet : bets->listBet) {
        // An unknown id is skipped here because the calls below use it to look up a spot; the
        // remaining bets of the message still count.
        if (!rules::isBetId(bet->getBetID()))
            continue;
        // throwPhinh takes the spot's index from 0, while showTotals and highlight take the bet id
        // from 1.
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
    // In doubles, as a room's stake may be as large as any number the server sends.
    const double roomBet = room() ? static_cast<double>(room()->getGoldBet()) : 0;
    // Up to and including ten room stakes gets the first sound: with a room stake of 1000, a bet
    // of 10000 plays it and 10001 plays the other. Without a room any positive bet plays the
    // second.
    playSound(static_cast<double>(coin) <= 10 * roomBet ? "xito/to_it_phinh" : "xito/to_nhieu_phinh");
    const int index = std::clamp(spotIndex, 0, rules::kSpotCount - 1);
    Node& panel = spot(index + 1);
    panel.setZ(kRaisedSpotZ);
    const Vec2 target = board_->toWorld(panel.position());

    // The default start is the crowd icon, for players who are neither me nor on a display seat.
    Vec2 from = worldOf("Panel_Main/Panel_UserInRoom/iconNguoichoi");
    if (isOwnUser(userId)) {
        from = {}; // by value, below
    } else if (Z708Player* seat = seatOf(userId)) {
        // A seated player's shown gold is refreshed with each bet; if the room no longer knows the
        // user, the seat keeps its old figure but the chips still start there.
        if (Z708User* user = room() ? room()->getZ708UserByUserID(userId) : nullptr)
            seat->setGold(user->getGold(), user->seat);
        from = seatCentre(*seat);
    }
    // A stake of nothing, or a spoiled one, throws no chip.
    const std::array<int, 4> counts = coin > 0 ? BoardChips::xocDiaChips(coin) : std::array<int, 4>{};
    for (int value = 3; value >= 0; --value)
        for (int k = 1; k <= counts[value]; ++k) {
            // My own chips leave from the button of their value, so the start differs from chip to
            // chip; everybody else's share one point.
            const Vec2 start = isOwnUser(userId) ? chipButtonPositions_[value] : from;
            const Vec2 landing = target + Vec2(static_cast<float>(randomInt(-kSpread, kSpread)),
                                               static_cast<float>(randomInt(-kSpread, kSpread)));
            // The time grows with both the chip's number and its value, which spreads the throw
            // out: the first chip of value 0 gets 0.05, the second of value 3 gets 2 * 4 * 0.05 =
            // 0.4.
            chips_->throwChip(index, Picture(kChipPictures[value]), start, {landing}, userId,
                              static_cast<float>(k * (value + 1)) * 0.05F, kChipZ);
        }
}

// Puts back chips for bets already made, without sound or stagger. Bad ids are refused here,
// unlike in throwPhinh, which clamps its index.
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
            // No seat or button is used as the start: the chips come in from a random x between
            // 368 and 768, at y -10.
            const Vec2 start(568 + static_cast<float>(randomInt(-200, 200)), -10);
            const Vec2 landing = target + Vec2(static_cast<float>(randomInt(-kSpread, kSpread)),
                                               static_cast<float>(randomInt(-kSpread, kSpread)));
            chips_->throwChip(betId - 1, Picture(kChipPictures[value]), start, {landing}, userId, 0, kChipZ);
        }
}

void XocDiaScene::onCleanBet(const RefPtr<XocDiaSetBetModel>& bets)
{
    // The user's row has to go before the loop below, since showTotals sums this table and would
    // otherwise still count the withdrawn bets. A user without a row is no error.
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
    // For my own bets the marks are cleared on all spots, not just those named in the message.
    for (int betId = 1; betId <= rules::kSpotCount; ++betId)
        while (Node* mark = spot(betId).child("highlight"))
            mark->removeFromParent();
    refreshOwnGold();
    handButtonBet();
}

// Returns the felt to its state before any bet. The result strip is left alone, as its history
// runs on across matches.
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
    // Amounts left over from the last match would be floated again by effectGoldwin, which shows
    // whatever is not zero.
    myWin_ = bankWin_ = 0;
    seatWins_.fill(0);
}

// The reveal

void XocDiaScene::onResult(const RefPtr<XocDiaResultModel>& result)
{
    // Betting closes before the animation starts, so placeBet sends nothing during the reveal.
    setBettingOpen(false);
    Node* plate = layout_->get<Node>("Panel_Main/banchoi/Node_Dia");
    auto* flash =
        board_->add<Sprite>({.at = plate->position(), .z = kMarkZ, .name = "eff_light"}, "res/xocdia/eff#0002.png");
    // Frames 2 to 15 are 14 pictures, about 0.56 seconds at 0.04 each, before the bowl is lifted.
    // The callback holds its own reference to the result, which keeps it alive that long.
    std::vector<std::string> frames;
    for (int frame = 2; frame <= 15; ++frame)
        frames.push_back(fmt::format("res/xocdia/eff#00{:02d}.png", frame));
    flash->run(sequence(animate(frames, 0.04F), call([this, result] { liftBowl(result); })), kRevealTag);
}

void XocDiaScene::liftBowl(const RefPtr<XocDiaResultModel>& result)
{
    board_->removeChildByName("eff_light");
    bowl_->play("mo dia");
    // resumedInBetting_ suppresses the status pictures, the coins and the spot marks throughout
    // the reveal, while the strip, the chips and the amounts go on as usual.
    if (!resumedInBetting_)
        showStatus(kLifting);
    playSound("xocdia/MoBat");
    SoundManager::getInstance()->Shake();
    placeDots(false);
    bowlOpened_ = true;
    const int code = result->getOrginalResult();
    // The coins appear almost at once, while the result waits until half a second into the lift.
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
    // Coins from an earlier reveal are children of the bowl too and would otherwise lie under the
    // new ones.
    bowl_->removeAllChildren();
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        auto* coin = bowl_->add<Sprite>({.at = kPlaces[i], .scale = 0.5F, .name = fmt::format("lac{}", i + 1)},
                                        red[i] ? kRedCoin : kWhiteCoin);
        coin->run(scaleTo(0.2F, 0.8F));
    }
}

void XocDiaScene::markSpot(const char* name, int betId, const char* clip)
{
    // The name doubles as the guard against a second mark; resetXocDia finds and removes marks by
    // the same names.
    if (board_->child(name) || resumedInBetting_)
        return;
    auto* mark =
        board_->add<SkeletalAnimation>({.at = spot(betId).bounds().center(), .scale = 0.9F, .z = kMarkZ, .name = name},
                                       "res/xocdia/spine/result.json", "res/xocdia/spine/result.atlas");
    // The marks are drawn for the spots of a wide screen; a squarer one has taller spots.
    const float height = spot(betId).height();
    // Dividing by the height without the growth gives the stretch: a spot 120 high that grew by 20
    // gives 0.9 * 120 / 100 = 1.08 vertically, and with no growth both scales stay 0.9.
    mark->setScale(0.9F, 0.9F * height / (height - spotGrowth_));
    mark->loop(clip);
}

void XocDiaScene::showStripSlot(int slot, bool clears, bool odd, bool fromSnapshot)
{
    // When the strip starts over, all slots are hidden first, so that only the new result remains.
    if (clears)
        for (int other = 1; other <= rules::ResultStrip::kSlots; ++other)
            layout_->get<Sprite>(fmt::format("Panel_Main/khungketqua/Sprite_{}", other))->setVisible(false);
    // Slots count from 0, the sprites in the layout from 1.
    auto* sprite = layout_->get<Sprite>(fmt::format("Panel_Main/khungketqua/Sprite_{}", slot + 1));
    sprite->setVisible(true);
    sprite->setPicture(odd ? "res/xocdia/do_nho.png" : "res/xocdia/trang_nho.png");
    // Six steps make three pulses ending at normal size: 1.2 seconds for a fresh result, 0.9 and
    // shallower for one restored from a snapshot.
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
    // Adding moves the strip on, so this must happen once per result; the slot and the even and
    // odd counts below all follow from it.
    const rules::ResultStrip::Step step = strip_.add(odd);
    showStripSlot(step.slot, step.clears, odd, false);
    layout_->get<Label>("Panel_Main/khungketqua/Text_Chan")->setText(std::to_string(strip_.shownEven()));
    layout_->get<Label>("Panel_Main/khungketqua/Text_Le")->setText(std::to_string(strip_.shownOdd()));
    if (odd)
        markSpot(kOddMark, rules::kOdd, "animation");
    else
        markSpot(kEvenMark, rules::kEven, "animation");
    // A result can win on two spots: odd or even is marked in each case, and the code itself
    // serves as the bet id of the second spot unless it is kNoColour.
    if (code != rules::kNoColour)
        markSpot(kColourMark, code, "animation2");

    // Counted from here, losing chips go at 1.5 seconds, winnings are paid at 3, handed out at
    // 4.5, and the amounts rise at 5. The order matters: the bank collects before it pays, and
    // chips must be paid onto a spot before that spot is handed out.
    run(sequence(delay(1.5F), call([this, code] { payGold1(code); }), delay(1.5F),
                 call([this, code] { payGold2(code); }), delay(1.5F), call([this, code] { payGold3(code); }),
                 delay(0.5F), call([this] { effectGoldwin(); })),
        kRevealTag);
}

void XocDiaScene::payGold1(int spotCode)
{
    const Vec2 bank = worldOf("Panel_Main/banchoi/Node_Text") + Vec2(0, 25);
    // The pile index starts at 0, so 1 is added to get the bet id. Only losing spots are emptied;
    // winning stakes stay for the next two steps.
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
            // The first 30 chips paid land on the staked ones, and the rest go to one place beside
            // the spot, two chip widths to the right and 45 up.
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
        // A seated winner's chips fade at the seat as they arrive; the others' linger a little longer.
        chips_->handOut(betId - 1, [&](long long owner) {
            // A display seat comes first, then my own gold, then the crowd icon for everyone else.
            if (Z708Player* seat = seatOf(static_cast<int>(owner)))
                return ChipPiles::Handover{seatCentre(*seat), 0.5F};
            return ChipPiles::Handover{isOwnUser(owner) ? own : crowd, 0.8F};
        });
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
            // Reached only while the house holds the bank. An id of 0 means an empty seat and must
            // not match a row.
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
        // Only my own amount is written with a signed gain; the bank's and the seats' keep the
        // plain style.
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
        // Seats 0 to 2 form the left column and 3 to 5 the right. The gold below is refreshed even
        // for a seat that neither won nor lost.
        if (seatWins_[k] != 0)
            floatSeatAmount(*seats_[k], k < kSeats / 2, seatWins_[k], style);
        if (Z708User* user = room() ? room()->getZ708UserByUserID(seatUserIds_[k]) : nullptr)
            seats_[k]->setGold(user->getGold(), user->seat);
    }
}

void XocDiaScene::floatSeatAmount(const Z708Player& seat, bool leftColumn, long long amount,
                                  const FloatingAmount& style)
{
    // Beside the avatar, on the felt's side, so that it rises over neither the seat's name nor the seat above.
    constexpr float kGap = 8;
    const Vec2 edge = seat.position() + Vec2(leftColumn ? seat.width() : 0, seat.height() / 2);
    Label* label = floatAmount(*this, board_->toWorld(edge), amount, style);
    // Moved by half its own width plus the gap, the label clears the seat whatever its length: one
    // 60 wide shifts by 38, to the right from the left column and to the left from the right one.
    const float side = leftColumn ? 1 : -1;
    label->setPosition(label->position() + Vec2(side * (label->width() / 2 + kGap), 0));
}

// The display seats

void XocDiaScene::getSitPlayer()
{
    if (!room())
        return;
    // Fills only empty seats, so nobody already shown is moved. I, the bank and anyone already
    // seated are passed over; bankUserId_ must therefore be current before this runs.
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
            // Recorded at once, so that the search for the next seat does not pick the same user
            // again.
            seatedUserIds_.push_back(user->id);
            break;
        }
    }
    // seatUserIds_ mirrors the seats, with 0 for an empty one. It is rebuilt after every change
    // because chips, amounts and seatOf rely on it.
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
        // Otherwise the next player to take this seat would show the leaver's win or loss.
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
        // The dialog is created on the first such click and shown again on later ones.
        if (!inviteDialog_) {
            inviteDialog_ = add<UserRoom>({.z = ZOrder::Dialog}, DialogTag::ZoneUsers);
            inviteDialog_->setCurRoom(room());
        }
        inviteDialog_->show();
    } else if (!isOwnUser(seat->getUserInfo()->id)) {
        askForProfile(seat->getUserInfo()->id);
    }
}

// Null for anyone not on a display seat, which callers take as a cue to use another place.
// Checking seatedUserIds_ first also keeps an id of 0 from matching an empty seat.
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
    // The seat's position is a corner, so half its size is added before converting from the board
    // to world coordinates, in which the chips fly.
    return board_->toWorld(seat.position() + Vec2(seat.width() / 2, seat.height() / 2));
}

void XocDiaScene::refreshOwnGold()
{
    // Shows 0 while there is no own user, and does nothing before the label exists.
    if (myGoldText_)
        myGoldText_->setText(formatGold(app().ownUser ? static_cast<double>(app().ownUser->getGold()) : 0));
}
