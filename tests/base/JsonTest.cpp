/*
 * Checks the JSON reader and writer. Seat stands for a typical model whose defaults show whether a
 * read took place: PlayerNo starts at -1, a value that none of the texts supplies.
 */
#include "base/Json.h"
#include "base/Property.h"

#include <gtest/gtest.h>

namespace {

class Seat : public RefCounted {
public:
    Z708_PROPERTY(int, PlayerNo, -1)
    Z708_PROPERTY(long long, Gold)
    Z708_PROPERTY(std::vector<int>, Cards)

    void parse(const JsonReader& in)
    {
        in.read("pn", PlayerNo_);
        in.read("gold", Gold_);
        in.read("lc", Cards_);
    }
};

TEST(Json, ReadsListsOfModels)
{
    std::vector<RefPtr<Seat>> seats;
    // 5000000000 needs more than 32 bits, the "x" among the cards is skipped without losing its
    // neighbours, and the empty object still yields a seat, with its defaults.
    JsonDocument(R"({"upi":[{"pn":2,"gold":5000000000,"lc":[3,"x",7]},{}]})").read("upi", seats);
    ASSERT_EQ(seats.size(), 2U);
    EXPECT_EQ(seats[0]->getGold(), 5'000'000'000);
    EXPECT_EQ(seats[0]->getCards(), (std::vector{3, 7}));
    EXPECT_EQ(seats[1]->getPlayerNo(), -1);
}

TEST(Json, AnythingUnexpectedLeavesTheDefault)
{
    // The valid "pn" comes before 100,000 nested arrays, so a PlayerNo of -1 shows that nothing is
    // taken from a document refused further on.
    const std::string deep = R"({"pn":1,"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const char* text : {"", "<html>", "[1]", "7", R"({"pn":)", R"({"pn":"1"})", R"({"pn":1.5})",
                             R"({"pn":5000000000})", R"({"pn":null,"lc":3})", deep.c_str()}) {
        Seat seat;
        seat.parse(JsonDocument(text));
        EXPECT_EQ(seat.getPlayerNo(), -1) << std::string(text).substr(0, 30);
    }
    // Lookups can be chained through missing elements: at(1) is past the end of [1], and the
    // fallback still comes out.
    EXPECT_EQ(JsonDocument("[[1]]").at(0).at(1)["key"].asString("none"), "none");
}

TEST(Json, NothingButSpaceMayFollowTheRoot)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes. A string made from a plain literal would end at the first
    // one, and the case would test nothing.
    for (const std::string& text : {R"({"pn":1} x)"s, R"({"pn":1}{"pn":2})"s, "{\"pn\":1}\0"s,
                                    "{\"pn\":1}\0{\"pn\":2}"s, "{\"pn\":1} \0 "s, "[1]\0]"s}) {
        const JsonDocument document(text);
        EXPECT_FALSE(document.ok()) << testing::PrintToString(text);
        EXPECT_FALSE(document.error().empty()) << testing::PrintToString(text);
    }
    EXPECT_EQ(JsonDocument("{\"pn\":1} \r\n\t")["pn"].asInt(), 1);
}

TEST(Json, NumbersBeyondADoubleLeaveTheDefault)
{
    // Moving the point past 11 decimals would turn the exponent -2147483639 into -2147483650,
    // below the 32-bit minimum; 9e308 is above the largest double, about 1.8e308.
    for (const char* text : {"0.00000000001e-2147483639", "[0.00000000001E-2147483639]", "1e309", "9e308", "-9e308"})
        EXPECT_EQ(JsonDocument(text).asDouble(7), 7) << text;
    EXPECT_EQ(JsonDocument("25e-1").asDouble(7), 2.5);
    // Too small for a double is no error here: the result is 0, not the fallback 7.
    EXPECT_EQ(JsonDocument("1e-9999").asDouble(7), 0);
    EXPECT_EQ(JsonDocument(R"("e-2147483639")").asString(), "e-2147483639");
}

TEST(Json, WritesCompactlyInTheOrderGiven)
{
    const JsonObject object{{"z", "a\"\n"},
                            {"p", JsonObject{}},
                            {"lc", std::vector{1, 2}},
                            {"bet", 1000.0},
                            {"mixed", JsonArray{true, 5'000'000'000, nullptr}}};
    EXPECT_EQ(object.toString(), R"({"z":"a\"\n","p":{},"lc":[1,2],"bet":1000.0,"mixed":[true,5000000000,null]})");
    EXPECT_EQ(JsonDocument(object.toString()).toString(), object.toString());
}

} // namespace
