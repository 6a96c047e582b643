/*
 * Lays out the four-seat table, deals, and runs the turns. Server messages arrive through the
 * listener methods and are turned into widget states; presses and card choices go back as
 * requests, and the move itself is shown only when the server reports it. A deal resets the table,
 * numbers the players, maps them to seats and then starts the animation, which ends in
 * onXoeBaiSuccess. onNextPlayer records whose turn it is and of what kind, and the card selection
 * and the end of the deal read that record later, so it has to be set before buttons are offered.
 */
#include "ui/tables/chan/ChanScene.h"

#include "core/SoundManager.h"
#include "ui/tables/common/CardTableStyles.h"
#include "ui/tables/common/TopPanelTLMN.h"

namespace {

using namespace LogicGameChan;

constexpr int kStockSize = 23;
constexpr int kPotRule = 6;
constexpr int kAreaZ = 5;
constexpr int kBarZ = 10;
constexpr int kNoticeZ = 100;

} // namespace

ChanScene::ChanScene(int sceneId) : SeatedTableScene(sceneId, CardTableStyles::chan()) {}

void ChanScene::layOutTable()
{
    listenToGame(ChanMessageManager::getInstance(), this);
    // The mat is drawn for the design height and follows the screen's.
    auto* mat = add<Sprite>({.at = {kDesignWidth / 2, height() / 2}, .name = "background"}, "chan/backgroundChan.png");
    mat->setScaleY(height() / mat->height());
    pictures().loadSheet(CardChan::kSheet);

    // The side areas stand at 37 percent of the screen's height and the top one 207 below its
    // edge: for a height of 640 that is y 236.8 and 433.
    const float top = height();
    const std::pair<Vec2, const char*> places[] = {{{kDesignWidth / 2 - 307, 0}, "control0Chan.csb"},
                                                   {{782, top * 0.37F}, "control1Chan.csb"},
                                                   {{262.58F, top - 207}, "control2Chan.csb"},
                                                   {{0, top * 0.37F}, "control3Chan.csb"}};
    // Area 0 is built as well, because areaOf hands it out whenever the seat with index 0 is not
    // the user's own, as for an onlooker.
    for (int seat = 0; seat < 4; ++seat) {
        seatAreas_[seat] = add<Control0Chan>({.at = places[seat].first, .z = kAreaZ}, places[seat].second);
        seatAreas_[seat]->setpos(seat);
        seatAreas_[seat]->setVIP(isRoomVIP());
    }
    // The stock lies under the own area, whose fan reaches over its lower edge.
    stockPanel_ = add<controlNOC>({.at = {514.61F, 410}, .z = kAreaZ, .visible = false});
    stockPanel_->setIGetListenBTN(this);
    myArea_ = add<ControlMeChan>({.z = kAreaZ});
    myArea_->setVIP(isRoomVIP());
    myArea_->hand().setIGetListenCardSelected(this);
    myArea_->hand().setIGetXoeBaiSuccess(this);

    effectLayer_ = add<ChanEffect>({.z = kAreaZ + 1});
    // The own area, not the scene, receives the dealt cards, so it must exist before this line.
    // The scene hears of the finished fan from the hand, through onXoeBaiSuccess.
    effectLayer_->setlistenXoeBai(myArea_);
    actionBar_ = add<controlBTN>({.at = {kDesignWidth / 2 - 145, 0}, .z = kBarZ, .visible = false});
    actionBar_->setIGetListenBTN(this);
    actionBar_->OnOfVisiblefVIP(isRoomVIP());

    stockNotice_ = add<Label>(
        {.at = {kDesignWidth / 2, 410}, .z = kNoticeZ}, "",
        TextStyle{
            .font = kRegularFont, .size = 20, .color = {209, 0, 0}, .outline = 1, .outlineColor = {255, 255, 255}});

    showPotBox();
}

