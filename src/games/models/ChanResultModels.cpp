/*
 * Turns the result of a Chan match and the table snapshots into fields and ready text. readResult
 * takes the money rows, then splits "rmi" and parses the summary before the records, because each
 * record is compared with the winner's id. A record is joined to its money row by user id to give
 * a name and a line of text. The end of the match and a reconnect share this path, but only the
 * reconnect then folds the pieces into one text.
 */
#include "games/models/ChanResultModels.h"

#include "core/Z708LanguageManager.h"
#include "games/models/PackedText.h"
#include "games/rules/LogicGameChan.h"

namespace Z708::Core {
namespace {

// "rmi" is the players' records, then "@", then a summary.
enum RecordField {
    // These are positions in a comma-separated record, counted from 0 in the order sent, so
    // inserting a name shifts each one after it.
    kUserId,
    kPlayerNo,
    kCards,
    kPoints,
    kGaWon,
    kGaLost,
    kGaPoints,
    kTreoTranh,
    kPenalised,
    kStayed,
    kIsWinner,
};
// Positions between the ";" of the summary. The first field is split again at "*", and the
// declarations at "_".
enum SummaryField { kKindAndWrongCalls, kDeclarations, kCuocGa, kScore, kWinnerId, kWinnerName };

} // namespace

// Notes are appended to StrNote_, so a record should be parsed once, on a fresh object.
void ItemResultMoreInfoEndMatchChanModel::parse(const std::string& text)
{
    const PackedText record(text, ",");
    userId_ = record.asInt64(kUserId);
    PlayerNo_ = record.asInt(kPlayerNo);
    ListCard_ = record.text(kCards);
    Poin_ = record.asInt(kPoints);
    GaNhaiAn_ = record.asInt(kGaWon);
    GaNhaiThua_ = record.asInt(kGaLost);
    DiemGaNhai_ = record.asInt(kGaPoints);
    IsBaoTreoTranh_ = record.text(kTreoTranh) == "1";
    IsUserU_ = record.text(kIsWinner) == "1";

    if (record.text(kPenalised) == "1")
        addNote(tr("Chan_Bao"));
    // The note shows the net: 3 won and 1 lost adds 2, while 2 and 2 still adds a note, with 0.
    // Widening before the subtraction keeps it from overflowing an int.
    if (GaNhaiAn_ != 0 || GaNhaiThua_ != 0)
        addNote(tr("Chan_GaNhai") + std::to_string(static_cast<long long>(GaNhaiAn_) - GaNhaiThua_));
    // Only an exact "0" counts as having left, so a blank field adds no note.
    if (record.text(kStayed) == "0")
        addNote(tr("Chan_Thoat"));
}

void ItemResultMoreInfoEndMatchChanModel::addNote(const std::string& note)
{
    StrNote_ += (StrNote_.empty() ? "" : ";") + note;
}

void ChanResultModel::readResult(const JsonReader& in)
{
    in.read("rd", listResultData);
    std::string rmi;
    // Without "rmi" only the money rows are filled, and no names or lines are built.
    if (!in.read("rmi", rmi))
        return;
    // For "r1|r2@s", s goes to readSummary first, then r1 and r2 to readRecord, so listMoreInfo
    // keeps the order sent.
    const PackedText halves(rmi, "@");
    readSummary(PackedText(halves.text(1), ";"));
    const PackedText records(halves.text(0), "|");
    for (const std::string& record : records.fields())
        readRecord(record);
}

void ChanResultModel::readSummary(const PackedText& summary)
{
    const PackedText head(summary.text(kKindAndWrongCalls), "*");
    TypeU_ = head.asInt(0);
    CuocSai_ = head.text(1);
    NumCuocGa_ = summary.asInt(kCuocGa);
    UserID_U_ = summary.asInt64(kWinnerId);

    listCuocId = packedInts(summary.text(kDeclarations), "_");
    for (const int id : listCuocId)
        CuocDung_ += (CuocDung_.empty() ? "" : " - ") + LogicGameChan::getXuongCuocName(id);
    // Declarations named X and Y with a score of 8 give "X - Y = 8". With no declarations the
    // score is left out too.
    if (!CuocDung_.empty() && summary.size() > kScore)
        CuocDung_ += " = " + summary.text(kScore);

    // A summary shorter than six fields has no winner's name, and ResultStr_ is then not set here.
    if (summary.size() > kWinnerName) {
        Name_ = summary.text(kWinnerName);
        ResultStr_ = Name_ + " " + tr("Xuong_Cuoc");
    }
}

void ChanResultModel::readRecord(const std::string& text)
{
    ItemResultMoreInfoEndMatchChanModel& record = listMoreInfo.emplace_back();
    record.parse(text);
    // A player without a money row stays in listMoreInfo but gets no line, so indexes into
    // listMoreInfo and listNick may differ. The two pushes below keep listNick and listResultText
    // equally long, which writeOutResult relies on.
    const auto money = std::ranges::find(listResultData, record.getuserId(), &ItemResultDataEndMatchModel::getUserId);
    if (money != listResultData.end()) {
        listNick.push_back(money->getNick());
        listResultText.push_back(": " + std::to_string(money->getResultCoin()) + " " + record.getStrNote());
    }
    // This stands outside the test above, so the winner's cards are kept even without a money row.
    if (record.getuserId() == UserID_U_)
        appendCards(listCardU, packedInts(record.getListCard(), "_"));
}

void EndMathChanModel::read(const JsonReader& in)
{
    // A message with an error text is left unread, so Success_ and the result keep their initial
    // values.
    if (in.has("em"))
        return;
    readWhole(in["du"], DealerUser_);
    Success_ = in["suc"].asBool() ? 1 : 0;
    readResult(in);
}

void MatchDataUserChanModel::read(const JsonReader& in)
{
    readWhole(in["uid"], UID_);
    in.read("Name", Name_);
    in.read("gnt", GaNhaiThua_);
    in.read("pst", PlayerStatus_);
    in.read("b", Bao_);
    in.read("sc", SizeCards_);
    in.read("pn", PlayerNo_);
    in.read("pos", Position_);
    in.read("ccl", listCardGroup);
    in.read("bct", listCardBct);
}

void MatchDataReconnectChanModel::read(const JsonReader& in)
{
    in.read("husu", HaveUserU_);
    readWhole(in["gc"], GaCoin_);
    in.read("na", NextAction_);
    in.read("st", StartMatchTime_);
    in.read("lcd", LastCardDown_);
    in.read("lcard", LastCard_);
    in.read("cp", CurrentPlayer_);
    in.read("prp", PreviuosPlayer_);
    in.read("tor", TimeOutRemain_);
    in.read("rct", RemainCardsForTaking_);
    in.read("c", listCard);
    // The players are walked by hand, unlike in UpdateInfoChanModel, because "b" needs converting
    // and "csd" is read only here.
    for (const JsonReader& player : in["upi"].elements()) {
        MatchDataUserChanModel& user = listUser.emplace_back();
        user.parse(player);
        user.setBao(player["b"].asInt() != 0); // here the server sends the penalty's code, not a flag
        player.read("csd", user.listCardCsd);
    }
}

void ReconnectChanModel::read(const JsonReader& in)
{
    readWhole(in["uid"], UID_);
    in.read("isp", IsPlayer_);
    in.read("mt", MatchDataReconect_);
    readResult(in["DataResult"]);
    writeOutResult();
}

// Replaces ResultStr_ with the whole text, so it must run once and after readResult: a second call
// would take the built text for the winner's line.
void ReconnectChanModel::writeOutResult()
{
    // The declarations are written out under the winner's line only; a summary without the winner has neither.
    std::string lines;
    if (!ResultStr_.empty())
        for (const std::string& line : {ResultStr_, CuocDung_, CuocSai_})
            if (!line.empty())
                lines += line + '\n';
    for (std::size_t i = 0; i < listNick.size(); ++i)
        lines += listNick[i] + listResultText[i] + '\n';
    ResultStr_ = lines;
}

void UpdateInfoChanModel::read(const JsonReader& in)
{
    readWhole(in["gc"], GaCoin_);
    in.read("st", StartMatchTime_);
    in.read("rct", RemainCardsForTaking_);
    // Here "mt" is the list of players, while in a reconnect it is the whole match.
    in.read("mt", listUser);
}

} // namespace Z708::Core
