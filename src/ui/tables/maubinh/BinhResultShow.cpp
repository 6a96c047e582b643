/*
 * Plays the result of a match on the table, pays out the gold and rebuilds both when the player
 * returns or the seats are redrawn. startShow() lays out the cards and puts the steps of `plan_`
 * on timers, and runStep() sends each to its method. The steps read the result from
 * `lastViewAll_`, so it has to be set before startShow(), while `revealedChi_` tells a redraw how
 * far the show has come. Card sprites are found by the name "bai" and by the card's id as their
 * tag. Timers of the show carry kShowAction and those of the gold kGoldAction, so a new show can
 * drop the old one's steps without touching a payout.
 */
#include "ui/tables/maubinh/BinhScene.h"

#include "core/SoundManager.h"
#include "games/Card.h"
#include "games/rules/BinhRule.h"
#include "ui/framework/Money.h"
#include "ui/framework/seat/SeatEffects.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "ui/tables/maubinh/BinhBoards.h"
#include "ui/tables/maubinh/BinhHandlerDialog.h"
#include "ui/tables/maubinh/BinhPictures.h"

using namespace binh;

namespace {

// The tint of cards that are not being compared; white gives a card its own colours back.
constexpr Color kDimmed{99, 99, 99};
// Seconds between the reveals of two players within one chi.
constexpr float kSeatStep = 0.5F;
/// Labels that would come up together each take a frame of their own: a new text costs a rendering.
constexpr float kOneFrame = 1.F / 60;
// Seconds from a return to the table until the gold moves; a live result waits for goldDelay()
// instead.
constexpr float kReconnectGold = 2;
/// How far below its chi's middle card a hand's name stands.
float nameDrop(int handType)
{
    switch (handType) {
    case BinhRule::kMauThau: return 37;
    case BinhRule::kThung: return 38;
    case BinhRule::kThungPhaSanh: return 20;
    default: return 45;
    }
}

/// Where the change of gold starts to rise in its seat's node, by screen seat.
Vec2 goldFlyPlace(const Z708Player& seat)
{
    switch (seat.seatIndex) {
    case 1: return {-130, 80};
    case 3: return {0, 80};
    default: return {-260, 40};
    }
}

// The ids that showTong() leaves bright while the amounts for aces are on the table.
constexpr std::array<int, 4> kAces{48, 49, 50, 51};

// The wording carries the sign, so the number goes in without it: -3 gives the losing text with 3.
// Zero takes the winning text.
std::string chiText(const char* win, const char* lose, int amount)
{
    return text::fill(tr(amount >= 0 ? win : lose), std::abs(amount));
}

void showAmount(Label* label, const char* win, const char* lose, int amount)
{
    label->setText(chiText(win, lose, amount));
    label->setVisible(true);
}

void showChiAmount(Label* label, int amount)
{
    showAmount(label, "title_win_chi", "title_lose_chi", amount);
}

void showTotalAmount(Label* label, int amount)
{
    showAmount(label, "title_total_win", "title_total_lose", amount);
}

// Walks a copy of the child list, whose references keep the nodes alive, so `act` may add or
// remove children.
void forNamed(const Node& parent, std::string_view name, const std::function<void(Node&)>& act)
{
    for (const RefPtr<Node>& node : std::vector(parent.children()))
        if (node->name() == name)
            act(*node);
}

/// By a fixed step of scale, whatever the card's own: small cards beat harder than big ones.
void pulse(Node& card)
{
    // A card at scale 0.5 swings between 0.3 and 0.7, one at 1 only between 0.8 and 1.2. The last
    // step returns to the scale read here, 0.3 seconds after the start.
    constexpr float kBeat = 0.2F;
    const float sx = card.scaleX(), sy = card.scaleY();
    card.run(
        sequence(scaleTo(0.1F, sx - kBeat, sy - kBeat), scaleTo(0.1F, sx + kBeat, sy + kBeat), scaleTo(0.1F, sx, sy)));
}

} // namespace

// The result show

void BinhScene::onViewAll(const RefPtr<BinhViewAllModel>& comparison)
{
    // Must be zero before startShow(), because showCardEndMatch() reads it to choose which cards
    // lie face up; zero lays them all face down.
    revealedChi_ = 0;
    lastViewAll_ = comparison;
    dialog_->hide();
    startShow(comparison);
}

