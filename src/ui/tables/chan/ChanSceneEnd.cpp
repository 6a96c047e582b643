/*
 * Closes a match on the table and rebuilds one from the server's snapshots. A win message stores
 * the winning cards and opens the declaration for the winner or marks the seat of an opponent; the
 * end message then shows the coins and, depending on its type, opens the result dialog after a
 * pause, shows the draw or reports a missing result. The last result and its cards are kept apart
 * from the running match so that the menu can open them again. Snapshots number and map the
 * players first, because the cards that follow are placed by player number.
 */
#include "ui/tables/chan/ChanScene.h"

#include "ui/framework/Money.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/chan/XuongCuocUDialog.h"
#include "ui/tables/chan/XuongCuoc_DoiPhuongDialog.h"
#include "ui/tables/common/TopPanelTLMN.h"

// The end of a match: the win notice, the declaration, the result and its coins, and the snapshots of a table.

namespace {

using namespace LogicGameChan;

constexpr int kMoneyZ = 9999;
constexpr const char* kDeclarationName = "_XuongCuocUDialog";
constexpr int kDeclarationSeconds = 60;
constexpr float kBeforeResult = 2;
constexpr int kShowResultItem = 0;

/// A notice followed by a card's spoken name, which comes with a leading blank of its own: one blank between them.
std::string withCardName(std::string_view notice, std::string_view cardName)
{
    // The leading blanks are cut and one is put in by the format. An empty or all-blank name
    // leaves the notice with that single blank at its end.
    const std::size_t start = cardName.find_first_not_of(' ');
    return fmt::format("{} {}", notice, start == std::string_view::npos ? "" : cardName.substr(start));
}

} // namespace

// The win and the end

void ChanScene::onUserHaveU(const RefPtr<ChanHaveUserUModel>& chance)
{
    // The user's own chance goes to the notice above the stock and enables the win button's VIP
    // state through the action bar; another player's chance is spoken as chat at the seats.
    if (chance->getUID() == ownUserId()) {
        setNotiFyCNoc(withCardName(tr("Chan_noti_ME"), getCapBaiU(chance->getCardU())));
        actionBar_->OnOffVIP(true);
        if (!chance->getIsUCuaChi())
            voice(kOwnWinNotChi);
        return;
    }
    const Z708User* user = room() ? room()->getZ708UserByUserID(static_cast<int>(chance->getUID())) : nullptr;
    if (!user)
        return;
    const std::string text = withCardName(user->name + " " + tr("Chan_noti"), getCapBaiU(chance->getCardU()));
    for (Z708Player* seat : seats())
        seat->chat(text, chance->getUID(), 5.0F);
}

void ChanScene::onUserU(const RefPtr<ChanUserUModel>& win)
{
    // Both copies are stored before the seat is looked up, so the result dialog has its cards even
    // if no seat answers to the winner's number.
    winCards_ = winCardsReplay_ = win->listCapBaiU;
    voice(kWin);
    Z708Player* seat = seatOf(win->getPlayerNo());
    if (!seat)
        return;
    if (isOwnSeat(seat)) {
        // An older result or declaration is removed first, so a repeated message does not stack a
        // second dialog on the first.
        removeChildByName(kResultName);
        removeChildByName(kDeclarationName);
        auto* dialog = add<XuongCuocUDialog>({.z = ZOrder::Dialog, .name = kDeclarationName}, kDeclarationTag);
        dialog->setdata(seat->getUserInfo()->name, win->getPlayerNo(), kDeclarationSeconds);
        dialog->showbaiXoe(win->listCard, win->listCapBaiU);
        if (isRoomVIP() || isRoomAorB() == "A")
            dialog->setRoomAorVIP();
        else
            dialog->setRoomB(*win);
        myArea_->setVisible(false);
        if (isRoomVIP())
            actionBar_->OnOffVIP(true);
        effectLayer_->OnOffU(0, true, true);
        return;
    }
    Control0Chan& area = *seatAreas_[seat->seatIndex];
    area.showTextNoti(withCardName(tr("Chan_noti"), win->getCapBaiU_Str()), true);
    area.showTextWarning(tr("Chan_warning"), true);
    effectLayer_->OnOffU(seat->seatIndex, true, false);
}

void ChanScene::effectGoldWin(const Z708Player& seat, long long amount)
{
    const Color colour = amount < 0 ? Color{191, 191, 191} : amount > 0 ? Color{255, 255, 0} : Color{255, 255, 255};
    auto* text =
        add<Label>({.at = {seat.x() + seat.width() * 0.5F, seat.y() + 20}, .z = kMoneyZ, .name = "effect_win"},
                   formatGold(static_cast<double>(amount)), TextStyle{.font = kBoldFont, .size = 30, .color = colour});
    // The label rises by 100 within a second and removes itself, so nobody has to keep a pointer
    // to it.
    text->run(sequence(moveBy(1, {0, 100}), removeSelf()));
}