void ChanScene::showPotBox()
{
    // The "gà" pot is played only under its rule.
    if (room() && !room()->checkRule(kPotRule))
        topBar().setDisableTotalGa();
    else
        topBar().setEnableTotalGa();
}

void ChanScene::onConfirmStart(const RefPtr<ConfirmStartModel>& settings)
{
    SeatedTableScene::onConfirmStart(settings);
    showPotBox(); // the rules may have changed since the last match
}

void ChanScene::addControls()
{
    addStartButton(551, {.high = 1.3F, .low = 0.7F, .seconds = 0.3F}); // wider and faster than the other tables'
}

bool ChanScene::isRoomVIP() const
{
    // Without a current group the room counts as an ordinary one. The search is case-sensitive and
    // finds the letters anywhere in the name.
    const Z708GroupRoom* group = rooms().getCurrentGroupRoom();
    return group && group->getGroupName().find("VIP") != std::string::npos;
}

std::string ChanScene::isRoomAorB() const
{
    const Z708GroupRoom* group = rooms().getCurrentGroupRoom();
    return group && group->getGroupName().find('A') != std::string::npos ? "B" : "A";
}

void ChanScene::voice(int clip) const
{
    SoundManager::getInstance()->playEffect(getsound(clip));
}

// Seats

Z708Player* ChanScene::seatOf(int playerNo) const
{
    if (playerNo < 1 || playerNo > 4)
        return nullptr;
    return seats().getHUDPlayerWithPlayerNo(playerNo);
}

bool ChanScene::isOwnSeat(const Z708Player* seat) const
{
    return seat && seat->getUserInfo() && seat->getUserInfo()->id == ownUserId();
}

controlUIChan* ChanScene::areaOf(const Z708Player& seat) const
{
    if (isOwnSeat(&seat))
        return myArea_;
    return seatAreas_.at(seat.seatIndex);
}

Control0Chan* ChanScene::areaOfPlayerNo(int playerNo) const
{
    // resetAll leaves -1 in areas without a player, so the lower bound keeps a search for -1 from
    // returning one of them.
    for (Control0Chan* area : seatAreas_)
        if (playerNo >= 1 && area->playerNo == playerNo)
            return area;
    return nullptr;
}

void ChanScene::mapSeats()
{
    // The numbers are read from the users at the seats, so they have to be assigned before this
    // runs. Numbers that nobody holds stay at -1.
    seatOfPlayerNo_.fill(-1);
    for (Z708Player* seat : seats()) {
        const int playerNo = playerNoOf(*seat);
        if (playerNo < 1 || playerNo > 4)
            continue;
        seatOfPlayerNo_[playerNo] = seat->seatIndex;
        if (isOwnSeat(seat))
            continue;
        // The own seat was skipped above, since areaOf answers for it with myArea_. A seated user
        // who is not playing gets the zero point in place of a position.
        seatAreas_[seat->seatIndex]->playerNo = playerNo;
        seatAreas_[seat->seatIndex]->setPosPlayer(seat->getIsPlaying() ? seatPoint(*seat, 1.0F / 3) : Vec2());
    }
}

void ChanScene::onPlayersNumbered()
{
    mapSeats();
}

void ChanScene::onBecamePlayer(const Z708User& user)
{
    if (user.id != ownUserId() || !playingFlag)
        return;
    // The seats turned about the new own seat: a deal still under way sends its piles where the players sit now.
    std::vector<Vec2> targets;
    for (const Z708Player* seat : seats())
        targets.push_back(seat->getIsPlaying() && seat->getUserInfo() && !isOwnSeat(seat) ? seatPoint(*seat, 0.5F)
                                                                                          : Vec2());
    effectLayer_->updatePOS(std::move(targets));
}

void ChanScene::onUserCame(const Z708User& user)
{
    if (user.seat >= 0 && dealerUserId_ == 0 && room() && room()->getOwnerID() == ownUserId())
        showBtnDealCard();
}