// Expects the caller to have set `lastViewAll_` to the same result and `revealedChi_` to the state
// in which the cards should first appear. Only the layout and the plan use `result` itself; the
// timed steps go back to `lastViewAll_`.
void BinhScene::startShow(const RefPtr<BinhViewAllModel>& result)
{
    // Drops what is left of an earlier show, including the reveals and labels that its steps had
    // scheduled in turn, before the cards they refer to are removed.
    stopActions(kShowAction);
    for (Board& board : boards_)
        removeNamed(*board.panel, "bai");
    for (const RefPtr<BinhItemViewAllModel>& entry : result->getItemMatch())
        showCardEndMatch(*entry);
    // Kept after the scheduling: showTong() asks it about special hands, and onEndMatch() derives
    // the delay of the gold from it.
    plan_ = planShow(*result, ownName());
    for (const TimedStep& step : plan_.steps)
        after(
            step.at, [this, step = step.step] { runStep(step); }, kShowAction);
}

void BinhScene::runStep(ShowStep step)
{
    switch (step) {
    case ShowStep::NotFinished: return showNotBinh();
    case ShowStep::OwnCards: return showAllMyCard();
    case ShowStep::AllCards: return showAllCard();
    case ShowStep::SpecialAmounts: return showChiMauBinh();
    case ShowStep::Chi1: return compareCard(1);
    case ShowStep::Chi2: return compareCard(2);
    case ShowStep::Chi3: return compareCard(3);
    case ShowStep::Sweeps: return showSapHam();
    case ShowStep::Totals: return showTong();
    }
}

// The panel where an entry's cards lie. A seated player is found by name; one who has left keeps
// the panel remembered in `departedPanels_`, unless `seatOnly` is set or the remembered index is
// negative. Callers must expect null and pass over the entry.
Node* BinhScene::panelOf(const BinhItemViewAllModel& entry, bool seatOnly) const
{
    if (const Z708Player* seat = seatOfName(entry.getUserName()))
        return boards_[static_cast<std::size_t>(seat->seatIndex)].panel;
    const auto departed = departedPanels_.find(entry.getUserName());
    if (seatOnly || departed == departedPanels_.end() || departed->second < 0)
        return nullptr;
    // A watcher's view turns when the seat it is seen from falls free: another player of the match may now sit in the
    // leaver's old place, and keeps it.
    if (const Z708Player& now = seats()[departed->second]; holdsPlayer(now) && now.playerNumber >= 0)
        return nullptr;
    return boards_.at(static_cast<std::size_t>(departed->second)).panel;
}

// The way back from a panel to its board. The result points into `boards_`, so subtracting
// boards_.data() gives the screen seat, as compareCard() does.
BinhScene::Board* BinhScene::boardOfPanel(const Node* panel)
{
    for (Board& board : boards_)
        if (board.panel == panel)
            return &board;
    return nullptr;
}

// Lays out one player's cards, as far face up as `revealedChi_` says. The start of a show and a
// redraw in the middle of one both come through here.
void BinhScene::showCardEndMatch(const BinhItemViewAllModel& entry)
{
    Node* panel = panelOf(entry);
    if (!panel)
        return;
    panel->setZ(kRaisedZ);
    // The last index that lies face up. The list starts with the chi of three, so chi 1 ends at
    // index 2, chi 2 at 7 and chi 3 at 12; -1 turns none. The values 4 and 5, set by showTong(),
    // count as everything revealed.
    const int shownUpTo = revealedChi_ >= 3 ? 12 : revealedChi_ == 2 ? 7 : revealedChi_ == 1 ? 2 : -1;
    for (std::size_t k = 0; k < entry.listCard.size() && k < BinhRule::kHandSize; ++k)
        addGridCard(*panel, static_cast<int>(k), entry.listCard[k], static_cast<int>(k) <= shownUpTo);
}

// Does nothing if the panel has no such card. The name is checked as well as the tag, so another
// sprite that happens to have the same number keeps its picture.
void BinhScene::turnFaceUp(Node& panel, int id)
{
    if (auto* card = panel.child<Sprite>(id); card && card->name() == "bai")
        card->setPicture(Card::aceHighFrame(id));
}

