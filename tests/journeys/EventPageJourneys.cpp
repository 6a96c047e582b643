#include "engine/widgets/WebView.h"
#include "journeys/InBothShapes.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/social/pages/EventDialog.h"
#include "ui/social/pages/GuideDialog.h"
#include "ui/social/pages/ListEventDialog.h"
#include "webservice/ListHolders.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The events, notices and guides that the hall's menu opens, with the pages that the sandbox serves.
class EventPages : public Journey {
protected:
    using Journey::Journey;

    void openFromMenu(const char* key)
    {
        if (sceneId() != SceneId::Hall)
            signIn();
        tapWhenReady("Panel_Menu");
        settle();
        tapText(tr(key));
        awaitWebReplies();
    }

    /// The guides are offered by the sign-in screen's help menu.
    void openGuide()
    {
        openSignIn();
        tapWhenReady("help");
        settle();
        tapText(tr("title_guide"));
        awaitWebReplies();
    }

    /// Waits for the named page to show, and gives its text.
    std::string awaitPage(std::string_view name, std::string_view part = {})
    {
        await(std::string(name), [&] {
            auto* view = find<WebView>(name);
            return view && !view->isLoading() && view->isVisible() &&
                   view->shownText().find(part) != std::string::npos && !view->shownText().empty();
        });
        settle();
        return find<WebView>(name)->shownText();
    }

    static sandbox::WebFault refusal(const char* message)
    {
        return {.body = JsonObject{{"status", 0}, {"message", message}}.toString()};
    }
};

TEST_F(EventPages, ThePageOfAnEventLeadsIntoItsGame)
{
    openFromMenu("title_events");
    auto* events = openedDialog<EventDialog>(DialogTag::HallEvents);
    ASSERT_TRUE(events);
    EXPECT_THAT(events->events(), SizeIs(3));
    EXPECT_THAT(awaitPage("eventPage", "Chào tân thủ"), HasSubstr("Vào chơi Tiến lên miền Nam"));
    screenshot("social/events");
    // The page fills the panel inside its gold rim and leaves the rim in sight.
    constexpr float kRim = 2;
    const Rect rim = find("Panel_Rim")->worldBounds();
    const Rect inside(rim.origin + Vec2(kRim, kRim), Size(rim.size.width - 2 * kRim, rim.size.height - 2 * kRim));
    const Rect shown = find("eventPage")->worldBounds();
    EXPECT_EQ(shown.intersection(inside), shown);

    tap("right");
    awaitWebReplies();
    EXPECT_EQ(events->selected(), 1);
    EXPECT_THAT(awaitPage("eventPage", "Đêm Mậu Binh"), HasSubstr("sảnh rồng"));
    for (const int selected : {0, 2, 1, 0}) {
        tapWhenReady("left");
        awaitWebReplies();
        EXPECT_EQ(events->selected(), selected) << "from the first, left wraps to the last";
    }
    awaitPage("eventPage", "Chào tân thủ");

    // The gold button stands first under the page's title.
    const WebView& page = *find<WebView>("eventPage");
    tapAt(page.toWorld({page.width() / 2, page.height() - 110}));
    awaitScene(SceneId::Lobby);
    EXPECT_EQ(rooms().getCurrentGameID(), GameId::TLMN);
    EXPECT_FALSE(openedDialog(DialogTag::HallEvents));
}

TEST_F(EventPages, TheEventsThatTheHallOpensByItselfLeadIntoAGameToo)
{
    // Closed by the back key before its list came, the menu's dialog leaves the list to the hall, which opens the
    // events itself.
    signIn();
    sandbox.disturbReply("listeventpromotion", {.delay = sandbox::Millis(600)});
    tapWhenReady("Panel_Menu");
    settle();
    tapText(tr("title_events"));
    settle();
    pressBack(); // the loading overlay goes
    pressBack(); // and the dialog
    ASSERT_FALSE(openedDialog(DialogTag::HallEvents));
    awaitWebReplies();
    settle();
    auto* events = openedDialog<EventDialog>(DialogTag::HallEvents);
    ASSERT_TRUE(events);
    EXPECT_THAT(events->events(), SizeIs(3));

    const WebView& page = *find<WebView>("eventPage");
    awaitPage("eventPage", "Chào tân thủ");
    tapAt(page.toWorld({page.width() / 2, page.height() - 110}));
    awaitScene(SceneId::Lobby);
    EXPECT_EQ(rooms().getCurrentGameID(), GameId::TLMN);
}

TEST_F(EventPages, WithoutEventsTheDialogSaysSoAndItsCloseButtonStillWorks)
{
    signIn();
    sandbox.disturbReply("listeventpromotion", refusal("Chưa có sự kiện."));
    openFromMenu("title_events");
    settle();
    EXPECT_TRUE(showsText(tr("not_data")));
    EXPECT_FALSE(find("right") || find("left"));
    tap("close");
    settle();
    EXPECT_FALSE(openedDialog(DialogTag::HallEvents));
}

