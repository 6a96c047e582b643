/*
 * Checks tables of functions looked up by name in a shared library: one that is complete, one with
 * a gap, one whose library does not exist and one that gives up by itself. The lookups run as
 * member initialisers, in order of declaration, so the tests can see what an early failure does to
 * later members. They judge a table by its value as a bool, by its pointers and by what it logs
 * while it is built.
 */
#include "engine/services/LoadedLibrary.h"
#include "fixtures/LogCapture.h"

#include <SDL2/SDL_ttf.h>
#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr const char* kTextLibrary = "libSDL2_ttf-2.0.so.0";

struct WholeTable : LibraryFunctions {
    WholeTable() : LibraryFunctions(kTextLibrary, "No text") {}
    decltype(&TTF_WasInit) wasInit = function("TTF_WasInit");
    decltype(&TTF_Linked_Version) version = function("TTF_Linked_Version");
};

struct TableWithAGap : LibraryFunctions {
    TableWithAGap() : LibraryFunctions(kTextLibrary, "No text") {}
    decltype(&TTF_WasInit) wasInit = function("TTF_WasInit");
    decltype(&TTF_WasInit) missing = function("TTF_NoSuchFunction");
    decltype(&TTF_Linked_Version) version = function("TTF_Linked_Version");
};

struct TableOfNoLibrary : LibraryFunctions {
    TableOfNoLibrary() : LibraryFunctions("libz708-absent.so.1", "No such thing") {}
    decltype(&TTF_WasInit) wasInit = function("TTF_WasInit");
    decltype(&TTF_Linked_Version) version = function("TTF_Linked_Version");
};

// Both lookups of the base have succeeded before this body runs, so it is giveUp() alone that
// makes the table false.
struct TableThatDoesNotStart : WholeTable {
    TableThatDoesNotStart() { giveUp(); }
};

} // namespace

TEST(LibraryFunctionsTest, AWholeTableCallsIntoTheLibrary)
{
    LogCapture log;
    const WholeTable table;
    ASSERT_TRUE(table);
    EXPECT_EQ(table.version()->major, SDL_TTF_MAJOR_VERSION);
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST(LibraryFunctionsTest, ATableThatLacksAFunctionOrItsLibraryIsOfNoUseAndSaysSoOnce)
{
    // Has to exist before the tables, because they log from their constructors.
    LogCapture log;
    const TableWithAGap gap;
    EXPECT_FALSE(gap);
    EXPECT_NE(gap.wasInit, nullptr);
    EXPECT_EQ(gap.missing, nullptr);
    EXPECT_EQ(gap.version, nullptr) << "what follows a missing function is not taken from a library of no use";

    const TableOfNoLibrary absent;
    EXPECT_FALSE(absent);
    EXPECT_EQ(absent.wasInit, nullptr);

    const TableThatDoesNotStart stopped;
    EXPECT_FALSE(stopped);

    const auto count = [&](std::string_view part) {
        return std::ranges::count_if(log.lines(),
                                     [&](const std::string& line) { return line.find(part) != line.npos; });
    };
    // The gap leaves two null pointers and the absent library two more, yet a table logs one line,
    // not one for a pointer.
    EXPECT_EQ(count("No text: "), 2) << "one for the gap, one for the table that did not start: "
                                     << testing::PrintToString(log.lines());
    EXPECT_EQ(count("No such thing: "), 1);
}
