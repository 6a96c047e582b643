#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/ImageView.h"

#include <string>
#include <vector>

namespace engine {

/// A line of text that the user types, on a nine-sliced background. Anchored at its centre.
/// An edit ends with `onEnd` and then `onReturn`, whether by Enter, Tab, the back key, a click elsewhere, or the box
/// being hidden or disabled. Only a box that leaves the stage says nothing.
class EditBox : public ImageView, private TextReceiver {
public:
    enum class Accepts { Anything, Digits, PhoneNumber };

    explicit EditBox(Size size = {}, Picture background = {});

    std::string text() const;
    /// Tells no handler.
    void setText(std::string_view text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder);

    void setTextStyle(TextStyle style);
    /// Until this is set, the placeholder looks like the text. It is always drawn faint.
    void setPlaceholderStyle(TextStyle style);
    /// Text that is aligned to the top wraps; otherwise it stays on one line and scrolls. Left and centre at first.
    void setAlignment(Align align, VerticalAlign verticalAlign = VerticalAlign::Center);
    void setPassword(bool password);
    /// These two bind the user, not `setText`. The length is in characters.
    void setMaxLength(int length);
    void setAccepts(Accepts accepts) { accepts_ = accepts; }

    /// Takes the keyboard, now or on entering the stage.
    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing_; }
    /// Enter or Tab, if one of them ended the last edit.
    std::optional<EditKey> endingKey() const { return endingKey_; }

    void onBegin(std::function<void()> handler) { onBegin_ = std::move(handler); }
    void onChange(std::function<void(const std::string& text)> handler) { onChange_ = std::move(handler); }
    void onEnd(std::function<void()> handler) { onEnd_ = std::move(handler); }
    void onReturn(std::function<void()> handler) { onReturn_ = std::move(handler); }

protected:
    void setUp() override;
    void onExit() override;
    void onResized() override { refresh(); }
    void handleTouch(TouchPhase phase) override;

private:
    /// Bounds what a paste can put into a box that has no limit of its own.
    static constexpr std::size_t kLongestText = 2000;

    /// A run of the shown characters.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    void onText(std::string_view text) override;
    void onComposition(std::string_view text) override;
    void onEditKey(EditKey key) override;
    bool keepsFocusAt(Vec2 position) const override { return hitTest(position); }
    void onFocusLost() override { endEditing(); }

    /// Ends the edit of a box that has been hidden or disabled.
    bool checkStillEditing();
    void stopEditing();
    bool isAccepted(char32_t character) const;
    void replace(std::size_t from, std::size_t count, std::u32string_view characters);
    void moveCaret(std::size_t index);

    void refresh();
    void breakLines();
    std::size_t endOfLine(std::size_t begin) const;
    void placeLabel(bool showsPlaceholder);
    bool wraps() const { return verticalAlign_ == VerticalAlign::Top; }
    float widthOf(std::size_t begin, std::size_t end) const;
    /// The last index of the line that is no further than `width` from its start.
    std::size_t indexWithin(Line line, float width) const;
    /// These three are in the label's space. A caret's place is that of its foot.
    float leftOf(Line line) const;
    Vec2 caretPlace(std::size_t index) const;
    std::size_t indexAt(Vec2 point) const;
    float lineHeight() const;

    std::u32string text_;
    std::u32string composition_;
    std::size_t caretIndex_ = 0;
    std::size_t maxLength_ = kLongestText;
    Accepts accepts_ = Accepts::Anything;
    bool password_ = false;
    bool editing_ = false;
    std::optional<EditKey> endingKey_;

    std::string placeholder_;
    TextStyle style_;
    std::optional<TextStyle> placeholderStyle_;
    Align align_ = Align::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Center;

    /// The text with the composition in it, masked if it is a password.
    std::u32string shown_;
    std::vector<Line> lines_;
    RefPtr<Node> viewport_;
    RefPtr<Label> label_;
    RefPtr<ColorLayer> caret_;

    std::function<void()> onBegin_;
    std::function<void(const std::string&)> onChange_;
    std::function<void()> onEnd_;
    std::function<void()> onReturn_;
};

} // namespace engine
