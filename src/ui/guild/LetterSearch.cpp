#include "ui/guild/LetterSearch.h"

namespace {

constexpr float kLetterSize = 28;
constexpr float kBoxGap = 12;
constexpr Color kPlaceholder{255, 246, 224, 150};

} // namespace

LetterSearch::LetterSearch(Look look, Search onSearch) : look_(std::move(look)), onSearch_(std::move(onSearch))
{
    setSize(kLettersSize);
}

void LetterSearch::setUp()
{
    auto* find = add<Node>({.anchor = anchors::kBottomLeft, .name = "Panel_Find"});
    find->setSize(kLettersSize);
    letters_ = find->add<Node>({.anchor = anchors::kBottomLeft, .name = "PanleABC"});
    letters_->setSize(kLettersSize);
    addUI();
    resetUI();

    // Beside the second row of letters, to the right edge.
    const float left = look_.secondRowStep * static_cast<float>(kLetters.size() - kFirstRow) + kBoxGap;
    auto* tab = find->add<Node>({.at = {left, 0}, .anchor = anchors::kBottomLeft, .name = "PanelTabFind"});
    tab->setSize({kLettersSize.width - left, kRowHeight});
    auto* button =
        tab->add<Button>({.anchor = anchors::kRight, .tag = kFindTag, .name = "ButtonF"}, "friendlist/btn_search.png");
    button->setPressZoom();
    button->setScale(kRowHeight / button->height());
    button->setPosition({tab->width(), kRowHeight / 2});
    button->onTouch([this](TouchPhase phase) { touched(kFindTag, phase); });

    const Size boxSize(tab->width() - button->width() * button->scale() - kBoxGap, kRowHeight);
    tab->add<Node>({.anchor = anchors::kBottomLeft, .name = "Panel_80", .visible = false})->setSize(boxSize);
    box_ = tab->add<EditBox>({.anchor = anchors::kBottomLeft, .name = "searchBox"}, boxSize, "v1.png");
    box_->setTextStyle({kRegularFont, 28});
    box_->setPlaceholderStyle({kRegularFont, 28, kPlaceholder});
    box_->setPlaceholder(tr(look_.placeholderKey));
    box_->setAlignment(Align::Center);
    box_->setMaxLength(kLongestText);
}

void LetterSearch::addUI()
{
    const Size buttonSize(letters_->width() / kFirstRow, kRowHeight);
    for (int i = 0; i < static_cast<int>(kLetters.size()); ++i) {
        const Vec2 at = i < kFirstRow ? Vec2(kFirstRowStep * static_cast<float>(i), 45)
                                      : Vec2(look_.secondRowStep * static_cast<float>(i - kFirstRow), 0);
        auto* button =
            letters_->add<Panel>({.at = at, .tag = i + 1, .name = "PanelText"}, buttonSize, "spr_lobby_item_2.png");
        button->add<Label>({.at = {buttonSize.width / 2, buttonSize.height / 2}, .name = "Text"},
                           std::string(kLetters[static_cast<std::size_t>(i)]), kBoldFont, kLetterSize);
        button->onTouch([this, tag = i + 1](TouchPhase phase) { touched(tag, phase); });
    }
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
    if (tag == kFindTag) {
        onSearch_(box_->text(), false);
        return;
    }
    letterButton(tag).child<Label>("Text")->setTextColor(kChosen);
    onSearch_(std::string(kLetters[static_cast<std::size_t>(tag - 1)]), true);
}
