#pragma once

#include "games/models/MoneyRowModel.h"

// The Chan events that carry a whole match: its result, and the snapshots.

namespace Z708::Core {

class PackedText;

using ItemResultDataEndMatchChanModel = ItemResultDataEndMatchModel;

/// One player's record in "rmi".
class ItemResultMoreInfoEndMatchChanModel : public RefCounted {
public:
    Z708_PROPERTY(long long, userId)
    Z708_PROPERTY(int, PlayerNo)
    /// Card ids joined by "_".
    Z708_PROPERTY(std::string, ListCard)
    Z708_PROPERTY(int, Poin)
    Z708_PROPERTY(int, GaNhaiAn)
    Z708_PROPERTY(int, GaNhaiThua)
    Z708_PROPERTY(int, DiemGaNhai)
    Z708_PROPERTY(bool, IsBaoTreoTranh)
    Z708_PROPERTY(bool, IsUserU)
    Z708_PROPERTY(std::string, StrNote)

    void parse(const std::string& text);

private:
    void addNote(const std::string& note);
};

/// The result of a match, as the end of the match and a snapshot both carry it.
class ChanResultModel : public GameModel {
public:
    /// The winner.
    Z708_PROPERTY(long long, UserID_U)
    /// 0 when nobody won.
    Z708_PROPERTY(int, TypeU)
    Z708_PROPERTY(int, NumCuocGa)
    /// The combinations declared wrongly, in words.
    Z708_PROPERTY(std::string, CuocSai)
    /// The combinations declared rightly, in words, and their points.
    Z708_PROPERTY(std::string, CuocDung)
    /// The winner's line; in a snapshot, the whole result as lines of text.
    Z708_PROPERTY(std::string, ResultStr)
    /// The winner's name.
    Z708_PROPERTY(std::string, Name)
    std::vector<int> listCuocId;
    std::vector<ItemResultDataEndMatchChanModel> listResultData;
    std::vector<ItemResultMoreInfoEndMatchChanModel> listMoreInfo;
    /// The winner's cards.
    std::vector<int> listCardU;
    /// A name, and the text that follows it, for each player who has both a record and a money row.
    std::vector<std::string> listNick;
    std::vector<std::string> listResultText;

protected:
    void readResult(const JsonReader& in);

private:
    void readSummary(const PackedText& summary);
    void readRecord(const std::string& text);
};

class EndMathChanModel : public ChanResultModel {
public:
    Z708_PROPERTY(long long, DealerUser)
    Z708_PROPERTY(int, Success)

private:
    void read(const JsonReader& in) override;
};

/// One player in a snapshot.
class MatchDataUserChanModel : public GameModel {
public:
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(std::string, Name)
    Z708_PROPERTY(int, GaNhaiThua)
    Z708_PROPERTY(int, PlayerStatus)
    Z708_PROPERTY(bool, Bao)
    Z708_PROPERTY(int, SizeCards)
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(int, Position)
    /// The eaten groups; the first card of each came from the table.
    std::vector<std::vector<int>> listCardGroup;
    /// The row of open cards.
    std::vector<int> listCardBct;
    /// Only for a player who comes back.
    std::vector<int> listCardCsd;

private:
    void read(const JsonReader& in) override;
};

class MatchDataReconnectChanModel : public GameModel {
public:
    Z708_PROPERTY(bool, HaveUserU)
    Z708_PROPERTY(long long, GaCoin)
    Z708_PROPERTY(int, NextAction)
    Z708_PROPERTY(std::string, StartMatchTime)
    Z708_PROPERTY(int, LastCardDown)
    Z708_PROPERTY(int, LastCard)
    Z708_PROPERTY(int, CurrentPlayer)
    /// Who put the last card.
    Z708_PROPERTY(int, PreviuosPlayer)
    Z708_PROPERTY(int, TimeOutRemain)
    Z708_PROPERTY(int, RemainCardsForTaking)
    /// The own cards.
    std::vector<int> listCard;
    std::vector<MatchDataUserChanModel> listUser;

private:
    void read(const JsonReader& in) override;
};

/// The table as it stands, for a player who comes back.
class ReconnectChanModel : public ChanResultModel {
public:
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(bool, IsPlayer)
    /// Null when no match is running.
    Z708_PROPERTY(RefPtr<MatchDataReconnectChanModel>, MatchDataReconect)

private:
    void read(const JsonReader& in) override;
    void writeOutResult();
};

/// The table as a newcomer finds it.
class UpdateInfoChanModel : public GameModel {
public:
    Z708_PROPERTY(long long, GaCoin)
    Z708_PROPERTY(std::string, StartMatchTime)
    Z708_PROPERTY(int, RemainCardsForTaking)
    std::vector<MatchDataUserChanModel> listUser;

private:
    void read(const JsonReader& in) override;
};

} // namespace Z708::Core
