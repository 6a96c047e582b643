/*
 * Runs the Mau Binh table up to the result: it binds the boards of the layout to the seats, plays
 * the deal and keeps the hands on the table in step with who has finished arranging. A deal
 * message wipes the last match, flies face-down cards to the other players and opens the
 * arrangement dialog for the own hand. A timer then swaps the flown cards for three standing
 * piles, and finish or change messages swap piles for a grid and back. Node names such as "bai"
 * and "secret" tie drawing to clearing, and `dealDone_` keeps piles away while cards still fly.
 */
#include "ui/tables/maubinh/BinhScene.h"

#include "core/SoundManager.h"
#include "engine/widgets/Layout.h"
#include "games/Card.h"
#include "games/rules/BinhRule.h"
#include "ui/tables/common/CardTableStyles.h"
#include "ui/tables/common/TopPanelTLMN.h"
#include "ui/tables/maubinh/BinhBoards.h"
#include "ui/tables/maubinh/BinhHandlerDialog.h"
#include "ui/tables/maubinh/BinhPictures.h"

#include <algorithm>
#include <limits>

using namespace binh;

namespace {

/// The boards and the seats in them, over the table.
constexpr int kBoardZ = 999;
constexpr int kDealAction = 4202;
constexpr float kPileScale = 0.3F;
constexpr float kDealStep = 0.08F;
constexpr float kDealFlight = 0.12F;
// The twelfth card starts after 11 * 0.08 = 0.88 s and lands at 1.00 s, so the flown cards rest
// for 0.44 s before the piles replace them. A longer step or flight needs a longer time here too.
constexpr float kDealSeconds = 1.44F;
constexpr int kSecretTag = 5000;
constexpr int kSeatInNodeZ = 3;
/// The face-down cards of the others lie under their seats, whose names and gold stay readable over them.
constexpr int kUnderSeatZ = 0;
/// How far the bottom seat stands left of its node, whose cards lie in the middle of the table.
constexpr float kOwnSeatShift = 300;

/// The place of display position k (0 to 12, the three-card chi first) in a panel, and the cards' scale.
struct GridPlace {
    Vec2 at;
    float scaleX, scaleY;
};

// Cards are scaled to panel width / 3.8 and half the panel height. Neighbours stand 0.7 of a card
// apart, so five of them take 4 * 0.7 + 1 = 3.8 card widths and fill the panel exactly. The rows
// are centred at 3/4, 1/2 and 1/4 of the height and overlap by half a card.
GridPlace handGrid(int k, Size panel, Size card)
{
    const float sx = panel.width / 3.8F / card.width;
    const float sy = panel.height / 2 / card.height;
    // The chi of three uses columns 0 to 2, so it lines up with the left of the longer rows. From
    // there (k + 2) % 5 restarts at each row: position 3 gives column 0, 7 gives 4, 8 gives 0 and
    // 12 gives 4.
    const int column = k <= 2 ? k : (k + 2) % 5;
    const float x = panel.width / 2 + static_cast<float>(column - 2) * card.width * sx * 0.7F;
    const float y = k <= 2   ? panel.height / 2 + card.height * sy / 2
                    : k <= 7 ? panel.height / 2
                             : panel.height / 2 - card.height * sy / 2;
    return {{x, y}, sx, sy};
}

/// The size of a card's picture, which places the piles.
Size cardSize()
{
    Card card(-1);
    return card.createSecretCard()->size();
}

/// A room's turn time in whole seconds. A spoiled room may name any number; the countdown, which adds one, must fit.
int wholeSeconds(float seconds)
{
    // The clamp works in double because a float cannot hold the largest int less one: it would
    // round up to 2^31, and the cast would overflow.
    return static_cast<int>(
        std::clamp<double>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - 1));
}

} // namespace

BinhScene::BinhScene(int sceneId) : SeatedTableScene(sceneId, CardTableStyles::mauBinh()) {}

// Building

void BinhScene::layOutTable()
{
    listenToGame(BinhMessageManager::getInstance(), this);
    addTablePicture();
    layout_ = add<Layout>({.z = kBoardZ}, "BinhScene.csb");
    for (std::size_t n = 0; n < chiImages_.size(); ++n)
        chiImages_[n] = layout_->get<Sprite>(fmt::format("Panel_Board/Image_Chi_{}", n + 1));
}

