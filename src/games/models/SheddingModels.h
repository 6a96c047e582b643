#pragma once

#include "games/models/MatchResultModel.h"
#include "games/models/TableModels.h"

// The models that Tien Len and Sam Loc share.

namespace Z708::Core {

/// A player laid cards, or the server refused the play.
class PlayedCardsModel : public GameModel {
public:
    Z708_PROPERTY(int, ErrorCode, kNoError)
    Z708_PROPERTY(std::string, ErrorMess)
    Z708_PROPERTY(std::vector<int>, ListCard)
    Z708_PROPERTY(int, PlayerNo)

    bool isRefused() const { return ErrorCode_ != kNoError || !ErrorMess_.empty(); }

protected:
    PlayedCardsModel() : GameModel("parse DownCardModel json {}!") {}
    void read(const JsonReader& in) override;
};

/// The turn moves on.
class NextPlayerModel : public GameModel {
public:
    NextPlayerModel() : GameModel("parse NextPlayerModel json {}!") {}

    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(bool, isEndRound)
    Z708_PROPERTY(bool, isInRound)
    /// Who inherits the lead from a player who went out.
    Z708_PROPERTY(int, inheritanceNo)
    Z708_PROPERTY(std::vector<int>, ListUser)

private:
    void read(const JsonReader& in) override;
};

class PassPlayModel : public GameModel {
public:
    PassPlayModel() : GameModel("parse PassPlayModel json {}!") {}

    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(bool, isEndRound)

private:
    void read(const JsonReader& in) override;
};

/// A player left during the match.
class UserLeaveModel : public GameModel {
public:
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(bool, isEndRound)
    Z708_PROPERTY(bool, isInRound)
    Z708_PROPERTY(int, NextPlayer)

private:
    void read(const JsonReader& in) override;
};

/// The cards left in one hand.
class RemainModel : public GameModel {
public:
    Z708_PROPERTY(std::vector<int>, ListCard)

private:
    void read(const JsonReader& in) override;
};

/// A round ended with the chop of a two.
class EndRoundModel : public GameModel {
public:
    Z708_PROPERTY(int, PosPlayerChatHeo)
    Z708_PROPERTY(int, PosPlayerBiChatHeo)
    Z708_PROPERTY(double, CoinLose)
    Z708_PROPERTY(double, CoinWin)

private:
    void read(const JsonReader& in) override;
};

class UserWinModel : public GameModel {
public:
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, AutoWinType)

private:
    void read(const JsonReader& in) override;
};

/// The hands that win at the deal.
class AutoWinModel : public GameModel {
public:
    AutoWinModel() : GameModel("parse AutoWinModel json {}!", nullptr) {}

    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, AutoWinType)
    Z708_PROPERTY(std::vector<RefPtr<UserWinModel>>, ListUser)

private:
    void read(const JsonReader& in) override;
};

/// Shows or hides the button that takes the lead.
class ActiveLayLuotModel : public GameModel {
public:
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(bool, isActiveButton)

private:
    void read(const JsonReader& in) override;
};

/// One player of a result. `listCard` holds the cards left, strongest first; `Info` is a list of notes.
class SheddingResultRow : public ResultRowModel {
public:
    /// Above 0, the kind of instant win. In Tien Len -1 lost to one, and less than that pays for all.
    Z708_PROPERTY(int, AutoWin)

protected:
    void addCards(const std::vector<int>& cards);
    /// Appends the text of a language key, and a separator.
    void addNote(const std::string& key);
    void addNote(const std::string& key, int count);
    /// Drops the last separator.
    void endNotes();
};

} // namespace Z708::Core
