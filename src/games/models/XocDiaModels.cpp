/*
 * Reads the events of a betting game decided by how many of its coins show red. A bet event can
 * arrive in three forms, which `XocDiaSetBetModel` brings into one `listBet`, so that its users
 * need not tell them apart. The start and the table snapshot share their limits through
 * `readLimits`, and the result derives both parity and winning spot from one count.
 */
#include "games/models/XocDiaModels.h"

#include "games/models/PackedText.h"

namespace Z708::Core {
namespace {

XocDiaResultModel::Spot spotOf(int redCoins)
{
    switch (redCoins) {
    case 0: return XocDiaResultModel::kFourWhite;
    case 1: return XocDiaResultModel::kThreeWhite;
    case 3: return XocDiaResultModel::kThreeRed;
    case 4: return XocDiaResultModel::kFourRed;
    // Two red coins land here: an even result with no further spot. So does a count outside 0 to
    // 4.
    default: return XocDiaResultModel::kNoSpot;
    }
}

} // namespace

void XocDiaLimits::readLimits(const JsonReader& in)
{
    in.read("mbc", MinBet_);
    in.read("mxbc", MaxBet_);
    const PackedText rules(in["rul"].asString(), ",");
    Rule1_ = rules.asInt(0);
    Rule2_ = rules.asInt(1);
}

void XocDiaStartModel::read(const JsonReader& in)
{
    BetStartModel::read(in);
    readLimits(in);
    in.read("ts", TimeShake_);
}

void XocDiaSetBetModel::read(const JsonReader& in)
{
    in.read("uid", UserID_);
    in.read("mco", MyCoin_);
    // The forms are tried in turn: packed text, where "1:500@3:200" is 500 on id 1 and 200 on id
    // 3; then an array of bets; and last a single bet in the message's own fields.
    if (std::string packed; in.read("cif", packed)) {
        const PackedText bets = PackedText::nonEmpty(packed, "@");
        for (const std::string& text : bets.fields()) {
            const PackedText bet = PackedText::nonEmpty(text, ":");
            addBet(bet.asInt(0), bet.asGold(1));
        }
    } else if (in["lctv"].isArray()) {
        listBet = readBets<XocDiaSetBetModel>(in["lctv"]);
    } else {
        addBet(in["cid"].asInt(), in["bco"].asDouble());
    }
}

void XocDiaSetBetModel::addBet(int betId, double coin)
{
    // The new element gets only an id and an amount; the player's `UserID` stays on the event that
    // holds the list.
    listBet.push_back(makeRef<XocDiaSetBetModel>());
    listBet.back()->setBetID(betId);
    listBet.back()->setCoin(coin);
}

void XocDiaResultModel::read(const JsonReader& in)
{
    const int redCoins = in["or"].asInt();
    // With 3 red coins this is false and the spot is `kThreeRed`; with 2 it is true and the spot
    // is `kNoSpot`.
    IsChan_ = redCoins % 2 == 0;
    OrginalResult_ = spotOf(redCoins);
    in.read("md5r", Md5Result_);
    in.read("ek", EncryptKey_);
    in.read("oid", OwnerID_);
    in.read("tem", TypeEndMatch_);
    in.read("cid", BetID_);
    listBet = readBets<XocDiaSetBetModel>(in["lctv"]);
}

void XocDiaBecomeOwnerModel::read(const JsonReader& in)
{
    in.read("uid", UserID_);
    in.read("oid", OwnerID_);
    in.read("incl", IsOwnerLeave_);
    in.read("nn", NickName_);
}

void XocDiaListUserBetsModel::read(const JsonReader& in)
{
    readLimits(in);
    in.read("sta", Status_);
    IsLeave_ = in["il"].asBool() ? 1 : 0;
    in.read("md5r", Md5Result_);
    in.read("cil", BetIDLock_);
    in.read("wbt", TimeOut_);
    in.read("mid", UserID_);
    in.read("tcub", TotalCoinUserBuy_);
    in.read("twtnm", TimeWaitToNewMatch_);
    in.read("oid", OwnerID_);
    in.read("noid", NewOwnerId_);
    in.read("cs", CoinSell_);
    in.read("obc", OwnerDown_);
    in.read("isbevxd", IsShowButtonEventVXD_);
    in.read("rgi", RemainGiftItem_);
    in.read("incl", IsOwnerLeave_);
    in.read("mcb", MyCoinBuy_);
    listResult = packedInts(in["lrm"].asString(), ",");
    // A list of players with their bets here, not the packed text that "cif" holds in a bet event.
    in.read("cif", listUser);
}

} // namespace Z708::Core
