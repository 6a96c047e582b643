/*
 * Checks the texts of the mail pages and the addresses of event pages as plain functions from
 * input to text. The current time is passed in as a std::tm, so the ages and dates do not depend
 * on the clock of the machine. The length limits count bytes, while every cut has to fall between
 * whole UTF-8 letters, which is why many inputs have accented letters near a limit.
 */
#include "ui/social/mail/MailTexts.h"
#include "support/Driver.h"
#include "ui/social/pages/EventDialog.h"

#include <gmock/gmock.h>

namespace {

using namespace mailtext;

/// The texts come from the language file, as the player reads them.
class MailTexts : public testing::Test, public Driver {
protected:
    MailTexts()
    {
        start([this] { showEmptyScene(); });
    }

    /// 5 March 2016, at that hour and minute.
    static std::tm on5March2016(int hour, int minute, int day = 5, int month = 3)
    {
        std::tm time{};
        // std::tm counts years from 1900 and months from 0, so 2016 is stored as 116 and March as
        // 2. The weekday and the day of the year are not filled in and stay 0.
        time.tm_year = 2016 - 1900;
        time.tm_mon = month - 1;
        time.tm_mday = day;
        time.tm_hour = hour;
        time.tm_min = minute;
        return time;
    }
};

TEST_F(MailTexts, ARowTellsTheAgeOfTodaysMailAndDatesTheOthers)
{
    // The date is day, month, year, hour and minute without separators, so "050320161530" is
    // 05/03/2016 at 15:30. On the same day the age counts: at 17:45 it is 135 minutes, shown as 2
    // hours 15. On another day the 24-hour time is kept and PM begins at 12. Text that is too
    // short or holds letters is shown as it came.
    const struct {
        const char* date;
        std::tm now;
        const char* shown;
    } cases[] = {
        {"050320161530", on5March2016(15, 42), "12 phút trước"},
        {"050320161530", on5March2016(16, 10), "40 phút trước"}, // across the hour, still minutes
        {"050320161530", on5March2016(17, 45), "2 giờ 15 phút trước"},
        {"050320161530", on5March2016(15, 20), "0 phút trước"}, // a clock behind the server's
        {"050320161530", on5March2016(9, 0, 6), "05/03/2016, 15:30 PM"},
        {"050320161205", on5March2016(9, 0, 6), "05/03/2016, 12:05 PM"},
        {"050320160007", on5March2016(9, 0, 6), "05/03/2016, 00:07 AM"},
        {"0503201", on5March2016(9, 0), "0503201"},
        {"05032016ab30", on5March2016(9, 0), "05032016ab30"},
    };
    for (const auto& [date, now, shown] : cases)
        EXPECT_EQ(rowTime(date, now), shown) << date << " at " << now.tm_hour << ":" << now.tm_min;
}

TEST_F(MailTexts, AnOpenedMailSaysTodayOrYesterdayOnlyWithinTheMonth)
{
    // The calendar day decides, not the time elapsed: 23:59 on the 4th is yesterday at 00:05 on
    // the 5th, only six minutes later. Month and year have to match too, so the same day a year
    // earlier gets its full date.
    const struct {
        const char* date;
        std::tm now;
        const char* shown;
    } cases[] = {
        {"050320161530", on5March2016(18, 0), "Hôm nay"},
        {"040320162359", on5March2016(0, 5), "Hôm qua"},
        {"290220161000", on5March2016(0, 5, 1, 3), "29/02/2016, 10:00 AM"}, // the day before, but another month
        {"050320151530", on5March2016(18, 0), "05/03/2015, 15:30 PM"},
    };
    for (const auto& [date, now, shown] : cases)
        EXPECT_EQ(detailDate(date, now), shown) << date;
}

TEST_F(MailTexts, TitlesSendersAndLongWordsAreCutOnAWholeLetter)
{
    // Each line break character becomes one space, so "\r\n" leaves two.
    EXPECT_EQ(rowTitle("Chào\nbạn\r\nmới"), "Chào bạn  mới");
    // Thirty bytes still fit. The 31st is dropped and dots take its place, so the shown text grows
    // longer than the limit.
    EXPECT_EQ(rowTitle(std::string(30, 'a')), std::string(30, 'a'));
    EXPECT_EQ(rowTitle(std::string(31, 'a')), std::string(30, 'a') + "...");
    // "ờ" is three bytes, from the 29th: the cut backs off to the 28th byte rather than split it.
    EXPECT_EQ(rowTitle(std::string(28, 'a') + "ờng"), std::string(28, 'a') + "...");
    EXPECT_EQ(senderName("Nguyễn Thị Thu Hà"), "Nguyễn Thị ..."); // 15 bytes
    EXPECT_EQ(senderName("Trần Ngọc Ánhhh"), "Trần Ngọc ...");    // "Á" would end at the 16th

    const std::string word(100, 'x');
    // A word too long for a line is broken after every 45 bytes: 100 letters give 45, 45 and 10.
    // The last piece gets its break too, and then the space that follows each word.
    EXPECT_EQ(bodyText("Chào " + word),
              "Chào " + std::string(45, 'x') + "\n" + std::string(45, 'x') + "\n" + std::string(10, 'x') + "\n ");
    // The letter "ở" fills bytes 45 to 47, so the first piece stops at 44 and the letter opens the
    // next one whole.
    const std::string accented = std::string(44, 'a') + "ở" + "bcd"; // 50 bytes, a letter over the 45th
    EXPECT_EQ(bodyText(accented), std::string(44, 'a') + "\nởbcd\n ");
}

TEST(EventPages, AnAddressAsksForAGameOnlyWithTheJoinFunctionAndAWholeNumber)
{
    // The function name and the number may come in either order, and the last gId counts, even
    // when it is the bad one. Nothing is decoded: a real space before 41 is accepted, while
    // "%2041" is no number. An empty value reads as 0, which is still a game and not the same as
    // no answer. Without a "?" there is no query, so the last address asks for nothing.
    const struct {
        const char* url;
        std::optional<int> game;
    } cases[] = {
        {"http://s/e?gId=40&fId=fncjoingame", 40},
        {"http://s/e?fId=fncjoingame&gId=34", 34},
        {"http://s/e?fId=fncjoingame&gId=40&gId=45", 45},
        {"http://s/e?fId=fncjoingame&gId=12x", std::nullopt},
        {"http://s/e?fId=fncjoingame&gId=12x&gId=%2041", std::nullopt},
        {"http://s/e?fId=fncjoingame&gId= 41", 41},
        {"http://s/e?fId=fncjoingame&gId=", 0},
        {"http://s/e?fId=fncjoingame&gId=40?x=1&gId=45", 40}, // the query ends at the next "?"
        {"http://s/e?id=3&gId=40", std::nullopt},
        {"http://s/fId=fncjoingame/gId=40", std::nullopt},
    };
    for (const auto& [url, game] : cases)
        EXPECT_EQ(EventDialog::requestedGame(url), game) << url;
}

} // namespace
