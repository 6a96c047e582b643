/*
 * Lets the user edit a text by touch, keys and an input method, and lays it out in lines with a
 * caret. Edits pass through `replace` and `moveCaret` to `refresh`, which puts the composition
 * into `shown_`, breaks that into `lines_`, fills the label, and then places label and caret. The
 * measuring methods read these results, so that order matters. `caretIndex_` counts in `text_`,
 * which differs from `shown_` while the input method composes. An edit ends in `stopEditing`,
 * which `endEditing` surrounds with the handlers.
 */
#include "engine/widgets/EditBox.h"

#include "base/Text.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5F;
constexpr int kPlaceholderOpacity = 140;
constexpr char32_t kMask = U'•';
constexpr std::string_view kBlinkTimer = "editBox.blink";
constexpr std::string_view kBeginTimer = "editBox.begin";

/// The part of the spare room that lies left of, or below, the text.
float shareOf(Align align)
{
    return align == Align::Left ? 0 : align == Align::Center ? 0.5F : 1;
}

float shareOf(VerticalAlign align)
{
    return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Center ? 0.5F : 1;
}

/// Where content that is longer than its view lies along one axis: as near to `current` as shows the caret.
float scrolledToShow(float current, float caretFrom, float caretLength, float content, float view)
{
    // The caret's start is kept in view first, then its end, and the clamp leaves no gap beside
    // the content. With a view of 100, content of 150 and a caret 2 wide at 120, a position of 0
    // becomes -22. Content must be at least as long as the view, or the clamp's bounds would
    // cross.
    const float showingCaret = std::min(std::max(current, -caretFrom), view - caretFrom - caretLength);
    return std::clamp(showingCaret, view - content, 0.0F);
}

/// Pasted lines become one, and other control characters are dropped.
std::u32string printable(std::string_view text)
{
    std::u32string characters = text::decodeUtf8(text);
    // Carriage returns go first, so that "\r\n" leaves a single space: "a\r\nb\n" becomes "a b".
    std::erase(characters, U'\r');
    while (characters.ends_with(U'\n'))
        characters.pop_back();
    std::ranges::replace_if(
        characters, [](char32_t c) { return c == U'\n' || c == U'\t'; }, U' ');
    std::erase_if(characters, [](char32_t c) { return c < U' ' || c == U'\x7F'; });
    return characters;
}

} // namespace

EditBox::EditBox(Size size, Picture background) : ImageView(std::move(background), size)
{
    setSliced();
    setPassesOpacity(true);
    setTouchable(true);
}

void EditBox::setUp()
{
    viewport_ = add<Node>();
    viewport_->setClipping(true);
    viewport_->setPassesOpacity(true);
    label_ = viewport_->add<Label>({.anchor = anchors::kBottomLeft});
    caret_ = viewport_->add<ColorLayer>(colors::kWhite);
    refresh();
}

void EditBox::onExit()
{
    ImageView::onExit();
    // Calls no handler and drops an unfinished composition, unlike `endEditing`.
    if (editing_)
        stopEditing();
}

std::string EditBox::text() const
{
    return text::encodeUtf8(text_);
}

void EditBox::setText(std::string_view text)
{
    text_ = printable(text);
    composition_.clear();
    moveCaret(text_.size());
}

void EditBox::setPlaceholder(std::string placeholder)
{
    placeholder_ = std::move(placeholder);
    refresh();
}

void EditBox::setTextStyle(TextStyle style)
{
    style_ = std::move(style);
    refresh();
}

void EditBox::setPlaceholderStyle(TextStyle style)
{
    placeholderStyle_ = std::move(style);
    refresh();
}

void EditBox::setAlignment(Align align, VerticalAlign verticalAlign)
{
    align_ = align;
    verticalAlign_ = verticalAlign;
    refresh();
}

void EditBox::setPassword(bool password)
{
    password_ = password;
    refresh();
}

void EditBox::setMaxLength(int length)
{
    maxLength_ = length > 0 ? static_cast<std::size_t>(length) : kLongestText;
}

void EditBox::beginEditing()
{
    // Off the stage, the request waits in a timer that calls this again. `endEditing` stops that
    // timer, and so withdraws the request.
    if (!isOnStage())
        return once(kBeginTimer, 0, [this] { beginEditing(); });
    if (editing_ || !reacts())
        return;
    // A handler may let go of the last other reference to this box.
    const RefPtr<EditBox> keepAlive(this);
    // The handlers of the box that had the keyboard may pass it on, or close this one's dialog.
    stage().input().dropFocus();
    if (editing_ || !reacts())
        return;
    stage().input().focus(*this, worldBounds());
    editing_ = true;
    endingKey_.reset();
    moveCaret(text_.size());
    // Comes last, so that the handler finds a complete edit and may itself change the text or end
    // it.
    fire(onBegin_);
}