// Needs `layout_`, and fills in `board.node`, on which the piles, the flown cards and the seat's
// rectangle depend.
void BinhScene::placeSeat(Z708Player& seat)
{
    // Each seat stands centred in its node; the own stands beside its cards (see `onSeatsFilled`).
    Board& board = boards_[static_cast<std::size_t>(seat.seatIndex)];
    board.node = layout_->get(fmt::format("Node_Player_{}", seat.seatIndex + 1));
    board.node->addChild(&seat, {.at = Vec2() - seat.center(), .z = kSeatInNodeZ, .tag = seatTag(seat.seatIndex)});
}

void BinhScene::onSeatsFilled()
{
    Z708Player& bottom = seats().bottom();
    // The place is computed afresh from the node's origin rather than shifted from the current
    // one, so a repeated call does not push the seat further left.
    bottom.setPosition(Vec2() - bottom.center() - (isPlayer() ? Vec2(kOwnSeatShift, 0) : Vec2()));
}

void BinhScene::addControls()
{
    // The layout counts its nodes from 1 and the boards from 0: board 2 belongs to
    // "Node_Player_3".
    for (std::size_t i = 0; i < boards_.size(); ++i) {
        Board& board = boards_[i];
        const std::string node = fmt::format("Node_Player_{}/", i + 1);
        board.panel = layout_->get(node + "Panel_Card");
        board.number = layout_->get<Label>(node + "Text_Number");
        board.total = layout_->get<Label>(node + "Text_Total");
        board.aces = layout_->get<Label>(node + "Text_Number_Ach");
    }
    // The other boards keep null row labels, so code that walks over `rows` has to test them.
    for (std::size_t row = 0; row < boards_[0].rows.size(); ++row)
        boards_[0].rows[row] = layout_->get<Label>(fmt::format("Node_Player_1/Text_Number_{}", row + 1));
    useStartButton(layout_->get<Button>("Button_DealCard"), layout_->get("Button_DealCard/Sprite"));
    // Over the top bar, which it veils while the player arranges; the boxes that open later lie over it.
    dialog_ = add<BinhHandlerDialog>({.z = ZOrder::Dialog});
    // Both callbacks read state when they are called: the first copies the dialog's slots to the
    // table, the second uses the type of special hand stored at the deal.
    dialog_->onFinished = [this] { showAllMyCardAfterBinh(); };
    dialog_->onDeclared = [this] { showEffectMauBinh(); };
}

void BinhScene::placeJackpotWin(SkeletalAnimation& effect)
{
    Node& panel = *boards_[0].panel;
    panel.addChild(&effect, {.at = {-panel.width() / 2 + effect.dataSize().width / 2, panel.height() / 2},
                             .anchor = anchors::kCenter,
                             .z = kEffectOnPanelZ});
}

// Seats

bool BinhScene::holdsPlayer(const Z708Player& seat)
{
    // Callers dereference the user info after this test, so both conditions must hold: a seat in
    // another state or without a user counts as empty.
    return seat.uiType() == Z708PlayerUIType::Seated && seat.getUserInfo();
}

Z708Player* BinhScene::seatOfNo(int playerNo) const
{
    // Negative numbers mean that no player number is known, and they give null without a lookup.
    return playerNo >= 0 ? seats().getHUDPlayerWithPlayerNo(playerNo) : nullptr;
}

Z708Player* BinhScene::seatOfName(const std::string& name) const
{
    // A seat without a player number is passed over even if the name matches, so the result can be
    // null for a user who sits there but is not numbered.
    for (Z708Player* seat : seats())
        if (holdsPlayer(*seat) && nameOf(*seat->getUserInfo()) == name && seat->playerNumber >= 0)
            return seat;
    return nullptr;
}

std::string BinhScene::ownName() const
{
    return app().ownUser ? nameOf(*app().ownUser) : std::string();
}

void BinhScene::onSeatVacated(Z708Player& seat)
{
    // Whether the own user plays or watches, and even after the gold: the next deal forgets them.
    if (seat.getUserInfo() && !isOwnUser(seat.getUserInfo()->id))
        departedPanels_.try_emplace(nameOf(*seat.getUserInfo()), seat.seatIndex);
}