void ChanScene::showHU(int kind)
{
    // Kind 1 puts the draw picture up; another kind, such as the 2 that onEndMath passes, only
    // takes an old picture away.
    removeChildByName(kDrawPicture);
    if (kind == 1)
        add<Sprite>({.at = {568, 320}, .z = 501, .name = kDrawPicture}, "chan/hu_hoa.png");
}

void ChanScene::onDealerUser(long long userId)
{
    dealerUserId_ = userId;
    SeatedTableScene::onDealerUser(userId);
}

void ChanScene::offerStartIfOwner()
{
    // A dealer id of 0 means that none has been named. If another user is the dealer, the owner
    // gets no start button.
    if ((dealerUserId_ == 0 || dealerUserId_ == ownUserId()) && room() && room()->getOwnerID() == ownUserId())
        showBtnDealCard();
}

void ChanScene::onEndMath(const RefPtr<EndMathChanModel>& result)
{
    playingFlag = false;
    for (const ItemResultDataEndMatchChanModel& row : result->listResultData)
        if (const Z708Player* seat = seats().getPlayerWithUserId(row.getUserId()))
            effectGoldWin(*seat, row.getResultCoin());
    // Either a text or one listed name is enough to count as a result. Types 0 and 1 have no
    // result dialog: 0 is shown as a draw with voice and picture, 1 without either, and any other
    // type, say 2, opens the dialog.
    const bool hasResult = !result->getResultStr().empty() || !result->listNick.empty();
    if (hasResult && result->getTypeU() != 0 && result->getTypeU() != 1) {
        // The pause outlasts the one-second gold labels. The lambda holds a counted pointer, so
        // the model is still there when it runs.
        after(kBeforeResult, guarded([this, result] { showEndMath(result, false); }));
    } else {
        // No result takes the place of an open declaration: it would stay up to a minute over a match that is over,
        // and its time-out would then declare into whatever match came next.
        removeChildByName(kDeclarationName);
        if (hasResult) {
            if (result->getTypeU() == 0)
                voice(kDrawnGame);
            // Without this, reopening the result would frame the cards of an earlier win.
            // showEndMath does not run on this path, so the model is stored here for the menu.
            winCardsReplay_.clear();
            showHU(result->getTypeU() == 0 ? 1 : 2);
            lastEndModel_ = result;
        } else {
            showDialogNotify(text::fill(tr("ENDMATCH_WRONG"), 1), false, nullptr);
            offerStartIfOwner();
        }
    }
    // The fan, the rows, the stock and the action bar stay as they were until the next deal.
    seats().bottom().setVisible(true);
    closeTurn();
    standUpIfAsked();

    const Z708Player* winner = seats().getPlayerWithUserId(result->getUserID_U());
    if (!winner)
        return;
    const Vec2 winnerPoint(winner->x() + winner->width() / 2, winner->y() + 70);
    for (const ItemResultDataEndMatchChanModel& row : result->listResultData) {
        const Z708Player* seat = seats().getPlayerWithUserId(row.getUserId());
        // Coins fly between the winner and one other seat at a time, so the winner's own row has
        // no flight.
        if (!seat || seat == winner)
            continue;
        const Vec2 point(seat->x() + seat->width() / 2, seat->y() + 70);
        // A row of -50 sends its coin from that seat to the winner; a row of 50 sends it the other
        // way.
        const bool loses = row.getResultCoin() < 0;
        add<FlyCoin>({.z = 2000}, loses ? point : winnerPoint, loses ? winnerPoint : point, row.getResultCoin());
    }
}

void ChanScene::closeTurn()
{
    seats().stopAllTurnTimer();
    actionBar_->DisLayAllVisible(false);
    actionBar_->OnOffCountDown(false, turnTimeout());
    stockPanel_->DislayVisiblieBTN(false);
}

void ChanScene::showEndMath(const RefPtr<EndMathChanModel>& result, bool replay)
{
    removeChildByName(kDrawPicture);
    // An open result dialog is filled again instead of being doubled, and it keeps the listener it
    // got when it was created.
    auto* dialog = child<XuongCuoc_DoiPhuongDialog>(kResultName);
    if (!dialog) {
        dialog = add<XuongCuoc_DoiPhuongDialog>({.z = ZOrder::Dialog, .name = kResultName}, kResultTag);
        dialog->setActionDialogListener(this);
    }
    dialog->setSpeak(!replay);
    // A replay may come after a new deal, when resetAll has already emptied winCards_, so it takes
    // the copy that survives.
    dialog->setdata(*result, replay ? winCardsReplay_ : winCards_);
    removeChildByName(kDeclarationName);
    dialog->showbaiNoc(stockCards_);
    lastEndModel_ = result;
}