void ChanScene::resetAll()
{
    removeChildByName(kDrawPicture);
    // winCardsReplay_ and lastEndModel_ are left alone here, so the last result can still be
    // reopened from the menu while the next match runs.
    winCards_.clear();
    if (isRoomVIP())
        actionBar_->OnOffVIP(true);
    for (int seat = 0; seat < 4; ++seat) {
        tomSaid_[seat] = leoCount_[seat] = 0;
        Control0Chan& area = *seatAreas_[seat];
        area.showTextNoti("", false);
        area.showTextWarning("", false);
        area.ClearCard();
        area.ClearCardAn();
        // The numbers belong to the match that is cleared; mapSeats writes the new ones, which is
        // why the callers run it after this method and not before.
        area.playerNo = -1;
        area.OnOff_borderCard(false);
        effectLayer_->OnOffBAO(seat, false);
        effectLayer_->OnOffU(seat, false, false);
    }
    seatOfPlayerNo_.fill(-1);
    myArea_->showWarning("", false);
    myArea_->hand().clearAllCard();
    myArea_->ClearCard();
    myArea_->ClearCardAn();
    stockPanel_->setVisible(false);
    actionBar_->OffBTN_AC2(false);
    actionBar_->setVisible(false);
    myArea_->OnOff_borderCard(false);
    effectLayer_->reset();
    // onUserU hides the own area when the user wins, and this brings it back for the next deal or
    // snapshot.
    myArea_->setVisible(true);
    lastDrawnCard_ = -1;
}

// The deal

void ChanScene::onChiaBai(const RefPtr<ChiaBaiChanModel>& deal)
{
    effectLayer_->clearALl();
    removeChildByName(kResultName);
    // This has to come before updatePlayerNo and mapSeats, because it wipes the seat mapping that
    // they fill and the targets below depend on the new numbers.
    resetAll();
    beginMatch();
    std::vector<MatchSeat> players;
    for (const UpdateUserInfo& entry : deal->listUserInfo)
        players.push_back({static_cast<int>(entry.getUID()), entry.getPlayerNo(), entry.getPositionUser()});
    updatePlayerNo(players);
    mapSeats();
    stockPanel_->setNumCard(kStockSize);
    voice(kDeal);
    std::vector<Vec2> targets;
    // The own seat gets no target, as its pile goes to the bottom of the screen. A numbered
    // opponent who is not playing still takes up an entry, with the zero point, so the list keeps
    // one entry for each numbered opponent.
    for (const Z708Player* seat : seats())
        if (playerNoOf(*seat) > 0 && !isOwnSeat(seat))
            targets.push_back(seat->getIsPlaying() ? seatPoint(*seat, 0.5F) : Vec2());
    // An onlooker sees the same animation but hands over an empty list, so there are no cards to
    // fan out afterwards.
    effectLayer_->chiabai(targets, isPlayer() ? deal->listCard : CardIds());
    seats().showStatusLabels();
}

void ChanScene::onUserChonNoc(int)
{
    // The player number passed in is not used; the request carries 1 whoever is named.
    sendToServer(ChanMessageFactory::getMessageRequestSendChonNoc(1));
}

void ChanScene::onChonCai(const RefPtr<ChanChonCaiModel>&)
{
    logs::debug("onChonCai");
}

void ChanScene::onXoeBaiSuccess()
{
    // Only a user who sits at the bottom seat and plays gets the stock and the action bar.
    if (!isOwnSeat(&seats().bottom()) || !seats().bottom().getIsPlaying())
        return;
    stockPanel_->setVisible(true);
    stockPanel_->DislayVisiblieBTN(false);
    actionBar_->setVisible(true);
    actionBar_->DisLayAllVisible(false);
    seats().bottom().setVisible(false); // the own area takes its place
    // The first turn may be announced while the cards are still being spread. The buttons have
    // just been switched off, so the recorded turn is offered again here; otherwise the user would
    // have a turn with nothing to press.
    if (turnPlayerNo_ == ownPlayerNo())
        offerTurn(turnKind_);
    if (isRoomVIP())
        actionBar_->OnOffVIP(true);
}

