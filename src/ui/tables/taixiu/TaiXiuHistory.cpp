/*
 * Shows the room's past rounds as a list whose rows grow with the number of bets. setUp takes the
 * history through historyRows once, so rounds that arrive later don't appear in an open dialog.
 * The list then asks by index for a height from rowHeight and for content from fillRow, and both
 * depend on the same count of three bets a line. fillRow indexes three dice without checking,
 * which holds because historyRows drops every round that lacks them.
 */
#include "ui/tables/taixiu/TaiXiuHistory.h"

#include <algorithm>

#include "games/protocol/TaiXiuProtocol.h"
#include "games/rules/InfoTaiXiu.h"
#include "ui/framework/Money.h"
#include "ui/framework/widgets/ListHistory.h"

namespace {

// Ties the layout added in makeCell to the lookup in fillRow.
constexpr int kRowTag = 123;
constexpr int kBetsALine = 3;
constexpr float kColumns[kBetsALine] = {10, 190, 370};
constexpr Color kNoBetYellow{255, 210, 2};
constexpr int kHighestSmall = 10;

int linesOf(const HistoryBetItemModel& entry)
{
    // Rounds up, with at least one line so that a round without bets still has a row: 3 bets take
    // 1 line, 4 take 2.
    return std::max(1, static_cast<int>((entry.listBet.size() + kBetsALine - 1) / kBetsALine));
}

float rowHeight(const HistoryBetItemModel& entry)
{
    // One line gives 45, two give 70, three give 95.
    return 20 + 25 * static_cast<float>(linesOf(entry));
}

/// "Xỉu - Lẻ": a triple is named by its total like any other throw.
std::string outcome(const std::vector<int>& dice)
{
    // Dice 3, 4 and 2 make 9, giving tx_title1 and tx_title0; 4, 4 and 4 make 12, giving
    // tx_title16 and tx_title15.
    const int total = dice.size() == 3 ? dice[0] + dice[1] + dice[2] : 0;
    return fmt::format("{} - {}", tr(total <= kHighestSmall ? "tx_title1" : "tx_title16"),
                       tr(total % 2 == 1 ? "tx_title0" : "tx_title15"));
}

} // namespace

std::vector<RefPtr<HistoryBetItemModel>> historyRows(const std::vector<RefPtr<HistoryBetItemModel>>& history)
{
    // Two lists, each filled from the back of the history, let the rounds with bets come first
    // while both parts keep that reversed order.
    std::vector<RefPtr<HistoryBetItemModel>> played, watched;
    for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
        // A round lists only once it has a throw: three dice, each 1 to 6.
        const std::vector<int>& dice = (*entry)->listDice;
        if (dice.size() != 3 || !std::ranges::all_of(dice, [](int die) { return die >= 1 && die <= 6; }))
            continue;
        if (!(*entry)->listBet.empty())
            played.push_back(*entry);
        else
            watched.push_back(*entry);
    }
    for (const auto& entry : watched) {
        // A round can occur both with and without bets, and the one with bets wins. As played
        // grows in this loop, a round without bets that occurs twice is also listed once.
        if (std::ranges::any_of(played, [&](const auto& mine) { return mine->getID() == entry->getID(); }))
            continue;
        // A new entry carries just the id and the dice, leaving the shared history entry
        // untouched.
        auto bare = makeRef<HistoryBetItemModel>();
        bare->setID(entry->getID());
        bare->listDice = entry->listDice;
        played.push_back(bare);
    }
    return played;
}

void TaiXiuHistory::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    content().add<Sprite>({.at = center()}, "spr_tlmn_bg.png")->stretchTo(size());
    auto* layout = content().add<Layout>("HistoryBetDialog_0.csb");
    layout->get<Panel>("Panel_Main")->setPicture("spr_lobby_background.png");
    onTap(layout->get<Button>("Panel_Main/Button_Close"), [this] { hide(); });
    Node* place = layout->get("Panel_History/Panel_HistoryBet");
    rows_ = historyRows(TaiXiuMessageManager::getInstance()->history);
    list_ = place->add<ListHistory>({.z = 100}, place->size(), Direction::Vertical, FillOrder::TopDown);
    // Row heights differ, so the size is worked out per index; the width comes from list_, which
    // must be set before the list asks.
    list_->setSource({.count = [this] { return static_cast<int>(rows_.size()); },
                      .cellSize = [this](int index) { return Size(list_->width(), rowHeight(*rows_[index])); },
                      .makeCell =
                          [] {
                              auto* cell = make<TableCell>();
                              cell->add<Layout>({.tag = kRowTag}, "HistoryBetItem_0.csb");
                              return cell;
                          },
                      .fillCell = [this](TableCell& cell, int index) { fillRow(cell, index); }});
}

