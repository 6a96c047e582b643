/*
 * Shows the results of a finished match as a list with a title above and a checkbox below. The
 * dialog keeps the rows and sizes itself to them, and each cell is filled from its row and then
 * styled by its index. A row with user id 0 is no player but a plain text across the strip.
 */
#include "ui/framework/dialogs/ResultEndGameDialog.h"

#include "ui/framework/Money.h"

namespace {

constexpr Size kRow{800, 65};
constexpr float kMaxListHeight = 400;
/// Pure red cannot be read on the lacquer.
constexpr Color kLoss{255, 105, 97};

std::string goldText(double change)
{
    // Zero is handled apart so that it carries no sign.
    if (change == 0)
        return "0";
    // From 1000 on, only whole thousands are shown and the rest is dropped: 999 gives +999, and
    // -1999 gives -1 K.
    const long long amount = text::toInt64(std::abs(change));
    return (change > 0 ? "+" : "-") +
           (amount >= 1000 ? formatGoldComma(amount / 1000) + " K" : formatGoldComma(amount));
}

} // namespace

void GameResultItemCell::setUp()
{
    strip_ = add<NineSlice>({.at = kRow.center()}, "spr_lobby_item_2.png", kRow);
    badge_ = add<Sprite>({.at = {32, 32}, .z = 1});
    rank_ = badge_->add<Label>("", TextStyle{kBoldFont, 25, colors::kWhite, 2, Color{90, 90, 90}});
    // The columns join without gaps and end at the row's width: 65 + 215 = 280, 280 + 200 = 480,
    // 480 + 320 = 800.
    name_ = addColumn(65, 215, 22);
    gold_ = addColumn(280, 200, 22);
    result_ = addColumn(480, 320, 20);
}

Label* GameResultItemCell::addColumn(float x, float width, float fontSize)
{
    auto* label = add<Label>({.at = {x, kRow.height / 2}, .anchor = anchors::kLeft, .z = 1}, "", kBoldFont, fontSize);
    label->setBox({width, kRow.height});
    label->setAlignment(Align::Center, VerticalAlign::Center);
    return label;
}

void GameResultItemCell::loadData(const ResultEndGameItemModel& row)
{
    const bool isPlayer = row.userId != 0;
    // Visibility is set both ways, so a cell that held a plain text shows its player parts again.
    for (Node* part : std::initializer_list<Node*>{badge_, name_, gold_})
        part->setVisible(isPlayer);

    const Z708Room* room = currentRoom();
    // In such a room the other players appear under one common name and only the player's own is
    // real. Without a room, the real names are shown.
    const bool anonymous = room && room->isRtiFive && !isOwnUser(row.userId);
    name_->setText(anonymous ? std::string(kTournamentName) : row.userName);
    gold_->setText(goldText(row.goldChange));
    gold_->setTextColor(row.goldChange < 0 ? kLoss : row.goldChange > 0 ? colors::kGreen : colors::kWhite);
    result_->setText(row.resultText);
    // A plain text moves to the middle of the row: its 320 wide box starts at 240.
    result_->setX(isPlayer ? 480 : (kRow.width - result_->width()) / 2);
}

void GameResultItemCell::setIndex(int index)
{
    // Indexes 0 to 2 have a picture each, and all later ones share the fourth.
    badge_->setPicture(fmt::format("res/taixiu/circle_{}.png", std::min(index, 3)));
    rank_->setText(std::to_string(index + 1));
    // Follows the picture change, because the centre depends on the badge's current size.
    rank_->setPosition(badge_->center());
    strip_->setVisible(index % 2 == 0);
}

void ResultEndGameDialog::initResultDialog(IDialogCloseListener* listener, bool showClose,
                                           std::vector<ResultEndGameItemModel> rows)
{
    // The parameter is moved from here, so everything below reads rows_.
    rows_ = std::move(rows);
    // Six rows take 390 and fit whole; seven would take 455, so the list stays at 400 and scrolls.
    const Size listSize(kRow.width, std::min(kRow.height * static_cast<float>(rows_.size()), kMaxListHeight));
    initDialog(listener, {810, listSize.height + 140}, showClose);
    addTouchEventListener();

    const Label* title =
        add<Label>({.at = {center().x, frame().bounds().top() - 37}, .z = 1}, tr("title_endmatch"), kBoldFont, 35);
    const Vec2 corner(center().x - kRow.width / 2, title->y() - 37 - listSize.height);
    add<NineSlice>({.at = corner, .anchor = anchors::kBottomLeft, .z = 2}, "spr_lobby_item_2.png", listSize);
    auto* list = add<TableView>({.at = corner, .z = 3}, listSize, Direction::Vertical, FillOrder::TopDown);
    list->setRows<GameResultItemCell>(rows_, kRow, [](GameResultItemCell& cell, const ResultEndGameItemModel& row) {
        cell.loadData(row);
        cell.setIndex(cell.index());
    });

    auto* hideNextTime = add<CheckBox>({.at = corner + Vec2(32, -32), .z = 1, .name = "hideNextTime"},
                                       "spr_check_box_0.png", "spr_check_box_1.png");
    // The box says hide while the flag says show, hence the negation both here and in the handler.
    hideNextTime->setChecked(!app().isShowEndMatch);
    hideNextTime->onChange([](bool checked) { app().isShowEndMatch = !checked; });
    add<Label>({.at = hideNextTime->position() + Vec2(hideNextTime->width(), 0), .anchor = anchors::kLeft, .z = 1},
               tr("cb_showendmatch"), kRegularFont, 25);
}

void ResultEndGameDialog::show()
{
    setVisible(true);
    playAppear();
}
