/*
 * Lets the player add a stake to one betting spot and shows who has already bet on it. setUp
 * builds the widgets and their handlers, and passData then stores the spot and fills the dice, the
 * total and the rows from the shared tableBets. The multiple, maximum, remove and typing handlers
 * change amount_ and pass through updateBet, which caps it, rewrites the box and switches the
 * confirm button. The ticked unit is kept only in the check boxes, where getCurrentRate reads it
 * back. Confirming ends the dialog whether or not a bet was sent.
 */
#include "ui/tables/taixiu/BidDialog.h"

#include "games/protocol/TaiXiuProtocol.h"

#include <limits>

namespace {

constexpr long long kMillion = 1'000'000;
constexpr long long kBillion = 1'000'000'000;
// Indexed by the Unit values, so the order here must follow that enum and the Text_1 to Text_3
// numbering of the layout.
constexpr std::array<long long, 3> kUnitRates{1'000, kMillion, kBillion};
constexpr Size kRowSize{450, 66};
constexpr Color kDimmed{128, 128, 128};
// Button names under Panel_Bet with the number of units each adds: Button_Bet_5 with Million
// ticked adds 5,000,000.
constexpr std::pair<const char*, int> kMultiples[] = {
    {"Button_Bet_1", 1}, {"Button_Bet_2", 2}, {"Button_Bet_5", 5}, {"Button_Bet_10", 10}, {"Button_Bet_100", 100}};

// Without a user this is 0, which makes updateBet bring a positive amount down to 0.
long long ownGold()
{
    return app().ownUser ? app().ownUser->getGold() : 0;
}

/// Summed as the wire has them, so that no amount overflows.
double staked(const TableBetItemModel& row, int betId)
{
    double sum = 0;
    // A bettor's row can mix bets on several spots, so only those with this id count; a row
    // without one gives 0.
    for (const auto& bet : row.listBet)
        if (bet->getBetID() == betId)
            sum += bet->getCoin();
    return sum;
}

/// One bettor on the spot: place, name and stake.
class ItemUserBid : public TableCell {
public:
    void setInfo2(const TableBetItemModel& row, int index, int betId)
    {
        layout_->get<Label>("Text_Id")->setText(std::to_string(index + 1));
        layout_->get<Label>("Text_Name")->setText(row.getName());
        layout_->get<Label>("Text_Coin")->setText(formatGold(static_cast<double>(text::toInt64(staked(row, betId)))));
        // Both cases set a picture, so a cell filled again for another index loses its former
        // stripe.
        layout_->get<Panel>("Panel_Main")->setPicture(index % 2 == 0 ? "createroom/header.png" : "");
        circle_->setPicture(fmt::format("res/taixiu/circle_{}.png", index % 4));
    }

protected:
    void setUp() override
    {
        layout_ = add<Layout>({.at = Vec2(kRowSize.width / 2, kRowSize.height / 2), .anchor = anchors::kCenter},
                              "UserBetItem.csb");
        Label* place = layout_->get<Label>("Text_Id");
        circle_ = place->parent()->add<Sprite>({.at = place->position(), .z = 50}, "res/taixiu/circle_0.png");
        // Lifts the number above the circle, which shares its parent and position at z 50 and
        // would otherwise cover it.
        place->setZ(100);
    }

private:
    Layout* layout_ = nullptr;
    Sprite* circle_ = nullptr;
};

} // namespace

long long typedAmount(std::string_view text)
{
    constexpr long long kMost = std::numeric_limits<long long>::max();
    long long amount = 0;
    for (const char c : text) {
        // Dots are skipped wherever they stand: "1.250.000" gives 1250000.
        if (c == '.')
            continue;
        // Any other character ends the number, so "12a3" gives 12 and "-5" gives 0; the result is
        // never negative.
        if (c < '0' || c > '9')
            break;
        const int digit = c - '0';
        // The limit is tested before multiplying, because signed overflow is undefined. Once
        // amount is kMost, the test holds for every further digit and it stays there.
        amount = amount > (kMost - digit) / 10 ? kMost : amount * 10 + digit;
    }
    return amount;
}

void BidDialog::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    layout_ = content().add<Layout>("BidDialog.csb");
    addUnits();
    for (const auto& [name, multiple] : kMultiples)
        onTap(layout_->get<Button>(fmt::format("Panel_Bet/{}", name)), [this, multiple = multiple] {
            // Added as doubles, so the sum itself can't overflow a long long. From 250,000 with
            // Thousand ticked, the button for 10 gives 260,000, before updateBet applies the cap.
            amount_ = text::toInt64(static_cast<double>(amount_) + static_cast<double>(multiple * getCurrentRate()));
            updateBet();
        });
    onTap(layout_->get<Button>("Panel_Bet/Button_Bet_Max"), [this] {
        amount_ = ownGold();
        updateBet();
    });
    addAmountBox();
    confirmButton_ = layout_->get<Button>("Button_BetConfirm");
    onTap(confirmButton_, [this] { confirm(); });
    onTap(layout_->get<Button>("Panel_Bid/Button_Close"), [this] { close(); });

