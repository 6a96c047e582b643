/*
 * Builds the rows and notes of a Phom result board, and the table snapshot for a returning player,
 * from the server's JSON. Both events can carry "rmi", a packed text split at "|" into players and
 * at "," into fields, and both hand it to readRecords. Each record fills one row, whose parse
 * turns the numbers into note text and effect numbers. Notes are appended and later effects
 * replace earlier ones, so the order of the calls matters.
 */
#include "games/models/PhomResultModels.h"

#include "core/Z708LanguageManager.h"
#include "games/models/PackedText.h"

#include <algorithm>

namespace Z708::Core {
namespace {

/// The fields of a player's record in "rmi".
enum Field {
    // Each value is the field's position in the record, counted from 0, which makes kNick 21.
    // Adding or removing a name in the middle shifts every later field.
    kUserId,
    kTypeU,
    kCardPoint,
    kHaveDenLao,
    kHaveUK,
    kHaveDongHoa,
    kHaveDongHoaTrang,
    kHaveUThong,
    kNumMom,
    kIsLeaver,
    kRoundsAteKing,
    kRoundsLostKing,
    kGa,
    kLostGa,
    kChot,
    kLostChot,
    kRank,
    kCoinWin,
    kPosition,
    kPlayerNo,
    kCoin,
    kNick,
};

/// The server's kinds of U; below 0 the player pays for another's.
enum KindOfU { kRoundU = 1, kPlainU = 2, kDryU = 4 };

std::vector<ItemResultMoreInfoEndMatchModel> readRecords(const std::string& rmi, int playerNoU)
{
    const PackedText texts(rmi, "|");
    std::vector<ItemResultMoreInfoEndMatchModel> records;
    // A row is parsed once, right after it is made. parse appends to StrNote_ without clearing it,
    // so parsing the same row again would repeat its notes.
    for (const std::string& text : texts.fields())
        records.emplace_back().parse(text, playerNoU);
    return records;
}

} // namespace

void ItemResultMoreInfoEndMatchModel::parse(const std::string& text, int playerNoU)
{
    const PackedText record(text, ",");
    userId_ = record.asInt64(kUserId);
    // The effect starts as the server's number and stays so unless a step below sets one. The two
    // scales differ: kRoundU is 1, but its effect kUTron is 2.
    result_typeEffect_ = result_typeU_ = record.asInt(kTypeU);
    result_cardPoint_ = record.asInt(kCardPoint);
    result_haveDenLao_ = record.asInt(kHaveDenLao);
    result_haveUK_ = record.asInt(kHaveUK);
    result_haveDongHoa_ = record.asInt(kHaveDongHoa);
    result_haveDongHoaTrang_ = record.asInt(kHaveDongHoaTrang);
    result_haveUThong_ = record.asInt(kHaveUThong);
    result_numMom_ = record.asInt(kNumMom);
    user_isLeaver_ = record.asInt(kIsLeaver);
    intGa_ = record.asInt(kGa);
    intLooseGa_ = record.asInt(kLostGa);
    intChot_ = record.asInt(kChot);
    intLooseChot_ = record.asInt(kLostChot);
    winRank_ = record.asInt(kRank);
    coinWin_ = record.asInt64(kCoinWin);
    user_position_ = record.asInt(kPosition);
    user_playerNo_ = record.asInt(kPlayerNo);
    user_coin_ = record.asInt64(kCoin);
    user_nik_ = record.text(kNick);

    // The kind of U goes first, since noteSpecialHands may replace its effect and tests it for
    // kUTron. Without den lao, a round U that is also thong goes from 1 to 2 to kUTronThong, 9.
    noteKindOfU();
    noteSpecialHands(playerNoU);
    if (user_isLeaver_ > 0)
        addNote("u_quit");
    noteCount("u_anga", intGa_);
    noteCount("u_bianga", intLooseGa_);
    noteCount("u_anchot", intChot_);
    noteCount("u_bianchot", intLooseChot_);
    noteRounds("u_ank", record.text(kRoundsAteKing));
    noteRounds("u_biank", record.text(kRoundsLostKing));
    // Copied before the points are added, as this order alone sets the two texts apart.
    StrNote2_ = StrNote_;
    StrNote_ += tr("u_diem") + std::to_string(result_cardPoint_);
}

void ItemResultMoreInfoEndMatchModel::addNote(const char* key)
{
    StrNote_ += tr(key) + " ";
}

void ItemResultMoreInfoEndMatchModel::addEffect(const char* key, Effect effect)
{
    addNote(key);
    // Effects of one suit have a field of their own, so they leave the U's effect in place. When
    // both are reported, kDongHoaTrang wins because it is set last.
    const bool ofOneSuit = effect == kDongHoa || effect == kDongHoaTrang;
    (ofOneSuit ? result_typeEffectDongHoa_ : result_typeEffect_) = effect;
}

void ItemResultMoreInfoEndMatchModel::noteKindOfU()
{
    if (result_haveUK_ > 0)
        addNote("u_uk");
    if (result_typeU_ < 0)
        addEffect("u_den", kDen);
    else if (result_typeU_ == kRoundU)
        addEffect("u_tron", kUTron);
    else if (result_typeU_ == kPlainU && result_haveUThong_ == 0)
        addEffect("u_thuong", kUThuong);
    else if (result_typeU_ == kDryU)
        addEffect("u_khan", kUKhan);
}

void ItemResultMoreInfoEndMatchModel::noteSpecialHands(int playerNoU)
{
    // These checks do not exclude each other: the notes add up, but the last effect set wins. With
    // den lao and mom both above 0 and no U, the text names both and the effect ends as kMom.
    if (result_haveDenLao_ > 0)
        addEffect("u_denanlao", kDen);
    if (result_haveDongHoa_ > 0)
        addEffect("u_donghoathuong", kDongHoa);
    if (result_haveDongHoaTrang_ > 0)
        addEffect("u_donghoatrang", kDongHoaTrang);
    if (result_haveUThong_ > 0)
        addEffect("u_thong", result_typeEffect_ == kUTron ? kUTronThong : kUThong);
    if (result_numMom_ > 0 && playerNoU == 0)
        addEffect("u_mom", kMom);
}

void ItemResultMoreInfoEndMatchModel::noteCount(const char* key, int count)
{
    if (count > 0)
        StrNote_ += tr(key) + ":" + std::to_string(count) + " ";
}

void ItemResultMoreInfoEndMatchModel::noteRounds(const char* key, const std::string& flags)
{
    const PackedText rounds(flags, ":");
    // Flags of "0:1:1" add one note for round 2 and one for round 3, since the index counts from 0
    // and the text from 1.
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        if (rounds.asInt(round) != 1)
            continue;
        addNote(key);
        addNote("u_vong");
        StrNote_ += std::to_string(round + 1) + " ";
    }
}