// Marks the players who did not finish their arrangement. The mark has a name of its own, so the
// later steps that remove "effect" leave it standing.
void BinhScene::showNotBinh()
{
    for (const RefPtr<BinhItemViewAllModel>& entry : lastViewAll_->getItemMatch()) {
        Node* panel = panelOf(*entry);
        if (!panel)
            continue;
        removeNamed(*panel, "effect");
        if (!entry->getIsAlreadyBinh())
            panel->add<Sprite>({.at = panel->center() - Vec2(0, 80), .z = kEffectOnPanelZ, .name = "text_chua_binh"},
                               binh::kUnarranged);
    }
}

// Turns up the own cards only, and only while the own user has a seat; a watcher sees no change in
// this step.
void BinhScene::showAllMyCard()
{
    for (const RefPtr<BinhItemViewAllModel>& entry : lastViewAll_->getItemMatch()) {
        const Z708Player* seat = seatOfName(entry->getUserName());
        if (seat && isOwnUser(seat->getUserInfo()->id))
            for (const int id : entry->listCard)
                turnFaceUp(*boardOf(*seat).panel, id);
    }
}

// Turns up every seated player's cards at once, without comparing chi by chi. Panels of players
// who have left are passed over, since panelOf() is asked for seats only.
void BinhScene::showAllCard()
{
    // From here on a redraw lays all thirteen cards face up.
    revealedChi_ = 3;
    playSound("maubinh/MauBinh");
    for (const RefPtr<BinhItemViewAllModel>& entry : lastViewAll_->getItemMatch()) {
        Node* panel = panelOf(*entry, true);
        if (!panel)
            continue;
        for (const int id : entry->listCard)
            turnFaceUp(*panel, id);
        removeNamed(*panel, "effect");
        if (entry->getTypeAutoWin() > 0)
            addSpecialBanner(*panel, entry->getTypeAutoWin());
    }
}

// Shows what the special hands win or lose. The own amount goes to the total, from which
// showChiLabels() counts on; another player's goes to the one number label that his seat has for
// all amounts. Players whom it does not touch get no text.
void BinhScene::showChiMauBinh()
{
    playSound("maubinh/MauBinh");
    for (const RefPtr<BinhItemViewAllModel>& entry : lastViewAll_->getItemMatch()) {
        const Z708Player* seat = seatOfName(entry->getUserName());
        if (!seat || entry->getChiAutoWin() == 0)
            continue;
        Board& board = boardOf(*seat);
        if (isOwnUser(seat->getUserInfo()->id))
            showTotalAmount(board.total, entry->getChiAutoWin());
        else
            showChiAmount(board.number, entry->getChiAutoWin());
    }
}

// Compares one chi, 1 to 3, around the table: the normal hands are revealed one after another in
// the order of the screen seats, and the amounts follow. Special and unfinished hands are not
// revealed here, but their entries still reach showChiLabels().
void BinhScene::compareCard(int chi)
{
    playSound("maubinh/SoChi");
    revealedChi_ = chi;
    const auto& entries = lastViewAll_->getItemMatch();
    const auto isNormal = [](const BinhItemViewAllModel& entry) {
        return entry.getIsAlreadyBinh() && entry.getTypeAutoWin() == 0;
    };
    // Half a second for each normal hand: three of them give 1.5, so the labels start at 1.0.
    float length = 0;
    // The screen seats with a finished hand, special ones included; each one before a seat delays
    // its reveal by a step. Seat 3 is left out because no seat comes after it to wait for it.
    std::array<bool, 4> marked{};
    for (const RefPtr<BinhItemViewAllModel>& entry : entries) {
        length += isNormal(*entry) ? kSeatStep : 0;
        if (const Node* panel = panelOf(*entry); panel && entry->getIsAlreadyBinh())
            if (const Board* board = boardOfPanel(panel); board && board != &boards_[3])
                marked[static_cast<std::size_t>(board - boards_.data())] = true;
    }
    showHideImageChi(chi);
    int shown = 0;
    for (const RefPtr<BinhItemViewAllModel>& entry : entries) {
        Node* panel = panelOf(*entry);
        if (!panel)
            continue;
        if (isNormal(*entry)) {
            const auto index = static_cast<std::size_t>(boardOfPanel(panel) - boards_.data());
            // With seats 0, 1 and 2 marked, seat 2 counts two before it and is revealed after one
            // second.
            const auto before = std::count(marked.begin(), marked.begin() + static_cast<long>(index), true);
            after(
                static_cast<float>(before) * kSeatStep, [this, entry, panel, chi] { revealChi(*entry, *panel, chi); },
                kShowAction);
        }
        // The maximum covers a chi without any normal hand, where the difference would be -0.5.
        // `shown` then spreads the labels over successive frames.
        after(
            std::max(0.F, length - kSeatStep) + static_cast<float>(shown++) * kOneFrame,
            [this, entry, panel, chi] { showChiLabels(*entry, *panel, chi); }, kShowAction);
    }
}

