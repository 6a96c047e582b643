#pragma once

#include "ui/framework/Ui.h"

#include <array>
#include <string_view>

/// The search controls of the guild search and the member search, on the "Panel_Find" of their layout: 26 letter
/// buttons in two rows on "PanleABC", and a box over "Panel_80" with the find button "ButtonF" beside the second row. A
/// touch that ends on a letter or on the find button starts a search; one that slides off does nothing. The one letter
/// chosen last is green, and the find button turns every letter white again.
class LetterSearch {
public:
    /// The letters by their index; the buttons' tags are the index + 1.
    static constexpr std::array<std::string_view, 26> kLetters{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                               "J", "K", "L", "M", "N", "O", "U", "P", "V",
                                                               "Q", "W", "R", "X", "S", "Y", "T", "Z"};
    static constexpr int kFirstRow = 18;
    static constexpr float kFirstRowStep = 43;
    static constexpr float kRowHeight = 50;
    static constexpr int kFindTag = 27;
    static constexpr int kLongestText = 25;
    static constexpr Color kChosen{65, 255, 5};

    struct Look {
        /// The second row steps by this, from x = 0.
        float secondRowStep = kFirstRowStep;
        std::string placeholderKey;
    };
    /// A letter, or the box's text as typed (which may be empty).
    using Search = std::function<void(const std::string& key, bool byLetter)>;

    /// Builds the letters and the box on the layout's "Panel_Find", which outlives nothing of this.
    LetterSearch(Layout& layout, Look look, Search onSearch);
    LetterSearch(const LetterSearch&) = delete;
    LetterSearch& operator=(const LetterSearch&) = delete;

    /// "Panel_Find": the pane hides it while unfolded, and scales it to its width.
    Node& panel() const { return *find_; }
    /// Scales the controls down to a pane narrower than the first row of letters.
    void fitWidth(float width);
    EditBox& box() const { return *box_; }
    /// The button of that tag, 1 to 26.
    Node& letterButton(int tag) const;
    /// Every letter white.
    void resetUI();

private:
    void addUI();
    void addTouch(Layout& layout);
    void touched(int tag, TouchPhase phase);

    Look look_;
    Search onSearch_;
    Node* find_ = nullptr;
    Node* letters_ = nullptr;
    EditBox* box_ = nullptr;
};