void BinhScene::onUserCame(const Z708User& user)
{
    if (isOwnUser(user.id))
        redrawForOwnUser(true);
}

void BinhScene::onUserWent(const Z708User& user)
{
    if (isOwnUser(user.id))
        redrawForOwnUser(false);
}

void BinhScene::onUpdateUserInfo(const std::vector<RefPtr<UserInfoModel>>& players)
{
    updatePlayerNo(players);
    seats().showStatusLabels();
}

// The start and the deal

void BinhScene::onDealerUser(long long userId)
{
    // In a running match the own user's dealer role is only remembered, and the base class, which
    // handles the other cases, is not told yet.
    if (userId == ownUserId() && playingFlag) {
        dealerId_ = userId; // the button comes with the match's gold
        return;
    }
    SeatedTableScene::onDealerUser(userId);
}

void BinhScene::onChiaBai(const RefPtr<ChiaBaiModel>& deal)
{
    finishedPlayers_.clear();
    lastViewAll_ = nullptr;
    // Must come before anything of the new deal is drawn. It also stops the timer of an earlier
    // deal, which could otherwise set `dealDone_` while the new cards are flying.
    resetAll();
    dealerId_ = 0;
    // Holds back both forms of `resetCardAfterPlay` until the deal timer fires, so that a
    // numbering of the players in between draws no piles among the flying cards.
    dealDone_ = false;
    plan_ = {};
    beginMatch();
    playingFlag = app().ownUser && app().ownUser->seat > 0;
    autoWinType_ = deal->getAutoWinType();
    updatePlayerNo(deal->getListUser());
    dealAnimation(deal->getListUser());
    // Watchers, who have no player number, and lists that do not form a hand get the deal
    // animation without the dialog.
    if (ownPlayerNo() != -1 && BinhHandlerDialog::isHand(deal->getListCard())) {
        dialog_->passCardData(deal->getListCard(), deal->getAutoWinType(), wholeSeconds(turnTimeout()));
        dialog_->show();
    }
    seats().showStatusLabels();
    logs::debug("onChiaBai");
}

Rect BinhScene::seatRect(const Z708Player& seat)
{
    // The seat's origin goes through world coordinates into its node, so the rectangle follows the
    // seat when `onSeatsFilled` moves it.
    const Board& board = boardOf(seat);
    return {board.node->toLocal(seat.toWorld({})), seat.size()};
}

Vec2 BinhScene::pileReference(const Z708Player& seat)
{
    const Rect r = seatRect(seat);
    // At the sides the piles are tucked half behind the seat, on the table's side of its avatar.
    switch (seat.seatIndex) {
    case 1: return {r.left() + 25, r.top() + 20};
    case 3: return {r.left() + r.size.width / 2 + 40, r.top() + 20};
    default: return {r.left() + r.size.width / 2 + 20, r.bottom() + r.size.height / 2};
    }
}

Vec2 BinhScene::pilePlace(const Z708Player& seat, float spread, float step)
{
    // `step` may be a pile (0 to 2) or a flown card (0 to 11). With a spread of 0.3, across the
    // table the offset grows from 0.3 * 2.3 = 0.69 card widths at step 0 to 0.3 * 5.6 = 1.68 at
    // step 11. At the sides it runs from -0.69 to 0.3 card heights.
    const Size card = cardSize();
    if (isSideSeat(seat))
        return pileReference(seat) + Vec2(0, kPileScale * (-2.3F + spread * step) * card.height);
    return pileReference(seat) + Vec2(kPileScale * (2.3F + spread * step) * card.width, 0);
}

