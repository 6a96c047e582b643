/*
 * Keeps one count for each row of a table of declarations and turns the counts into the id list
 * that goes to the server. A tap raises a count through `updatePoint`; `cover` goes the other way
 * and fills the counts from ids. `refreshRow` and `updateString` copy the counts to the screen and
 * have to follow a change. The send button and the countdown both end in `send`, which works once
 * and removes the dialog. `setUp` loads the layout and builds the rows, so it has to run before
 * the calls that use `rootNode_`.
 */
#include "ui/tables/chan/XuongCuocUDialog.h"

#include "core/SoundManager.h"
#include "games/protocol/ChanProtocol.h"
#include "games/rules/LogicGameChan.h"
#include "ui/tables/chan/NodeCard.h"

namespace {

constexpr float kRowHeight = 50;
constexpr Color kChosen{228, 55, 4};
constexpr Color kUnchosen{48, 41, 23};
constexpr const char* kTimer = "countdown";

// Entries that a row leaves out are 0 in both arrays. `largestCount` counts the ids that are not
// 0, so they must stand together from the start. A missing clip must be written as -1, because 0
// would pass as a clip.
struct Row {
    const char* key;
    /// The declaration ids of the counts 1, 2, ...
    std::array<int, 5> ids;
    /// The clips of the counts 1, 2, ...; -1 for none.
    std::array<int, 5> clips;
};

// Rows 4 (Địa ù), 6 (Chíu ù) and 10 (Bạch thủ) choose their clips by other rows: see clipOf.
constexpr Row kRowTable[XuongCuocUDialog::kRows] = {
    {"Chan_U_Xuong", {1}, {7}},
    {"Chan_U_Thong", {2}, {8}},
    {"Chan_Chi", {6}, {9}},
    {"Chan_Thien_U", {3}, {15}},
    {"Chan_Dia_U", {4}, {-1}},
    {"Chan_Chiu", {23, 29, 30, 31}, {42, 13, 19, 24}},
    {"Chan_CHiu_U", {5}, {27}},
    {"Chan_Bon", {7, 32, 33, 34}, {43, 14, 20, 25}},
    {"Chan_U_Bon", {8}, {28}},
    {"Chan_Thien_Khai", {21, 35, 36, 37, 38}, {41, 12, 18, 23, -1}},
    {"Chan_Bach_Thu", {27}, {29}},
    {"Chan_Tom", {9, 10, 11, 12}, {40, 11, 17, 22}},
    {"Chan_Leo", {13, 14, 15, 16}, {39, 10, 16, 21}},
    {"Chan_Bach_Thu_Chi", {18}, {30}},
    {"Chan_Bach_Dinh", {17}, {32}},
    {"Chan_Tam_Do", {19}, {33}},
    {"Chan_Thap_Thanh", {20}, {31}},
    {"Chan_Kinh_Tu_Chi", {22}, {34}},
    {"Chan_HRCP", {24}, {35}},
    {"Chan_CLSD", {26}, {37}},
    {"Chan_NLXH_HRCP", {25}, {36}},
    {"Chan_Pha_Thien", {41}, {45}},
    {"Chan_NOBC", {40}, {38}},
};
// These are indices into `kRowTable` and must follow when a row is inserted or moved.
constexpr int kDiaU = 4, kChiuU = 6, kBachThu = 10, kChi = 2;
// Id 39 stands in no row: `cover` spreads it over two rows, while `recoverList` gives those rows'
// own ids, 4 and 5.
constexpr int kChiuDiaU = 39, kChiuDiaUClip = 26, kBachThuChiClip = 30;

bool isCounted(int row)
{
    return XuongCuocUDialog::largestCount(row) > 1;
}

} // namespace

int XuongCuocUDialog::largestCount(int row)
{
    return static_cast<int>(std::ranges::count_if(kRowTable[row].ids, [](int id) { return id != 0; }));
}

int XuongCuocUDialog::recoverItem(int count, int row)
{
    // The range test comes before the array access, so count 0 or a count above the largest gives
    // 0. Row 5 with count 3 gives ids[2], which is 30.
    return count >= 1 && count <= largestCount(row) ? kRowTable[row].ids[count - 1] : 0;
}

