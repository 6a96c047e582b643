#include "ui/tables/chan/ChanScene.h"

#include "core/SoundManager.h"
#include "ui/framework/Money.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/chan/XuongCuocUDialog.h"
#include "ui/tables/chan/XuongCuoc_DoiPhuongDialog.h"
#include "ui/tables/common/CardTableStyles.h"
#include "ui/tables/common/TopPanelTLMN.h"

namespace {

using namespace LogicGameChan;

constexpr float kClaim = controlUIChan::kClaimSeconds;
constexpr float kStepPause = 0.3F;
constexpr int kStockSize = 23;
constexpr int kPotRule = 6;
constexpr int kAreaZ = 5;
constexpr int kBarZ = 10;
constexpr int kNoticeZ = 100;
constexpr int kMoneyZ = 9999;
constexpr const char* kDrawPicture = "HU";
constexpr const char* kDeclarationName = "_XuongCuocUDialog";
constexpr const char* kResultName = "XuongCuoc_DoiPhuongDialog";
constexpr int kDeclarationTag = 23;
constexpr int kDeclarationSeconds = 60;
constexpr int kResultTag = 333;
constexpr float kBeforeResult = 2;
constexpr int kShowResultItem = 0;
constexpr const char* kWatchedStockTimer = "watchedStock";

// Voice lines, by the clip ids of LogicGameChan::getsound.
enum Clip {
    kEat = 0,
    kDraw = 1,
    kDeal = 2,
    kDiscard = 3,
    kWin = 5,
    kDrawnGame = 6,
    kThreeOfVan = 46,
    kSameAsEaten = 47,
    kRedTaken = 48,
    kTom = 49,
    kLeo = 50,
    kFiveOfVan = 51,
    kOwnDrawn = 51,
    kClaimed = 61,
    kPotFed = 62,
    kPotNhai = 63,
    kDuoi = 64,
    kOwnWinNotChi = 65,
    kRedFirstPlayed = 66,
    kEightOrNineOfVann = 67,
    kPotTaken = 68,
};

bool isTom(int card)
{
    return (card >= 4 && card <= 7) || (card >= 56 && card <= 59) || (card >= 72 && card <= 75);
}

bool isLeo(int card)
{
    return (card >= 28 && card <= 35) || (card >= 92 && card <= 95);
}

int playerNoOf(const Z708Player& seat)
{
    return seat.getUserInfo() ? seat.getUserInfo()->playerNumber : -1;
}

Vec2 seatPoint(const Z708Player& seat, float share)
{
    return {seat.x() + seat.width() / 2, seat.y() + seat.height() * share};
}

} // namespace

ChanScene::ChanScene(int sceneId) : SeatedTableScene(sceneId, CardTableStyles::chan()) {}

void ChanScene::layOutTable()
{
    listenToGame(ChanMessageManager::getInstance(), this);
    // The mat is drawn for the design height and follows the screen's.
    auto* mat = add<Sprite>({.at = {kDesignWidth / 2, height() / 2}, .name = "background"}, "chan/backgroundChan.png");
    mat->setScaleY(height() / mat->height());
    pictures().loadSheet(CardChan::kSheet);

    const float top = height();
    const std::pair<Vec2, const char*> places[] = {{{kDesignWidth / 2 - 307, 0}, "control0Chan.csb"},
                                                   {{782, top * 0.37F}, "control1Chan.csb"},
                                                   {{262.58F, top - 207}, "control2Chan.csb"},
                                                   {{0, top * 0.37F}, "control3Chan.csb"}};
    for (int seat = 0; seat < 4; ++seat) {
        seatAreas_[seat] = add<Control0Chan>({.at = places[seat].first, .z = kAreaZ}, places[seat].second);
        seatAreas_[seat]->setpos(seat);
        seatAreas_[seat]->setVIP(isRoomVIP());
    }
    myArea_ = add<ControlMeChan>({.z = kAreaZ});
    myArea_->setVIP(isRoomVIP());
    myArea_->hand().setIGetListenCardSelected(this);
    myArea_->hand().setIGetXoeBaiSuccess(this);

    effectLayer_ = add<ChanEffect>({.z = kAreaZ + 1});
    effectLayer_->setlistenXoeBai(myArea_);
    stockPanel_ = add<controlNOC>({.at = {514.61F, 410}, .z = kAreaZ, .visible = false});
    stockPanel_->setIGetListenBTN(this);
    // Beside the fan, which twenty long cards make wider than the middle of the table.
    actionBar_ = add<controlBTN>({.at = {kDesignWidth - 290, 0}, .z = kBarZ, .visible = false});
    actionBar_->setIGetListenBTN(this);
    actionBar_->OnOfVisiblefVIP(isRoomVIP());

    stockNotice_ = add<Label>(
        {.at = {kDesignWidth / 2, 410}, .z = kNoticeZ}, "",
        TextStyle{
            .font = kRegularFont, .size = 20, .color = {209, 0, 0}, .outline = 1, .outlineColor = {255, 255, 255}});

    if (room() && !room()->checkRule(kPotRule))
        topBar().setDisableTotalGa();
    else
        topBar().setEnableTotalGa();
}

