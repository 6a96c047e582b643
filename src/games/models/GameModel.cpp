/*
 * Turns the text of a server event into a parsed document and hands it to the model's own `read`,
 * which runs only if the text is valid JSON.
 */
#include "games/models/GameModel.h"

#include "base/Log.h"
#include "base/Text.h"

#include <utility>

namespace Z708::Core {

JsonDocument parseLogged(std::string_view json, const char* logText, const char* errorText)
{
    JsonDocument document(json);
    if (logText)
        logs::debug(fmt::runtime(logText), json);
    if (errorText && !document.ok())
        logs::debug(fmt::runtime(errorText), json);
    return document;
}

void GameModel::parse(std::string_view json)
{
    if (const JsonDocument document = parseLogged(json, logText_, errorText_); document.ok())
        read(document);
}

void readWhole(const JsonReader& in, long long& out)
{
    // The integer read comes first because a double holds whole numbers exactly only up to 53
    // bits; the detour through double is for numbers such as 2.5.
    if (!in.get(out) && in.isNumber())
        out = text::toInt64(in.asDouble());
}

void readWhole(const JsonReader& in, int& out)
{
    long long whole = out;
    readWhole(in, whole);
    // A whole number beyond int, such as 3000000000, leaves `out` as it was.
    if (std::in_range<int>(whole))
        out = static_cast<int>(whole);
}

void CardListModel::read(const JsonReader& in)
{
    in.get(listCard);
}

} // namespace Z708::Core
