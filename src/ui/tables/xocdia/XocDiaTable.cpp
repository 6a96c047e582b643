/*
 * Builds a dialog whose scrolling list shows either the users of a room or past matches, by the
 * kind given at construction. The dialog's setUp loads the row vector of its kind first, then
 * gives the table view callbacks that read that vector, and reloads the view last. Cells load the
 * layout of the same kind, and the view's fill callback hands them one model by index. Both kinds
 * of row place bets alike: they note six positions, hide six nodes, then show a node for a bet and
 * move it to the next position, so spots without a bet leave no gap.
 */
#include "ui/tables/xocdia/XocDiaTable.h"

#include "games/protocol/XocDiaProtocol.h"
#include "games/rules/XocDiaRules.h"
#include "ui/framework/Money.h"

namespace {

namespace rules = Z708::Core::XocDiaRules;

/// The nodes of a users row, by bet id - 1; bet 3 (three red) has the node named for three white, and bet 4 the other.
constexpr std::array<const char*, 6> kUserNodes{"Node_DO1_10", "Node_TRANG1_10", "Node_TRANG1_3",
                                                "Node_DO1_3",  "Node_CHAN",      "Node_LE"};
// Indexed like kUserNodes, because a number label is looked up under the node of the same bet.
constexpr std::array<const char*, 6> kUserNumbers{"textBMFDO1_1_10_num",   "textBMFTRANG1_1_10_num",
                                                  "textBMFTRANG1_1_3_num", "textBMFDO1_1_3_num",
                                                  "textBMFCHAN_num",       "textBMFLE_num"};
/// The order in which the bets fill the slots of a users row.
constexpr std::array<const char*, 6> kUserSlots{"Node_CHAN", "Node_TRANG1_10", "Node_DO1_10",
                                                "Node_LE",   "Node_TRANG1_3",  "Node_DO1_3"};

// Indexed by bet id - 1, so bet 5 is Panel_CHAN; kHistorySlots below holds the same panels in the
// order in which their positions are filled.
constexpr std::array<const char*, 6> kHistoryPanels{"Panel_DO_1_10", "Panel_TRANG_1_10", "Panel_TRANG_1_3",
                                                    "Panel_DO_1_3",  "Panel_CHAN",       "Panel_LE"};
constexpr std::array<const char*, 6> kHistorySlots{"Panel_CHAN", "Panel_TRANG_1_10", "Panel_DO_1_10",
                                                   "Panel_LE",   "Panel_TRANG_1_3",  "Panel_DO_1_3"};

// Only a gain gets the plus; zero and losses go to formatGold as they are.
std::string signedGold(long long amount)
{
    return amount > 0 ? "+" + formatGold(static_cast<double>(amount)) : formatGold(static_cast<double>(amount));
}

} // namespace

// A row

void XocDia_TableItem::setUp()
{
    // The layout has to match the setItem method called later, as each of them looks up its own
    // node names in it.
    const char* name = kind_ == XocDia_Table::kHistory ? "itemLichSuGold.csb" : "itemUserInTable.csb";
    itemLayout_ = add<Layout>(name);
    itemLayout_->setSize(kSize);
}