// Puts one chi in the light: the whole hand is dimmed, then the cards of this chi are turned up,
// whitened, raised and pulsed. They are collected on the way, so that BinhRule can name the hand
// they make.
void BinhScene::revealChi(const BinhItemViewAllModel& entry, Node& panel, int chi)
{
    forNamed(panel, "bai", [](Node& card) { card.setColor(kDimmed); });
    CardIds cards;
    std::optional<Vec2> middle;
    // Also stops at the end of a list that is too short for the chi.
    for (int k = firstOfChi(chi); k <= lastOfChi(chi) && k < static_cast<int>(entry.listCard.size()); ++k) {
        const int id = entry.listCard[static_cast<std::size_t>(k)];
        cards.push_back(id);
        turnFaceUp(panel, id);
        if (Node* card = panel.child(id)) {
            card->setColor(colors::kWhite);
            // A later chi lies above the earlier ones, which keep the height they were given.
            card->setZ(kRaisedZ + chi);
            pulse(*card);
            // The name of the hand hangs from this card: for indices 3 to 7 it is index 5. If its
            // sprite is not there, no name is shown.
            if (k == (firstOfChi(chi) + lastOfChi(chi)) / 2)
                middle = card->position();
        }
    }
    if (middle)
        showEffectChi(panel, BinhRule::getTypeCards(cards), *middle);
}

// Replaces the name of the previous chi. The old one goes first, so a type outside the known range
// leaves the panel without a name; within the range, the type's number is also the name of the
// animation's files.
void BinhScene::showEffectChi(Node& panel, int handType, Vec2 middleCard)
{
    removeNamed(panel, "effect");
    if (handType < BinhRule::kMauThau || handType > BinhRule::kThungPhaSanh)
        return;
    auto* effect = panel.add<SkeletalAnimation>(
        {.at = middleCard - Vec2(0, nameDrop(handType)), .z = kEffectOnPanelZ, .name = "effect"},
        fmt::format("res/xito/spine/{}.json", handType), fmt::format("res/xito/spine/{}.atlas", handType));
    effect->play("animation");
}

// Writes the amounts of one chi. The own board has a label for each row and a running total;
// another board has a single number, which each chi overwrites. `chi` must be 1 to 3, as it
// indexes the amounts.
void BinhScene::showChiLabels(const BinhItemViewAllModel& entry, Node& panel, int chi)
{
    Board* board = boardOfPanel(&panel);
    const Z708Player* seat = seatOfName(entry.getUserName());
    if (!board)
        return;
    const int amounts[] = {entry.getChi1(), entry.getChi2(), entry.getChi3()};
    const bool own = seat && isOwnUser(seat->getUserInfo()->id);
    if (entry.getTypeAutoWin() == 0)
        showChiAmount(own ? board->rows[static_cast<std::size_t>(chi - 1)] : board->number, amounts[chi - 1]);
    if (own) {
        // Starts from the special hands' amount. With 0 there and chi amounts of 2, -1 and 3, the
        // total after chi 2 is 1.
        int running = entry.getChiAutoWin();
        for (int n = 0; n < chi; ++n)
            running += amounts[n];
        showTotalAmount(board->total, running);
    }
}

