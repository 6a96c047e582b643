/*
 * Plays the guild dialog's top lists, honours, discussion, news and quick news against the
 * sandbox's web replies. The fixture chooses a menu entry or drags a list, then waits for the
 * replies and lets the scene settle, so a check sees the finished pane. The tours run through
 * InBothShapes, while the journeys about failed, refused and late replies use the fixture
 * directly. Those set up a disturbed reply before the step that sends the call.
 */
#include "journeys/GuildDialogJourney.h"
#include "journeys/InBothShapes.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/dialogs/DialogNotifyLayer.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/GuildPages.h"
#include "ui/guild/InfoBangOther.h"
#include "ui/guild/SuKienBangHoi.h"
#include "ui/guild/TopScroll.h"
#include "ui/guild/VinhDanhUserScroll.h"
#include "webservice/WebServiceManager.h"

namespace {

// Serves both as the guild the player joins and as the one expected at the head of the richest
// list.
constexpr const char* kBigGuild = "Rồng Lửa";

class GuildNewsJourney : public GuildDialogJourney {
protected:
    // The default size lets TEST_F build the fixture without an argument, in the wide window.
    explicit GuildNewsJourney(engine::Size windowSize = kWide) : GuildDialogJourney(windowSize) {}

    // Takes a text key, not the text itself, and returns only after the replies to the tap have
    // been handled. A test that needs a reply still on its way must tap by itself.
    void choose(const char* labelKey)
    {
        tapText(tr(labelKey));
        awaitWebReplies();
        settle();
    }
    /// Drags the list from near one edge to near the other: towards its end, or back towards its start.
    void dragList(const TableView& table, bool towardsTheEnd)
    {
        // The drag runs along the middle of the box, from 15% to 90% of its height. With a box 400
        // high at y 100 the ends are y 160 and y 460. Dragging upwards moves the list towards its
        // end.
        const engine::Rect box = table.worldBounds();
        const engine::Vec2 low{box.origin.x + box.size.width / 2, box.origin.y + box.size.height * 0.15F};
        const engine::Vec2 high{low.x, box.origin.y + box.size.height * 0.9F};
        drag(towardsTheEnd ? low : high, towardsTheEnd ? high : low, 0.2F, 0.2F);
        settle();
        // The drag may have asked for another page, so its reply is awaited and the list settles
        // again before its length is read.
        awaitWebReplies();
        settle();
    }
    /// A list that does not bounce moves only when it is away from its end: it is scrolled back a little first.
    void scrollToTheEnd(TableView& table)
    {
        // Half a unit of slack absorbs rounding: with a furthest offset of 300, the list counts as
        // at its end from 299.5. A list that fits its box has an offset of 0 and is not dragged at
        // all.
        if (table.maxScrolled() > 0 && table.scrolled() >= table.maxScrolled() - 0.5F)
            dragList(table, false);
        // The furthest offset is read anew before each drag, so a page that arrives meanwhile
        // makes the list longer and the loop goes on. Ten drags are the limit, which ends the loop
        // even if the end is never reached.
        for (int drags = 0; drags < 10 && table.scrolled() < table.maxScrolled() - 0.5F; ++drags)
            dragList(table, true);
        awaitWebReplies();
        settle();
    }
    // Counts the requests so far; tests compare two counts to see whether a scroll asked for a
    // page.
    std::size_t newsCalls() const { return sandbox.webCalls("GetListNewsAss").size(); }
};

using GuildNewsTour = InBothShapes<GuildNewsJourney>;
// The TEST_P journeys run only through this instantiation; the TEST_F ones below do not need it.
INSTANTIATE_IN_BOTH_SHAPES(GuildNewsTour);

TEST_P(GuildNewsTour, TheFiveTopListsAndAGuildsCardFromOne)
{
    auto* guild = openGuild();
    ASSERT_TRUE(guild);
    choose("guild_tab_search");
    // Each menu text is paired with the kind of list it must bring, so a menu entry wired to the
    // wrong list fails under its own label.
    const std::pair<const char*, int> tops[] = {{"cl_topthang", TopScroll::kStrong},
                                                {"cl_toptichluy", TopScroll::kContributed},
                                                {"cl_topphubang", TopScroll::kRich},
                                                {"cl_topthuong", TopScroll::kReward},
                                                {"cl_toplevel", TopScroll::kLevelUp}};
    for (const auto& [label, kind] : tops) {
        choose(label);
        auto* top = find<TopScroll>();
        ASSERT_TRUE(top) << label;
        EXPECT_EQ(top->shownKind(), kind);
        ASSERT_GE(top->rows().size(), 4U) << label;
        EXPECT_TRUE(showsText(top->rows().front()->getAssName()));
        look(fmt::format("guild/top-{}", kind));
    }
    // The richest first, with the fund in groups of three digits.
    choose("cl_topphubang");
    // The pane is looked up again after the choice instead of keeping a pointer from the loop.
    auto* rich = find<TopScroll>();
    ASSERT_TRUE(rich);
    EXPECT_EQ(rich->rows().front()->getAssName(), kBigGuild);
    EXPECT_TRUE(showsText("48.500.000 G"));

    tapText(kBigGuild);
    awaitWebReplies();
    settle();
    auto* card = find<InfoBangOther>();
    ASSERT_TRUE(card);
    // The card must belong to the tapped row, so the ids are compared and not only the presence of
    // a card.
    EXPECT_EQ(card->guildId(), rich->rows().front()->getAssId());
    look("guild/top-card");
    pressBack();
    settle();
    EXPECT_FALSE(find<InfoBangOther>()) << "the back key closes the card first";
    EXPECT_TRUE(find<TopScroll>());
}

TEST_P(GuildNewsTour, AMemberReadsTheHonoursTheDiscussionTheNewsAndTheQuickNews)
{
    // The player joins before the dialog opens, so that it opens for a member.
    sandbox.joinGuild(kPlayer, kBigGuild);
    auto* guild = openGuild();
    ASSERT_TRUE(guild);

    choose("cl_vinhdanhuser");
    auto* honours = find<VinhDanhUserScroll>();
    ASSERT_TRUE(honours);
    ASSERT_GE(honours->contributors().size(), 5U);
    EXPECT_EQ(honours->contributors().front()->getNick(), "tuanhung79");
    EXPECT_TRUE(showsText("12.000.000 G")) << "what the first gave";
    look("guild/honours");
    tapText("ngoclan_sg");
    awaitWebReplies();
    settle();
    EXPECT_TRUE(openedDialog(DialogTag::PlayerProfile)) << "a row opens the member's profile";
    pressBack();
    settle();
    EXPECT_FALSE(openedDialog(DialogTag::PlayerProfile));

    choose("cl_thaoluan");
    auto* discussion = find<ThaoLuanBangHoi>();
    ASSERT_TRUE(discussion);
    // The page's address is set some time after the pane appears, so the test waits until it is no
    // longer empty.
    await("the discussion", [&] { return !discussion->loadedUrl().empty(); });
    EXPECT_THAT(discussion->loadedUrl(), testing::HasSubstr("ThaoLuanBangHoi"));
    look("guild/discussion", 1);

    choose("guild_tab_news");
    auto* news = find<SuKienBangHoi>();
    ASSERT_TRUE(news);
    EXPECT_EQ(news->articles().size(), 5U);
    look("guild/news");
    scrollToTheEnd(news->table());
    // At least 10, not exactly 10: one call may drag several times and so bring more than one
    // page.
    EXPECT_GE(news->articles().size(), 10U) << "the next page follows";
    for (int tries = 0; tries < 5 && !news->endReached(); ++tries)
        scrollToTheEnd(news->table());
    // Twelve articles come as pages of 5, 5 and 2; the empty page after them marks the end.
    EXPECT_EQ(news->articles().size(), 12U);
    EXPECT_TRUE(news->endReached()) << "the fourth page is empty";
    // Counted once the end is known, so that any further request would show as a difference.
    const std::size_t asked = newsCalls();
    scrollToTheEnd(news->table());
    EXPECT_EQ(newsCalls(), asked) << "nothing is asked past the end";

    // The list stands at its end, which brings the last article's title into view for the tap.
    tapText(news->articles().back()->getTitle());
    settle();
    auto* article = find<SuKienbangHoiDialog>();
    ASSERT_TRUE(article);
    await("the article", [&] { return !article->loadedUrl().empty(); });
    EXPECT_THAT(article->loadedUrl(), testing::HasSubstr(std::to_string(news->articles().back()->getArticleID())));
    look("guild/article", 1);
    pressBack();
    settle();
    EXPECT_FALSE(find<SuKienbangHoiDialog>()) << "the back key peels the article first";
    EXPECT_TRUE(find<SuKienBangHoi>());

    choose("guild_tab_quick_news");
    auto* quick = find<TinNhanhBangHoi>();
    ASSERT_TRUE(quick);
    await("the quick news", [&] { return !quick->loadedUrl().empty(); });
    look("guild/quick-news", 1);
}

TEST_F(GuildNewsJourney, AFailedPageIsAskedAgainAtTheNextScrollToTheEnd)
{
    sandbox.joinGuild(kPlayer, kBigGuild);
    ASSERT_TRUE(openGuild());
    choose("guild_tab_news");
    auto* news = find<SuKienBangHoi>();
    ASSERT_TRUE(news);
    ASSERT_EQ(news->articles().size(), 5U) << testing::PrintToString(shownTexts());

    // Two ways to fail: an HTTP error without a body, and a well-formed reply whose status is 0.
    // Both must leave the five articles in place and the same page still to be asked for.
    for (const sandbox::WebFault& fault :
         {sandbox::WebFault{.httpStatus = 500},
          sandbox::WebFault{.body = R"({"status":0,"message":"Tin bang đang bận"})"}}) {
        sandbox.disturbReply("GetListNewsAss", fault);
        const std::size_t before = newsCalls();
        scrollToTheEnd(news->table());
        EXPECT_EQ(newsCalls(), before + 1);
        EXPECT_EQ(news->articles().size(), 5U);
        // The text is expected only when the fault has a body, so the HTTP error must show nothing
        // of it.
        EXPECT_EQ(showsText("Tin bang đang bận"), !fault.body.empty()) << "a refusal is shown";
        closeNotice();
    }
    scrollToTheEnd(news->table());
    EXPECT_GE(news->articles().size(), 10U) << "the page came at last";
}

TEST_F(GuildNewsJourney, ALateReplyOfAnotherTopIsNotShown)
{
    auto* guild = openGuild();
    ASSERT_TRUE(guild);
    choose("guild_tab_search");
    sandbox.disturbReply("LoadTopStrongAssInMonth", {.delay = sandbox::Millis(1500)});
    // Tapped directly, because choose() would wait for the slow reply and the switch would then
    // come too late.
    tapText(tr("cl_topthang"));
    settle();
    // The overlay keeps taps from the menu while the list is on its way; the switch comes as a tap would.
    guild->chooseEntry(3);
    awaitWebReplies();
    await("the late reply", [&] { return !sandbox.webCalls("LoadTopStrongAssInMonth").empty(); });
    // Time moves on so that the delayed reply arrives before the checks; otherwise they could pass
    // merely because it was still on its way.
    advance(2);
    awaitWebReplies();
    settle();
    auto* top = find<TopScroll>();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->kind(), TopScroll::kRich);
    EXPECT_EQ(top->shownKind(), TopScroll::kRich);
    ASSERT_FALSE(top->rows().empty());
    EXPECT_EQ(top->rows().front()->getAssName(), kBigGuild);
    EXPECT_TRUE(showsText("48.500.000 G"));
}