void TaiXiuHistory::fillRow(TableCell& cell, int index)
{
    const HistoryBetItemModel& entry = *rows_[index];
    const Size row = cell.size();
    auto* layout = cell.child<Layout>(kRowTag);
    layout->setSize(row);
    auto* main = layout->get<Panel>("Panel_Main");
    main->setSize(row);
    // A cell may be filled more than once: a label left from a round without bets would otherwise
    // stay over the next content.
    main->removeChildByName("ko");
    main->setPicture(index % 2 == 1 ? "spr_lobby_item_2.png" : "");
    layout->get<Label>("Text_Id")->setText(std::to_string(entry.getID()));
    auto* gold = layout->get<Label>("Text_Gold");
    gold->setText(formatGold(entry.getCoinResult()));
    auto* content = layout->get<Panel>("Panel_Content");
    // Names and amounts are created anew on each fill and would pile up without this.
    content->removeAllChildren();
    for (int i = 0; i < 3; ++i)
        layout->get<Sprite>(fmt::format("Button_Dice_{}", i + 1))
            ->setPicture(fmt::format("res/taixiu/xn_{}.png", std::clamp(entry.listDice.at(i), 1, 6)));
    layout->get<Label>("Text_Gold_0")->setText(outcome(entry.listDice));
    // Everything of the row stands on its middle, however many lines its bets take.
    for (const char* name : {"Text_Id", "Text_Gold", "Text_Gold_0", "Button_Dice_1", "Button_Dice_2", "Button_Dice_3"})
        layout->get(name)->setY(row.height / 2);
    for (const char* name : {"Image_1", "Image_1_0"}) {
        Node* line = layout->get(name);
        line->setSize({line->width(), row.height});
        line->setY(row.height / 2);
    }
    // Matching the row's height from y 0 lets the positions below be measured from the row's
    // bottom edge.
    content->setSize({content->width(), row.height});
    content->setY(0);

    const bool bet = !entry.listBet.empty();
    // Set in both directions, so that a cell hidden for one round shows again for another.
    content->setVisible(bet);
    gold->setVisible(bet);
    if (!bet) {
        main->add<Label>({.at = main->center(), .z = 1, .name = "ko"}, tr("tx_khong_dat_cuoc"), kBoldFont, 23,
                         kNoBetYellow);
        return;
    }
    const float height = content->height();
    const bool oneLine = entry.listBet.size() <= kBetsALine;
    for (std::size_t j = 0; j < entry.listBet.size(); ++j) {
        const SetBetModel& placed = *entry.listBet[j];
        // Bets fill the columns from left to right: the fifth, j = 4, lands at x 190 on the second
        // line.
        const float x = kColumns[j % kBetsALine];
        const auto line = static_cast<float>(j / kBetsALine);
        // The payout is worked out from the dice rather than read from the entry: a coin of 5,000
        // with a factor of 2 shows 10,000.
        const int paid =
            InfoTaiXiu::getTile(placed.getBetID(), entry.listDice[0], entry.listDice[1], entry.listDice[2]);
        auto* name = content->add<Label>({.anchor = anchors::kBottomLeft}, placed.getBetName(), kBoldFont, 17);
        auto* amount = content->add<Label>({.anchor = anchors::kBottomLeft}, formatGold(placed.getCoin() * paid),
                                           kRegularFont, 17);
        if (oneLine) {
            // The labels are anchored at their bottom left, so half the name's height is taken off
            // to centre it.
            const float y = height / 2 - name->height() / 2;
            name->setPosition(x, y);
            amount->setPosition(x + 70, y);
        } else {
            // Lines run down from the top: in a row 70 high the names stand at 45 and 17, the
            // amounts one higher.
            name->setPosition(x, height - 25 - 28 * line);
            amount->setPosition(x + 90, height - 24 - 28 * line);
        }
    }
}

void TaiXiuHistory::hide()
{
    // Undoes the registration made in setUp before the dialog leaves its parent.
    removeTouchEventListener();
    removeFromParent();
}