// Shows who won or lost by a sweep: a negative amount plays the losing animation, a positive one
// the winning, and zero only clears the last chi's effect. The sounds and the total are for the
// own player alone.
void BinhScene::showSapHam()
{
    for (const RefPtr<BinhItemViewAllModel>& entry : lastViewAll_->getItemMatch()) {
        Node* panel = panelOf(*entry);
        if (!panel)
            continue;
        removeNamed(*panel, "effect");
        const int sweep = entry->getChiSapHam();
        if (sweep == 0)
            continue;
        const bool own = entry->getUserName() == ownName();
        const char* name = sweep < 1 ? "thuasapham" : "thangsapham";
        auto* effect = panel->add<SkeletalAnimation>({.at = panel->center(), .z = kEffectOnPanelZ, .name = "effect"},
                                                     fmt::format("res/binh/spine/{}.json", name),
                                                     fmt::format("res/binh/spine/{}.atlas", name));
        effect->play("animation");
        if (own) {
            playSound(sweep < 1 ? "maubinh/sapham" : "maubinh/ThangSapHam");
            // The sweep's amount takes the place of the running sum of the chi; only the special
            // hands' amount is added to it.
            if (Board* board = boardOfPanel(panel))
                showTotalAmount(board->total, sweep + entry->getChiAutoWin());
        }
    }
}

// Closes the show in three stages: the aces and the own total at once, the other players' totals
// after two seconds, and all cards bright again after two and a half.
void BinhScene::showTong()
{
    const auto& entries = lastViewAll_->getItemMatch();
    // The picture for aces, and the state that goes with it, are used only if somebody wins or
    // loses by them.
    if (std::ranges::any_of(entries, [](const auto& entry) { return entry->getAch() != 0; })) {
        showHideImageChi(4);
        revealedChi_ = 4;
    }
    // Captures nothing, so the last timer can hold a copy of it after this call has ended.
    const auto restore = [](const BinhItemViewAllModel& entry, Node& panel, int z) {
        forNamed(panel, "bai", [](Node& card) { card.setColor(kDimmed); });
        for (const int id : entry.listCard)
            if (Node* card = panel.child(id)) {
                card->setColor(colors::kWhite);
                card->setZ(z);
            }
    };
    int others = 0;
    for (const RefPtr<BinhItemViewAllModel>& entry : entries) {
        Node* panel = panelOf(*entry);
        Board* board = panel ? boardOfPanel(panel) : nullptr;
        if (!board)
            continue;
        board->number->setVisible(false);
        // Once there is a special hand, unfinished hands take part in the ace display too.
        if (entry->getIsAlreadyBinh() || plan_.anySpecialHand) {
            forNamed(*panel, "bai", [](Node& card) { card.setColor(kDimmed); });
            for (const int id : entry->listCard)
                if (Node* card = panel->child(id); card && std::ranges::find(kAces, id) != kAces.end()) {
                    card->setColor(colors::kWhite);
                    // Above the cards of all three chi, which lie at 1 to 3 over kRaisedZ.
                    card->setZ(kRaisedZ + 4);
                    pulse(*card);
                }
        }
        if (entry->getAch() != 0)
            showAmount(board->aces, "title_win_ach", "title_lose_ach", entry->getAch());
        const Z708Player* seat = seatOfName(entry->getUserName());
        if (!seat)
            continue;
        // The own total needs no wait, and the own ace label stays up beside it.
        if (isOwnUser(seat->getUserInfo()->id)) {
            showTotalAmount(board->total, entry->getnumChi());
            continue;
        }
        // Only the other players are counted, so their totals follow each other frame by frame.
        // Each total replaces the ace amount of its seat.
        after(
            2 + static_cast<float>(others++) * kOneFrame,
            [this, board, entry] {
                showHideImageChi(5);
                revealedChi_ = 5;
                board->aces->setVisible(false);
                showTotalAmount(board->total, entry->getnumChi());
            },
            kShowAction);
    }
    // Late enough for the totals that start at two seconds. The entries are read from
    // `lastViewAll_` again because `entries` does not outlive this call, and the height of 5 puts
    // whole hands level again, above the raised aces.
    after(
        2.5F,
        [this, restore] {
            for (const RefPtr<BinhItemViewAllModel>& entry : lastViewAll_->getItemMatch())
                if (Node* panel = panelOf(*entry); panel && (entry->getIsAlreadyBinh() || plan_.anySpecialHand))
                    restore(*entry, *panel, kRaisedZ + 5);
        },
        kShowAction);
}

// Shows picture `n`, counted from 1, and hides the others; 0 hides them all. 1 to 3 stand for the
// chi, 4 for the aces and 5 for the totals.
void BinhScene::showHideImageChi(int n)
{
    for (std::size_t i = 0; i < chiImages_.size(); ++i)
        chiImages_[i]->setVisible(static_cast<int>(i) + 1 == n);
}