// Bets take the slots in list order, whatever their id. With bets 5 and 1, Node_CHAN goes to
// slots[0], its own place, and Node_DO1_10 goes to slots[1], the place of Node_TRANG1_10.
void XocDia_TableItem::setItemUSERINTABLE(const TableBetItemModel& row)
{
    itemLayout_->get<Node>("background")->setVisible(index() % 2 != 0);
    std::array<Vec2, 6> slots{};
    // All six positions are read before the next loop moves a node; reading them during the moves
    // would pick up places already changed.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Node* node = itemLayout_->get<Node>(kUserSlots[i]);
        slots[i] = node->position();
        node->setVisible(false);
    }
    itemLayout_->get<Label>("textBMF_NAME")->setText(row.getName());
    std::size_t next = 0;
    for (const auto& bet : row.listBet) {
        const int betId = bet->getBetID();
        // The id check protects the betId - 1 lookups, and the last test keeps a list of more than
        // six bets inside slots. A skipped bet uses up no slot.
        if (!rules::isBetId(betId) || bet->getCoin() <= 0 || next >= slots.size())
            continue;
        Node* node = itemLayout_->get<Node>(kUserNodes[betId - 1]);
        node->setVisible(true);
        node->setPosition(slots[next++]);
        itemLayout_->get<Label>(std::string(kUserNodes[betId - 1]) + "/" + kUserNumbers[betId - 1])
            ->setText(formatGold(bet->getCoin()));
    }
    auto* gold = itemLayout_->get<Label>("textBMF_numGold");
    gold->setText(formatGold(static_cast<double>(row.getGold())));
    // Depends on the width of the gold text, so it has to follow setText.
    itemLayout_->get<Node>("textBMF__G")->setX(gold->x() + gold->width() + 10);
    // The four circle pictures, 0 to 3, repeat down the list, while the number on them is the
    // row's place counted from 1.
    itemLayout_->get<Sprite>("sprite_stt")->setPicture(fmt::format("res/taixiu/circle_{}.png", index() % 4));
    itemLayout_->get<Label>("sprite_stt/textBMF_num")->setText(std::to_string(index() + 1));
}

// Unlike a users row, it keeps bets whose coin is zero or less, since what it shows is the amount
// won or lost and not the stake.
void XocDia_TableItem::setItemLICHSUGOLD(const XocDiaHistoryBetItemModel& record)
{
    itemLayout_->get<Node>("background")->setVisible(index() % 2 != 0);
    itemLayout_->get<Label>("textBMFid_value")->setText(std::to_string(record.getID()));
    const std::vector<bool> coins = rules::coinsInHistory(record.getBetID());
    for (std::size_t i = 0; i < coins.size(); ++i)
        itemLayout_->get<Sprite>(fmt::format("sprite{}", i + 1))
            ->setPicture(coins[i] ? "res/xocdia/do_lon.png" : "res/xocdia/trang_lon.png");
    // A result code for which coinsInHistory gives no coins leaves both the coin sprites and this
    // one untouched.
    if (!coins.empty())
        itemLayout_->get<Sprite>("spriteCHANLE")
            ->setPicture(rules::isEvenResult(record.getBetID()) ? "res/xocdia/chan.png" : "res/xocdia/le.png.png");

    std::array<Vec2, 6> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Node* panel = itemLayout_->get<Node>(std::string("panelcuoc/") + kHistorySlots[i]);
        slots[i] = panel->position();
        panel->setVisible(false);
    }
    // The coins of a history bet arrive as text, so they are turned into numbers before the rules
    // work out the line.
    std::vector<rules::PlacedBet> bets;
    for (const auto& bet : record.listBet)
        bets.push_back({bet->getBetID(), text::toInt64(bet->getCoin())});
    const rules::HistoryLine line = rules::historyLine(bets, record.getBetID());
    // Exactly one of the two panels shows: panelkhongcuoc when the line has no amounts, panelcuoc
    // otherwise.
    itemLayout_->get<Node>("panelkhongcuoc")->setVisible(line.amounts.empty());
    itemLayout_->get<Node>("panelcuoc")->setVisible(!line.amounts.empty());
    std::size_t next = 0;
    for (const auto& [betId, coin] : bets) {
        // Skipped bets must not advance next, because it indexes both slots and line.amounts.
        if (!rules::isBetId(betId) || next >= slots.size())
            continue;
        // Relies on line.amounts holding one entry for each bet with a valid id, in the order of
        // bets. If historyLine filtered or sorted differently, amounts would land on the wrong
        // panels or be read out of range.
        const long long amount = line.amounts[next];
        const std::string panelPath = std::string("panelcuoc/") + kHistoryPanels[betId - 1];
        Node* panel = itemLayout_->get<Node>(panelPath);
        panel->setVisible(true);
        panel->setPosition(slots[next++]);
        itemLayout_->get<Node>(panelPath + "/borderlight")->setVisible(amount > 0);
        // The even and odd panels have number labels of their own names; the other four share
        // text_num.
        const bool parity = betId == rules::kEven || betId == rules::kOdd;
        const char* number = parity ? (betId == rules::kEven ? "textBMFCHAN_num" : "textBMFLE_num") : "text_num";
        itemLayout_->get<Label>(panelPath + "/" + number)->setText(signedGold(amount));
    }
    itemLayout_->get<Label>("text_0")->setText(signedGold(line.total));
}