TEST_F(GuildNewsJourney, ARefusedDiscussionIsToldOnceAndARenewedTokenNotAtAll)
{
    sandbox.joinGuild(kPlayer, kBigGuild);
    ASSERT_TRUE(openGuild());
    // The link request itself is refused, so the pane opens with the server's message and no
    // address.
    sandbox.disturbReply("getlinkbytype", {.body = R"({"status":0,"message":"Thảo luận đang bảo trì"})"});
    choose("cl_thaoluan");
    EXPECT_TRUE(showsText("Thảo luận đang bảo trì"));
    EXPECT_EQ(find<ThaoLuanBangHoi>()->loadedUrl(), "");
    closeNotice();
    EXPECT_FALSE(showsText("Thảo luận đang bảo trì")) << "once";

    // Another entry is chosen in between, so that going back to the discussion asks for its link
    // again.
    choose("cl_vinhdanhuser");
    sandbox.disturbReply("getlinkbytype", {.body = R"({"status":1002,"message":"Hết phiên"})"});
    choose("cl_thaoluan");
    auto* discussion = find<ThaoLuanBangHoi>();
    ASSERT_TRUE(discussion);
    // An address can only come from a second, successful request, since the first was answered
    // with status 1002.
    await("the page after the new token", [&] { return !discussion->loadedUrl().empty(); });
    EXPECT_FALSE(showsText("Hết phiên"));
}