// The end of the match

void BinhScene::onEndMatch(const RefPtr<BinhEndMatchModel>& result)
{
    dealerId_ = result->getDealerUser();
    // Each seated user's gold as the result arrives. flyGold() compares it with the gold at payout
    // time to see whether the server has sent a newer figure in between.
    goldAtResult_.clear();
    for (const RefPtr<BinhItemEndMatchModel>& row : result->getItemMatch())
        if (const Z708Player* seat = seats().getPlayerWithUserId(row->getID()); seat && seat->getUserInfo())
            goldAtResult_[row->getID()] = seat->getUserInfo()->getGold();
    // The wait comes from the plan of the running show, so startShow() must have made that plan
    // before the match's end is handled.
    after(
        goldDelay(plan_), [this, result] { updateGoldEndMatch(result); }, kGoldAction);
}

// Runs the first action at once and each later one a frame after the one before: order 3 waits
// 0.05 seconds. `tag` lets the waiting ones be stopped.
void BinhScene::staggered(int order, int tag, std::function<void()> act)
{
    if (order == 0)
        act();
    else
        after(static_cast<float>(order) * kOneFrame, std::move(act), tag);
}

void BinhScene::flyGold(const BinhItemEndMatchModel& row)
{
    // Looked up again, as this may run some frames after the row was scheduled and the player may
    // have left.
    Z708Player* seat = seats().getPlayerWithUserId(row.getID());
    if (!seat)
        return;
    const double change = row.getGoldWinLose();
    // A change under the top bar rises to just below its plates: the star would hide its sign.
    boardOf(*seat).node->add<GoldFly>(
        {.at = goldFlyPlace(*seat), .z = kRaisedZ, .name = "gold"}, (change > 0 ? "+" : "") + formatGold(change),
        GoldFly::kRise, GoldFly::Fit{},
        [this](const Rect& start) { return topBar().roomAbove(start.left(), start.right()); });
    // The result's gold, unless the server has told the user's gold since: between matches, or in the users of a
    // return to the table, which are newer than the result that the snapshot keeps.
    if (const Z708User* user = seat->getUserInfo()) {
        // If the user had 1000 when the result came and still has 1000, the seat shows the
        // result's gold; if he now has 1500, that stays. A user without an entry counts as told,
        // which is how onReconnect() keeps the returned users' gold.
        const auto atResult = goldAtResult_.find(row.getID());
        const bool toldSince = atResult == goldAtResult_.end() || atResult->second != user->getGold();
        seat->setGold(toldSince ? user->getGold() : static_cast<long long>(row.getGold()), user->seat);
    }
    if (isOwnUser(row.getID()))
        playSound(change > 0 ? "maubinh/thang" : "maubinh/Thua");
}

// Ends the match: fills the result rows, lets the gold fly and offers the next deal. Players who
// have left still get a row, but no flight.
void BinhScene::updateGoldEndMatch(const RefPtr<BinhEndMatchModel>& result)
{
    playingFlag = false;
    resultRows.clear();
    int order = 0;
    for (const RefPtr<BinhItemEndMatchModel>& row : result->getItemMatch()) {
        // `order` grows only for seated players, so those who have left cause no gap between the
        // flights.
        if (seats().getPlayerWithUserId(row->getID()))
            staggered(order++, kGoldAction, [this, row] { flyGold(*row); });
        resultRows.push_back({row->getID(), row->getName(), row->getGoldWinLose(), row->getInfo()});
    }
    if (app().isShowEndMatch)
        showResult();
    // A wish to stand up is carried out first; only if there was none does the dealer get the
    // button to deal.
    if (!standUpIfAsked() && dealerId_ == ownUserId())
        showBtnDealCard();
}

// A return to the table