    Node* listPlace = layout_->get("Panel_ListBet");
    rowsTable_ = listPlace->add<TableView>({.z = 2}, listPlace->size(), Direction::Vertical, FillOrder::TopDown);
    // The callbacks read rows_ and spot_ when the table asks, so the list is empty until passData
    // fills them and reloads.
    rowsTable_->setSource({.count = [this] { return static_cast<int>(rows_.size()); },
                           .cellSize = [](int) { return kRowSize; },
                           .makeCell = [] { return make<ItemUserBid>(); },
                           .fillCell =
                               [this](TableCell& cell, int index) {
                                   // The cast relies on makeCell producing nothing but
                                   // ItemUserBid.
                                   static_cast<ItemUserBid&>(cell).setInfo2(*rows_[index], index, spot_.betId);
                               }});
    // Needs confirmButton_, so it follows the lookup above; with amount_ still 0 the button starts
    // disabled.
    processButtonBet();
}

void BidDialog::addUnits()
{
    Node* panel = layout_->get("Panel_Bet/Panel_Unit");
    const long long gold = ownGold();
    const Vec2 places[] = {{95, 40}, {325, 40}, {555, 40}};
    for (int i = 0; i < 3; ++i) {
        // The first unit is offered to everyone, the others only above one whole unit: exactly
        // 1,000,000 gold still hides Million.
        const bool offered = i == 0 || gold > kUnitRates[i];
        const auto unit = static_cast<Unit>(i);
        layout_->get<Label>(fmt::format("Panel_Unit/Text_{}", i + 1))->setVisible(offered);
        auto* area = layout_->get<Panel>(fmt::format("Panel_Unit/Panel_{}", i + 1));
        area->setVisible(offered);
        // Leaves units_[i] null, which is why selectUnit and getCurrentRate test the pointer.
        if (!offered)
            continue;
        units_[i] = panel->add<CheckBox>({.at = places[i]}, "createroom/checkbox_time_off.png",
                                         "createroom/checkbox_time_on.png");
        units_[i]->onChange([this, unit](bool) { selectUnit(unit); });
        onTap(area, [this, unit] { selectUnit(unit); });
    }
    // Starts on the largest unit offered. The strict comparisons match those in the loop, so the
    // chosen box exists: 25,000,000 gold picks Million.
    selectUnit(gold > kBillion ? Unit::Billion : gold > kMillion ? Unit::Million : Unit::Thousand);
}

void BidDialog::selectUnit(Unit unit)
{
    // Sets every existing box, not just the chosen one, so that the three act as one radio group.
    for (std::size_t i = 0; i < units_.size(); ++i)
        if (units_[i])
            units_[i]->setChecked(static_cast<Unit>(i) == unit);
}

long long BidDialog::getCurrentRate() const
{
    for (std::size_t i = 0; i < units_.size(); ++i)
        if (units_[i] && units_[i]->isChecked())
            return kUnitRates[i];
    // With no box ticked the rate is 0 and the multiple buttons add nothing.
    return 0;
}

void BidDialog::addAmountBox()
{
    Node* panel = layout_->get("Panel_Bet/Panel_Gold");
    amountBox_ = panel->add<EditBox>({.at = panel->center(), .z = 0, .name = "amount"}, panel->size(),
                                     "createroom/gamble_box.png");
    amountBox_->setTextStyle({kRegularFont, 30});
    amountBox_->setPlaceholder("");
    amountBox_->setMaxLength(20);
    amountBox_->onReturn([this] {
        if (const std::string typed = amountBox_->text(); !typed.empty()) {
            amount_ = typedAmount(typed);
            updateBet();
        }
    });
    auto* remove = layout_->get<Button>("Panel_Gold/Button_Remove_Gold");
    // Keeps the button above the edit box, which fills the same panel at z 0.
    remove->setZ(1);
    onTap(remove, [this] {
        amount_ = 0;
        updateBet();
    });
}

