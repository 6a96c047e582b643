/*
 * Adds to the shared chess events what Co Up needs: a model that extends one of them runs its read
 * first, then takes the extra keys. Captured pieces and the captured-piece rule arrive as packed
 * text and are split here. In a result, "#" divides that text into the players' records and the
 * rule, and both the row and the whole result cut at this mark, so they have to agree on it.
 */
#include "games/models/CoUpModels.h"

#include "core/Z708LanguageManager.h"
#include "games/models/PackedText.h"

namespace Z708::Core {
namespace {

// Counting on from 4 makes the cannon 5 and the chariot 6, the numbers given in ChessModels.h.
enum Piece { kHorse = 4, kCannon, kChariot };

/// The language key of a piece that the captured-piece rule names; null for the others.
const char* nameKeyOf(int piece)
{
    switch (piece) {
    case kHorse: return "chess_ma";
    case kCannon: return "chess_phao";
    case kChariot: return "chess_xe";
    default: return nullptr;
    }
}

/// "piece,number;piece;...", where a missing number is 1.
void readCaptures(const std::string& text, std::vector<int>& pieces, std::vector<int>& numbers)
{
    const PackedText entries = PackedText::nonEmpty(text, ";");
    for (const std::string& entry : entries.fields()) {
        const std::vector<int> parts = packedInts(entry, ",");
        // Skipping the entry before either push keeps the two lists equally long, and front() on
        // an empty vector would be undefined.
        if (parts.empty())
            continue;
        pieces.push_back(parts.front());
        // For "6,2;4" the pieces become 6 and 4, and the numbers 2 and 1.
        numbers.push_back(parts.size() > 1 ? parts[1] : 1);
    }
}

} // namespace

void CoUpStartGameModel::read(const JsonReader& in)
{
    ChessStartGameModel::read(in);
    in.read("bue", ListBoardUpsideEncrypt_);
}

void CoUpDownChessModel::read(const JsonReader& in)
{
    ChessMoveModel::read(in);
    in.read("tRTP", TimeRemainToPlayer_);
    in.read("bue", listBoardUpside);
}

void CoUpPassPlayModel::read(const JsonReader& in)
{
    ChessPassPlayModel::read(in);
    in.read("bue", listBoardUpside);
}

void CoUpUndoModel::read(const JsonReader& in)
{
    ChessPassPlayModel::read(in);
    in.read("ERROR_CODE", ErrorCode_);
    in.read("IsChieuTuong", IsChieuTuong_);
    in.read("adu", AlwayDenyUser_);
    in.read("cou", Count_);
    // The board and the history are read from the message, so no move is rolled back here.
    readPosition(in);
    readHistory(in);
}

void CoUpConfirmHoaModel::read(const JsonReader& in)
{
    in.read("ERROR_CODE", ErrorCode_);
    in.read("iah", AgreeHoa_);
    in.read("adx", AlwayDeny_);
    in.read("pn", PlayerNo_);
    in.read("cou", Count_);
    in.read("nncf", NickName_);
}

void CoUpWinModel::read(const JsonReader& in)
{
    ChessWinModel::read(in);
    in.read("lt", LostType_);
    in.read("dd", DuoiDai_);
    // Only the value 1 sets the rule text.
    if (DuoiDai_ == 1)
        StrRule_ = tr("lose_duoidai");
}

void CoUpUpdateInfoModel::read(const JsonReader& in)
{
    ChessUpdateInfoModel::read(in);
    in.read("acs", ArrChess_);
    in.read("tRTV", TimeRemainToViewer_);
    in.read("bue", listBoardUpside);
}

void CoUpChessEatModel::read(const JsonReader& in)
{
    const PackedText sides(in["ce"].asString(), "#");
    readCaptures(sides.text(0), listChessEatOne, listNumberEatOne);
    readCaptures(sides.text(1), listChessEatTwo, listNumberEatTwo);
}

void CoUpItemEndMatchModel::readDetails(const std::string& rmi)
{
    // Cutting at "#" keeps the rule out of the last player's record. Without a "#", find returns
    // npos and substr keeps the whole text.
    ChessResultRow::readDetails(rmi.substr(0, rmi.find('#')));
    // The base has just filled this from the record; Co Up drops it and keeps the number, rank and
    // Elo.
    Info_.clear();
}

void CoUpEndMatchModel::read(const JsonReader& in)
{
    readSummary(in);
    const PackedText sections(Rmi_, "#");
    IsRule_ = sections.size() > 1;
    readRule(sections.text(1));
    readRows(in);
}

void CoUpEndMatchModel::readRule(const std::string& text)
{
    for (const PackedText& entry : PackedText::nonEmpty(text, ",").records(":")) {
        const auto counted = makeRef<CoUpRuleAnQuanModel>();
        counted->setIDChess(entry.asInt(0));
        counted->setNumber(entry.asInt(1));
        ItemRuleAnQuan_.push_back(counted);
        // Each entry is already in the list; this test decides only whether it is also put into
        // words. For "6:2,4:0" both are listed, but the text names just the chariot, with 2. A
        // piece without a language key is left out as well.
        if (const char* key = nameKeyOf(counted->getIDChess()); key && counted->getNumber() > 0)
            StrResult_ += entry.text(1) + " " + tr(key) + "  ";
    }
}

} // namespace Z708::Core
