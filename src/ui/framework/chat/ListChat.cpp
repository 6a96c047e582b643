/*
 * Keeps a scrolling list of chat lines and the two panels that hold it, one with an edit box and
 * one read-only. An update replaces the whole list: a spare label measures each line, the row
 * keeps text, ownership and height, and the list's callbacks then read the rows by index. Typed
 * text takes another path, from the edit box to the server, and is not put into the list here.
 * setUp must have run before a panel is updated, shown or hidden, because it creates the children
 * those calls use.
 */
#include "ui/framework/chat/ListChat.h"

#include "core/net/SystemMessageFactory.h"

namespace {

constexpr int kTextTag = 123;
constexpr Color kPanelColor{40, 11, 18};
constexpr Color kRimColor{197, 143, 34};
/// The server puts the sender's id and name in.
constexpr int kAnySender = -2;

} // namespace

ChatLines::ChatLines(Size viewSize, float fontSize)
    : ListLobby(viewSize, Direction::Vertical, FillOrder::TopDown), fontSize_(fontSize)
{}

void ChatLines::setUp()
{
    ListLobby::setUp();
    // These callbacks look into rows_ when the list asks, so a change to rows_ has to be followed
    // by reload, as updateList does.
    setSource({.count = [this] { return static_cast<int>(rows_.size()); },
               .cellSize = [this](int index) { return Size(width(), rows_[index].height); },
               .makeCell =
                   [this] {
                       auto* cell = make<TableCell>();
                       cell->addChild(makeLabel(), {.anchor = anchors::kBottomLeft, .tag = kTextTag});
                       return cell;
                   },
               .fillCell =
                   [this](TableCell& cell, int index) {
                       auto* label = cell.child<Label>(kTextTag);
                       // Set again on each fill, because the list may have been resized since the
                       // cell was made.
                       label->setBox({width(), 0});
                       label->setText(rows_[index].text);
                       label->setTextColor(rows_[index].own ? colors::kYellow : colors::kWhite);
                   }});
}

Label* ChatLines::makeLabel() const
{
    auto* label = make<Label>("", kRegularFont, fontSize_);
    label->setBox({width(), 0});
    return label;
}

void ChatLines::updateList(const std::vector<ChatModel>& lines)
{
    // The ruler has the font and box width of the labels in the cells, so its height for a text is
    // the height the row needs. A list that changes its width later keeps the old heights until
    // the next update.
    Label* ruler = makeLabel();
    rows_.clear();
    for (const ChatModel& line : lines) {
        ruler->setText(line.getUsername() + ": " + line.getMess());
        // Ownership is a match of nicknames. While no own user is known, every line counts as
        // someone else's and is white.
        const bool own = app().ownUser && app().ownUser->getNickName() == line.getUsername();
        rows_.push_back({ruler->text(), own, ruler->height()});
    }
    reload();
    scrollToEnd();
}

void sendChatOnEnter(EditBox& editBox)
{
    editBox.onReturn([&editBox] {
        if (editBox.endingKey() != EditKey::Enter)
            return;
        // The text has to be taken before the box is emptied, or an empty line would be left to
        // send.
        const std::string line = editBox.text();
        editBox.setText("");
        editBox.setPlaceholder("");
        if (!line.empty())
            sendToServer(SystemMessageFactory::getMessageRequestChat(line, kAnySender, ""));
    });
}

void ListChat::setUp()
{
    constexpr float kEditHeight = 60;
    setSize({kDesignWidth, screenSize().height / 2});
    add<ColorLayer>({.z = -1}, kPanelColor.withAlpha(245), size());
    add<ColorLayer>({.z = -1}, kRimColor, Size(width(), 2));
    lines_ = add<ChatLines>({.at = {10, kEditHeight}}, Size(width() - 90, height() - kEditHeight - 12), 25);

    editBox_ = add<EditBox>({.at = {center().x, 5}, .anchor = anchors::kBottom, .name = "chatInput"},
                            Size(width() - 20, 48), "createroom/gamble_box.png");
    editBox_->setTextStyle({kRegularFont, 30});
    sendChatOnEnter(*editBox_);
    addCloseButton(*this, {.at = {width() - 4, height() - 4}, .anchor = anchors::kTopRight}, [this] { hide(); });

    listenToTouches({.began = [this](const Touch& touch) {
        // A hidden panel lets the touch go on to others. A shown one claims every touch, even the
        // one outside that closes it.
        if (!isShown())
            return false;
        if (!hitTest(touch.position))
            hide();
        return true;
    }});
}

void ListChat::show()
{
    setVisible(true);
    editBox_->beginEditing();
}

void ListChat::hide()
{
    editBox_->endEditing();
    setVisible(false);
}

void ListChatExtend::setUp()
{
    lines_ = add<ChatLines>({.anchor = anchors::kCenter}, Size(240, 125), 16);
}