void ChanScene::onItemClicked(int item)
{
    if (item != kShowResultItem)
        return SeatedTableScene::onItemClicked(item);
    playClick();
    if (lastEndModel_) {
        showEndMath(lastEndModel_, true);
        // The child is used without a check because showEndMath has just found or created it under
        // this name.
        child<XuongCuoc_DoiPhuongDialog>(kResultName)->onoffBTN(false);
    }
}

void ChanScene::onDialogCancel(int tag, int value, void* data)
{
    SeatedTableScene::onDialogCancel(tag, value, data);
    if (tag == kResultTag)
        offerStartIfOwner(); // the last match stays on the table until the next deal
}

// Snapshots

void ChanScene::onReconnect(const RefPtr<ReconnectChanModel>& snapshot)
{
    const RefPtr<MatchDataReconnectChanModel> match = snapshot->getMatchDataReconect();
    if (!match) {
        // Between two matches there is nothing to rebuild, but a match seen here may have ended while the line was
        // down, and its end is not told again: its last turn is over.
        closeTurn();
        // The exchange reads and clears the flag in one step, so a second snapshot without a match
        // finds it false and stops after closing the turn.
        if (std::exchange(playingFlag, false)) {
            removeChildByName(kDeclarationName);
            // onXoeBaiSuccess hid the bottom seat for the length of the match; it has to come back
            // when the match is over.
            seats().bottom().setVisible(true);
            standUpIfAsked();
            offerStartIfOwner();
        }
        return;
    }
    // Old rows and groups have to go before the snapshot's cards are pushed, or they would stand
    // on the table twice.
    resetAll();
    std::vector<MatchSeat> players;
    for (const MatchDataUserChanModel& entry : match->listUser)
        players.push_back({static_cast<int>(entry.getUID()), entry.getPlayerNo(), entry.getPosition()});
    updatePlayerNo(players);
    mapSeats();
    for (const MatchDataUserChanModel& entry : match->listUser) {
        Z708Player* seat = seatOf(entry.getPlayerNo());
        if (!seat)
            continue;
        controlUIChan& area = *areaOf(*seat);
        // Empty groups are skipped because front() needs at least one card.
        for (const CardIds& group : entry.listCardGroup)
            if (!group.empty())
                area.pushListCardAn(group, group.front());
        for (const int card : entry.listCardBct)
            area.pushOneCard(card, controlUIChan::kFromStock, 0);
    }
    // The hand goes straight to the own area's listener method, past the deal animation. An empty
    // list leaves the fan cleared.
    if (!match->listCard.empty())
        myArea_->onListenXoeBai(match->listCard);
    topBar().setTotalGa(match->getGaCoin());
    stockPanel_->setVisible(true);
    stockPanel_->DislayVisiblieBTN(false);
    stockPanel_->setNumCard(match->getRemainCardsForTaking());
}

// Unlike onReconnect this does not call resetAll: the rows and groups are rebuilt, while the own
// fan, the win signs and the stored win cards are not cleared here.
void ChanScene::onUpdateUserInfo(const RefPtr<UpdateInfoChanModel>& update)
{
    if (update->listUser.empty())
        return; // a snapshot without its players
    std::vector<MatchSeat> players;
    for (const MatchDataUserChanModel& entry : update->listUser)
        players.push_back({static_cast<int>(entry.getUID()), entry.getPlayerNo(), entry.getPosition()});
    // The rows and groups are drawn again from nothing, so a second snapshot does not double them.
    for (Control0Chan* area : seatAreas_) {
        area->ClearCard();
        area->ClearCardAn();
    }
    myArea_->ClearCard();
    myArea_->ClearCardAn();
    updatePlayerNo(players);
    mapSeats();
    for (const MatchDataUserChanModel& entry : update->listUser) {
        Z708Player* seat = seatOf(entry.getPlayerNo());
        if (!seat)
            continue;
        // The own cards enter as if from the stock and the opponents' as if from the hand, whereas
        // onReconnect uses the stock for everyone.
        const bool own = isOwnSeat(seat);
        controlUIChan& area = *areaOf(*seat);
        for (const CardIds& group : entry.listCardGroup)
            if (!group.empty())
                area.pushListCardAn(group, group.front());
        for (const int card : entry.listCardBct)
            area.pushOneCard(card, own ? controlUIChan::kFromStock : controlUIChan::kFromHand, 0);
    }
    topBar().setTotalGa(update->getGaCoin());
    stockPanel_->setVisible(true);
    // The stock shows its count but cannot be drawn from until a turn that allows it is offered.
    stockPanel_->DislayVisiblieBTN(false);
    stockPanel_->setNumCard(update->getRemainCardsForTaking());
    seats().showStatusLabels();
}
