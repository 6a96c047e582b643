/*
 * Tests the action buttons, the draw button on the stock and the countdown ring of the chan table.
 * The fixture registers itself as listener of both controls and collects the tags they report, so
 * a test taps and then compares the collected list. The ring is checked by advancing the time and
 * reading its percentage and colour.
 */
#include "ui/framework/FrameworkTest.h"
#include "ui/tables/chan/ChanActionBar.h"

namespace {

class ActionBar : public FrameworkTest, public IGetListenBTN {
protected:
    void onListenBTN(int tag) override { pressed.push_back(tag); }

    void SetUp() override
    {
        // The screen owns both controls; the fixture keeps plain pointers, which are good only
        // while the screen holds them.
        bar = screen->add<controlBTN>({.at = {423, 0}, .z = 10});
        stock = screen->add<controlNOC>({.at = {514.61F, 410}});
        bar->setIGetListenBTN(this);
        stock->setIGetListenBTN(this);
        stepFrame();
    }

    controlBTN* bar = nullptr;
    controlNOC* stock = nullptr;
    std::vector<int> pressed;
};

TEST_F(ActionBar, ReportsOnlyEnabledButtons)
{
    bar->DisLayAllVisible(false);
    stock->DislayVisiblieBTN(false);
    // The touches are aimed at places on the screen, so each goes to whatever takes it there, and
    // two disabled buttons must let it pass unreported.
    for (const Node* button :
         {static_cast<Node*>(&bar->button(ChanButton::Danh)), static_cast<Node*>(&stock->drawButton())})
        tapAt(button->toWorld(button->center()));
    EXPECT_TRUE(pressed.empty());

    // Duoi shares its spot with Danh and is raised when enabled, or the touch would go to the
    // other button.
    bar->OnOffBTN_AC(true, ChanButton::Duoi);
    EXPECT_GT(bar->button(ChanButton::Duoi).z(), bar->button(ChanButton::Danh).z()) << "on top of its spot";
    tap(&bar->button(ChanButton::Duoi));
    bar->OnOffBTN_AN(true);
    tap(&bar->button(ChanButton::An));
    stock->DislayVisiblieBTN(true);
    stock->setNumCard(22);
    tap(&stock->drawButton());
    EXPECT_EQ(pressed, (std::vector<int>{ChanButton::Duoi, ChanButton::An, ChanButton::Boc}));
    EXPECT_TRUE(waitForText("22"));

    bar->OnOffBTN_AC(false, 4);
    EXPECT_TRUE(bar->button(ChanButton::Duoi).isEnabled()) << "kind 4 changes nothing";
    // Enabling one of the two disables the other, so only one of them answers at the shared spot.
    bar->OnOffBTN_AC(true, ChanButton::Danh);
    EXPECT_FALSE(bar->button(ChanButton::Duoi).isEnabled());
    bar->OnOffBTN_AC(false, ChanButton::Danh);
    EXPECT_FALSE(bar->button(ChanButton::Danh).isEnabled());
    EXPECT_EQ(bar->button(ChanButton::Danh).z(), 3) << "disabling leaves the order";

    // The VIP setting outlasts the call that shows all the buttons, which therefore does not bring
    // the win button back.
    bar->OnOfVisiblefVIP(false);
    bar->DisLayAllVisible(true);
    EXPECT_FALSE(bar->button(ChanButton::U).isShown()) << "the win button shows only at VIP tables";
    screenshot("chan-action-bar");
}

TEST_F(ActionBar, TheRingTurnsFromGreenThroughYellowToRed)
{
    bar->OnOffCountDown(true, 10);
    advance(5.0F);
    // Half of ten seconds is 50 percent. The ring moves in ticks of 0.1 seconds, here 1 percent
    // each, so the tolerance allows for one tick more or less.
    EXPECT_NEAR(bar->ringPercent(), 50, 1.1);
    const Color half = bar->ringColour();
    EXPECT_EQ(half.r, 255);
    EXPECT_GE(half.g, 240);
    // Now 10.1 seconds have passed, so the countdown is over: the ring is full and its colour is
    // back to white.
    advance(5.1F);
    EXPECT_EQ(bar->ringPercent(), 100);
    EXPECT_EQ(bar->ringColour(), (Color{255, 255, 255}));

    bar->OnOffCountDown(true, 4);
    advance(1.0F);
    // One second of four would stand at 25 percent; the new call puts it back to 0 at once.
    bar->OnOffCountDown(true, 4);
    EXPECT_EQ(bar->ringPercent(), 0) << "a second countdown starts again";
    // Only one tick fits into 0.15 seconds, and 0.1 of 4 seconds is 2.5 percent. A first countdown
    // still running alongside would add its own ticks.
    advance(0.15F);
    EXPECT_NEAR(bar->ringPercent(), 2.5, 0.01) << "with one tick";
    bar->OnOffCountDown(true, 0);
    EXPECT_EQ(bar->ringColour(), (Color{255, 255, 255})) << "a countdown of no length is over";
}

} // namespace