int XuongCuocUDialog::clipOf(int row, const std::array<int, 25>& counts)
{
    const int count = counts[row];
    if (count == 0 && isCounted(row))
        return -1;
    // A plain row speaks also as it clears, with the same line as when it is chosen.
    if (row == kDiaU)
        return counts[kChiuU] > 0 ? kChiuDiaUClip : -1;
    // Pairs are tested before the table is read, since a joint clip replaces the row's own: row 10
    // gives 29 alone, but 30 when row 2 is chosen too.
    if (row == kChiuU && counts[kDiaU] > 0)
        return kChiuDiaUClip;
    if (row == kBachThu && counts[kChi] > 0)
        return kBachThuChiClip;
    // A cleared plain row has count 0, which `max` lifts to 1 to reach its single clip. Row 5 with
    // count 2 reads clips[1], which is 13.
    return kRowTable[row].clips[std::max(count, 1) - 1];
}

void XuongCuocUDialog::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    pictures().loadSheet(CardChan::kSheet);
    rootNode_ = add<Layout>("XuongCuocUDialog.csb");
    rootNode_->setSize(size());
    for (const char* faded : {"PanelMain/Panel/Panel", "PanelMain/Panel_0/Panel"})
        rootNode_->get<Node>(faded)->run(sequence(delay(1.0F), fadeIn(0.2F)));

    auto* listArea = rootNode_->get<Node>("PanelMain/Panel/Panel");
    auto* list = listArea->add<ScrollView>(listArea->size());
    list->setContentSize(Size(listArea->width(), kRowHeight * kRows));
    for (int row = 0; row < kRows; ++row) {
        // The first row gets the largest offset, so that it lies on top: row 0 is at 50 * 22 =
        // 1100 and row 22 at 0.
        auto* item = list->content()->add<Layout>({.at = {0, kRowHeight * static_cast<float>(kRows - 1 - row)}},
                                                  "itemXuong.csb");
        item->get<Label>("T")->setText(tr(kRowTable[row].key));
        item->get<Panel>("PanelMain")->onClick([this, row] {
            updatePoint(row);
            rootNode_->get<Button>("Button_1")->setVisible(checkNULL());
        });
        item->get<Button>("B")->onClick([this, row] { cleanPoint(row); });
        // The place in `items_` is the row number, on which `refreshRow` relies.
        items_.push_back(item);
    }

    auto* sendButton = rootNode_->get<Button>("Button_1");
    sendButton->setVisible(false);
    sendButton->onClick([this] { send(recoverList()); });
    rootNode_->get<Button>("Button_1_0")->onClick([this] { cleanAllPoint(); });
    cleanAllPoint();
}

void XuongCuocUDialog::setdata(const std::string& name, int playerNo, int seconds)
{
    playerNo_ = playerNo;
    rootNode_->get<Label>("T_Name")->setText(name);
    // With 10 seconds the label shows 10 at once, and the tenth tick reaches 0 and sends.
    countdown_ = seconds;
    rootNode_->get<Label>("Texttime")->setText(std::to_string(countdown_));
    every(kTimer, 1.0F, [this](float) { updateClose(); });
}

void XuongCuocUDialog::updateClose()
{
    countdown_ = std::max(0, countdown_ - 1);
    rootNode_->get<Label>("Texttime")->setText(std::to_string(countdown_));
    if (countdown_ == 0)
        send({1}); // the plain win, whatever is chosen
}

void XuongCuocUDialog::send(const CardIds& ids)
{
    // A tap and the last tick can both lead here; the exchange lets only the first through.
    // Removal comes last, since it may free the dialog.
    if (std::exchange(sent_, true))
        return;
    stopTimer(kTimer);
    sendToServer(ChanMessageFactory::getMessageRequestSendListCuoc(playerNo_, ids));
    removeFromParent();
}

void XuongCuocUDialog::showbaiXoe(CardIds hand, const CardIds& winningCards)
{
    for (const int card : winningCards) {
        // A winning card found in the hand moves to the end, and one that is not there is added:
        // {3, 7, 9} with {7} becomes {3, 9, 7}, and with {12} it becomes {3, 7, 9, 12}. `hand` is
        // a copy, so the caller's list keeps its order.
        if (const auto found = std::ranges::find(hand, card); found != hand.end())
            hand.erase(found);
        hand.push_back(card);
    }
    auto* panel = rootNode_->get<Node>("PanelXoeBai");
    const Vec2 pivot = rootNode_->get<Node>("PanelXoeBai/Node")->position();
    for (std::size_t i = 0; i < hand.size(); ++i) {
        auto* card = panel->add<CardChan>({.at = pivot, .anchor = {0.5F, 0}, .z = static_cast<int>(i)}, hand[i]);
        if (checkExist(winningCards, hand[i]))
            card->addBorder()->setVisible(true);
        NodeCard::openIntoFan(*card, i, hand.size());
    }
}

