#pragma once

#include "ui/framework/Ui.h"

namespace Z708::Core {
class TopAssociationLevelInfo;
class TopChangeCardInfo;
class TopDaiGiaInfo;
class TopUserByGameInfo;
} // namespace Z708::Core

/// A row of a top list: its rank as a medal with a number, on a background that every second row leaves out. The owner
/// fills a row again each time it shows it, so every label is set by each `setdata`.
class RankedRow : public Node {
public:
    /// Ranks 0, 1 and 2 have medals of their own, and every later rank the fourth.
    void setSTT(int index);
    /// True leaves the background out: owners pass true for even rows.
    void setTouch(bool touched);
    /// The rows of players light up while pressed; the others have no highlight.
    void highLight(bool on);

protected:
    struct Look {
        Size size;
        bool highlight = false;
        Color rankOutline = colors::kGray;
        float rankOutlineWidth = 2;
    };

    explicit RankedRow(const Look& look);

    Label* addLabel(Vec2 at, const char* font, Color color = colors::kWhite);
    /// A column rule from the bottom of the row, at that x.
    float addSeparator(float x);
    float medalWidth() const { return medal_->width(); }

private:
    NineSlice* background_;
    NineSlice* highlight_ = nullptr;
    Sprite* medal_;
    Label* rank_;
};

/// A player of the top list of one game: rank, nickname, gold and level.
class TopUserItemCell : public RankedRow {
public:
    TopUserItemCell();

    void setdata(const Z708::Core::TopUserByGameInfo& player);

private:
    float separator1_;
    float separator2_;
    Label* nick_;
    Label* gold_;
    Label* goldWord_;
    Label* level_;
};

/// One of the richest players: rank, nickname and gold.
class TopDaiGiaItemCell : public RankedRow {
public:
    TopDaiGiaItemCell();

    void setdata(const Z708::Core::TopDaiGiaInfo& player);

private:
    Label* nick_;
    Label* gold_;
    Label* goldWord_;
};

/// A guild by level: rank, name, members and level.
class TopGuideItemCell : public RankedRow {
public:
    TopGuideItemCell();

    void setdata(const Z708::Core::TopAssociationLevelInfo& guild);

private:
    float separator1_;
    float separator2_;
    Label* name_;
    Label* members_;
    Label* level_;
};

/// One of the latest exchanges of stars: rank, nickname, prize and time.
class TopChangeCardCell : public RankedRow {
public:
    TopChangeCardCell();

    void setdata(const Z708::Core::TopChangeCardInfo& exchange);

private:
    float separator1_;
    Label* nick_;
    Label* prize_;
    Label* time_;
};
