#pragma once

#include "games/models/MoneyRowModel.h"
#include "games/models/PhomModels.h"

// The result of a Phom match, and the snapshot that may hold one.

namespace Z708::Core {

/// One player's record in "rmi", with the notes that the result board shows.
class ItemResultMoreInfoEndMatchModel : public RefCounted {
public:
    /// The values of `result_typeEffect` and `result_typeEffectDongHoa`.
    enum Effect { kUThuong = 1, kUTron, kUThong, kUKhan, kDen, kDongHoa, kDongHoaTrang, kMom, kUTronThong };

    Z708_PROPERTY(long long, userId)
    Z708_PROPERTY(int, result_typeU)
    Z708_PROPERTY(int, result_typeEffect)
    Z708_PROPERTY(int, result_typeEffectDongHoa)
    /// The points left in the hand.
    Z708_PROPERTY(int, result_cardPoint)
    Z708_PROPERTY(int, result_haveDenLao)
    Z708_PROPERTY(int, result_haveUK)
    Z708_PROPERTY(int, result_haveDongHoa)
    Z708_PROPERTY(int, result_haveDongHoaTrang)
    Z708_PROPERTY(int, result_haveUThong)
    Z708_PROPERTY(int, result_numMom)
    Z708_PROPERTY(int, user_isLeaver)
    Z708_PROPERTY(int, intGa)
    Z708_PROPERTY(int, intLooseGa)
    Z708_PROPERTY(int, intChot)
    Z708_PROPERTY(int, intLooseChot)
    Z708_PROPERTY(int, winRank)
    Z708_PROPERTY(long long, coinWin)
    Z708_PROPERTY(int, user_position)
    Z708_PROPERTY(int, user_playerNo)
    Z708_PROPERTY(long long, user_coin)
    Z708_PROPERTY(std::string, user_nik)
    /// The notes followed by the points.
    Z708_PROPERTY(std::string, StrNote)
    /// The notes alone.
    Z708_PROPERTY(std::string, StrNote2)

    /// `playerNoU` is the player who declared U, or 0. Nobody is "mom" in a match that ends with one.
    void parse(const std::string& text, int playerNoU);

private:
    void addNote(const char* key);
    void addEffect(const char* key, Effect effect);
    void noteKindOfU();
    void noteSpecialHands(int playerNoU);
    void noteCount(const char* key, int count);
    void noteRounds(const char* key, const std::string& flags);
};

class EndMathPhomModel : public PhomEventModel {
public:
    EndMathPhomModel() : PhomEventModel("parse EndMathPhomModel json {}!") {}

    Z708_PROPERTY(long long, DealerUser)
    Z708_PROPERTY(int, Success)
    /// The player number of the match's U, or 0. Set it before parsing.
    Z708_PROPERTY(int, UserID_U)
    /// At most one player stayed to the end.
    Z708_PROPERTY(bool, AllLeave)
    std::vector<ItemResultDataEndMatchModel> listResultData;
    std::vector<ItemResultMoreInfoEndMatchModel> listResultMoreInfo;

private:
    void readEvent(const JsonReader& in) override;
};

/// One phom of a player in a snapshot.
class PhomList : public GameModel {
public:
    Z708_PROPERTY(bool, IsLao)
    Z708_PROPERTY(int, ID)
    Z708_PROPERTY(int, EatAnCard)
    Z708_PROPERTY(int, PlayerNo)
    std::vector<int> listCardAc;
    std::vector<int> listCard;

    InfoPhomModel toInfoPhom() const;

private:
    void read(const JsonReader& in) override;
};

/// One player in a snapshot.
class UpdatePlayerInfo : public GameModel {
public:
    Z708_PROPERTY(int, Position)
    Z708_PROPERTY(bool, UserLeave)
    Z708_PROPERTY(int, PlayerNo)
    Z708_PROPERTY(bool, IsDownPhom)
    Z708_PROPERTY(std::string, Name)
    Z708_PROPERTY(long long, UID)
    std::vector<int> listCard;
    /// The discards, oldest first.
    std::vector<int> listCardDown;
    std::vector<PhomList> listPhom;

private:
    void read(const JsonReader& in) override;
};

using ListPhomGuiNoi = PhomListCardSendCardModel;
using ListItemPhomCanDown = CardListModel;

/// The phoms that the player can lay down.
struct ListPhomCanDown {
    std::vector<ListItemPhomCanDown> listItem;
};

/// The table as it stands, for a player who comes back.
class ReconnectPhomModel : public PhomEventModel {
public:
    ReconnectPhomModel() : PhomEventModel("parse ReconnectPhomModel json {}!") {}

    /// The result text, if the match has ended.
    Z708_PROPERTY(std::string, ResultMoreInfo)
    Z708_PROPERTY(int, PreviousPlayer)
    Z708_PROPERTY(int, NextAction)
    Z708_PROPERTY(int, CurrentPlayer)
    Z708_PROPERTY(int, RemainCardsForTaking)
    Z708_PROPERTY(int, IsNguoiChotHa)
    Z708_PROPERTY(int, LastCard)
    Z708_PROPERTY(int, RoundIndex)
    Z708_PROPERTY(bool, HaveU)
    std::vector<ItemResultDataEndMatchModel> listResultData;
    std::vector<ItemResultMoreInfoEndMatchModel> listResultMoreInfo;
    std::vector<ListPhomCanDown> listPhomCanDown;
    std::vector<UpdatePlayerInfo> listPlayer;
    std::vector<ListPhomGuiNoi> listPhomGuiNoi;

private:
    void readEvent(const JsonReader& in) override;
    void readResult(const JsonReader& in);
    void readMatch(const JsonReader& in);
};

} // namespace Z708::Core