// The dialog

void XocDia_Table::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    add<Sprite>({.at = center()}, "spr_temp_lobby.png")->stretchTo(size());
    auto* layout = add<Layout>("layerchung.csb");
    layout->setSize(size());
    layout->get<Node>("PanelMain/textBMFTitleLichSuGold")->setVisible(kind_ == kHistory);
    layout->get<Node>("PanelMain/textBMFTitleUserInTable")->setVisible(kind_ == kUsers);
    onTap(layout->get<Button>("PanelMain/Button_1"), [this] { removeFromParent(); });

    const XocDiaMessageManager& manager = *XocDiaMessageManager::getInstance();
    // The rows have to be in place before the reload below, whose callbacks count and read them.
    if (kind_ == kHistory)
        historyRows_ = manager.history;
    else
        setDataUserTable(manager.tableBets);

    Node* place = layout->get<Node>("PanelMain/Panel_1");
    tableView_ = place->add<TableView>({.tag = 97}, place->size(), Direction::Vertical, FillOrder::TopDown);
    // A local copy lets the cell-making callback capture the kind alone, without this.
    const int kind = kind_;
    tableView_->setSource({[this] { return static_cast<int>(rowCount()); }, [](int) { return XocDia_TableItem::kSize; },
                           [kind] { return make<XocDia_TableItem>(kind); },
                           [this](TableCell& cell, int index) {
                               auto& item = static_cast<XocDia_TableItem&>(cell);
                               if (kind_ == kHistory)
                                   item.setItemLICHSUGOLD(*historyRows_.at(index));
                               else
                                   item.setItemUSERINTABLE(*userRows_.at(index));
                           }});
    tableView_->reload();
}

// Merges the bet rows with the users of the room. With rows for ids 7 and 9 and users 9 and 12 in
// the room, 7 keeps the gold it came with, 9 takes the room's gold, and 12 is added without bets.
// Without a room, the rows keep their gold and nobody is added. It only stores the result; setUp
// reloads the view afterwards.
void XocDia_Table::setDataUserTable(std::vector<RefPtr<TableBetItemModel>> rows)
{
    const Z708Room* room = currentRoom();
    std::vector<int> ids;
    // Copies, for the dialog writes gold into its rows.
    for (RefPtr<TableBetItemModel>& row : rows) {
        auto copy = makeRef<TableBetItemModel>(*row);
        if (const Z708User* user = room ? room->getZ708UserByUserID(copy->getIdUser()) : nullptr)
            copy->setGold(user->getGold());
        ids.push_back(copy->getIdUser());
        row = copy;
    }
    if (room)
        for (const Z708User* user : room->users.getAllFreeUser()) {
            // The ids include users added by this loop, so a user listed twice by the room gets
            // one row.
            if (std::ranges::find(ids, user->id) != ids.end())
                continue;
            auto added = makeRef<TableBetItemModel>();
            added->setIdUser(user->id);
            added->setName(user->getNickName());
            added->setGold(user->getGold());
            rows.push_back(added);
            ids.push_back(user->id);
        }
    // Stable, so among equal gold the bet rows stay ahead of the users added after them.
    std::ranges::stable_sort(rows, std::less(), [](const auto& row) { return row->getGold(); });
    userRows_ = std::move(rows);
}