void BinhScene::dealAnimation(const std::vector<RefPtr<UserInfoModel>>& players)
{
    const Size card = cardSize();
    for (const RefPtr<UserInfoModel>& player : players) {
        Z708Player* seat = seats().getPlayerWithUserId(player->getUserID());
        // The own cards appear in the dialog instead, and a listed player without a seat on screen
        // has nowhere to receive cards.
        if (!seat || isOwnUser(player->getUserID()))
            continue;
        Board& board = boardOf(*seat);
        const Rect r = seatRect(*seat);
        const bool side = isSideSeat(*seat);
        // Across the table the cards come from beside the seat; at the sides from over it. They turn a quarter as
        // they fly, and land in their piles' own angle.
        Vec2 from(r.left() + 1.23F * card.width, r.bottom() + r.size.height / 2);
        if (side) {
            const Vec2 reference = pileReference(*seat);
            from = reference +
                   Vec2(r.left() + (seat->seatIndex == 3 ? r.size.width / 2 : 0), r.bottom() - 0.15F * card.height);
        }
        for (int k = 0; k < 12; ++k) {
            auto* flown = board.node->add<Sprite>({.at = from, .scale = 0.7F, .z = kUnderSeatZ, .name = "secret"},
                                                  Card::kBackFrame);
            // With the quarter turn in flight, cards at the sides end at 90 degrees and those
            // across the table at 180, along the same axes as the 90 and 0 of `drawPiles`.
            flown->setRotation(side ? 0 : 90);
            flown->run(sequence(delay(static_cast<float>(k) * kDealStep),
                                parallel(moveTo(kDealFlight, pilePlace(*seat, 0.3F, static_cast<float>(k))),
                                         rotateBy(kDealFlight, 90), scaleTo(kDealFlight, kPileScale)),
                                call([k] {
                                    if (k % 3 == 0)
                                        playSound("chung/Chia1LaBai");
                                })));
        }
    }
    // Runs under its own tag so that `resetAll` can cancel it. The flag is set first, because
    // `resetCardAfterPlay` does nothing without it.
    after(
        kDealSeconds,
        [this] {
            dealDone_ = true;
            resetCardAfterPlay();
        },
        kDealAction);
}

void BinhScene::drawPiles(const Z708Player& seat)
{
    Board& board = boardOf(seat);
    // The flown cards and earlier piles share this name, so a repeated call replaces them instead
    // of stacking more sprites on top.
    removeNamed(*board.node, "secret");
    // The bottom seat has another player's piles only while the own user watches; they are spread
    // a little wider there.
    const float spread = seat.seatIndex == 0 ? 0.3F : 0.2F;
    for (int i = 0; i < 3; ++i) {
        auto* pile = board.node->add<Sprite>({.at = pilePlace(seat, spread, static_cast<float>(i)),
                                              .scale = kPileScale,
                                              .z = kUnderSeatZ,
                                              .tag = kSecretTag + 3 * seat.seatIndex + i,
                                              .name = "secret"},
                                             Card::kBackFrame);
        pile->setRotation(isSideSeat(seat) ? 90 : 0);
    }
}

void BinhScene::resetCardAfterPlay()
{
    if (!dealDone_)
        return;
    for (const Z708Player* seat : seats())
        if (holdsPlayer(*seat) && seat->getIsPlaying() && !isOwnUser(seat->getUserInfo()->id))
            drawPiles(*seat);
}

// Clears the seat before asking who sits there, so one that no longer plays loses its piles, while
// another player still in the match gets them back.
void BinhScene::resetCardAfterPlay(int playerNo)
{
    Z708Player* seat = seatOfNo(playerNo);
    if (!dealDone_ || !seat)
        return;
    removeNamed(*boardOf(*seat).node, "secret");
    if (holdsPlayer(*seat) && seat->getIsPlaying() && !isOwnUser(seat->getUserInfo()->id))
        drawPiles(*seat);
}

void BinhScene::onBinhFinish(int playerNo)
{
    // A repeated message adds no second entry, and the number is recorded even if no seat shows
    // that player.
    if (!checkExist(finishedPlayers_, playerNo))
        finishedPlayers_.push_back(playerNo);
    Z708Player* seat = seatOfNo(playerNo);
    if (!seat || !seat->getUserInfo())
        return;
    Board& board = boardOf(*seat);
    if (isOwnUser(seat->getUserInfo()->id))
        return showAllMyCardAfterBinh();
    // The ids of the others are not known yet, so their thirteen grid places are filled with backs
    // under the empty-slot id.
    removeNamed(*board.node, "secret");
    removeNamed(*board.panel, "bai");
    for (int k = 0; k < static_cast<int>(BinhRule::kHandSize); ++k)
        addGridCard(*board.panel, k, kEmptySlot, false);
}

