#pragma once

#include "games/models/SheddingModels.h"
#include "games/rules/TLMNRules.h"

namespace Z708::Core {

class PackedText;

class DownCardModel : public PlayedCardsModel {
public:
    Z708_PROPERTY(typeCard, TypeCards)

private:
    void read(const JsonReader& in) override;
};

/// A player has no cards left.
class UserFinishModel : public GameModel {
public:
    UserFinishModel() : GameModel("parse UserFinishModel json {}!") {}

    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, FinishType)
    Z708_PROPERTY(int, FinishRank)
    Z708_PROPERTY(std::vector<int>, ListCard)

private:
    void read(const JsonReader& in) override;
};

/// The finishing order. Entry i of each list describes one player; the lists have one length.
class ListUserFinishModel : public GameModel {
public:
    ListUserFinishModel() : GameModel("parse ListUserFinishModel json {}!") {}

    Z708_PROPERTY(std::vector<int>, ListPlayerNo)
    Z708_PROPERTY(std::vector<int>, ListType)
    Z708_PROPERTY(std::vector<int>, ListRank)

private:
    void read(const JsonReader& in) override;
};

class ItemEndMatchModel : public SheddingResultRow {
public:
    Z708_PROPERTY(int, CardLenght)
    Z708_PROPERTY(int, WinRank)

private:
    void readDetails(const std::string& rmi) override;
    void readPlayedMatch(const PackedText& record);
    void addOutcome(int outcome, const char* wonKey, const char* lostKey);
};

/// The result, its rows by finishing place.
class EndMatchModel : public MatchResultModel<ItemEndMatchModel> {
private:
    void read(const JsonReader& in) override;
};

/// The table as it stands, for a player who comes back.
class ReconnectModel : public GameModel {
public:
    ReconnectModel() : GameModel("parse ReconnectModel json {}!", "parse error ReconnectModel json {}!") {}

    Z708_PROPERTY(bool, IsPlayer)
    Z708_PROPERTY(bool, IsDealer)
    Z708_PROPERTY(int, ActiveUser)
    Z708_PROPERTY(int, PreviousUser)
    /// The cards on the table.
    Z708_PROPERTY(std::vector<int>, ListCard)
    Z708_PROPERTY(std::vector<RefPtr<UserInfoModel>>, ListUser)
    /// Milliseconds left in the turn.
    Z708_PROPERTY(int, TimeOut)
    Z708_PROPERTY(bool, IsEndRound)
    Z708_PROPERTY(bool, IsInRound)
    /// The players who have gone out.
    Z708_PROPERTY(std::vector<RefPtr<UserFinishModel>>, ListResult)
    /// The result, unsorted, if the match has ended.
    Z708_PROPERTY(std::vector<RefPtr<ItemEndMatchModel>>, ListEndMatch)

private:
    void read(const JsonReader& in) override;
};

} // namespace Z708::Core
