#pragma once

#include "games/models/SheddingModels.h"
#include "games/rules/SLRules.h"

namespace Z708::Core {

class PackedText;

/// What happened during a match that its result text does not repeat.
struct SamState {
    /// A player declared that he will go out without being stopped.
    bool isSam = false;
    int samPlayerNo = 0;
    /// Another player laid cards after that; the last such player.
    bool isChanSam = false;
    int chanSamPlayerNo = 0;
    /// Some play carried the last-card warning.
    bool isBao = false;
};

class SLDownCardModel : public PlayedCardsModel {
public:
    Z708_PROPERTY(SLtypeCard, TypeCards)
    /// The player now holds one card.
    Z708_PROPERTY(bool, IsBao)
    Z708_PROPERTY(bool, IsFinish)

private:
    void read(const JsonReader& in) override;
};

class SLItemEndMatchModel : public SheddingResultRow {
public:
    /// The values of `TypeWin`. After an instant win other than a Sam it holds the kind of that win instead.
    enum Outcome {
        kNeverPlayedAgainstInstantWin = -4,
        kPaysForSam = -2,
        kPaysForWarning = -1,
        kSamSucceeded = 1,
        kSamFailed = 2,
        kNeverPlayed = 3,
        kBlockedSam = 8,
        kWinner = 9,
    };
    /// The kind of instant win that is a Sam, and the highest kind.
    static constexpr int kSamWin = 7;

    explicit SLItemEndMatchModel(const SamState& sam = {}) : sam_(sam) {}

    Z708_PROPERTY(int, CardLength)
    Z708_PROPERTY(int, typeAutoWin)
    Z708_PROPERTY(int, TypeWin)
    Z708_PROPERTY(int, Rank)
    Z708_PROPERTY(int, subType)

private:
    void readDetails(const std::string& rmi) override;
    bool declaredSam() const { return sam_.isSam && sam_.samPlayerNo == PlayerNo_; }
    void conclude(Outcome outcome, const char* key);
    void judgeInstantWin(const std::vector<int>& cards);
    void judgeDeclarer();
    void judgePlayer(bool left, bool paysForAll);
    void addPenalties(const PackedText& record);

    SamState sam_;
};

/// The result, largest gain first.
class SLEndMatchModel : public MatchResultModel<SLItemEndMatchModel> {
public:
    explicit SLEndMatchModel(const SamState& sam = {}) : sam_(sam) {}

private:
    void read(const JsonReader& in) override;

    SamState sam_;
};

/// The table as it stands, for a player who comes back.
class SLReconnectModel : public GameModel {
public:
    SLReconnectModel() : GameModel("parse SLReconnectModel json {}!", "parse error SLReconnectModel json {}!") {}

    /// No match is running, and nothing else was read.
    Z708_PROPERTY(bool, IsEndMatch, true)
    Z708_PROPERTY(int, ActiveUser)
    Z708_PROPERTY(int, PreviousUser)
    /// The own cards.
    Z708_PROPERTY(std::vector<int>, ListCard)
    Z708_PROPERTY(std::vector<int>, DownListCard)
    Z708_PROPERTY(std::vector<RefPtr<UserInfoModel>>, ListUser)
    /// Milliseconds left in the turn.
    Z708_PROPERTY(int, TimeOut)
    Z708_PROPERTY(std::string, StartTime)

private:
    void read(const JsonReader& in) override;
};

} // namespace Z708::Core
