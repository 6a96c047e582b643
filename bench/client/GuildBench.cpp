/*
 * Times the opening of the guild dialog and then drags through its list of top guilds, once with 4
 * guilds and once with 50. Accounts and guilds are added before signing in, and drawing is thinned
 * out until the hall is reached.
 */
#include "ClientBench.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/TopScroll.h"

namespace {

class GuildFrames : public ClientBench {
protected:
    /// Opens the guild dialog from the hall's menu, and times the frames until it is there.
    BangHoiDialog_renew* openGuild()
    {
        tapWhenReady("Panel_Menu");
        settle();
        takeFrames();
        tapText(tr("title_group"));
        stepFrames(2);
        // Share 1 picks the last of the sorted costs, the longest. percentile() throws if no frame
        // was drawn, so scrollTopOf() returns to drawing every frame before it calls this.
        record("openingLongest", percentile(takeFrames(), &FrameCost::client, 1));
        awaitWebReplies();
        settle();
        return openedDialog<BangHoiDialog_renew>(DialogTag::Guild);
    }

    /// The richest guilds, with so many guilds in the house, dragged through.
    void scrollTopOf(int guilds)
    {
        constexpr int kRarely = 20;
        constexpr int kSeeded = 4;
        // Counting starts after the guilds that are there already: for 50 it founds 46, numbered 5
        // to 50, and for 4 none.
        for (int i = kSeeded; i < guilds; ++i) {
            const std::string owner = fmt::format("chubang{}", i);
            sandbox.addAccount(owner, kPassword);
            sandbox.foundGuild(owner, fmt::format("Bang Hội Số {}", i + 1), 1'000'000LL * (i + 1));
        }
        drawOneFrameIn(kRarely);
        signIn();
        drawOneFrameIn(1);
        BangHoiDialog_renew* guild = openGuild();
        ASSERT_TRUE(guild);
        guild->chooseTab(BangHoiDialog_renew::kTopBang);
        guild->chooseEntry(3);
        awaitWebReplies();
        advance(1);
        auto* top = find<TopScroll>();
        ASSERT_TRUE(top);
        ASSERT_EQ(static_cast<int>(top->rows().size()), guilds);
        takeFrames();
        dragThrough(top->table());
    }
};

TEST_F(GuildFrames, ShortTop)
{
    scrollTopOf(4);
}

TEST_F(GuildFrames, LongTop)
{
    scrollTopOf(50);
}

} // namespace