void XuongCuocUDialog::setRoomB(const ChanUserUModel& model)
{
    // An empty proposal leaves nothing chosen, so the send button is hidden below and the
    // countdown sends the answer.
    model.listCuoc.empty() ? cleanAllPoint() : cover(model.listCuoc);
    rootNode_->get<Node>("PanelMain/Panel")->setVisible(false);
    updateString();
    auto* sendButton = rootNode_->get<Button>("Button_1");
    sendButton->setVisible(checkNULL());
    sendButton->setX(rootNode_->get<Node>("PanelMain/Panel_0/Panel")->width() / 2);
    rootNode_->get<Button>("Button_1_0")->setVisible(false);
}

void XuongCuocUDialog::cover(const CardIds& ids)
{
    for (const int id : ids) {
        if (id == kChiuDiaU) {
            rowCounts_[kDiaU] = rowCounts_[kChiuU] = 1;
            continue;
        }
        // The table is searched backwards, from id to row and count: 30 sets row 5 to 3. An id
        // found in no row is passed over, and rows that are not named keep their counts.
        for (int row = 0; row < kRows; ++row)
            for (int count = 1; count <= largestCount(row); ++count)
                if (recoverItem(count, row) == id)
                    rowCounts_[row] = count;
    }
    for (int row = 0; row < kRows; ++row)
        refreshRow(row);
}

void XuongCuocUDialog::updatePoint(int row)
{
    int& count = rowCounts_.at(row);
    // A row with four ids goes 1, 2, 3, 4, 0; a plain one alternates between 1 and 0. The clip is
    // chosen afterwards, because `clipOf` expects the new count.
    count = count >= largestCount(row) ? 0 : count + 1;
    if (const int clip = clipOf(row, rowCounts_); clip >= 0)
        SoundManager::getInstance()->playEffect(LogicGameChan::getsound(clip));
    refreshRow(row);
    updateString();
}

void XuongCuocUDialog::cleanPoint(int row)
{
    rowCounts_.at(row) = 0;
    refreshRow(row);
    updateString();
}

void XuongCuocUDialog::cleanAllPoint()
{
    rowCounts_.fill(0);
    for (int row = 0; row < kRows; ++row)
        refreshRow(row);
    updateString();
    rootNode_->get<Button>("Button_1")->setVisible(false);
}

void XuongCuocUDialog::refreshRow(int row)
{
    // Rows that have no item yet are skipped, so the counts can change before the list is built.
    if (row >= static_cast<int>(items_.size()))
        return;
    Layout& item = *items_[row];
    const int count = rowCounts_[row];
    item.get<Label>("Tn")->setText(count > 0 && isCounted(row) ? std::to_string(count) : "");
    for (const char* name : {"T", "T2", "Tn"})
        item.get<Label>(name)->setTextColor(count > 0 ? kChosen : kUnchosen);
    item.get<Button>("B")->setVisible(count > 0);
}

void XuongCuocUDialog::updateString()
{
    summary_.clear();
    // A space precedes each name, the first one too, and the counts are left out.
    for (int row = 0; row < kRows; ++row)
        if (rowCounts_[row] > 0)
            summary_ = fmt::format("{} {}", summary_, tr(kRowTable[row].key));
    rootNode_->get<Label>("PanelMain/Panel_0/Panel/T")->setText(summary_);
}

bool XuongCuocUDialog::checkNULL() const
{
    // True when at least one row is chosen; the send button's visibility follows it.
    return std::ranges::any_of(rowCounts_, [](int count) { return count != 0; });
}

CardIds XuongCuocUDialog::recoverList() const
{
    CardIds ids;
    // The order of taps does not matter: row 5 at count 2 and row 2 at count 1 give {6, 29}.
    for (int row = 0; row < kRows; ++row)
        if (rowCounts_[row] > 0)
            ids.push_back(recoverItem(rowCounts_[row], row));
    return ids.empty() ? CardIds{1} : ids;
}