using EventPagesLook = InBothShapes<EventPages>;
INSTANTIATE_IN_BOTH_SHAPES(EventPagesLook);

TEST_P(EventPagesLook, TheNoticesShowEitherTabAndTheLastPageToArriveWins)
{
    openFromMenu("title_notify");
    auto* notices = openedDialog<ListEventDialog>(DialogTag::Notices);
    ASSERT_TRUE(notices);
    EXPECT_THAT(awaitPage("noticePage", "Giữ bí mật mật khẩu"), HasSubstr("Chào mừng đến với Z708"));
    picture("social/notices");

    tapText(tr("title_event"));
    awaitWebReplies();
    EXPECT_THAT(awaitPage("noticePage", "Khuyến mãi"), HasSubstr("Chưa có chương trình mới"));
    picture("social/notices-promotions");

    // The promotions' answer comes after the notices' answer: it is the page shown, whatever tab is chosen.
    sandbox.disturbReply("getlinkbytype", {.delay = sandbox::Millis(600)});
    notices->chooseTab(ListEventDialog::kPromotions);
    notices->chooseTab(ListEventDialog::kNotices);
    awaitWebReplies();
    awaitPage("noticePage");
    EXPECT_THAT(notices->pageAddress(), HasSubstr("KhuyenMai"));

    // A refused link keeps the page.
    sandbox.disturbReply("getlinkbytype", refusal("Trang đang bảo trì."));
    tapText(tr("title_notify_1"));
    awaitWebReplies();
    EXPECT_THAT(notices->pageAddress(), HasSubstr("KhuyenMai"));

    sandbox.forgetRequests();
    tap("close");
    awaitWebReplies();
    EXPECT_FALSE(openedDialog(DialogTag::Notices));
    EXPECT_THAT(sandbox.webCalls("messages"), SizeIs(1));
}

TEST_P(EventPagesLook, TheGuideOfMauBinhShowsFirstAndAnyGameCanBeChosen)
{
    openGuide();
    auto* guide = openedDialog<GuideDialog>(DialogTag::SignInGuide);
    ASSERT_TRUE(guide && guide->menu());
    EXPECT_EQ(guide->menu()->shown().front().text, "Mậu Binh");
    EXPECT_THAT(awaitPage("", "ba chi"), HasSubstr("Mậu Binh"));
    picture("social/guide");

    tap("MenuListGame");
    advance(1);
    EXPECT_TRUE(guide->menu()->isOpen());
    EXPECT_FALSE(find<WebView>()) << "the page would cover the list";
    picture("social/guide-games");
    tapText("Chắn");
    EXPECT_THAT(awaitPage("", "một trăm lá"), HasSubstr("Chắn"));
    EXPECT_EQ(guide->menu()->shown().front().text, "Chắn");

    // Opened and closed by a touch elsewhere, the list gives the page back.
    tap("MenuListGame");
    advance(1);
    tapAt({screenSize().width - 60, 60});
    advance(1);
    EXPECT_THAT(awaitPage("", "một trăm lá"), HasSubstr("Chắn"));

    // The guides are held for the run: the next opening asks for none, and shows the first guide of the list.
    tap("close");
    settle();
    sandbox.forgetRequests();
    openGuide();
    EXPECT_THAT(sandbox.webCalls("getguidegame"), IsEmpty());
    EXPECT_THAT(awaitPage("", "mười ba lá"), HasSubstr("Tiến lên miền Nam"));
}

TEST_F(EventPages, WithoutMauBinhAmongTheGuidesTheFirstShows)
{
    const auto guide = [&](int game, const char* name, const char* page) {
        return JsonObject{
            {"gid", game}, {"gname", name}, {"glink", sandbox.configEndpoint() + "/pages/link/guide/" + page}};
    };
    const JsonArray guides{guide(GameId::Poker, "Poker", "poker"), guide(GameId::Lieng, "Liêng", "lieng")};
    sandbox.disturbReply("getguidegame", {.body = JsonObject{{"status", 1}, {"data", guides}}.toString()});
    openGuide();
    EXPECT_EQ(openedDialog<GuideDialog>(DialogTag::SignInGuide)->menu()->shown().front().text, "Poker");
    EXPECT_THAT(awaitPage("", "hai lá riêng"), HasSubstr("Poker"));
}

TEST_F(EventPages, AnEmptyGuideListIsSaidOnceAndAskedForOnce)
{
    sandbox.disturbReply("getguidegame", {.body = JsonObject{{"status", 1}, {"data", JsonArray{}}}.toString()});
    openGuide();
    advance(2);
    EXPECT_TRUE(showsText(tr("guide_empty")));
    EXPECT_THAT(sandbox.webCalls("getguidegame"), SizeIs(1));
    EXPECT_FALSE(openedDialog<GuideDialog>(DialogTag::SignInGuide)->menu());
}

} // namespace
