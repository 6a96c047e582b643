/*
 * Opens the buy-in dialog over an imagined room with a bet of 1,000, taps its amount buttons and
 * compares the text shown with the amount sent. Outside a match the dialog stays open after
 * confirming; during one it closes itself with a notice.
 */
#include "journeys/RoomJourney.h"
#include "ui/tables/common/ChangeGoldLayer.h"

namespace {

class BuyIn : public RoomJourney {
protected:
    ChangeGoldLayer& open(bool maxVariant, double gold)
    {
        // Confirming outside a match leaves the dialog open, so the previous case's one must go
        // before the next is added.
        screen()->removeChildByTag(DialogTag::BuyIn);
        imagineRoom("7", 1000);
        app().ownUser->numberVariables["c"] = gold;
        return *screen()->add<ChangeGoldLayer>({.z = ZOrder::Dialog}, maxVariant);
    }

    double confirm()
    {
        tap("Button_Confirm");
        // Reads the latest "g" request, so the tap has to come first.
        return JsonDocument(lastRequest("g"))["dtc"].asDouble();
    }
};

TEST_F(BuyIn, TheAmountIsCappedByGoldAndTenBets)
{
    // Taps add up: buttons 1 and 2 give 1,000 + 5,000 = 6,000. Two taps on button 3 stop at ten
    // bets, 10,000, while the max variant goes past that to 60,000.
    const struct {
        bool maxVariant;
        // A double, since 5e9 overflows a 32-bit int.
        double gold;
        std::vector<int> buttons;
        const char* shown;
        double sent;
    } cases[] = {
        {false, 7'500, {3}, "Đôn tẩy 7.500", 7'500},       {false, 7'500, {1, 2}, "Đôn tẩy 6.000", 6'000},
        {false, 50'000, {3, 3}, "Đôn tẩy 10.000", 10'000}, {false, 50'000, {}, "Đôn tẩy", 0},
        {true, 90'000, {4, 3}, "Đôn tẩy 60.000", 60'000},  {true, 5e9, {5, 4}, "Đôn tẩy 5.000.000.000", 5e9},
    };
    enterQuietLobby();
    for (const auto& choice : cases) {
        open(choice.maxVariant, choice.gold);
        for (const int number : choice.buttons)
            tap(fmt::format("Button_Bid_{}", number));
        screenshot(choice.maxVariant ? "buyin/max" : "buyin/short");
        EXPECT_TRUE(findText(choice.shown)) << choice.shown;
        EXPECT_EQ(confirm(), choice.sent);
        EXPECT_TRUE(find<ChangeGoldLayer>()) << "it waits for the table to close it";
    }
    // The last case's dialog is still open here.
    tap("Button_Close");
    EXPECT_FALSE(find<ChangeGoldLayer>());
}

TEST_F(BuyIn, DuringAMatchItClosesWithANotice)
{
    setWindowSize(kSquarish);
    enterQuietLobby();
    open(false, 50'000).setIsPlaying(true);
    tap("Button_Bid_2");
    screenshot("buyin/squarish");
    EXPECT_EQ(confirm(), 5'000);
    EXPECT_FALSE(find<ChangeGoldLayer>());
    EXPECT_TRUE(showsText("5.000 " + tr("title_dontay")));
}

} // namespace
