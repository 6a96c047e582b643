/*
 * Drives the guild dialog with JSON replies sent to the web service's listeners and checks its
 * role, menu, tabs and panes, and the guild id in the player's profile. `open` puts the same guild
 * id into the profile and the dialog, with 0 for a player in no guild; `deliver` then parses a
 * reply and hands it out under the name of its call. The role comes with a GetAssProfile reply, so
 * tests that need a leader's or a member's buttons deliver one first. Touch tests count the click
 * sounds that Audio has recorded.
 */
#include "core/SoundManager.h"
#include "engine/services/Audio.h"
#include "ui/framework/FrameworkTest.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/BangInfo.h"
#include "ui/guild/FindBangScroll.h"
#include "ui/guild/QuanLyBangScroll.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/GuildModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

class GuildDialog : public FrameworkTest {
protected:
    // `profile` is already made here, as members are initialised before the constructor's body
    // runs. The destructor clears the manager, so the next test does not meet this profile.
    GuildDialog() { ProfileManager::getInstance()->setProfile(profile); }
    ~GuildDialog() override { ProfileManager::getInstance()->setProfile(nullptr); }

    BangHoiDialog_renew* open(int guildId)
    {
        profile->setAssID(guildId);
        auto* dialog = stage().scene()->add<BangHoiDialog_renew>({.z = ZOrder::Dialog}, DialogTag::Guild, guildId);
        settle();
        return dialog;
    }
    // Reply is the model that belongs to the call: GuildInfo where guild data can come along,
    // MessInfo for a bare status and message. It lives on the stack and is gone once this call
    // returns.
    template <class Reply = MessInfo>
    static void deliver(const char* api, const std::string& text)
    {
        Reply reply;
        reply.parse(text);
        WebServiceManager::getInstance()->callbackListeners(api, &reply);
    }

    RefPtr<ProfileModel> profile = makeRef<ProfileModel>();
};

TEST_F(GuildDialog, TheMenuFollowsTheRoleOnlyFromTheOwnGuildsProfile)
{
    auto* dialog = open(12);
    EXPECT_TRUE(dialog->menuIcons().empty()) << "the role comes with the profile";
    // Id 13 is not the dialog's 12, so neither role nor menu may change, even though the reply
    // names the player as owner.
    deliver<GuildInfo>("GetAssProfile", R"({"status":1,"data":{"assId":13,"isAssOwner":true}})");
    EXPECT_FALSE(dialog->isLeader()) << "another guild's profile";
    EXPECT_TRUE(dialog->menuIcons().empty());
    deliver<GuildInfo>("GetAssProfile", R"({"status":1,"data":{"assId":12,"isAssOwner":false}})");
    EXPECT_EQ(dialog->menuIcons().size(), 7U);
    EXPECT_EQ(std::ranges::count(dialog->menuIcons(), "quan_ly_bang"), 0) << "a member never sees the leader's entries";
    ASSERT_TRUE(find<BangInfo>());
    EXPECT_EQ(find<BangInfo>()->labels().size(), 6U) << "no deputies";
    deliver<GuildInfo>("GetAssProfile", R"({"status":1,"data":{"assId":12,"isAssOwner":true,
        "assSubOwners":[{"assSubOwnerNick":"a"},{"assSubOwnerNick":"b"},{"assSubOwnerNick":"c"}]}})");
    EXPECT_TRUE(dialog->isLeader());
    EXPECT_EQ(dialog->menuIcons().size(), 10U);
    // Each row takes 73 with its gap of 4, so n rows measure 73n − 4: five would give 361, and 361
    // + 4 is a multiple of 73.
    EXPECT_FLOAT_EQ(std::fmod(dialog->find("PanelTabLeft")->height() + 4, 73.F), 0)
        << "the menu shows whole rows, the last without the gap below it";
    auto* pane = find<BangInfo>();
    ASSERT_TRUE(pane);
    // Six facts and one line per deputy: three deputies make nine, so index 8 is the third deputy.
    ASSERT_EQ(pane->labels().size(), 9U);
    EXPECT_EQ(pane->labels()[8], tr("_bangpho") + " 3:");
    EXPECT_EQ(pane->values()[8], "c");
    // The picture's sources unfold from the lower right quarter of the leader's button.
    const Node* change = pane->find("buttonchuphinh");
    EXPECT_EQ(pane->find("MenuSelectImage")->position(),
              change->position() + Vec2(change->width() / 4, -change->height() / 4));

    // While the search tab is open, even the own guild's profile changes nothing: `isAssOwner` is
    // false in this reply, yet the player stays leader.
    dialog->chooseTab(BangHoiDialog_renew::kTopBang);
    deliver<GuildInfo>("GetAssProfile", R"({"status":1,"data":{"assId":12,"isAssOwner":false}})");
    EXPECT_EQ(dialog->menuIcons().front(), "icon_tim_bang") << "the search menu stays";
    EXPECT_TRUE(dialog->isLeader());
}

