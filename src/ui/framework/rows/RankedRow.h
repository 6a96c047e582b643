#pragma once

#include "ui/framework/Ui.h"

namespace Z708::Core {
class HistoryCoinInfo;
class ListNewsInfo;
class TopAssociationLevelInfo;
class TopChangeCardInfo;
class TopDaiGiaInfo;
class TopDoiThuongInfo;
class TopExchangeGiftInfo;
class TopUserByGameInfo;
class TopUserWinGameInfo;
} // namespace Z708::Core

/// A row of a list on a background that every second row leaves out. The owner fills a row again each time it shows
/// it, so every label is set by each `setdata`.
class ListRow : public Node {
public:
    /// Marks every second row: on the top lists true leaves the background out (owners pass true for even rows), on
    /// the rows built with `touchShowsBackground` true shows it.
    void setTouch(bool touched);
    /// The rows with a highlight light up while pressed; the others have none.
    void highLight(bool on);

protected:
    struct Look {
        Size size;
        bool highlight = false;
        bool touchShowsBackground = false;
        Color rankOutline = colors::kGray;
        float rankOutlineWidth = 2;
    };

    explicit ListRow(const Look& look);

    Label* addLabel(Vec2 at, const char* font, Color color = colors::kWhite, float fontSize = 28);
    /// A column rule from the bottom of the row, at that x.
    float addSeparator(float x);

private:
    NineSlice* background_;
    NineSlice* highlight_ = nullptr;
    bool touchShowsBackground_;
};

/// A row of a top list: its rank as a medal with a number.
class RankedRow : public ListRow {
public:
    /// Ranks 0, 1 and 2 have medals of their own, and every later rank the fourth.
    void setSTT(int index);

protected:
    explicit RankedRow(const Look& look);

    float medalWidth() const { return medal_->width(); }

private:
    Sprite* medal_;
    Label* rank_;
};

/// A ranked player with the gold at the right end of the row, before its word.
class RankedGoldRow : public RankedRow {
protected:
    explicit RankedGoldRow(const Look& look);

    void show(const std::string& nick, long long gold);

private:
    Label* nick_;
    Label* gold_;
    Label* goldWord_;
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
class TopDaiGiaItemCell : public RankedGoldRow {
public:
    TopDaiGiaItemCell();

    void setdata(const Z708::Core::TopDaiGiaInfo& player);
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

/// A player with the most wins, or with the most gold from gifts: rank, nickname and gold.
class TopUserWinGameCell : public RankedGoldRow {
public:
    TopUserWinGameCell();

    void setdata(const Z708::Core::TopUserWinGameInfo& player);
    void setdataTopExchange(const Z708::Core::TopExchangeGiftInfo& exchange);
};

/// A rank among the reward exchanges: rank, nickname, the card's caption and amount, and the date.
class TopDoiThuongItemCell : public RankedRow {
public:
    TopDoiThuongItemCell();

    void setdata(const Z708::Core::TopDoiThuongInfo& exchange);

private:
    Label* nick_;
    Label* amount_;
    Label* date_;
};

/// One movement of gold: when, the balance afterwards, the amount and why.
class HistoryCoinItemCell : public ListRow {
public:
    HistoryCoinItemCell();

    void setdata(const Z708::Core::HistoryCoinInfo& movement);

private:
    Label* date_;
    Label* current_;
    Label* currentWord_;
    Label* value_;
    Label* valueWord_;
    Label* reason_;
};

/// A news article's title.
class ListNewsCell : public ListRow {
public:
    ListNewsCell();

    void setdata(const Z708::Core::ListNewsInfo& article);

private:
    Label* title_;
};
