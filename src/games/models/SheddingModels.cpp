/*
 * Reads the table messages that the shedding games share, and gives their result rows the means to
 * collect cards and notes. A derived row calls addCards and addNote while it judges, then endNotes
 * once per set of notes, since a second call would cut into the last text.
 */
#include "games/models/SheddingModels.h"

#include "base/Text.h"
#include "core/Z708LanguageManager.h"
#include "games/rules/CardIds.h"

#include <functional>

namespace Z708::Core {
namespace {

constexpr const char* kNoteSeparator = " , ";

} // namespace

void PlayedCardsModel::read(const JsonReader& in)
{
    in.read("ec", ErrorCode_);
    in.read("em", ErrorMess_);
    in.read("pn", PlayerNo_);
    in.read("lc", ListCard_);
}

void NextPlayerModel::read(const JsonReader& in)
{
    in.read("pn", PlayerNo_);
    in.read("ier", isEndRound_);
    in.read("iir", isInRound_);
    in.read("ihno", inheritanceNo_);
    in.read("li", ListUser_);
}

void PassPlayModel::read(const JsonReader& in)
{
    in.read("pn", PlayerNo_);
    in.read("ier", isEndRound_);
}

void UserLeaveModel::read(const JsonReader& in)
{
    in.read("pn", PlayerNo_);
    in.read("ier", isEndRound_);
    in.read("iir", isInRound_);
    in.read("np", NextPlayer_);
}

void RemainModel::read(const JsonReader& in)
{
    // The message is the card list itself, so it is read without a key.
    in.get(ListCard_);
}

void EndRoundModel::read(const JsonReader& in)
{
    in.read("cuter", PosPlayerChatHeo_);
    in.read("cutee", PosPlayerBiChatHeo_);
    in.read("clo", CoinLose_);
    in.read("cwi", CoinWin_);
}

void UserWinModel::read(const JsonReader& in)
{
    in.read("pn", PlayerNo_);
    in.read("awk", AutoWinType_);
}

void AutoWinModel::read(const JsonReader& in)
{
    in.read("pn", PlayerNo_);
    in.read("aw", AutoWinType_);
    in.read("li", ListUser_);
}

void ActiveLayLuotModel::read(const JsonReader& in)
{
    in.read("pn", PlayerNo_);
    in.read("iab", isActiveButton_);
}

void SheddingResultRow::addCards(const std::vector<int>& cards)
{
    appendCards(listCard, cards);
    // Sorts the whole list, not just the new cards, so the highest id stays in front after
    // repeated calls.
    std::ranges::sort(listCard, std::greater());
}

void SheddingResultRow::addNote(const std::string& key)
{
    Info_ += tr(key) + kNoteSeparator;
}

void SheddingResultRow::addNote(const std::string& key, int count)
{
    Info_ += tr(key) + std::to_string(count) + kNoteSeparator;
}

void SheddingResultRow::endNotes()
{
    // Without this check, the unsigned subtraction would wrap round for a text shorter than 2
    // bytes, such as that of a row without notes.
    if (Info_.size() >= 2)
        Info_.resize(text::cut(Info_, Info_.size() - 2).size());
}

} // namespace Z708::Core