void EndMathPhomModel::readEvent(const JsonReader& in)
{
    readWhole(in["du"], DealerUser_);
    Success_ = in["suc"].asBool() ? 1 : 0;
    in.read("rd", listResultData);
    if (std::string rmi; in.read("rmi", rmi)) {
        listResultMoreInfo = readRecords(rmi, UserID_U_);
        const auto stayed = [](const auto& record) { return record.getuser_isLeaver() != 1; };
        // A row counts as stayed unless its flag is exactly 1: flags 1, 1, 0 give true, and 1, 0,
        // 0 give false.
        AllLeave_ = std::ranges::count_if(listResultMoreInfo, stayed) <= 1;
    }
}

void PhomList::read(const JsonReader& in)
{
    in.read("il", IsLao_);
    in.read("id", ID_);
    in.read("eac", EatAnCard_);
    in.read("pn", PlayerNo_);
    in.read("ac", listCardAc);
    in.read("lc", listCard);
}

InfoPhomModel PhomList::toInfoPhom() const
{
    InfoPhomModel phom;
    phom.seteatAnCard(EatAnCard_);
    phom.setplayerNo(PlayerNo_);
    phom.setisLao(IsLao_);
    phom.setPhomId(ID_);
    phom.listCardAc = listCardAc;
    phom.listCard = listCard;
    return phom;
}

void UpdatePlayerInfo::read(const JsonReader& in)
{
    in.read("pos", Position_);
    in.read("ul", UserLeave_);
    in.read("pn", PlayerNo_);
    in.read("idowned", IsDownPhom_);
    in.read("Name", Name_);
    readWhole(in["uid"], UID_);
    in.read("cr", listCard);
    in.read("csd", listCardDown);
    readObjects(in["pl"], listPhom);
}

void ReconnectPhomModel::readEvent(const JsonReader& in)
{
    readResult(in["DataResult"]);
    readMatch(in["mt"]);
}

void ReconnectPhomModel::readResult(const JsonReader& in)
{
    in.read("rd", listResultData);
    for (ItemResultDataEndMatchModel& row : listResultData) {
        // A snapshot only recalls who won what.
        row.setCurrentLevel(0);
        row.setBonusedCoin(0);
        row.setAssContributeCoin(0);
    }
    in.read("rmi", ResultMoreInfo_);
    if (!ResultMoreInfo_.empty())
        listResultMoreInfo = readRecords(ResultMoreInfo_, 0);
}

void ReconnectPhomModel::readMatch(const JsonReader& in)
{
    in.read("ri", RoundIndex_);
    in.read("lcard", LastCard_);
    in.read("nch", IsNguoiChotHa_);
    in.read("prp", PreviousPlayer_);
    in.read("cp", CurrentPlayer_);
    in.read("hu", HaveU_);
    in.read("na", NextAction_);
    in.read("rct", RemainCardsForTaking_);
    readObjects(in["lpgn"], listPhomGuiNoi);
    // The whole "lpcd" list becomes a single ListPhomCanDown, so one read adds at most one entry.
    if (ListPhomCanDown phoms; in.read("lpcd", phoms.listItem))
        listPhomCanDown.push_back(phoms);
    readObjects(in["upi"], listPlayer);
}

} // namespace Z708::Core