TEST_F(GuildDialog, OnlyTheServersYesTakesThePlayerOutOfTheGuild)
{
    auto* dialog = open(12);
    // 1002 goes first: after status 0 its message might still be on the screen and spoil the check
    // that a renewal shows none.
    for (int status : {1002, 0}) {
        deliver("LeaveAssociation", fmt::format(R"({{"status":{},"message":"Không được"}})", status));
        settle();
        EXPECT_EQ(profile->getAssID(), 12) << status;
        EXPECT_EQ(dialog->tabMode(), BangHoiDialog_renew::kOwnGuild) << status;
        EXPECT_EQ(showsText("Không được"), status == 0) << "a renewed token shows nothing";
    }
    // Status 1 sets the profile's id to 0, removes the guild's pane and brings back the tab for
    // founding a guild.
    deliver("LeaveAssociation", R"({"status":1,"message":"Bạn đã rời bang."})");
    settle();
    EXPECT_EQ(profile->getAssID(), 0);
    EXPECT_EQ(dialog->tabMode(), BangHoiDialog_renew::kCreate);
    EXPECT_TRUE(dialog->isTabShown(BangHoiDialog_renew::kTaoBang));
    EXPECT_FALSE(find<BangInfo>());
}

TEST_F(GuildDialog, ACreatedOrJoinedGuildShowsTheOwnGuildsTab)
{
    auto* dialog = open(0);
    EXPECT_FALSE(dialog->isTabShown(BangHoiDialog_renew::kBangToi));
    deliver<GuildInfo>("CreateAssociation", R"({"status":0,"message":"Tên đã có"})");
    EXPECT_EQ(dialog->tabMode(), BangHoiDialog_renew::kCreate);

    // The new id, 31, goes from the reply into both the profile and the dialog.
    deliver<GuildInfo>("CreateAssociation",
                       R"({"status":1,"message":"Đã lập bang","data":{"assId":31,"assname":"Mới"}})");
    settle();
    EXPECT_EQ(profile->getAssID(), 31);
    EXPECT_EQ(dialog->guildId(), 31);
    EXPECT_EQ(dialog->tabMode(), BangHoiDialog_renew::kOwnGuild);
    EXPECT_TRUE(dialog->isTabShown(BangHoiDialog_renew::kBangToi));
    EXPECT_FALSE(dialog->isTabShown(BangHoiDialog_renew::kTaoBang));
    EXPECT_TRUE(find<BangInfo>());

    // A second dialog, opened with the profile set back to 0 while the first is still on the
    // scene, so the checks go through `other`.
    auto* other = open(0);
    deliver("sendjoinassociation", R"({"status":0,"message":"Chờ duyệt"})");
    EXPECT_EQ(other->tabMode(), BangHoiDialog_renew::kCreate);
    // Joining succeeds with status 10, not 1. The checks follow without settle(), so the tab has
    // to change while the reply is being handled.
    deliver("sendjoinassociation", R"({"status":10,"message":"Đã vào"})");
    EXPECT_EQ(other->tabMode(), BangHoiDialog_renew::kSearch);
    EXPECT_TRUE(other->isTabShown(BangHoiDialog_renew::kBangToi));
}

TEST_F(GuildDialog, TheOwnGuildsButtonsClickAtEveryPhaseOfATouchAndActOnlyWhenItEnds)
{
    open(12);
    deliver<GuildInfo>("GetAssProfile", R"({"status":1,"data":{"assId":12,"assname":"Trúc Xanh","isAssOwner":false}})");
    settle();
    auto* leave = find<Button>("buttonRoiBang");
    ASSERT_TRUE(leave && leave->isVisible());
    EXPECT_FALSE(find<Button>("buttonchuphinh")) << "a member changes no picture";
    // The record of sounds grows through the whole test, so the checks compare two counts.
    const auto clicks = [] {
        return std::ranges::count(Audio::getInstance()->playedEffects(),
                                  SoundManager::getNameEffect("chung/Touch_ButtonIcon"));
    };
    const auto before = clicks();
    const Rect bounds = leave->worldBounds();
    // Starts on the button and ends 300 below it. The moves between may click too, so at least two
    // clicks are asked for and not an exact number.
    drag(bounds.center(), bounds.center() + Vec2(0, -300));
    EXPECT_FALSE(showsText(tr("question_LeaveGuild") + " Trúc Xanh ?")) << "a touch that slides off asks nothing";
    EXPECT_GE(clicks() - before, 2);
    const auto slid = clicks();
    tap(leave);
    EXPECT_EQ(clicks() - slid, 2) << "the touch's start and its end";
    EXPECT_TRUE(showsText(tr("question_LeaveGuild") + " Trúc Xanh ?"));
}

