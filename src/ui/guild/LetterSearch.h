#pragma once

#include "ui/framework/Ui.h"

#include <array>
#include <string_view>

/// The search controls of the guild search and the member search: 26 letter buttons in two rows, and a box with a
/// find button beside the second row. A touch that ends on a letter or on the find button starts a search; one that
/// slides off does nothing. The one letter chosen last is green, and the find button turns every letter white again.
class LetterSearch : public Node {
public:
    /// The letters by their index; the buttons' tags are the index + 1.
    static constexpr std::array<std::string_view, 26> kLetters{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                               "J", "K", "L", "M", "N", "O", "U", "P", "V",
                                                               "Q", "W", "R", "X", "S", "Y", "T", "Z"};
    static constexpr int kFirstRow = 18;
    static constexpr float kFirstRowStep = 43;
    static constexpr float kRowHeight = 50;
    /// The letters' panel: the first row at its top, the second at its bottom.
    static constexpr Size kLettersSize{kFirstRow * kFirstRowStep, kRowHeight + 45};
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

    /// As wide as the first row of letters; the pane scales it to its width.
    LetterSearch(Look look, Search onSearch);

    EditBox& box() const { return *box_; }
    /// The button of that tag, 1 to 26.
    Node& letterButton(int tag) const;
    /// Every letter white.
    void resetUI();

protected:
    void setUp() override;

private:
    void addUI();
    void touched(int tag, TouchPhase phase);

    Look look_;
    Search onSearch_;
    Node* letters_ = nullptr;
    EditBox* box_ = nullptr;
};
