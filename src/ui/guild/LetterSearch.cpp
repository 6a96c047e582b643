/*
 * Builds the letter buttons and the search box on a layout and turns finished touches into
 * searches. The constructor makes the letters, wires the find button, then fits the box beside the
 * second row. Letters and find button share one handler, touched, which tells them apart by tag,
 * recolours the letters and calls the owner's callback. The callback's flag says whether the key
 * is a letter or typed text.
 */
#include "ui/guild/LetterSearch.h"

namespace {

constexpr float kLetterSize = 28;
constexpr float kBoxGap = 12;
constexpr Color kPlaceholder{255, 246, 224, 150};

} // namespace

LetterSearch::LetterSearch(Layout& layout, Look look, Search onSearch)
    : look_(std::move(look)), onSearch_(std::move(onSearch))
{
    find_ = layout.get("PanelMain/Panel_Find");
    letters_ = layout.get("Panel_Find/PanleABC");
    addUI();
    resetUI();
    addTouch(layout);

    auto* tab = layout.get("Panel_Find/PanelTabFind");
    auto* place = layout.get("PanelTabFind/Panel_80");
    // The box stands beside the second row of letters, however far that row steps.
    const float left = look_.secondRowStep * static_cast<float>(kLetters.size() - kFirstRow) + kBoxGap;
    // Moves the tab's left edge and keeps its right edge still. With a step of 43 the box starts
    // at 43 * 8 + 12 = 356; a tab from x 300 then shifts by 56 and gets 56 narrower, and the find
    // button moves back by 56 inside it to stay put on the screen.
    const float shift = left - tab->x();
    tab->setX(left);
    tab->setSize({tab->width() - shift, tab->height()});
    place->setSize({place->width() - shift, place->height()});
    auto* button = tab->child("ButtonF");
    button->setX(button->x() - shift);
    box_ = tab->add<EditBox>({.at = place->position(), .anchor = anchors::kBottomLeft, .name = "searchBox"},
                             place->size(), "v1.png");
    box_->setTextStyle({kRegularFont, 28});
    box_->setPlaceholderStyle({kRegularFont, 28, kPlaceholder});
    box_->setPlaceholder(tr(look_.placeholderKey));
    box_->setAlignment(Align::Center);
    box_->setMaxLength(kLongestText);
    // The placeholder panel only lent its position and size to the box, so it is hidden once both
    // are used.
    place->setVisible(false);
}

void LetterSearch::addUI()
{
    const Size buttonSize(letters_->width() / kFirstRow, kRowHeight);
    for (int i = 0; i < static_cast<int>(kLetters.size()); ++i) {
        // Indexes 0 to 17 fill the upper row; index 18 starts the lower one at x 0.
        const Vec2 at = i < kFirstRow ? Vec2(kFirstRowStep * static_cast<float>(i), 45)
                                      : Vec2(look_.secondRowStep * static_cast<float>(i - kFirstRow), 0);
        auto* button =
            letters_->add<Panel>({.at = at, .tag = i + 1, .name = "PanelText"}, buttonSize, "spr_lobby_item_2.png");
        button->add<Label>({.at = {buttonSize.width / 2, buttonSize.height / 2}, .name = "Text"},
                           std::string(kLetters[static_cast<std::size_t>(i)]), kBoldFont, kLetterSize);
        button->onTouch([this, tag = i + 1](TouchPhase phase) { touched(tag, phase); });
    }
}

void LetterSearch::addTouch(Layout& layout)
{
    auto* button = layout.get<Button>("PanelTabFind/ButtonF");
    button->setTag(kFindTag);
    button->setPressZoom();
    button->onTouch([this](TouchPhase phase) { touched(kFindTag, phase); });
}

void LetterSearch::fitWidth(float width)
{
    // Never enlarges: controls 800 wide shrink to 0.75 in a pane of 600, and stay at 1 in a pane
    // of 900.
    find_->setScale(std::min(1.0F, width / find_->width()));
}

Node& LetterSearch::letterButton(int tag) const
{
    return *letters_->child(tag);
}

void LetterSearch::resetUI()
{
    for (const auto& child : letters_->children())
        if (child->name() == "PanelText")
            child->child<Label>("Text")->setTextColor(colors::kWhite);
}

void LetterSearch::touched(int tag, TouchPhase phase)
{
    // A touch that slides off the button asks for nothing.
    if (phase != TouchPhase::Ended)
        return;
    playClick();
    resetUI();
    // Must be tested before the letters, since tag 27 has neither a letter button nor an entry in
    // kLetters.
    if (tag == kFindTag) {
        onSearch_(box_->text(), false);
        return;
    }
    letterButton(tag).child<Label>("Text")->setTextColor(kChosen);
    // Tags run one ahead of the indexes, so tag 19 gives index 18, the letter Q.
    onSearch_(std::string(kLetters[static_cast<std::size_t>(tag - 1)]), true);
}