void BinhScene::onReconnect(const RefPtr<BinhReconnect>& snapshot)
{
    // A finished player is still in the match.
    std::vector<MatchSeat> players;
    for (const RefPtr<UserInfoModel>& player : snapshot->getListUser()) {
        MatchSeat seat = matchSeatOf(*player);
        // Status 0 is still arranging and 1 has finished; any other takes no part in the match.
        seat.inMatch = player->getStatus() == 0 || player->getStatus() == 1;
        players.push_back(seat);
    }
    const std::string& status = snapshot->getStatus();
    const bool beforeResult =
        status == "NOT_BOARD" || status == "DEALING" || status == "WAITTING_BINH" || status == "CALCULATING_RESULT";
    if (beforeResult || !snapshot->getBinhViewAllModel()) {
        if (!beforeResult)
            return; // no result to replay
        if (status != "NOT_BOARD")
            beginMatch();
        // A watcher, without a seat above 0, does not count as playing even though the match runs.
        playingFlag = status != "NOT_BOARD" && app().ownUser && app().ownUser->seat > 0;
        const bool arranging = status == "WAITTING_BINH";
        // The deal was lost with the line: the own cards of the snapshot stand in for it, as a deal without flights.
        const bool ownDealMissed = arranging && BinhHandlerDialog::isHand(snapshot->listCard) &&
                                   !dialog_->holds(snapshot->listCard) &&
                                   std::ranges::any_of(snapshot->getListUser(), [](const auto& player) {
                                       return isOwnUser(player->getUserID()) && player->getStatus() == 0;
                                   });
        // A watcher has no cards to tell: a result still on the table is the last match's, whose deal it missed.
        const bool dealMissed = ownDealMissed || (status != "NOT_BOARD" && lastViewAll_);
        // Clears what belongs to the last match before the players and finished hands are filled
        // in below. Without `lastViewAll_` a redraw no longer lays out the old result. The special
        // hand is noted here because passCardData() needs it further down.
        if (dealMissed) {
            finishedPlayers_.clear();
            lastViewAll_ = nullptr;
            resetAll();
            plan_ = {};
            autoWinType_ = snapshot->getMauBinhType();
        }
        dealDone_ = true;
        updatePlayerNo(players);
        // After updatePlayerNo(), so that the finished players are marked by the numbers of this
        // snapshot.
        for (const RefPtr<UserInfoModel>& player : snapshot->getListUser())
            if (player->getStatus() == 1)
                onBinhFinish(player->getPlayerNo());
        if (ownDealMissed) {
            constexpr long long kMillisPerSecond = 1000;
            // Whole seconds, rounded down, and never below zero: 12900 milliseconds leave 12.
            dialog_->passCardData(snapshot->listCard, autoWinType_,
                                  static_cast<int>(std::max(0LL, snapshot->getRemainTime()) / kMillisPerSecond));
            dialog_->show();
        } else if (arranging) {
            dialog_->resendArrangement();
        }
        return;
    }
    // The result is replayed from its beginning, as in onViewAll(), once the players have their
    // seats.
    updatePlayerNo(players);
    revealedChi_ = 0;
    lastViewAll_ = snapshot->getBinhViewAllModel();
    dialog_->hide();
    startShow(lastViewAll_);
    goldAtResult_.clear(); // the users of the return are newer than the snapshot's result
    if (const RefPtr<BinhEndMatchModel>& result = snapshot->getBinhEndMatchModel())
        after(
            kReconnectGold, [this, result] { updateGoldEndMatch(result); }, kGoldAction);
}

// Draws the cards again when the view of the seats has changed. With a result on the table it
// comes from `lastViewAll_` and `revealedChi_`, otherwise from the running match. `entering`
// leaves out the own player's entry.
void BinhScene::redrawForOwnUser(bool entering)
{
    if (lastViewAll_) {
        for (Board& board : boards_)
            clearCards(board);
        for (const RefPtr<BinhItemViewAllModel>& entry : lastViewAll_->getItemMatch())
            if (!entering || entry->getUserName() != ownName())
                showCardEndMatch(*entry);
        // Compares the current chi again, since the fresh cards have lost their tint, height and
        // effect.
        if (revealedChi_ >= 1 && revealedChi_ <= 3)
            compareCard(revealedChi_);
        // Has to follow compareCard(), which has just switched the picture of chi 3 on.
        if (revealedChi_ == 3)
            showHideImageChi(0);
        return;
    }
    for (const Z708Player* seat : seats()) {
        Board& board = boardOf(*seat);
        removeNamed(*board.panel, "bai");
        removeNamed(*board.node, "secret");
        resetCardAfterPlay(seat->playerNumber);
    }
    // Walks a copy, so onBinhFinish() may change the list while it is called for each player.
    for (const int playerNo : std::vector(finishedPlayers_))
        onBinhFinish(playerNo);
}
