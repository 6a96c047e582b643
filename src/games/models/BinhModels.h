#pragma once

#include "games/models/MatchResultModel.h"
#include "games/models/TableModels.h"

namespace Z708::Core {

/// How one player's three hands fared, in chi won (lost if negative).
class BinhScore {
public:
    Z708_PROPERTY(int, numChi)
    Z708_PROPERTY(int, Chi1)
    Z708_PROPERTY(int, Chi2)
    Z708_PROPERTY(int, Chi3)
    /// The chi won with aces.
    Z708_PROPERTY(int, Ach)
    /// The player had finished arranging.
    Z708_PROPERTY(bool, IsAlreadyBinh)
};

class BinhItemEndMatchModel : public ResultRowModel, public BinhScore {
private:
    void readDetails(const std::string& rmi) override;
};

/// The money result, largest gain first.
class BinhEndMatchModel : public MatchResultModel<BinhItemEndMatchModel> {
private:
    void read(const JsonReader& in) override;
};

class BinhItemViewAllModel : public RefCounted, public BinhScore {
public:
    Z708_PROPERTY(int, TypeAutoWin)
    Z708_PROPERTY(int, ChiExit)
    Z708_PROPERTY(int, ChiAutoWin)
    Z708_PROPERTY(int, ChiSapHam)
    Z708_PROPERTY(std::string, UserName)
    /// Thirteen cards, the three-card chi first.
    std::vector<int> listCard;

    void parse(const JsonReader& row, const JsonReader& cards, const JsonReader& finished);
};

/// Every player's arrangement, to be compared.
class BinhViewAllModel : public GameModel {
public:
    BinhViewAllModel() : GameModel(kEndMatchLog) {}

    Z708_PROPERTY(std::vector<RefPtr<BinhItemViewAllModel>>, ItemMatch)

private:
    void read(const JsonReader& in) override;
};

/// The table as it stands, for a player who comes back.
class BinhReconnect : public GameModel {
public:
    BinhReconnect() : GameModel("parse ReconnectPhomModel json {}!") {}

    /// "NOT_BOARD", "DEALING", "WAITTING_BINH" or "CALCULATING_RESULT".
    Z708_PROPERTY(std::string, Status)
    Z708_PROPERTY(long long, RemainTime)
    Z708_PROPERTY(bool, IsReady)
    Z708_PROPERTY(int, RoomID)
    Z708_PROPERTY(int, MauBinhType)
    Z708_PROPERTY(std::vector<RefPtr<UserInfoModel>>, ListUser)
    /// Null before the comparison.
    Z708_PROPERTY(RefPtr<BinhViewAllModel>, BinhViewAllModel)
    /// Null before the result.
    Z708_PROPERTY(RefPtr<BinhEndMatchModel>, BinhEndMatchModel)
    /// The own cards.
    std::vector<int> listCard;

private:
    void read(const JsonReader& in) override;
};

} // namespace Z708::Core