// Turns

void ChanScene::raiseChiuCards()
{
    // The list is worked out from the whole hand and the last card on the table. The warning is
    // shown only when exactly three cards match; a shorter list is still passed to upList.
    const CardIds cards = getListCHIU(myArea_->hand().cardIds(), lastCard());
    myArea_->hand().upList(cards);
    if (cards.size() == 3)
        myArea_->showWarning(tr("Chan_warning_chiu"), 5.0F);
}

void ChanScene::offerTurn(int kind)
{
    // Until a card is chosen the spot of the three stacked buttons shows the action of this turn, dimmed; a turn
    // that neither discards, gives back nor passes on shows the discard, as a new match does.
    actionBar_->showOnTop(kind == GiveBack ? ChanButton::TraCua : ChanButton::Danh);
    switch (kind) {
    // Both kinds need a card first, so no button is enabled here: onListenCardSelected does it
    // once exactly one card is chosen.
    case Discard:
    case GiveBack: myArea_->hand().downAllList(); break;
    // The three kinds share the claim button and differ in the way out: 88 adds drawing from the
    // stock, 89 adds passing, and 94 adds neither.
    case DrawChiu:
    case PassChiu:
    case ChiuOnly:
        stockPanel_->DislayVisiblieBTN(kind == DrawChiu);
        actionBar_->OnOffBTN_CHIU(true);
        if (kind == PassChiu)
            actionBar_->OnOffBTN_AC(true, ChanButton::Duoi);
        raiseChiuCards();
        break;
    case Draw:
        stockPanel_->DislayVisiblieBTN(true);
        myArea_->hand().downAllList();
        break;
    case Pass:
        actionBar_->OnOffBTN_AC(true, ChanButton::Duoi);
        myArea_->hand().downAllList();
        break;
    default: break;
    }
    actionBar_->OnOfVisiblefVIP(isRoomVIP());
}

void ChanScene::onNextPlayer(int playerNo, int kind, int seconds)
{
    // A time below one second means that the message brings none of its own, and the table's usual
    // one is taken: 0 gives turnTimeout(), 15 gives 15.
    const float timeout = seconds < 1 ? turnTimeout() : static_cast<float>(seconds);
    Z708Player* seat = seatOf(playerNo);
    // The effect marks a change of player. Further steps of the same player's turn, such as a
    // discard after a draw, do not repeat it, so the comparison must come before turnPlayerNo_ is
    // overwritten.
    if (playerNo != turnPlayerNo_ && seat && seat->getUserInfo())
        seat->effectTurn();
    turnKind_ = kind;
    turnPlayerNo_ = playerNo;
    // Everything from the previous turn is switched off before anything is offered, so an early
    // return below leaves no old button or clock active.
    stockPanel_->DislayVisiblieBTN(false);
    actionBar_->DisLayAllVisible(false);
    actionBar_->showOnTop(ChanButton::Danh);
    if (isRoomVIP())
        actionBar_->OnOffVIP(true);
    seats().stopAllTurnTimer();
    actionBar_->OnOffCountDown(false, timeout);
    if (seat && !seat->getUserInfo())
        return;
    if (seat && !isOwnSeat(seat)) {
        if (timeout > 0)
            seat->startTurnTimer(timeout);
        // While an opponent is to move, the fan takes no selection and raised cards are lowered.
        myArea_->hand().setIsSelect(false);
        myArea_->hand().downAllList();
        return;
    }
    if (seat) {
        myArea_->hand().downAllList();
        myArea_->hand().setIsSelect(true);
        actionBar_->OnOffCountDown(true, timeout);
    }
    // A number without a seat also gets here. The kind is then offered with no countdown, and the
    // fan's selection state stays as it was.
    offerTurn(kind);
}