void EditBox::endEditing()
{
    stopTimer(kBeginTimer);
    if (!editing_)
        return;
    const RefPtr<EditBox> keepAlive(this);
    // What the user sees in the box counts as typed.
    const std::u32string unfinished = std::move(composition_);
    // The composition was moved out above because this clears it. With `editing_` now false, a
    // handler that calls `endEditing` again does nothing. The order for handlers is `onChange`, if
    // the leftover text changes anything, then `onEnd` and `onReturn`.
    stopEditing();
    replace(caretIndex_, 0, unfinished);
    fire(onEnd_);
    fire(onReturn_);
}

void EditBox::stopEditing()
{
    editing_ = false;
    composition_.clear();
    stage().input().releaseFocus(*this);
    refresh();
}

bool EditBox::checkStillEditing()
{
    if (!reacts())
        endEditing();
    return editing_;
}

void EditBox::handleTouch(TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    // The first touch puts the caret at the end. Later ones place it, but not during a
    // composition, when an index into `shown_` need not fit `text_`.
    if (!editing_)
        beginEditing();
    else if (composition_.empty())
        moveCaret(indexAt(label_->toLocal(touch().position)));
}

void EditBox::onText(std::string_view text)
{
    // Cleared before the check, which may end the edit and would then type the composition as well
    // as this text.
    composition_.clear();
    if (checkStillEditing())
        replace(caretIndex_, 0, printable(text));
}

void EditBox::onComposition(std::string_view text)
{
    composition_ = printable(text);
    refresh();
}

void EditBox::onEditKey(EditKey key)
{
    // While the input method composes, the keys are its own.
    if (!checkStillEditing() || !composition_.empty())
        return;
    // At the start of the text this gives a count of 0, so Backspace changes nothing and no
    // handler is told.
    const std::size_t previous = caretIndex_ > 0 ? caretIndex_ - 1 : 0;
    switch (key) {
    case EditKey::Backspace: return replace(previous, caretIndex_ - previous, {});
    case EditKey::Delete: return replace(caretIndex_, 1, {});
    case EditKey::Left: return moveCaret(previous);
    case EditKey::Right: return moveCaret(caretIndex_ + 1);
    case EditKey::Up: return moveCaret(indexAt(caretPlace(caretIndex_) + Vec2(0, lineHeight() * 1.5F)));
    case EditKey::Down: return moveCaret(indexAt(caretPlace(caretIndex_) - Vec2(0, lineHeight() * 0.5F)));
    case EditKey::Home: return moveCaret(0);
    case EditKey::End: return moveCaret(text_.size());
    // The key is stored first, so that the handlers of the ending edit can ask for it.
    case EditKey::Enter:
    case EditKey::Tab: endingKey_ = key; return endEditing();
    }
}

bool EditBox::isAccepted(char32_t character) const
{
    return accepts_ == Accepts::Anything || (character >= U'0' && character <= U'9') ||
           (accepts_ == Accepts::PhoneNumber && character == U'+');
}

// `from` must not exceed the text's size. It moves on only past characters that are taken, so the
// caret ends after the last of them. In a box for digits with a limit of 5, "4a56" typed after
// "123" gives "12345". Where `setText` has exceeded the limit, the text stays but takes no more.
void EditBox::replace(std::size_t from, std::size_t count, std::u32string_view characters)
{
    const std::u32string before = text_;
    text_.erase(from, count);
    for (const char32_t character : characters)
        if (isAccepted(character) && text_.size() < maxLength_)
            text_.insert(from++, 1, character);
    moveCaret(from);
    if (text_ != before)
        fire(onChange_, text());
}

void EditBox::moveCaret(std::size_t index)
{
    caretIndex_ = std::min(index, text_.size());
    refresh();
}

void EditBox::refresh()
{
    // Setters may run before `setUp` has made the parts. They only store their values then, and
    // the refresh at its end shows them.
    if (!label_)
        return;
    const float verticalPadding = wraps() ? kPadding : 0;
    viewport_->setPosition(kPadding, verticalPadding);
    viewport_->setSize({std::max(width() - 2 * kPadding, 0.0F), std::max(height() - 2 * verticalPadding, 0.0F)});

    // The composition goes into a copy, so `text()` leaves it out until it is typed. `insert`
    // needs a caret within `text_`, which `moveCaret` ensures.
    shown_ = std::u32string(text_).insert(caretIndex_, composition_);
    // Masked before lines are broken, so that widths are measured on the characters that are
    // drawn.
    if (password_)
        std::ranges::fill(shown_, kMask);
    breakLines();

    const bool showsPlaceholder = shown_.empty() && !placeholder_.empty();
    std::string lines;
    for (const Line& line : lines_)
        lines += (line.begin > 0 ? "\n" : "") + text::encodeUtf8(shown_.substr(line.begin, line.end - line.begin));
    label_->setStyle(showsPlaceholder ? placeholderStyle_.value_or(style_) : style_);
    label_->setOpacity(showsPlaceholder ? kPlaceholderOpacity : 255);
    label_->setAlignment(align_);
    label_->setText(showsPlaceholder ? placeholder_ : lines);
    placeLabel(showsPlaceholder);

    caret_->setColor(style_.color);
    caret_->setVisible(editing_);
    // Starting the timer anew keeps the caret visible for a full interval after each change.
    stopTimer(kBlinkTimer);
    if (editing_)
        every(kBlinkTimer, kBlinkSeconds,
              [this](float) { caret_->setVisible(checkStillEditing() && !caret_->isVisible()); });
}

