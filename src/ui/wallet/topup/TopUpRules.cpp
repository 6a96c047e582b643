/*
 * Holds the rules of the top-up and feedback dialogs as plain functions: check-box tags to codes,
 * carrier lists, SMS texts, captions and line breaking. They keep no state between calls and touch
 * no screen or service. smsMessage builds on carrierText, and the carrier numbers 1 to 3 that
 * smsCarrier gives are the ones the other SMS functions expect.
 */
#include "ui/wallet/topup/TopUpRules.h"

#include "base/Text.h"

#include <algorithm>

namespace topup {

using Z708::Core::SyntaxInfo;

std::optional<std::string_view> providerCode(int checkBoxTag)
{
    // Mobi, Vina, Viettel, Gate and Bit, left to right and top to bottom; the codes are the web service's.
    constexpr std::string_view kCodes[] = {"0", "3", "2", "1", "4"};
    const int index = checkBoxTag - 100;
    if (index < 0 || index >= static_cast<int>(std::size(kCodes)))
        return std::nullopt;
    return kCodes[index];
}

CarrierLists byCarrier(const std::vector<SyntaxInfo>& syntaxes)
{
    CarrierLists lists;
    for (const SyntaxInfo& syntax : syntaxes) {
        // The three tests are independent, so a syntax with texts for two carriers goes into both
        // lists, and one with none goes into no list.
        if (!syntax.getSyntaxMB().empty())
            lists.mb.push_back(syntax);
        if (!syntax.getSyntaxVN().empty())
            lists.vn.push_back(syntax);
        if (!syntax.getSyntaxVT().empty())
            lists.vt.push_back(syntax);
    }
    return lists;
}

std::optional<int> smsCarrier(int checkBoxTag)
{
    if (checkBoxTag < 97 || checkBoxTag > 99)
        return std::nullopt;
    return checkBoxTag - 96;
}

int smsColumns(int carrier)
{
    return carrier == 2 ? 3 : 4;
}

const std::string& carrierText(const SyntaxInfo& syntax, int carrier)
{
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string kNone;
    switch (carrier) {
    case 1: return syntax.getSyntaxMB();
    case 2: return syntax.getSyntaxVN();
    case 3: return syntax.getSyntaxVT();
    default: return kNone;
    }
}

std::string smsMessage(const SyntaxInfo& syntax, int carrier, long long userId)
{
    const std::string& text = carrierText(syntax, carrier);
    if (text.empty())
        return {};
    // The text is cut at its first brace and the user's id takes the place of the rest: number
    // "9000", text "AB {x}" and id 42 give "9000,AB 42". Without a brace the whole text is kept.
    return syntax.getDauSo() + "," + text.substr(0, text.find('{')) + std::to_string(userId);
}

std::string productCaption(std::string_view name)
{
    const std::size_t blank = name.find(' ');
    // Only the first word is dropped: "Pack 50 Gold" gives "50 Gold", and "Pack" alone gives an
    // empty caption.
    return blank == std::string_view::npos ? std::string() : std::string(name.substr(blank + 1));
}

std::string wrapForDisplay(std::string_view content)
{
    std::string shown;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = content.find(' ', start);
        std::string_view word = content.substr(start, blank == std::string_view::npos ? blank : blank - start);
        // Only words longer than kLineBytes are broken, and each piece ends with a line break, the
        // last one too. If the limit were 4, "abcdef g" would become "abcd", "ef" and " g" on
        // three lines.
        if (word.size() > kLineBytes) {
            while (!word.empty()) {
                std::string_view line = text::cut(word, kLineBytes);
                if (line.empty()) // a broken byte sequence: a letter of one byte, so that the loop goes on
                    line = word.substr(0, 1);
                shown.append(line).append("\n");
                word.remove_prefix(line.size());
            }
        } else {
            shown.append(word);
        }
        if (blank == std::string_view::npos)
            return shown;
        shown += ' ';
        start = blank + 1;
    }
}

} // namespace topup