TEST_F(GuildDialog, EveryMenuTouchOpensItsEntryAfreshAndALeadersToolLiesOverAnEmptyArea)
{
    auto* dialog = open(12);
    deliver<GuildInfo>("GetAssProfile", R"({"status":1,"data":{"assId":12,"isAssOwner":true}})");
    settle();
    // An icon missing from the menu gives the menu's size, one past the last entry, so the profile
    // that brings the leader's entries has to be delivered first.
    const auto entry = [&](std::string_view icon) {
        return static_cast<int>(std::ranges::find(dialog->menuIcons(), icon) - dialog->menuIcons().begin());
    };
    dialog->chooseEntry(entry("quan_ly_bang"));
    settle();
    EXPECT_EQ(dialog->contentRight().children().size(), 0U) << "the facts go";
    ASSERT_TRUE(dialog->child(QuanLyBangScroll::kName));
    // Chosen again while open: the tool is replaced at once, not laid twice. It hangs on the
    // dialog itself, not on contentRight.
    dialog->chooseEntry(entry("quan_ly_bang"));
    EXPECT_EQ(std::ranges::count_if(dialog->children(),
                                    [](const auto& child) { return child->name() == QuanLyBangScroll::kName; }),
              1);
    dialog->child(QuanLyBangScroll::kName)->removeFromParent();

    dialog->chooseTab(BangHoiDialog_renew::kTopBang);
    settle();
    auto* search = find<FindBangScroll>();
    ASSERT_TRUE(search);
    deliver<ListGuideKeySearch>("SearchAssName",
                                R"({"status":1,"data":{"listass":[{"assid":3,"assname":"Sói Bắc"}]}})");
    ASSERT_EQ(search->results().size(), 1U);
    // Entry 0 is already lit. The pane is looked up anew afterwards, since `search` may point to
    // one that is gone.
    dialog->chooseEntry(0);
    settle();
    ASSERT_TRUE(find<FindBangScroll>());
    EXPECT_TRUE(find<FindBangScroll>()->results().empty()) << "the lit entry, touched again, starts a new search";
    EXPECT_EQ(dialog->contentRight().children().size(), 1U);
}

TEST_F(GuildDialog, TheTabsAreTheLayoutsNamedButtonsAndClickAtEveryPhaseOfATouch)
{
    auto* dialog = open(12);
    EXPECT_FALSE(find<Button>("taobang")) << "a member founds no guild";
    for (const auto& [name, tag] :
         {std::pair{"topbang", BangHoiDialog_renew::kTopBang}, std::pair{"bangtoi", BangHoiDialog_renew::kBangToi},
          std::pair{"tinnhanh", BangHoiDialog_renew::kTinNhanh}, std::pair{"sukien", BangHoiDialog_renew::kSuKien}}) {
        ASSERT_TRUE(find<Button>(name)) << name;
        EXPECT_EQ(find<Button>(name)->tag(), tag) << name;
    }
    const auto clicks = [] {
        return std::ranges::count(Audio::getInstance()->playedEffects(),
                                  SoundManager::getNameEffect("chung/Touch_ButtonIcon"));
    };
    const auto before = clicks();
    tap(find<Button>("sukien"));
    EXPECT_EQ(clicks() - before, 2);
    EXPECT_EQ(dialog->tabMode(), BangHoiDialog_renew::kNews);
    EXPECT_FALSE(dialog->contentRight().isVisible());
    tap(find<Button>("topbang"));
    EXPECT_EQ(dialog->tabMode(), BangHoiDialog_renew::kSearch);
    // The search menu does not wait for a role: no profile has been delivered in this test.
    EXPECT_EQ(dialog->menuIcons().size(), 6U);
}

TEST(GuildLayer, ExpandsOnlyOnAChangeAndTellsOnlyAListener)
{
    // Layer and listener in one, so `heard` keeps the calls of both in order: expandLayer writes
    // "on" or "off", doExpand writes "pane".
    struct Pane : BaseBHLayer, IBHLayerListener {
        Pane() : BaseBHLayer(1) {}
        void doExpand() override { heard.emplace_back("pane"); }
        void expandLayer(bool on) override { heard.push_back(on ? "on" : "off"); }
        std::vector<std::string> heard;
    } pane;
    pane.expand(true);
    EXPECT_TRUE(pane.isExpanded());
    EXPECT_TRUE(pane.heard.empty()) << "no listener, no call";
    pane.setListener(&pane);
    // Already expanded, so nothing is heard. The first expand(false) gives "off" and then "pane";
    // the second changes nothing and stays silent.
    pane.expand(true);
    pane.expand(false);
    pane.expand(false);
    EXPECT_THAT(pane.heard, testing::ElementsAre("off", "pane"));
}

} // namespace
