/*
 * Parses a written deal into a game id and a FixedDeal. The text is split at its first colon and
 * then at the first semicolon: hands lie between, options after. The pieces are views into the
 * caller's text until tidied() copies them into the result. Cards are not checked here, only the
 * shape of the text, the game and the option names; each mistake throws std::invalid_argument.
 */
#include "sandbox/server/DealText.h"

#include "sandbox/server/Catalogue.h"
#include "sandbox/support/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace sandbox {
namespace {

// Matched exactly, capitals included. The message in gameNamed() repeats these names by hand, so a
// new game belongs in both places.
constexpr std::array<std::pair<std::string_view, int>, 12> kGameNames{{{"tienlen", kTienLen},
                                                                       {"samloc", kSamLoc},
                                                                       {"maubinh", kMauBinh},
                                                                       {"cotuong", kCoTuong},
                                                                       {"coup", kCoUp},
                                                                       {"phom", kPhom},
                                                                       {"xito", kXiTo},
                                                                       {"poker", kPoker},
                                                                       {"lieng", kLieng},
                                                                       {"chan", kChan},
                                                                       {"taixiu", kTaiXiu},
                                                                       {"xocdia", kXocDia}}};

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    // Without this, text of blanks alone would make substr() throw std::out_of_range. For " 34 "
    // the first mark is at 1 and the last at 2, which gives the two characters "34".
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Blanks and line ends in a row become one blank, so that a long deal may be written over several lines.
std::string tidied(std::string_view text)
{
    std::string spaced(text);
    // Tabs and line ends become spaces first, because words() is given one separator.
    std::ranges::replace_if(
        spaced, [](char c) { return kBlanks.find(c) != std::string_view::npos; }, ' ');
    return fmt::to_string(fmt::join(words(spaced, ' '), " "));
}

std::optional<int> numberIn(std::string_view text)
{
    int number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the text: "12a" stops at the "a" and is refused, as are "+5" and a
    // value too large for int. "-3" passes, so callers check the range.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return number;
}

int gameNamed(std::string_view name)
{
    const auto named = std::ranges::find(kGameNames, name, &std::pair<std::string_view, int>::first);
    const std::optional<int> id = named != kGameNames.end() ? named->second : numberIn(name);
    // A number must also belong to a known game: "206" is accepted, "99" is not.
    if (!id || !findGameKind(*id))
        throw std::invalid_argument(fmt::format("there is no game \"{}\"; name one of tienlen, samloc, maubinh, "
                                                "cotuong, coup, phom, xito, poker, lieng, chan, taixiu, xocdia",
                                                name));
    return *id;
}

} // namespace

std::pair<int, FixedDeal> dealFromText(std::string_view text)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is no deal: write the game, a colon, then the hands", text));
    const int game = gameNamed(trimmed(text.substr(0, colon)));

    FixedDeal deal;
    std::string_view rest = text.substr(colon + 1);
    const auto semicolon = rest.find(';');
    // A missing semicolon or bar is npos, and substr() then takes all that is left. "3s | | 4s"
    // gives "3s", "" and "4s"; the empty one stays, so that 4s remains the third hand.
    for (std::string_view hands = rest.substr(0, semicolon);;) {
        const auto bar = hands.find('|');
        deal.hands.push_back(tidied(hands.substr(0, bar)));
        if (bar == std::string_view::npos)
            break;
        hands.remove_prefix(bar + 1);
    }
    // Only empty hands at the end go, so "3s |" is one hand and a text without hands gives none.
    while (!deal.hands.empty() && deal.hands.back().empty())
        deal.hands.pop_back();

    for (const std::string& part :
         semicolon == std::string_view::npos ? std::vector<std::string>() : words(rest.substr(semicolon + 1), ';')) {
        const std::string_view item = trimmed(part);
        // Lets a semicolon end the text or stand twice.
        if (item.empty())
            continue;
        // "leader 1" splits into the key "leader" and the value "1". A key alone has an empty
        // value, and a repeated key overwrites the earlier one. A leader that is no number, or is
        // below 1, falls through to the error; no upper limit is checked here.
        const auto blank = item.find_first_of(kBlanks);
        const std::string_view key = item.substr(0, blank);
        const std::string value = blank == std::string_view::npos ? std::string() : tidied(item.substr(blank + 1));
        if (key == "stock")
            deal.stock = value;
        else if (key == "board")
            deal.board = value;
        else if (key == "position")
            deal.position = value;
        else if (key == "result")
            deal.result = value;
        else if (key == "leader" && numberIn(value) && *numberIn(value) >= 1)
            deal.leader = *numberIn(value);
        else
            throw std::invalid_argument(
                fmt::format("\"{}\" in a deal: after \";\" come stock, leader, board, position or result", item));
    }
    return {game, std::move(deal)};
}

} // namespace sandbox