void BidDialog::updateBet()
{
    // Capped first, so the box and the button both work from the final amount: 5,000,000 typed
    // with 2,000,000 gold becomes 2,000,000.
    amount_ = std::min(amount_, ownGold());
    amountBox_->setText(amount_ == 0 ? "" : formatGold(static_cast<double>(amount_)));
    processButtonBet();
}

void BidDialog::processButtonBet()
{
    const Z708Room* room = currentRoom();
    // The room's coin bet is the minimum and is itself accepted: at 10,000, a stake of 9,999
    // disables the button and 10,000 enables it. Without a room, any amount above 0 will do.
    const bool enough = amount_ >= (room ? room->getCoinBet() : 0) && amount_ > 0;
    confirmButton_->setEnabled(enough);
    confirmButton_->setColor(enough ? colors::kWhite : kDimmed);
}

void BidDialog::passData(const TaiXiuSpot& spot)
{
    // Stored first, because the filter below, addInfoBid and the table's fill callback all read
    // spot_.
    spot_ = spot;
    rows_.clear();
    // A row enters once however many bets it has on the spot; staked adds them up when the cell is
    // filled.
    for (const auto& row : TaiXiuMessageManager::getInstance()->tableBets)
        if (std::ranges::any_of(row->listBet, [&](const auto& bet) { return bet->getBetID() == spot_.betId; }))
            rows_.push_back(row);
    addInfoBid();
    updateList();
}

void BidDialog::addInfoBid()
{
    std::array<Sprite*, 3> dice{};
    for (int i = 0; i < 3; ++i)
        dice[i] = layout_->get<Sprite>(fmt::format("Panel_Info/Sprite_Dice_{}", i + 1));
    auto* content = layout_->get<Label>("Panel_Info/Text_Content");
    auto* rate = layout_->get<Label>("Panel_Info/Text_Rate");
    auto* total = layout_->get<Label>("Panel_Info/Text_Gold");
    const auto face = [](int value) { return fmt::format("res/taixiu/xn_{}.png", value); };
    switch (spot_.kind) {
    case InfoTaiXiu::DialogKind::Text:
        for (Sprite* die : dice)
            die->setVisible(false);
        content->setVisible(true);
        content->setText(spot_.name);
        break;
    case InfoTaiXiu::DialogKind::AnyTriple:
        layout_->get("Panel_Info/Panel_Special")->setVisible(true);
        for (Sprite* die : dice)
            die->setVisible(false);
        break;
    case InfoTaiXiu::DialogKind::Dice:
        // A single die uses the middle sprite, so it stays centred.
        if (spot_.dice.size() == 1) {
            dice[0]->setVisible(false);
            dice[2]->setVisible(false);
            dice[1]->setPicture(face(spot_.dice[0]));
        } else if (spot_.dice.size() == 2) {
            // Two dice stand midway between the three places: x of 100, 200 and 300 gives 150 and
            // 250. The sprites really move, so running this again would shift them further.
            const Vec2 first = (dice[0]->position() + dice[1]->position()) / 2;
            const Vec2 second = (dice[1]->position() + dice[2]->position()) / 2;
            dice[0]->setPosition(first);
            dice[1]->setPosition(second);
            dice[2]->setVisible(false);
            dice[0]->setPicture(face(spot_.dice[0]));
            dice[1]->setPicture(face(spot_.dice[1]));
        } else {
            // Bounded by both sizes: dice past the third are ignored, and an empty list leaves the
            // pictures as they are.
            for (std::size_t i = 0; i < dice.size() && i < spot_.dice.size(); ++i)
                dice[i]->setPicture(face(spot_.dice[i]));
        }
        break;
    }
    rate->setText(fmt::format("1:{}", spot_.rate));
    double all = 0;
    for (const auto& row : TaiXiuMessageManager::getInstance()->tableBets)
        all += staked(*row, spot_.betId);
    total->setText(formatGold(static_cast<double>(text::toInt64(all))));
}

void BidDialog::updateList()
{
    rowsTable_->reload();
}

void BidDialog::confirm()
{
    // Gold is read afresh, as it may have dropped since updateBet last capped the amount.
    if (ownGold() <= 0)
        app().showDialogNotify(tr("warning_notenoughtgold_taixiu"), false, nullptr);
    else
        sendToServer(TaiXiuMessageFactory::getMessageRequestSendCuoc(spot_.betId, amount_));
    close();
}

void BidDialog::close()
{
    removeFromParent();
}