void ChanScene::addControls()
{
    addStartButton(551);
}

bool ChanScene::isRoomVIP() const
{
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
    for (Control0Chan* area : seatAreas_)
        if (playerNo >= 1 && area->playerNo == playerNo)
            return area;
    return nullptr;
}

void ChanScene::mapSeats()
{
    seatOfPlayerNo_.fill(-1);
    for (Z708Player* seat : seats()) {
        const int playerNo = playerNoOf(*seat);
        if (playerNo < 1 || playerNo > 4)
            continue;
        seatOfPlayerNo_[playerNo] = seat->seatIndex;
        if (isOwnSeat(seat))
            continue;
        seatAreas_[seat->seatIndex]->playerNo = playerNo;
        seatAreas_[seat->seatIndex]->setPosPlayer(seat->getIsPlaying() ? seatPoint(*seat, 1.0F / 3) : Vec2());
    }
}

void ChanScene::onPlayersNumbered()
{
    mapSeats();
}

void ChanScene::resetAll()
{
    removeChildByName(kDrawPicture);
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
    myArea_->setVisible(true);
    lastDrawnCard_ = -1;
}

// The deal

void ChanScene::onChiaBai(const RefPtr<ChiaBaiChanModel>& deal)
{
    effectLayer_->clearALl();
    removeChildByName(kResultName);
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
    for (const Z708Player* seat : seats())
        if (playerNoOf(*seat) > 0 && !isOwnSeat(seat))
            targets.push_back(seat->getIsPlaying() ? seatPoint(*seat, 0.5F) : Vec2());
    effectLayer_->chiabai(targets, isPlayer() ? deal->listCard : CardIds());
    seats().showStatusLabels();
    // A watcher has no hand to open, yet follows the stock as one who arrives later does.
    if (!isPlayer())
        once(kWatchedStockTimer, ChanEffect::kDealSeconds, [this] {
            stockPanel_->setVisible(true);
            stockPanel_->DislayVisiblieBTN(false);
        });
}

void ChanScene::onUserChonNoc(int)
{
    sendToServer(ChanMessageFactory::getMessageRequestSendChonNoc(1));
}

void ChanScene::onChonCai(const RefPtr<ChanChonCaiModel>&)
{
    logs::debug("onChonCai");
}

void ChanScene::onXoeBaiSuccess()
{
    if (!isOwnSeat(&seats().bottom()) || !seats().bottom().getIsPlaying())
        return;
    stockPanel_->setVisible(true);
    stockPanel_->DislayVisiblieBTN(false);
    actionBar_->setVisible(true);
    actionBar_->DisLayAllVisible(false);
    seats().bottom().setVisible(false); // the own area takes its place
    if (turnPlayerNo_ == ownPlayerNo())
        offerTurn(turnKind_);
    if (isRoomVIP())
        actionBar_->OnOffVIP(true);
}

// Turns

void ChanScene::raiseChiuCards()
{
    const CardIds cards = getListCHIU(myArea_->hand().cardIds(), lastCard());
    myArea_->hand().upList(cards);
    if (cards.size() == 3)
        myArea_->showWarning(tr("Chan_warning_chiu"), 5.0F);
}

