/*
 * Reads the Binh results and the state of a table for a returning player. The money result joins
 * each JSON row with that player's record in a packed text, while the comparison is built from
 * parallel arrays. The reconnect model nests both of them.
 */
#include "games/models/BinhModels.h"

#include "base/Text.h"
#include "core/Z708LanguageManager.h"
#include "core/util/CoreUtils.h"
#include "games/models/PackedText.h"
#include "games/rules/CardIds.h"

#include <cstdlib>

namespace Z708::Core {
namespace {

/// The fields of a player's record in "rmi".
enum Field { kUserId, kCards, kNumChi, kChi1, kChi2, kChi3, kAch, kFinished = 10 };

/// Of a player who did not finish, the server shows one card.
constexpr std::size_t kHiddenCards = 12;
constexpr int kHiddenCardId = 53;

} // namespace

void BinhItemEndMatchModel::readDetails(const std::string& rmi)
{
    // substr(1) below would throw on an empty text.
    if (rmi.empty())
        return;
    // Drops the leading character, then splits the players at "@" and each player's fields at "_".
    for (const PackedText& record : PackedText::nonEmpty(rmi.substr(1), "@").records("_")) {
        if (record.asInt(kUserId) != ID_)
            continue;
        appendCards(listCard, packedInts(record.text(kCards), ","));
        numChi_ = record.asInt(kNumChi);
        Chi1_ = record.asInt(kChi1);
        Chi2_ = record.asInt(kChi2);
        Chi3_ = record.asInt(kChi3);
        Ach_ = record.asInt(kAch);
        IsAlreadyBinh_ = record.text(kFinished) == "B";
        // Fills the hand up to thirteen: the one card shown and twelve with an id outside the
        // deck, which are drawn as backs.
        if (!IsAlreadyBinh_)
            listCard.insert(listCard.end(), kHiddenCards, kHiddenCardId);
        // The phrase carries the sign, so the number goes in without it: -6 takes the losing
        // phrase with 6. Zero counts as a win.
        Info_ = text::fill(tr(numChi_ >= 0 ? "title_win_chi" : "title_lose_chi"), std::llabs(numChi_));
    }
}

void BinhEndMatchModel::read(const JsonReader& in)
{
    if (readSummary(in))
        ItemMatch_ = readResultRows<BinhItemEndMatchModel>(in);
    sortByGain();
}

void BinhItemViewAllModel::parse(const JsonReader& row, const JsonReader& cards, const JsonReader& finished)
{
    // The columns have no keys; their order is the contract with the server.
    row.at(0).get(TypeAutoWin_);
    row.at(1).get(numChi_);
    row.at(2).get(ChiExit_);
    row.at(3).get(ChiAutoWin_);
    row.at(4).get(Ach_);
    row.at(5).get(ChiSapHam_);
    row.at(6).get(Chi1_);
    row.at(7).get(Chi2_);
    row.at(8).get(Chi3_);
    row.at(9).get(UserName_);
    cards.get(listCard);
    finished.get(IsAlreadyBinh_);
}

void BinhViewAllModel::read(const JsonReader& in)
{
    // Entry i of "rs", "lc" and "rul" belongs to the same player, and "rs" sets the count.
    const JsonReader rows = in["rs"];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ItemMatch_.push_back(makeRef<BinhItemViewAllModel>());
        ItemMatch_.back()->parse(rows.at(i), in["lc"].at(i), in["rul"].at(i));
    }
}

void BinhReconnect::read(const JsonReader& in)
{
    in.read("Status", Status_);
    readWhole(in["RemainTime"], RemainTime_);
    // Arrives as a number, unlike the fields that are read straight into their members.
    IsReady_ = CoreUtils::intToBool(in["IsReady"].asInt());
    in.read("RoomID", RoomID_);
    in.read("MauBinhType", MauBinhType_);
    in.read("MyCards", listCard);
    // The players lie one level deeper, under "md" within "PlayerList".
    in["PlayerList"].read("md", ListUser_);
    in.read("DataResult", BinhEndMatchModel_);
    in.read("ResultMatch", BinhViewAllModel_);
}

} // namespace Z708::Core