void BinhScene::onChangeCardFinish(int playerNo)
{
    std::erase(finishedPlayers_, playerNo);
    Z708Player* seat = seatOfNo(playerNo);
    if (!seat || !seat->getUserInfo())
        return;
    // Another player goes back from the grid to the piles. The own grid is cleared only while the
    // dialog is in edit mode; otherwise it stays on the table.
    if (!isOwnUser(seat->getUserInfo()->id)) {
        removeNamed(*boardOf(*seat).panel, "bai");
        resetCardAfterPlay(playerNo);
    } else if (dialog_->editMode()) {
        removeNamed(*boardOf(*seat).panel, "bai");
    }
}

// The z order follows the position, so a card covers its left neighbour and the row above it. The
// tag carries the card's id, and the name lets the whole grid be removed at once.
void BinhScene::addGridCard(Node& panel, int position, int id, bool faceUp)
{
    Card card(id);
    Sprite* sprite = faceUp ? card.createSpriteFromId() : card.createSecretCard();
    const GridPlace place = handGrid(position, panel.size(), sprite->size());
    sprite->setScale(place.scaleX, place.scaleY);
    panel.addChild(sprite, {.at = place.at, .z = position, .tag = id, .name = "bai"});
}

void BinhScene::showAllMyCardAfterBinh()
{
    Z708Player* own = seats().getPlayerWithUserId(ownUserId());
    if (!own)
        return;
    Node& panel = *boardOf(*own).panel;
    removeNamed(panel, "bai");
    const CardIds& slots = dialog_->slotCards();
    // The dialog's slots run opposite to the display positions: of thirteen, slot 0 goes to
    // position 12, in the last chi, and slot 12 to position 0, in the first.
    for (std::size_t n = 0; n < slots.size(); ++n)
        addGridCard(panel, static_cast<int>(slots.size() - 1 - n), slots[n], true);
}

void BinhScene::showEffectMauBinh()
{
    Z708Player* own = seats().getPlayerWithUserId(ownUserId());
    // Needs the type stored at the deal; zero stands for no special hand and shows no banner.
    if (own && autoWinType_ > 0)
        addSpecialBanner(*boardOf(*own).panel, autoWinType_);
}

void BinhScene::addSpecialBanner(Node& panel, int type)
{
    // The name "effect" is what `clearCards` looks for, so the banner goes with the cards at the
    // next reset.
    auto* box =
        panel.add<Sprite>({.at = {panel.width() / 2, -10}, .anchor = {0.5F, 0}, .z = kEffectOnPanelZ, .name = "effect"},
                          binh::kSpecialBox);
    auto* title = box->add<Sprite>({}, binh::kSpecialTitle);
    title->setPosition(box->width() / 2, box->height() - 15 - title->height() / 2);
    auto* hand = box->add<Sprite>({}, binh::specialHandPicture(type));
    // Measured by centres, the title ends 15 plus its height below the box's top and the hand's
    // picture begins 3 plus that height below it, so the two pictures overlap by 12.
    hand->setPosition(box->width() / 2, box->height() - 3 - title->height() - hand->height() / 2);
}

// The pending actions have to stop along with the clearing, or a later step of the old show would
// draw on the emptied boards. The list of finished players, the plan and the last comparison are
// not touched here; `onChiaBai` resets those itself.
void BinhScene::resetAll()
{
    showHideImageChi(0);
    stopActions(kShowAction);
    stopActions(kGoldAction);
    stopActions(kDealAction);
    dialog_->reset();
    for (Board& board : boards_)
        clearCards(board);
    departedPanels_.clear();
    removeJackpotWin();
}

void BinhScene::clearCards(Board& board)
{
    // The row labels are null on all boards but the bottom one, hence the test.
    for (Label* label : {board.number, board.total, board.aces, board.rows[0], board.rows[1], board.rows[2]})
        if (label)
            label->setVisible(false);
    for (const char* name : {"bai", "effect", "text_chua_binh"})
        removeNamed(*board.panel, name);
    // Piles and flown cards hang on the seat's node, not on the panel, so they need a removal of
    // their own.
    removeNamed(*board.node, "secret");
}
