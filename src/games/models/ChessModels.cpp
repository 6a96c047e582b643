/*
 * Reads the chess events that the two games share, and the packed details of a result row. The
 * position and the history are filled by helpers in plain base structs, so a model that carries
 * them calls those helpers from its own read. A game's subclass can run that read first and then
 * add its keys.
 */
#include "games/models/ChessModels.h"

#include "games/models/PackedText.h"

namespace Z708::Core {
namespace {

/// The fields of a player's record in "rmi".
enum Field { kPlayerNo = 2, kRank, kElo, kInfo, kFieldCount };

} // namespace

void ChessPosition::readPosition(const JsonReader& in)
{
    in.read("arb", arrBoard);
    in.read("arc", arrColor);
}

void ChessHistory::readHistory(const JsonReader& in)
{
    // The moves and their players are split from separate texts, and nothing here compares the two
    // lengths.
    listHistoryMove = PackedText::nonEmpty(in["hta"].asString(), ",").fields();
    listHistoryPos = packedInts(in["htap"].asString(), ",");
}

void ChessScoreModel::read(const JsonReader& in)
{
    in.read("mco", CountWinOne_);
    in.read("mct", CountWinTwo_);
    in.read("pnw", PlayerNoWin_);
}

void ChessStartGameModel::read(const JsonReader& in)
{
    in.read("upi", ListUser_);
    in.read("pgf", FirstGo_);
    in.read("stm", SttMatch_);
    in.read("dto", TimeOut_);
    in.read("tiso", listScore);
}

void ChessMoveModel::read(const JsonReader& in)
{
    in.read("ERROR_CODE", ErrorCode_);
    in.read("pn", PlayerNo_);
    in.read("np", NextPlayer_);
    in.read("ido", OldIndex_);
    // Here "pnw" is the target cell; in the score and win models it is the winner's player number.
    in.read("pnw", NewIndex_);
    in.read("ikc", IsKillChess_);
    in.read("IsChieuTuong", IsChieuTuong_);
    in.read("IsChieuBi", IsChieuBi_);
    in.read("ttd", TotalDown_);
    in.read("htd", HistoryDown_);
    readPosition(in);
}

void ChessPassPlayModel::read(const JsonReader& in)
{
    in.read("pn", PlayerNo_);
    in.read("np", NextPlayer_);
}

void ChessWinModel::read(const JsonReader& in)
{
    in.read("pnw", PlayerNoWin_);
    in.read("pnl", PlayerNoLose_);
}

void ChessUpdateInfoModel::read(const JsonReader& in)
{
    in.read("upi", ListUser_);
    in.read("tiso", listScore);
    readPosition(in);
    readHistory(in);
}

void ChessKillKingModel::read(const JsonReader& in)
{
    in.read("pnbk", PlayerNoBeKill_);
    in.read("pnk", PlayerNoKill_);
    in.read("pok", KingPosition_);
    in.read("vkl", OldPos_);
    in.read("ivkl", IndexKill_);
}

void ChessResultRow::readDetails(const std::string& rmi)
{
    for (const PackedText& record : recordsOfUser(rmi, ID_)) {
        // kPlayerNo is 2, so kFieldCount comes to 6. A record of another size is skipped and
        // leaves the row as it was.
        if (record.size() != kFieldCount)
            continue;
        PlayerNo_ = record.asInt(kPlayerNo);
        WinRank_ = record.asInt(kRank);
        Elo_ = record.asInt(kElo);
        Info_ = record.text(kInfo);
        // Player 2 with rank 1 sets Winner_ to 2; with another rank Winner_ is not touched.
        if (WinRank_ == 1)
            Winner_ = PlayerNo_;
    }
}

} // namespace Z708::Core