void EditBox::breakLines()
{
    lines_.clear();
    std::size_t begin = 0;
    // Runs at least once, so an empty text still has the one line that `caretPlace` and `indexAt`
    // need.
    do {
        lines_.push_back({begin, endOfLine(begin)});
        begin = lines_.back().end;
    } while (begin < shown_.size());
}

std::size_t EditBox::endOfLine(std::size_t begin) const
{
    const std::size_t fitting =
        wraps() ? indexWithin({begin, shown_.size()}, viewport_->width() - kCaretWidth) : shown_.size();
    if (fitting == shown_.size())
        return fitting;
    // The space may be the first character that does not fit; it then hangs over the edge. If 7
    // characters of "hello world" fit, the line ends after the space, at 6. A word too long for a
    // line is cut, but after at least one character, or `breakLines` would never finish.
    const std::size_t space = shown_.rfind(U' ', fitting);
    return space != shown_.npos && space > begin ? space + 1 : std::max(fitting, begin + 1);
}

void EditBox::placeLabel(bool showsPlaceholder)
{
    const Size view = viewport_->size();
    const Size content(label_->width() + kCaretWidth, std::max(label_->height(), lineHeight()));
    // During a composition the caret stands behind it. A box that is not being edited uses index
    // 0, and so scrolls back to its beginning.
    const Vec2 caret = caretPlace(editing_ ? caretIndex_ + composition_.size() : 0);
    Vec2 corner((view.width - content.width) * shareOf(align_),
                (view.height - content.height) * shareOf(verticalAlign_));
    // Scrolling starts from the label's present position, so the text moves only as far as the
    // caret requires.
    if (content.width > view.width)
        corner.x = showsPlaceholder ? 0 : scrolledToShow(label_->x(), caret.x, kCaretWidth, content.width, view.width);
    if (wraps() && content.height > view.height)
        corner.y = scrolledToShow(label_->y(), caret.y, lineHeight(), content.height, view.height);
    label_->setPosition(corner);
    caret_->setSize({kCaretWidth, lineHeight()});
    caret_->setPosition(corner + caret);
}

float EditBox::widthOf(std::size_t begin, std::size_t end) const
{
    return Label::measure(text::encodeUtf8(std::u32string_view(shown_).substr(begin, end - begin)), style_);
}

std::size_t EditBox::indexWithin(Line line, float width) const
{
    // A binary search in which `fits` is taken to fit and `tooFar` is not. Starting one past the
    // end lets the end itself be the answer. If 3 of 5 characters fit, it tries 3, then 4, and
    // returns 3.
    std::size_t fits = line.begin;
    std::size_t tooFar = line.end + 1;
    while (tooFar - fits > 1) {
        const std::size_t middle = (fits + tooFar) / 2;
        (widthOf(line.begin, middle) <= width ? fits : tooFar) = middle;
    }
    return fits;
}

float EditBox::leftOf(Line line) const
{
    // Each line is aligned within the label: one 60 wide in a label of 100 starts at 20 when
    // centred.
    return (label_->width() - widthOf(line.begin, line.end)) * shareOf(align_);
}

Vec2 EditBox::caretPlace(std::size_t index) const
{
    // Picks the last line that begins at or before the index, so a caret at a wrap stands at the
    // start of the lower line.
    const auto line = std::ranges::upper_bound(lines_, index, {}, &Line::begin) - 1;
    const auto linesBelow = static_cast<float>(lines_.end() - line - 1);
    return {leftOf(*line) + widthOf(line->begin, index), linesBelow * lineHeight()};
}

std::size_t EditBox::indexAt(Vec2 point) const
{
    // Heights are counted from the bottom, while `lines_` runs from the top.
    const float linesBelow = std::clamp(point.y / lineHeight(), 0.0F, static_cast<float>(lines_.size() - 1));
    const Line line = lines_[lines_.size() - 1 - static_cast<std::size_t>(linesBelow)];
    const float x = point.x - leftOf(line);
    // The end of a wrapped line is the start of the next.
    const std::size_t last = line.end < shown_.size() ? line.end - 1 : line.end;
    const std::size_t before = indexWithin({line.begin, last}, x);
    // Compares with the middle of the character without halving: for edges at 30 and 40, an x of
    // 36 gives 72 against 70, so the caret goes behind it.
    const bool nextIsNearer = before < last && 2 * x > widthOf(line.begin, before) + widthOf(line.begin, before + 1);
    return nextIsNearer ? before + 1 : before;
}

float EditBox::lineHeight() const
{
    // The floor of 1 keeps `indexAt` from dividing by zero, and the style's size serves while the
    // label is empty.
    return std::max({label_->height() / static_cast<float>(std::max(label_->lineCount(), 1)), style_.size, 1.0F});
}

} // namespace engine