TEST_F(GuildNewsJourney, ARefusedTopOrHonoursListIsEmptyAndAFailedOneLeavesTheRowsShown)
{
    sandbox.joinGuild(kPlayer, kBigGuild);
    auto* guild = openGuild();
    ASSERT_TRUE(guild);
    sandbox.disturbReply("GetTopUserContributeAssociation", {.body = R"({"status":0,"message":"Bảo trì"})"});
    choose("cl_vinhdanhuser");
    ASSERT_TRUE(find<VinhDanhUserScroll>());
    EXPECT_TRUE(find<VinhDanhUserScroll>()->contributors().empty());
    EXPECT_FALSE(isLoading()) << "no overlay is left";

    choose("guild_tab_search");
    choose("cl_topphubang");
    auto* top = find<TopScroll>();
    ASSERT_TRUE(top);
    ASSERT_FALSE(top->rows().empty());
    // Remembered before the failure. The failed call must come before the refused one, which
    // empties the list and would leave nothing to compare.
    const std::size_t shown = top->rows().size();
    // A failed call of the same list, asked again by another pane of the same kind, leaves these rows.
    sandbox.disturbReply("LoadTopPhuBang", {.httpStatus = 500});
    // Called on the service and not through the pane, which still takes the reply, as the emptied
    // rows at the end show.
    WebServiceManager::getInstance()->LoadTopPhuBang();
    awaitWebReplies();
    settle();
    EXPECT_EQ(top->rows().size(), shown);
    sandbox.disturbReply("LoadTopPhuBang", {.body = R"({"status":0,"message":"Bảo trì"})"});
    WebServiceManager::getInstance()->LoadTopPhuBang();
    awaitWebReplies();
    settle();
    EXPECT_TRUE(top->rows().empty()) << "a refusal brings no rows";
    EXPECT_FALSE(isLoading());
}

} // namespace