void ChanScene::offerTurn(int kind)
{
    switch (kind) {
    case Discard:
    case GiveBack: myArea_->hand().downAllList(); break;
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
    const float timeout = seconds < 1 ? turnTimeout() : static_cast<float>(seconds);
    Z708Player* seat = seatOf(playerNo);
    if (playerNo != turnPlayerNo_ && seat && seat->getUserInfo())
        seat->effectTurn();
    turnKind_ = kind;
    turnPlayerNo_ = playerNo;
    stockPanel_->DislayVisiblieBTN(false);
    actionBar_->DisLayAllVisible(false);
    if (isRoomVIP())
        actionBar_->OnOffVIP(true);
    seats().stopAllTurnTimer();
    actionBar_->OnOffCountDown(false, timeout);
    if (seat && !seat->getUserInfo())
        return;
    if (seat && !isOwnSeat(seat)) {
        if (timeout > 0)
            seat->startTurnTimer(timeout);
        myArea_->hand().setIsSelect(false);
        myArea_->hand().downAllList();
        return;
    }
    if (seat) {
        myArea_->hand().downAllList();
        myArea_->hand().setIsSelect(true);
        actionBar_->OnOffCountDown(true, timeout);
    }
    offerTurn(kind);
}

void ChanScene::onListenCardSelected(std::vector<int> cards)
{
    if (turnPlayerNo_ < 1 || turnPlayerNo_ != ownPlayerNo())
        return;
    const SortedHand& groups = myArea_->hand().groups();
    if (turnKind_ == Discard && !cards.empty()) {
        const Combination kind = check1Card_is_CA_CHAN_CHIU(groups.caPairs, groups.chanPairs, cards.front());
        if (kind == kCa)
            myArea_->showWarning(tr("Chan_warning_baicoca"), 2.0F);
        else if (kind == kChan)
            myArea_->showWarning(tr("Chan_warning_baicochan"), 2.0F);
    }
    selectedCards_ = cards;
    actionBar_->OnOffBTN_AN(false);
    const bool takes = turnKind_ == DrawChiu || turnKind_ == PassChiu || turnKind_ == Draw || turnKind_ == Pass;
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

// Plays

template <class Model>
void ChanScene::play(const RefPtr<Model>& model, void (ChanScene::*effect)(const Model&),
                     void (ChanScene::*action)(const Model&), bool clearsHighlights)
{
    if (clearsHighlights) {
        for (Control0Chan* area : seatAreas_)
            area->OnOff_borderCard(false);
        myArea_->OnOff_borderCard(false);
    }
    (this->*effect)(*model);
    if (action)
        after(kStepPause, guarded([this, model, action] { (this->*action)(*model); }));
}

void ChanScene::onDownCard(const RefPtr<ChanPassPlayModel>& discard)
{
    play(discard, &ChanScene::effectDownCard, &ChanScene::actionDownCard);
}

void ChanScene::effectDownCard(const ChanPassPlayModel& discard)
{
    const int card = discard.getCard();
    Z708Player* seat = seatOf(discard.getPlayerNo());
    if (isOwnSeat(seat)) {
        myArea_->pushOneCardWithEff(card, controlUIChan::kFromHand, kClaim);
        myArea_->hand().pop1Card(card);
    } else if (seat) {
        seatAreas_[seat->seatIndex]->pushOneCardWithEff(card, controlUIChan::kFromHand, kClaim);
    } else if (Control0Chan* area = areaOfPlayerNo(discard.getPlayerNo())) {
        area->pushOneCard(card, controlUIChan::kFromHand, kClaim);
    }
}

void ChanScene::actionDownCard(const ChanPassPlayModel& discard)
{
    const int card = discard.getCard();
    Z708Player* seat = seatOf(discard.getPlayerNo());
    if (!seat) {
        if (Control0Chan* area = areaOfPlayerNo(discard.getPlayerNo()))
            area->OnOff_borderCard(true);
        return;
    }
    const bool own = isOwnSeat(seat);
    if (own) {
        myArea_->hand().SORTCard();
        myArea_->hand().updateCard();
    }
    areaOf(*seat)->OnOff_borderCard(true);
    const int s = own ? 0 : seat->seatIndex;
    const std::vector<CardIds> eaten = myArea_->eatenIds();
    const bool likeLastEaten = !eaten.empty() && checkNum(eaten.back().back()) == checkNum(card) &&
                               checkType(eaten.back().back()) != checkType(card);
    if (!checkBR(card) && card == myArea_->firstPlayedCard())
        return voice(kRedFirstPlayed);
    if (isTom(card)) {
        if (tomSaid_[s] == 0) {
            tomSaid_[s] = 1;
            voice(kTom);
        }
        return;
    }
    if (isLeo(card)) {
        if (leoCount_[s]++ == 0)
            voice(kLeo);
        return;
    }
    if ((checkNum(card) == 8 || checkNum(card) == 9) && checkType(card) == kVann)
        return voice(kEightOrNineOfVann);
    if (card >= 48 && card <= 51)
        return voice(kFiveOfVan);
    if (card >= 40 && card <= 43)
        return voice(kThreeOfVan);
    if (!own && eaten.empty())
        return voice(kDiscard);
    if (likeLastEaten)
        voice(kSameAsEaten);
}

void ChanScene::onGetCard(const RefPtr<ChanPassPlayModel>& draw)
{
    play(draw, &ChanScene::effectGetCard, &ChanScene::actionGetCard);
}

void ChanScene::effectGetCard(const ChanPassPlayModel& draw)
{
    lastDrawnCard_ = draw.getCard();
    Z708Player* seat = seatOf(draw.getPlayerNo());
    controlUIChan* area = seat ? areaOf(*seat) : areaOfPlayerNo(draw.getPlayerNo());
    if (area)
        area->pushOneCardWithEff(draw.getCard(), controlUIChan::kFromStock, kClaim);
    stockPanel_->setNumCard(draw.getRemainCardsForTaking());
}

void ChanScene::actionGetCard(const ChanPassPlayModel& draw)
{
    Z708Player* seat = seatOf(draw.getPlayerNo());
    if (!seat) {
        if (Control0Chan* area = areaOfPlayerNo(draw.getPlayerNo()))
            area->OnOff_borderCard(true);
        return;
    }
    areaOf(*seat)->OnOff_borderCard(true);
    if (!isOwnSeat(seat))
        return voice(kDraw);
    const int number = checkNum(draw.getCard());
    if (number >= 1 && number <= 9)
        voice(kOwnDrawn + number);
}

void ChanScene::onAnChan(const RefPtr<ChanAnModel>& eat)
{
    play(eat, &ChanScene::effectAnChan, &ChanScene::actionAnChan);
}

void ChanScene::effectAnChan(const ChanAnModel& eat)
{
    const int taken = lastCard();
    Vec2 start;
    Z708Player* from = seatOf(eat.getPreviousPlayer());
    if (isOwnSeat(from)) {
        myArea_->OnOff_borderCard(false);
        start = myArea_->getPosCard(taken);
        myArea_->popOneCard(taken);
    } else if (from) {
        Control0Chan& area = *seatAreas_[from->seatIndex];
        area.OnOff_borderCard(false);
        start = area.getPosCard(taken, eat.listCard);
        area.popOneCard(taken);
    } else if (Control0Chan* area = areaOfPlayerNo(eat.getPreviousPlayer())) {
        area->OnOff_borderCard(false);
        start = area->getPosCard(taken, eat.listCard);
        area->popOneCard(taken);
    }
    Z708Player* eater = seatOf(eat.getPlayerNo());
    if (!eater)
        return;
    const int grey = taken == lastDrawnCard_ ? taken : -1;
    areaOf(*eater)->pushListCardAnWithEffect(eat.listCard, grey, start);
    if (isOwnSeat(eater))
        myArea_->hand().popListCard(eat.listCard);
}

void ChanScene::actionAnChan(const ChanAnModel& eat)
{
    Z708Player* eater = seatOf(eat.getPlayerNo());
    if (eater && !isOwnSeat(eater))
        voice(kEat);
    Z708Player* from = seatOf(eat.getPreviousPlayer());
    if (from) {
        if (!isOwnSeat(from) && !checkBR(lastCard()))
            voice(kRedTaken);
    } else if (Control0Chan* area = areaOfPlayerNo(eat.getPreviousPlayer())) {
        area->OnOff_borderCard(false);
    }
}

void ChanScene::onTraCua(const RefPtr<ChanTraCuaModel>& given)
{
    play(given, &ChanScene::effectTraCua, &ChanScene::actionTraCua);
}

void ChanScene::effectTraCua(const ChanTraCuaModel& given)
{
    const int card = given.getCard();
    Vec2 start;
    float rotation = -1;
    Z708Player* giver = seatOf(given.getPlayerNo());
    if (isOwnSeat(giver)) {
        start = myArea_->hand().getPosCard(card);
        rotation = myArea_->hand().getRotationCard(card);
        myArea_->hand().pop1Card(card);
    } else if (giver) {
        start = seatPoint(*giver, 1.0F / 3);
        rotation = 0.3F;
    }
    if (Z708Player* receiver = seatOf(given.getReceivePlayer()))
        areaOf(*receiver)->pushOneCardWithEff(card, controlUIChan::kFromHand, kClaim, start, rotation);
}

void ChanScene::actionTraCua(const ChanTraCuaModel& given)
{
    if (Z708Player* receiver = seatOf(given.getReceivePlayer()))
        areaOf(*receiver)->OnOff_borderCard(true);
    if (isOwnSeat(seatOf(given.getPlayerNo()))) {
        myArea_->hand().SORTCard();
        myArea_->hand().updateCard();
    }
}

void ChanScene::onChiu(const RefPtr<ChanChiuModel>& claim)
{
    play<ChanChiuModel>(claim, &ChanScene::effectChiu, nullptr, false);
    after(kStepPause, guarded([this] { voice(kClaimed); }));
}

void ChanScene::effectChiu(const ChanChiuModel& claim)
{
    const int card = claim.getCard();
    Vec2 start;
    Z708Player* from = seatOf(claim.getNguoiBiChiu());
    if (isOwnSeat(from)) {
        start = myArea_->getPosCard(card);
        myArea_->popOneCard(card);
        myArea_->OnOff_borderCard(false);
    } else if (Control0Chan* area = from ? seatAreas_[from->seatIndex] : areaOfPlayerNo(claim.getNguoiBiChiu())) {
        start = area->getPosCard(card, claim.listCard);
        area->popOneCard(card);
        area->OnOff_borderCard(false);
    }
    Z708Player* claimer = seatOf(claim.getPlayerNo());
    if (!claimer)
        return;
    CardIds group = claim.listCard;
    group.push_back(card);
    areaOf(*claimer)->pushListCardAnWithEffect(group, card, start);
    if (isOwnSeat(claimer))
        myArea_->hand().popListCard(claim.listCard);
}

void ChanScene::onBoChiu(const RefPtr<ChanBoChiuModel>& declined)
{
    if (isOwnSeat(seatOf(declined->getPlayerNo()))) {
        myArea_->hand().downAllList();
        actionBar_->OnOffBTN_CHIU(false);
    }
}

void ChanScene::onDuoi(const RefPtr<ChanDuoiModel>&)
{
    voice(kDuoi);
}

void ChanScene::onErrorMess(const std::string& text, int)
{
    if (!text.empty())
        myArea_->showWarning(text, 5.0F);
}

void ChanScene::onBAO(int kind, int playerNo)
{
    Z708Player* seat = seatOf(playerNo);
    if (!seat || kind < 2)
        return;
    const std::string text = getBAO(kind);
    if (isOwnSeat(seat)) {
        effectLayer_->OnOffBAO(0, true);
        myArea_->showWarning(text, true);
    } else {
        effectLayer_->OnOffBAO(seat->seatIndex, true);
        seatAreas_[seat->seatIndex]->showTextWarning(text, true);
    }
}

void ChanScene::setNotiFyCNoc(const std::string& text)
{
    stockNotice_->stopAllActions();
    stockNotice_->setOpacity(255);
    stockNotice_->setText(text);
    stockNotice_->run(sequence(delay(4), fadeOut(0.3F)));
}

void ChanScene::onGaNhai(const RefPtr<ChanGaNhaiModel>& pot)
{
    setNotiFyCNoc(pot->getMsgVaoGa());
    switch (pot->getTypeVaoGa()) {
    case 1: voice(kPotFed); break;
    case 2: voice(kPotNhai); break;
    case 4: voice(kPotTaken); break;
    default: break;
    }
    topBar().setTotalGa(pot->getTotalCoinGa());
}

void ChanScene::onTotalCoinGa(long long total)
{
    topBar().setTotalGa(total);
}

void ChanScene::onChuaTronBai(const RefPtr<ChanChuaTronBaiModel>& notice)
{
    if (notice->getUID() == ownUserId() && !notice->getMess().empty())
        myArea_->showWarning(notice->getMess(), 5.0F);
}

void ChanScene::onXemNoc(const RefPtr<ChanXemNocModel>& stock)
{
    stockCards_ = stock->listCard;
    if (auto* dialog = child<XuongCuoc_DoiPhuongDialog>(kResultName))
        dialog->showbaiNoc(stockCards_);
}

void ChanScene::onUserLeave(const RefPtr<ChanUserLeaveModel>&)
{
    for (Z708Player* seat : seats())
        if (playerNoOf(*seat) == -1) {
            effectLayer_->OnOffBAO(seat->seatIndex, false);
            effectLayer_->OnOffU(seat->seatIndex, false, false);
            seatAreas_[seat->seatIndex]->showTextNoti("", false);
            seatAreas_[seat->seatIndex]->showTextWarning("", false);
        }
}

// The win and the end

void ChanScene::onUserHaveU(const RefPtr<ChanHaveUserUModel>& chance)
{
    if (chance->getUID() == ownUserId()) {
        setNotiFyCNoc(fmt::format("{} {}", tr("Chan_noti_ME"), getCapBaiU(chance->getCardU())));
        actionBar_->OnOffVIP(true);
        if (!chance->getIsUCuaChi())
            voice(kOwnWinNotChi);
        return;
    }
    const Z708User* user = room() ? room()->getZ708UserByUserID(static_cast<int>(chance->getUID())) : nullptr;
    if (!user)
        return;
    const std::string text = fmt::format("{} {} {}", user->name, tr("Chan_noti"), getCapBaiU(chance->getCardU()));
    for (Z708Player* seat : seats())
        seat->chat(text, chance->getUID(), 5.0F);
}

void ChanScene::onUserU(const RefPtr<ChanUserUModel>& win)
{
    winCards_ = winCardsReplay_ = win->listCapBaiU;
    voice(kWin);
    Z708Player* seat = seatOf(win->getPlayerNo());
    if (!seat)
        return;
    if (isOwnSeat(seat)) {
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
    area.showTextNoti(fmt::format("{} {}", tr("Chan_noti"), win->getCapBaiU_Str()), true);
    area.showTextWarning(tr("Chan_warning"), true);
    effectLayer_->OnOffU(seat->seatIndex, true, false);
}

void ChanScene::effectGoldWin(const Z708Player& seat, long long amount)
{
    const Color colour = amount < 0 ? Color{191, 191, 191} : amount > 0 ? Color{255, 255, 0} : Color{255, 255, 255};
    auto* text =
        add<Label>({.at = {seat.x() + seat.width() * 0.5F, seat.y() + 20}, .z = kMoneyZ, .name = "effect_win"},
                   formatGold(static_cast<double>(amount)), TextStyle{.font = kBoldFont, .size = 30, .color = colour});
    text->run(sequence(moveBy(1, {0, 100}), removeSelf()));
}

void ChanScene::showHU(int kind)
{
    removeChildByName(kDrawPicture);
    if (kind == 1)
        add<Sprite>({.at = {568, 320}, .z = 501, .name = kDrawPicture}, "chan/hu_hoa.png");
}

void ChanScene::offerStartIfOwner()
{
    if ((dealerUserId_ == 0 || dealerUserId_ == ownUserId()) && room() && room()->getOwnerID() == ownUserId())
        showBtnDealCard();
}

void ChanScene::onEndMath(const RefPtr<EndMathChanModel>& result)
{
    playingFlag = false;
    removeChildByName(kDeclarationName);
    for (const ItemResultDataEndMatchChanModel& row : result->listResultData)
        if (const Z708Player* seat = seats().getPlayerWithUserId(row.getUserId()))
            effectGoldWin(*seat, row.getResultCoin());
    const bool hasResult = !result->getResultStr().empty() || !result->listNick.empty();
    if (hasResult && result->getTypeU() != 0 && result->getTypeU() != 1) {
        after(kBeforeResult, guarded([this, result] { showEndMath(result, false); }));
    } else if (hasResult) {
        if (result->getTypeU() == 0)
            voice(kDrawnGame);
        winCardsReplay_.clear();
        showHU(result->getTypeU() == 0 ? 1 : 2);
        lastEndModel_ = result;
    } else {
        showDialogNotify(text::fill(tr("ENDMATCH_WRONG"), 1), false, nullptr);
        offerStartIfOwner();
    }
    seats().bottom().setVisible(true);
    myArea_->setVisible(true);
    actionBar_->setVisible(false);
    stockPanel_->setVisible(false);
    standUpIfAsked();

    const Z708Player* winner = seats().getPlayerWithUserId(result->getUserID_U());
    if (!winner)
        return;
    const Vec2 winnerPoint(winner->x() + winner->width() / 2, winner->y() + 70);
    for (const ItemResultDataEndMatchChanModel& row : result->listResultData) {
        const Z708Player* seat = seats().getPlayerWithUserId(row.getUserId());
        if (!seat || seat == winner)
            continue;
        const Vec2 point(seat->x() + seat->width() / 2, seat->y() + 70);
        const bool loses = row.getResultCoin() < 0;
        add<FlyCoin>({.z = 2000}, loses ? point : winnerPoint, loses ? winnerPoint : point, row.getResultCoin());
    }
}

void ChanScene::showEndMath(const RefPtr<EndMathChanModel>& result, bool replay)
{
    removeChildByName(kDrawPicture);
    auto* dialog = child<XuongCuoc_DoiPhuongDialog>(kResultName);
    if (!dialog) {
        dialog = add<XuongCuoc_DoiPhuongDialog>({.z = ZOrder::Dialog, .name = kResultName}, kResultTag);
        dialog->setActionDialogListener(this);
    }
    dialog->setSpeak(!replay);
    dialog->setdata(*result, replay ? winCardsReplay_ : winCards_);
    removeChildByName(kDeclarationName);
    dialog->showbaiNoc(stockCards_);
    lastEndModel_ = result;
}

void ChanScene::onItemClicked(int item)
{
    if (item != kShowResultItem)
        return SeatedTableScene::onItemClicked(item);
    if (lastEndModel_) {
        showEndMath(lastEndModel_, true);
        child<XuongCuoc_DoiPhuongDialog>(kResultName)->onoffBTN(false);
    }
}

void ChanScene::onDialogCancel(int tag, int value, void* data)
{
    SeatedTableScene::onDialogCancel(tag, value, data);
    if (tag == kResultTag)
        offerStartIfOwner();
}

// Snapshots

void ChanScene::onReconnect(const RefPtr<ReconnectChanModel>& snapshot)
{
    const RefPtr<MatchDataReconnectChanModel> match = snapshot->getMatchDataReconect();
    if (!match)
        return; // between two matches there is nothing to rebuild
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
        for (const CardIds& group : entry.listCardGroup)
            if (!group.empty())
                area.pushListCardAn(group, group.front());
        for (const int card : entry.listCardBct)
            area.pushOneCard(card, controlUIChan::kFromStock, 0);
    }
    if (!match->listCard.empty())
        myArea_->onListenXoeBai(match->listCard);
    topBar().setTotalGa(match->getGaCoin());
    stockPanel_->setVisible(true);
    stockPanel_->DislayVisiblieBTN(false);
    stockPanel_->setNumCard(match->getRemainCardsForTaking());
}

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
    stockPanel_->DislayVisiblieBTN(false);
    stockPanel_->setNumCard(update->getRemainCardsForTaking());
    seats().showStatusLabels();
}
