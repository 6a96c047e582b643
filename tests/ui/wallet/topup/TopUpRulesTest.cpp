/*
 * Checks the top-up helpers as plain functions, from network codes and SMS texts to captions and
 * the wrapping of feedback. The SMS syntaxes are built in memory, so no server reply is needed.
 */
#include "ui/wallet/topup/TopUpRules.h"

#include <gtest/gtest.h>

using Z708::Core::SyntaxInfo;

namespace {

// The last three arguments are the syntaxes of carriers 1, 2 and 3 in that order; an empty one
// means the number does not serve that carrier.
SyntaxInfo syntax(std::string shortNumber, std::string mb, std::string vn, std::string vt)
{
    SyntaxInfo info;
    info.setDauSo(std::move(shortNumber));
    info.setSyntaxMB(std::move(mb));
    info.setSyntaxVN(std::move(vn));
    info.setSyntaxVT(std::move(vt));
    return info;
}

} // namespace

TEST(TopUpRules, NetworksSendTheWebServicesCodes)
{
    const struct {
        int tag;
        std::optional<std::string_view> code;
    } cases[] = {
        {100, "0"},          {101, "3"}, {102, "2"},
        {103, "1"},          {104, "4"}, {99, std::nullopt}, // a carrier of the SMS grid, not a network of the cards
        {105, std::nullopt},
    };
    for (const auto& [tag, code] : cases)
        EXPECT_EQ(topup::providerCode(tag), code) << tag;
}

TEST(TopUpRules, SmsMessageCutsTheSyntaxAtItsPlaceholder)
{
    const SyntaxInfo both = syntax("8785", "NAP Z708 {uid}", "", "ZV {id} 10");
    // The message is the short number, a comma, the syntax up to "{" and the player's id. Whatever
    // follows the placeholder is dropped, so "ZV {id} 10" becomes "ZV 4321" for carrier 3.
    EXPECT_EQ(topup::smsMessage(both, 1, 4321), "8785,NAP Z708 4321");
    EXPECT_EQ(topup::smsMessage(both, 3, 4321), "8785,ZV 4321");
    EXPECT_EQ(topup::smsMessage(both, 2, 4321), "") << "no syntax for that carrier";
    // Without a "{" the whole syntax goes before the id.
    EXPECT_EQ(topup::smsMessage(syntax("8085", "", "NAP", ""), 2, 7), "8085,NAP7");
}

TEST(TopUpRules, CarrierListsKeepTheOrderOfTheSyntaxes)
{
    // An entry joins the list of each carrier it has a syntax for, so "1" lands in both mb and vt.
    const auto lists =
        topup::byCarrier({syntax("1", "a", "", "x"), syntax("2", "", "b", ""), syntax("3", "c", "d", "")});
    const auto numbers = [](const std::vector<SyntaxInfo>& list) {
        std::string all;
        for (const SyntaxInfo& info : list)
            all += info.getDauSo();
        return all;
    };
    // The short numbers are joined in list order, so "13" proves both the members and their order.
    EXPECT_EQ(numbers(lists.mb), "13");
    EXPECT_EQ(numbers(lists.vn), "23");
    EXPECT_EQ(numbers(lists.vt), "1");
    EXPECT_EQ(topup::smsCarrier(98), 2);
    EXPECT_EQ(topup::smsColumns(2), 3);
    EXPECT_EQ(topup::smsColumns(3), 4);
}

TEST(TopUpRules, ProductCaptionIsWhatFollowsTheFirstBlank)
{
    EXPECT_EQ(topup::productCaption("Gói 20.000 vàng"), "20.000 vàng");
    EXPECT_EQ(topup::productCaption("Gold"), "");
}

// Lines hold at most 30 bytes. After 29 letters a three-byte letter would reach 32, so the break
// comes before it. Text that had to be broken ends with a newline, short text comes back
// unchanged, double blanks included.
TEST(TopUpRules, FeedbackWrapsForDisplayOnlyAtWholeLetters)
{
    const struct {
        std::string content;
        std::string shown;
    } cases[] = {
        {"short words stay", "short words stay"},
        // 65 bytes without a blank: two lines of 30 bytes and one of 5.
        {std::string(65, 'a'), std::string(30, 'a') + "\n" + std::string(30, 'a') + "\n" + "aaaaa\n"},
        // "ệ" takes three bytes: a line ends before a letter that would not fit whole.
        {std::string(29, 'a') + "ệb", std::string(29, 'a') + "\n" + "ệb\n"},
        {"a  b", "a  b"},
    };
    for (const auto& [content, shown] : cases)
        EXPECT_EQ(topup::wrapForDisplay(content), shown) << content;
}
