/*
 * Checks the small helpers: splitting, encoding and wrapping text, arrays of card slots, time
 * stamps, settings, the log file and translated texts. The text and slot helpers are plain
 * functions checked by their results. Settings, log and language work on files, so their tests
 * make a temporary home and write the file before they first ask for the object that reads it.
 */
#include "core/Settings.h"
#include "core/Z708LanguageManager.h"
#include "core/util/CoreUtils.h"
#include "core/util/FunctionOther.h"
#include "core/util/GCLog.h"
#include "core/util/LogFile.h"
#include "engine/services/Files.h"
#include "engine/services/MissingAssets.h"
#include "fixtures/TemporaryHome.h"

#include <gmock/gmock.h>

using namespace Z708::Core;
using namespace testing;

namespace {

TEST(CoreUtils, SplitsAndReadsNumbers)
{
    // The last argument says whether empty parts are kept. An empty text is still one empty part,
    // and an empty separator leaves the text whole.
    EXPECT_THAT(CoreUtils::split("a,,b", ",", true), ElementsAre("a", "", "b"));
    EXPECT_THAT(CoreUtils::split("a,,b", ",", false), ElementsAre("a", "b"));
    EXPECT_THAT(CoreUtils::split("", ",", true), ElementsAre(""));
    EXPECT_THAT(CoreUtils::split("abc", "", false), ElementsAre("abc"));
    EXPECT_THAT(CoreUtils::split("a--b--", "--", true), ElementsAre("a", "b", ""));
    EXPECT_EQ(CoreUtils::stringToInt64(" -5000000000x"), -5000000000);
    EXPECT_EQ(CoreUtils::StringToInt("abc"), 0);
    // 4294967297 is 2^32 + 1, which mere narrowing would turn into 1; the result is held at the
    // largest int instead.
    EXPECT_EQ(CoreUtils::StringToInt("4294967297"), INT_MAX);
}

TEST(CoreUtils, EncodesBytesAsUnsigned)
{
    // In UTF-8 "á" is the bytes 195 and 161, which would come out negative if read as signed
    // characters.
    EXPECT_EQ(CoreUtils::to_ascii("Aá", ","), "65,195,161");
    EXPECT_EQ(CoreUtils::url_encode("a b\ná~"), "a%20b%0A%C3%A1~");
    // The length is given because the text holds a zero byte. Conversion stops there, so "z" is
    // missing, and the byte 1 keeps its leading zero.
    EXPECT_EQ(CoreUtils::ascii_to_hex(std::string("\xC3\x01\0z", 4)), "c301");
    EXPECT_EQ(CoreUtils::hex_to_str("414"), std::nullopt);
    // C3 opens a two-byte character that "z" cannot continue, so only C3 is replaced and "z" is
    // still read.
    EXPECT_EQ(CoreUtils::utf8toWStr("aá\xC3z"), L"aá\uFFFDz");
    // 0x110000 lies one past the last Unicode code point and becomes a question mark.
    EXPECT_EQ(CoreUtils::wstrToUtf8(std::wstring{L'ệ', 0x110000}), "ệ?");
    // A "%s" that comes in as an argument is copied, not filled in again.
    EXPECT_EQ(CoreUtils::makeParams("a=%s&b=%d", "%s", 7), "a=%s&b=7");
    EXPECT_EQ(CoreUtils::makeParams("%s", std::string(5000, 'x')).size(), 4095U);
}

TEST(CoreUtils, ShortensAndWrapsOnlyBetweenCharacters)
{
    // Lengths are in bytes, and -1 means no limit. A text as long as the limit is already
    // shortened. In "Nguyễn" the "ễ" takes bytes 5 to 7, so a cut at 5 falls back to 4. A
    // character wider than the line gets a line to itself.
    const struct {
        int lineLength, maxLength;
        const char *text, *expected;
    } cases[] = {
        {0, 4, "abc", "abc"},          {0, 3, "abc", "abc..."},
        {0, 5, "Nguyễn", "Nguy..."},   {3, -1, "abcdefg", "abc\ndef\ng"},
        {3, -1, "abcdef", "abc\ndef"}, {3, -1, "abễn", "ab\nễ\nn"},
        {1, -1, "ễa", "ễ\na"},
    };
    for (const auto& [lineLength, maxLength, text, expected] : cases)
        EXPECT_EQ(CoreUtils::subString(lineLength > 0, lineLength, maxLength, text), expected);
}

TEST(FunctionOther, KeepsCardSlots)
{
    // -1 marks a free slot and 0 is a card. Adding 7 again changes nothing, 9 takes the first free
    // slot, and removing 5 frees its slot without moving the others.
    int slots[] = {5, -1, 7, -1, 0};
    FunctionOther::addArray(slots, 7, 5);
    FunctionOther::addArray(slots, 9, 5);
    FunctionOther::remove1Array(slots, 5, 5);
    EXPECT_THAT(slots, ElementsAre(-1, 9, 7, -1, 0));
    EXPECT_EQ(FunctionOther::countArray(slots, 5), 3);
    // Despite its name this puts the largest first, with the free slots at the end; sortMaxMin
    // does the reverse.
    FunctionOther::sortMinMax(slots, 5);
    FunctionOther::addArray(slots, 3, 3); // full
    EXPECT_THAT(slots, ElementsAre(9, 7, 0, -1, -1));
    FunctionOther::sortMaxMin(slots, 5);
    EXPECT_THAT(slots, ElementsAre(-1, -1, 0, 7, 9));

    std::vector<int> cards;
    // Numbers are added behind those already in the vector. An empty list adds none, while the
    // empty part before "x" and the "x" itself each give 0.
    for (const char* list : {"12,5,", "", ",4,,x"})
        FunctionOther::seCeDeInt(cards, list, ",");
    EXPECT_THAT(cards, ElementsAre(12, 5, 0, 4, 0, 0));
}

TEST(GCLog, StampsWithTheTimeInVietnam)
{
    using namespace std::chrono_literals;
    // A default time point is the epoch, midnight UTC, and Vietnam is seven hours ahead: 3 becomes
    // 10, and 18 becomes 1 on the next day, padded with a space.
    const std::chrono::system_clock::time_point midnight;
    EXPECT_EQ(GCLog::stamp(midnight + 3h + 4min + 5s, "x"), "Time:10:04:05 x");
    EXPECT_EQ(GCLog::stamp(midnight + 18h + 7s, "x"), "Time: 1:00:07 x");
}

TEST(Settings, TheClientsFolderOverridesMemberByMember)
{
    const TemporaryHome home;
    home.write("settings.json", R"({"gameServerPort":7})");
    EXPECT_EQ(Settings::getInstance()->getInt("gameServerPort"), 7);
    EXPECT_EQ(Settings::getInstance()->getString("configEndpoint"), "http://127.0.0.1:8708");

    // The settings already read are kept by the singleton, so it has to be dropped before the new
    // file can count.
    resetSingletons();
    home.write("settings.json", "{broken");
    EXPECT_EQ(Settings::getInstance()->getInt("gameServerPort"), 19998);
}

TEST(LogFile, FollowsTheLevelAndStaysBounded)
{
    const TemporaryHome home;
    home.write("settings.json", R"({"maxLogBytes":2000,"logLevel":"info"})");
    const LogFile log;
    // A thousand lines are well over 8000 bytes, several times the limit, so the file has to be
    // turned over repeatedly.
    for (int i = 0; i < 1000; ++i)
        logs::info("line {}", i);
    logs::debug("traffic");

    EXPECT_THAT(engine::Files::getInstance()->read((home.path() / "z708.log").string()),
                Optional(EndsWith("line 999\n")));
    for (const char* name : {"z708.log", "z708.log.1"})
        EXPECT_LE(file_size(home.path() / name), 2000U) << name;
}

TEST(Language, AnUnknownKeyIsEmptyAndReported)
{
    const TemporaryHome home;
    home.addAsset("lang/language_vi.json", R"({"Chan_LuatBao":"Báo"})");
    EXPECT_EQ(tr("Chan_LuatBao"), "Báo");
    // Differs from the known key only in its capitals, which count.
    EXPECT_EQ(tr("chan_luatbao"), "");
    EXPECT_THAT(engine::MissingAssets::getInstance()->reported(), ElementsAre(HasSubstr("chan_luatbao")));
}

} // namespace