void ChanScene::onListenCardSelected(std::vector<int> cards)
{
    if (turnPlayerNo_ < 1 || turnPlayerNo_ != ownPlayerNo())
        return;
    const SortedHand& groups = myArea_->hand().groups();
    // These are warnings only: the card is kept as the selection and can still be discarded.
    if (turnKind_ == Discard && !cards.empty()) {
        const Combination kind = check1Card_is_CA_CHAN_CHIU(groups.caPairs, groups.chanPairs, cards.front());
        if (kind == kCa)
            myArea_->showWarning(tr("Chan_warning_baicoca"), 2.0F);
        else if (kind == kChan)
            myArea_->showWarning(tr("Chan_warning_baicochan"), 2.0F);
    }
    // onListenBTN sends from this copy, so it is stored before the buttons are set. An empty list
    // is stored too, which makes a later press send nothing.
    selectedCards_ = cards;
    actionBar_->OnOffBTN_AN(false);
    const bool takes = turnKind_ == DrawChiu || turnKind_ == PassChiu || turnKind_ == Draw || turnKind_ == Pass;
    // Eating needs one hand card and a last card with an id of 0 or more to match it against. The
    // button is enabled only if check_Ca_Chan_Chiu accepts the two.
    if (cards.size() == 1 && lastCard() >= 0 && takes) {
        actionBar_->OnOffBTN_AN(check_Ca_Chan_Chiu(cards, lastCard()));
        return;
    }
    if (turnKind_ == Discard)
        actionBar_->OnOffBTN_AC(cards.size() == 1, ChanButton::Danh);
    else if (turnKind_ == GiveBack)
        actionBar_->OnOffBTN_AC(cards.size() == 1, ChanButton::TraCua);
}

void ChanScene::onListenBTN(int tag)
{
    SoundManager::getInstance()->playEffect("chung/Touch_ButtonIcon");
    const int own = ownPlayerNo();
    // The requests that carry a chosen hand card are sent only for a selection of exactly one;
    // with none or several the press is dropped without a message, which also keeps front() off an
    // empty list.
    const bool one = selectedCards_.size() == 1;
    switch (tag) {
    case ChanButton::Boc: return sendToServer(ChanMessageFactory::getMessageRequestSendBocNoc(own));
    case ChanButton::Danh:
        if (one)
            sendToServer(ChanMessageFactory::getMessageRequestSendDanhBai(selectedCards_.front()));
        return;
    case ChanButton::An:
        if (one)
            sendToServer(ChanMessageFactory::getMessageRequestSendAnBai(own, lastPlayerNo(), selectedCards_.front(),
                                                                        lastCard()));
        return;
    case ChanButton::U: return sendToServer(ChanMessageFactory::getMessageRequestSendU());
    case ChanButton::Chiu:
        // The cards are computed again from the hand instead of being read from the selection, so
        // it makes no difference which ones the user has raised or lowered meanwhile.
        return sendToServer(ChanMessageFactory::getMessageRequestSendChiu(
            own, lastCard(), getListCHIU(myArea_->hand().cardIds(), lastCard())));
    case ChanButton::TraCua:
        if (one)
            sendToServer(ChanMessageFactory::getMessageRequestSendTraCua(selectedCards_.front()));
        return;
    case ChanButton::Duoi: return sendToServer(ChanMessageFactory::getMessageRequestSendDuoi(own, lastCard()));
    default: return;
    }
}

int ChanScene::playerNoOf(const Z708Player& seat)
{
    return seat.getUserInfo() ? seat.getUserInfo()->playerNumber : -1;
}

Vec2 ChanScene::seatPoint(const Z708Player& seat, float share)
{
    // A seat at y 100 with a height of 90 gives 130 for a share of 1/3 and 145 for 0.5; x is the
    // seat's centre in both cases.
    return {seat.x() + seat.width() / 2, seat.y() + seat.height() * share};
}
