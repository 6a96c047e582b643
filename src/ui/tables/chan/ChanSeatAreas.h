#pragma once

#include "ui/tables/chan/NodeCard.h"

/// Hears the own cards of a deal once its animation is over.
class IGetListenXoeBai {
public:
    virtual void onListenXoeBai(std::vector<int> ids) = 0;

protected:
    ~IGetListenXoeBai() = default;
};

/// What lies open in front of a seat: the row of played and turned-up cards, each new one with a small claim
/// countdown, the highlight of its last card, the groups that the player has eaten and a warning. The opponents' areas
/// and the own one differ only in the points of `Differences`.
class controlUIChan : public Node {
public:
    /// Where the stock lies, which cards turned up from it fly from.
    static constexpr Vec2 kStock{514.61F, 389.19F};
    /// Every card placed in a row can be claimed for this long.
    static constexpr float kClaimSeconds = 9.0F;
    /// Cards played out of a hand are kind 1; turned up from the stock, kind 0, grey.
    static constexpr int kFromStock = 0;
    static constexpr int kFromHand = 1;

    explicit controlUIChan(std::string csbName) : csbName_(std::move(csbName)) {}

    void setpos(int pos) { seatPos_ = pos; }
    int seatPos() const { return seatPos_; }
    void setVIP(bool showTimers) { showTimers_ = showTimers; }

    void pushOneCard(int id, int kind, float seconds);
    /// Flies the card in: from `from` with that turn when given, else from where the area says.
    void pushOneCardWithEff(int id, int kind, float seconds, Vec2 from = {}, float rotation = -1);
    /// Rebuilds a row at once, without countdowns.
    void pushListCard(const CardIds& ids, const CardIds& greyIds);
    void popOneCard(int id);
    void OnOff_borderCard(bool on);
    void OnOff_CoutDownCard(bool, float) {}
    void ClearCard();
    /// The taken card of the group is grey.
    void pushListCardAn(const CardIds& ids, int takenId);
    void pushListCardAnWithEffect(const CardIds& ids, int takenId, Vec2 from);
    void ClearCardAn();
    /// Lays out the row (0) or the groups (1).
    void UpdateCard(int which);
    void UpdateCardWithEff(int which);

    CardIds rowIds() const;
    std::vector<CardIds> eatenIds() const;
    const std::vector<CardChan*>& discards() const { return discards_; }
    /// The claim countdown of a row card; null for none.
    RadialProgress* countdownOf(int id) const;
    Node& highlight() const { return *lastCardBorder_; }

protected:
    struct Differences {
        bool rowFromRight = false;
        bool groupsFromRight = false;
        bool setsZ = false;
        /// Taken from the height of the group panel for the card's height.
        float groupMargin = 0;
        float groupTop = 45;
        float pairStep = 45;
        float groupStep = 15;
    };

    void setUp() override;
    virtual Differences differences() const = 0;
    /// Where a played card starts in world space, with its turn and scale.
    virtual void flightStart(int id, Vec2& world, float& rotation, float& scale) const = 0;
    virtual void onClearCard() {}
    virtual void onPlaced(int /*id*/, int /*kind*/) {}

    Layout& root() const { return *rootNode_; }
    Node& row() const { return *row_; }
    Node& groupPanel() const { return *groupPanel_; }
    Vec2 rowCardWorld(const CardChan& card) const { return row_->toWorld(card.position()); }

private:
    struct Countdown {
        CardChan* card;
        Sprite* sprite;
        RadialProgress* bar;
        float length;
        float percent;
    };

    CardChan* makeRowCard(int id, bool grey);
    CardChan* makeGroupCard(int id, bool grey);
    float groupScaleOf(const CardChan& card) const;
    void addCountdown(CardChan& card, float seconds);
    void tick();
    void newBorder();
    void layOutRow(float seconds);
    void layOutGroups(float seconds);

    std::string csbName_;
    int seatPos_ = 0;
    bool showTimers_ = false;
    Layout* rootNode_ = nullptr;
    Node* row_ = nullptr;
    Node* groupPanel_ = nullptr;
    NineSlice* lastCardBorder_ = nullptr;
    std::vector<CardChan*> discards_;
    std::vector<std::vector<CardChan*>> eatenGroups_;
    std::vector<Countdown> countdowns_;
};

/// The area of an opponent's seat, or of the bottom seat for a spectator.
class Control0Chan : public controlUIChan {
public:
    using controlUIChan::controlUIChan;

    void setPosPlayer(Vec2 world) { playerPos_ = world; }
    /// The row card of that id, else the first row card listed in `ids`, else the row's corner; in world space.
    Vec2 getPosCard(int id, const CardIds& ids) const;
    void showTextWarning(const std::string& text, bool visible);
    void showTextNoti(const std::string& text, bool visible);

    /// The player number of the seat's occupant, which only the table writes and reads; -1 for none.
    int playerNo = -1;

private:
    Differences differences() const override;
    void flightStart(int id, Vec2& world, float& rotation, float& scale) const override;
    void showWarningPanel();

    Vec2 playerPos_;
};

/// The own area, which also holds the own hand.
class ControlMeChan : public controlUIChan, public IGetListenXoeBai {
public:
    ControlMeChan() : controlUIChan("controlMeChan.csb") {}

    NodeCard& hand() const { return *hand_; }
    /// The row card of that id, else the middle one, else the row's corner; in world space.
    Vec2 getPosCard(int id) const;
    /// Keeps the text shown; an empty text that is not kept hides it at once.
    void showWarning(const std::string& text, bool keep);
    /// Shows the text for that long.
    void showWarning(const std::string& text, float seconds);
    void onListenXoeBai(std::vector<int> ids) override { hand_->chiabai(ids); }

    /// The first card placed in the row out of the hand since the last clear; -1 for none.
    int firstPlayedCard() const { return firstPlayedCard_; }

private:
    void setUp() override;
    Differences differences() const override { return {}; }
    void flightStart(int id, Vec2& world, float& rotation, float& scale) const override;
    void onClearCard() override { firstPlayedCard_ = -1; }
    void onPlaced(int id, int kind) override;

    NodeCard* hand_ = nullptr;
    int firstPlayedCard_ = -1;
};
