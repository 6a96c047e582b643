#pragma once

#include "ui/framework/Ui.h"

/// A list that shows its chosen entry and unfolds downward from it. It grows by a fixed part of its height each
/// second, and stops at exactly its open or its closed height. Open, it puts the chosen entry first and the others
/// after it in their first order; a touch that begins outside it closes it and goes on to what lies there.
///
///     auto* kinds = panel->add<DropDown>({.at = field.topLeft(), .anchor = anchors::kTopLeft},
///                                        DropDown::Style{.size = field.size()}, entries);
///     kinds->onChoose([this](const DropDown::Entry& entry) { searchBy(entry.id); });
class DropDown : public Node {
public:
    struct Entry {
        int id = 0;
        std::string text;
    };
    struct Style {
        /// Closed, and the size of every row unless `rowHeight` says otherwise.
        Size size;
        float openHeight = 250;
        /// The part of its height by which it grows or shrinks in a second.
        float growthRate = 5;
        float rowHeight = 0;
        float fontSize = 28;
        /// Rows start at the left, or are centred.
        bool centred = false;
        /// An arrow at the right says that it opens.
        bool arrow = true;
    };

    /// The entry chosen, followed by those of `entries` with another text, in their order.
    static std::vector<Entry> chosenFirst(const std::vector<Entry>& entries, const Entry& chosen);

    DropDown(Style style, std::vector<Entry> entries);

    /// Opening while closed, or the reverse, starts the growth; anything else changes nothing.
    void expand(bool open);
    bool isOpen() const { return open_; }
    bool isMoving() const;
    /// Puts the entry first as a tap does, without telling the handler.
    void choose(int id);
    /// In the order shown: the chosen entry first.
    const std::vector<Entry>& shown() const { return shown_; }
    /// The height of the list as it is drawn now.
    float listHeight() const;

    /// After the click, the list has closed.
    void onChoose(std::function<void(const Entry&)> handler) { onChoose_ = std::move(handler); }
    /// The list begins to open, or to close.
    void onExpand(std::function<void(bool open)> handler) { onExpand_ = std::move(handler); }

private:
    float rowHeight() const { return style_.rowHeight > 0 ? style_.rowHeight : style_.size.height; }
    void grow(float seconds);
    void fitList(float height);
    void tapped(int index);
    bool touchBegan(const Touch& touch);

    Style style_;
    std::vector<Entry> entries_;
    std::vector<Entry> shown_;
    NineSlice* background_;
    TableView* list_;
    Widget* opener_;
    bool open_ = false;
    std::function<void(const Entry&)> onChoose_;
    std::function<void(bool)> onExpand_;
};
