/*
 * Drives the guild's news, ranking, honour and invitation panes, and the older guild dialog that
 * hosts several of them, without a server. Rows are filled directly from parsed models, while
 * panes and dialogs get their replies through the web service listeners. Outgoing requests are
 * checked by searching the captured log, which is emptied at each look. The dialog tests depend on
 * order: the profile's guild is set before the dialog is built, and the role reply comes before
 * the sub-tabs that need it.
 */
#include "ui/framework/FrameworkTest.h"
#include "ui/guild/BangHoiDialog.h"
#include "ui/guild/FindBangScroll.h"
#include "ui/guild/GuildPages.h"
#include "ui/guild/InfoBangOther.h"
#include "ui/guild/ListInviteGuild.h"
#include "ui/guild/SuKienBangHoi.h"
#include "ui/guild/SubOwnerScroll.h"
#include "ui/guild/TaoBangScroll.h"
#include "ui/guild/TopScroll.h"
#include "ui/guild/VinhDanhUserScroll.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

// Returns a counted reference, so the reply lives as long as the caller holds it.
template <class Reply>
RefPtr<Reply> parsed(const std::string& text)
{
    auto reply = makeRef<Reply>();
    reply->parse(text);
    return reply;
}

// The temporary reference lasts until the end of the full expression, so the reply stays alive
// while the listeners run. The default type suits answers that carry just a status and a message.
template <class Reply = MessInfo>
void hear(const char* api, const std::string& text)
{
    WebServiceManager::getInstance()->callbackListeners(api, parsed<Reply>(text).get());
}

class GuildNewsPanes : public FrameworkTest {
protected:
    GuildNewsPanes() { ProfileManager::getInstance()->setProfile(profile); }
    ~GuildNewsPanes() override { ProfileManager::getInstance()->setProfile(nullptr); }

    /// Whether the log shows the call asked for since the last look.
    bool asked(std::string_view call)
    {
        const bool found = std::ranges::any_of(
            logged.lines(), [&](const std::string& line) { return line.find(call) != std::string::npos; });
        // Drops every line, not only the match, even when nothing was found. Two calls made in the
        // same step therefore cannot be checked one after the other: the second look would find an
        // empty log.
        logged.clear();
        return found;
    }

    RefPtr<ProfileModel> profile = makeRef<ProfileModel>();
};

TEST_F(GuildNewsPanes, AnArticleRowCutsItsTextsInBytesAndKeepsTheWholeId)
{
    auto* row = stage().scene()->add<itemInfoSuKien>({}, nullptr);
    const std::string title80(80, 't');
    const std::string body201(201, 'b');
    // The row gets its user id apart from the item, so both are set here. The row is reused
    // between fills, so each fill must replace the texts of the last.
    const auto fill = [&](const std::string& title, const std::string& body) {
        const JsonDocument json(
            fmt::format(R"({{"Title":"{}","Body":"{}","NickName":"an","UserID":5000000123}})", title, body));
        auto info = makeRef<SuKienItemInfo>();
        info->parse(json);
        row->setUserId(info->getUserID());
        row->setItem(*info);
    };
    fill(title80, "ngắn");
    EXPECT_EQ(row->find<Label>("Ttitle")->text(), title80) << "80 bytes stay whole";
    EXPECT_EQ(row->find<Label>("Tdes")->text(), "ngắn");
    // 5,000,000,123 is above 4,294,967,295, the largest unsigned 32-bit value.
    EXPECT_EQ(row->userId(), 5'000'000'123LL) << "ids do not fit in 32 bits";
    // One byte over the limit: the title of 81 bytes keeps 80, and the body of 201 bytes keeps
    // 180.
    fill(title80 + "t", body201);
    EXPECT_EQ(row->find<Label>("Ttitle")->text(), title80 + "...");
    EXPECT_EQ(row->find<Label>("Tdes")->text(), std::string(180, 'b') + "...");
    // A cut never splits a letter.
    fill(std::string(79, 't') + "ắ", "");
    // The last letter takes more than one byte in UTF-8 and lies across byte 80. Cutting at
    // exactly 80 would leave a broken sequence, so the whole letter goes and 79 bytes remain
    // before the dots.
    EXPECT_EQ(row->find<Label>("Ttitle")->text(), std::string(79, 't') + "...");
}

TEST_F(GuildNewsPanes, ATopRowShowsItsMedalAndOnlyItsListsFigure)
{
    auto* row = stage().scene()->add<TopGuildItemCell>({}, 800.0F);
    const JsonDocument json(R"({"assname":"Rồng Lửa","assgold":48500000,"assexp":27400,"assexpNextLevel":30000,
        "asslevel":6,"assmember":5,"assOwner":"tuanhung79"})");
    auto guild = makeRef<GuideTopStrongInMonthInfo>();
    guild->parse(json);
    // The item comes last, so the row already knows its index and kind when it is filled. A change
    // to the guild model reaches the row only through another call of this.
    const auto show = [&](int index, int kind) {
        row->setIndex(index);
        row->setKind(kind);
        row->setItem(*guild);
    };
    const auto visible = [&](std::string_view name) { return row->find(name)->isVisible(); };

    struct Case {
        int index;
        const char* medal;
    };
    // The index counts from 0, so index 0 wears Sprite_1 and index 2 wears Sprite_3. The inner
    // loop also proves that the other two medals are hidden.
    for (const Case& rank : {Case{0, "Sprite_1"}, Case{2, "Sprite_3"}}) {
        show(rank.index, TopScroll::kRich);
        EXPECT_TRUE(visible("panel123"));
        EXPECT_FALSE(visible("panel456"));
        for (const char* medal : {"Sprite_1", "Sprite_2", "Sprite_3"})
            EXPECT_EQ(visible(medal), std::string_view(medal) == rank.medal) << rank.index << medal;
    }
    // Index 3 is the first place without a medal: panel456 replaces panel123 and shows the rank as
    // index + 1, here 4.
    show(3, TopScroll::kRich);
    EXPECT_FALSE(visible("panel123"));
    EXPECT_TRUE(visible("panel456"));
    EXPECT_EQ(row->find<Label>("Text_57")->text(), "4");
    // Searches inside panelPhuBang, so that the figure read is the one belonging to the rich list.
    EXPECT_EQ(row->find("panelPhuBang")->find<Label>("TvalueGold")->text(), "48.500.000 G");
    EXPECT_FLOAT_EQ(row->height(), 128);

    // The whole name and leader, however long, clear of the figure and its caption on their lines.
    const std::string longName = "Liên Minh Rồng Lửa Phương Nam Vô Địch Thiên Hạ";
    const std::string longOwner = "nguyễn_hoàng_kim_phượng_1979";
    guild->parse(
        JsonDocument(fmt::format(R"({{"assname":"{}","assOwner":"{}","assgold":48500000}})", longName, longOwner)));
    show(4, TopScroll::kRich);
    Node* rich = row->find("panelPhuBang");
    // Each entry pairs a label with its full expected text and the node to its right that it must
    // not touch: the name must clear the caption, and the leader must clear the gold figure.
    const struct {
        Label* label;
        std::string whole;
        Node* clearOf;
    } lines[] = {{row->find<Label>("TnameBangName"), longName, rich->find("caption")},
                 {rich->find<Label>("TvalueBangChu"), longOwner, rich->find("TvalueGold")}};
    for (const auto& [label, whole, clearOf] : lines) {
        EXPECT_EQ(label->text(), whole);
        EXPECT_LT(label->worldBounds().right(), clearOf->worldBounds().left()) << whole;
    }

    show(5, TopScroll::kLevelUp);
    EXPECT_FALSE(visible("panelPhuBang")) << "a row used again for another list hides the last list's figure";
    EXPECT_TRUE(visible("panelBangLevel"));
    auto* points = row->find<Label>("TvalueExp");
    auto* next = row->find<Label>("TvalueExp2");
    EXPECT_EQ(points->text(), "27.400 /");
    EXPECT_EQ(next->text(), "30.000");
    // The second label starts 5 units after the end of the first, so its place depends on the
    // width of "27.400 /" and must be worked out again whenever the points change.
    EXPECT_FLOAT_EQ(next->x(), points->x() + points->width() + 5);
}

TEST_F(GuildNewsPanes, AQuickNewsRowShowsOnlyItsHighlight)
{
    auto* row = stage().scene()->add<TopGuildItemTinNhanhCell>({}, 800.0F);
    settle();
    const auto lit = [&] { return row->find("bg_hight")->isVisible(); };
    EXPECT_FALSE(lit());
    row->highlight(true);
    EXPECT_TRUE(lit());
    GuideKeySearchInfo guild;
    guild.parse(JsonDocument(R"({"assid":3,"assname":"Sói Bắc"})"));
    // The row accepts a guild but must not draw its name; only the highlight is visible.
    row->setItem(guild);
    EXPECT_FALSE(showsText("Sói Bắc"));
    row->highlight(false);
    EXPECT_FALSE(lit());
}

TEST_F(GuildNewsPanes, AnHonourRowShowsAMedalForTheFirstThreeAndTheRankAfter)
{
    auto* row = stage().scene()->add<ItemVinhDanhCell>({});
    const JsonDocument json(R"({"uid":5000000123,"nick":"tuanhung79","curcoin":96000000,"contribute":-5000000})");
    auto member = makeRef<TopContributeAssociationInfo>();
    member->parse(json);
    const auto shown = [&](const char* name) { return row->find(name)->isVisible(); };
    row->setSize({730, ItemVinhDanhCell::kHeight});
    // Positions count from 0. Positions 0 to 2 show Sprite_1 to Sprite_3 and no number; from 3 on,
    // Sprite_4 appears with position + 1, so 9 reads "10". Running through them on one row also
    // proves that a reused row drops its old medal.
    for (const int position : {0, 1, 2, 3, 9}) {
        row->setItem(position, *member);
        for (int medal = 1; medal <= 3; ++medal)
            EXPECT_EQ(shown(fmt::format("Sprite_{}", medal).c_str()), position == medal - 1) << position;
        EXPECT_EQ(shown("Sprite_4"), position >= 3) << position;
        EXPECT_EQ(showsText(std::to_string(position + 1)), position >= 3) << position;
        // Even positions have the background and odd ones do not, which stripes the list.
        EXPECT_EQ(shown("bg"), position % 2 == 0);
    }
    EXPECT_EQ(row->find<Label>("TvalueGold")->text(), "96.000.000 G");
    // What the member gave may be negative; the sign stays in front of the grouped digits.
    EXPECT_EQ(row->find<Label>("TvalueName_0")->text(), "-5.000.000 G");
    EXPECT_FLOAT_EQ(row->find("Panel_Item")->width(), 730) << "the row takes the size it is given";

    // A nickname longer than twenty bytes, with letters of two bytes around the twentieth, shows whole.
    const std::string longNick = "Nguyễn_Thị_Ngọc_Hạnh_Sài_Gòn";
    member->parse(JsonDocument(fmt::format(R"({{"uid":7,"nick":"{}","curcoin":1,"contribute":1}})", longNick)));
    row->setItem(0, *member);
    const auto* name = row->find<Label>("TvalueName");
    EXPECT_EQ(name->text(), longNick);
    EXPECT_LT(name->worldBounds().right(), row->find("given")->worldBounds().left())
        << "and it stays clear of what the member gave";
}

TEST_F(GuildNewsPanes, EveryAnswerToAnInvitationIsToldAndTheListAskedAgain)
{
    auto* pane = stage().scene()->add<ListInviteGuild>({}, 3, Size(1076, 400), Size(1076, 500));
    // Adding the pane is enough to send the list request. This look also empties the log, so later
    // looks find only newer requests.
    EXPECT_TRUE(asked("ListInviteJoinAssociation"));
    hear<ListInviteJoinAssociationModel>(
        "ListInviteJoinAssociation",
        R"({"status":1,"data":[{"assOwnerId":41,"message":"Bang Sói Bắc mời bạn","inviteDate":"01012026"}]})");
    settle();
    ASSERT_EQ(pane->invitations().size(), 1U);
    EXPECT_TRUE(showsText("Bang Sói Bắc mời bạn"));
    screenshot("guild/invitations");
    tap(find("btn_Acc"));
    EXPECT_TRUE(asked("AnswerInviteJoinAssociation"));

    // Both outcomes must show the message and ask for the list again. The log was emptied by the
    // look before, so the request found in each pass belongs to that pass.
    for (const int status : {1, 0}) {
        hear("AnswerInviteJoinAssociation", fmt::format(R"({{"status":{},"message":"Lời đáp {}"}})", status, status));
        settle();
        EXPECT_TRUE(showsText(fmt::format("Lời đáp {}", status))) << "accepted or refused, the server's word shows";
        EXPECT_TRUE(asked("ListInviteJoinAssociation")) << status;
    }
    // Status 1002 is handled apart from an ordinary refusal: no message is shown and the list is
    // not asked for again.
    hear("AnswerInviteJoinAssociation", R"({"status":1002,"message":"Hết phiên"})");
    settle();
    EXPECT_FALSE(showsText("Hết phiên"));
    EXPECT_FALSE(asked("ListInviteJoinAssociation")) << "the answer is sent again with a new token";
    // The pane still holds the invitation from the first reply, so this shows that a refused list
    // clears it.
    hear<ListInviteJoinAssociationModel>("ListInviteJoinAssociation", R"({"status":0,"message":"x"})");
    EXPECT_TRUE(pane->invitations().empty());
}

TEST_F(GuildNewsPanes, APageOverTheGuildIgnoresTheOtherPagesAndClosesOnlyOnARelease)
{
    auto* page = stage().scene()->add<SuKienbangHoiDialog>({.z = 2000}, 17, Size(800, 500));
    settle();
    // Every page asks for its link under the same API name, so the type field is what tells the
    // replies apart. The page must skip a link of another type and go on waiting for its own.
    hear<Link>("getlinkbytype", R"({"status":1,"data":[{"url":"http://127.0.0.1/q","type":"ThaoLuanBangHoi"}]})");
    EXPECT_EQ(page->loadedUrl(), "") << "a pane's page below is not the article";
    hear<Link>("getlinkbytype", R"({"status":1,"data":[{"url":"http://127.0.0.1/a?id=17","type":"SuKienBangHoi"}]})");
    EXPECT_EQ(page->loadedUrl(), "http://127.0.0.1/a?id=17");

    const Button& close = *page->find<Button>("buttonClose");
    const Vec2 on = close.toWorld(close.center());
    // The press starts on the button and the release happens 300 units away on both axes, so a
    // button that acted on the press would already have closed the page.
    drag(on, on + Vec2(300, -300));
    settle();
    EXPECT_TRUE(find<SuKienbangHoiDialog>()) << "dragged off, the button does not close";
    tap(&close);
    // After this the page has left the scene, so neither page nor close may be used any more.
    settle();
    EXPECT_FALSE(find<SuKienbangHoiDialog>());
}

TEST_F(GuildNewsPanes, TheOlderDialogFollowsTheRoleAndHearsItsPanes)
{
    profile->setAssID(12);
    // The dialog is opened for guild 12, the same as the profile's, which is why it starts on the
    // player's own tab.
    auto* dialog = stage().scene()->add<BangHoiDialog>({.z = ZOrder::Dialog}, 1113, 12);
    settle();
    BangHoiControlBar& bar = dialog->controlBar();
    EXPECT_EQ(bar.tab(), BangHoiControlBar::kOwn);
    EXPECT_EQ(bar.tabTitle(BangHoiControlBar::kOwn), tr("cl_bangtoi"));
    // The role is not known from the profile but comes with this reply. A second reply with the
    // other flag must rebuild the sub-tabs, from 7 to 10.
    hear<GuildInfo>("GetAssProfile", R"({"status":1,"data":{"assId":12,"isAssOwner":false}})");
    EXPECT_EQ(bar.current().size(), 7U) << "a member's sub-tabs";
    hear<GuildInfo>("GetAssProfile", R"({"status":1,"data":{"assId":12,"isAssOwner":true}})");
    EXPECT_EQ(bar.current().size(), 10U);

    bar.setTab(BangHoiControlBar::kTops);
    ASSERT_EQ(bar.current().size(), 6U);
    // Two replies with different months show that the first one stays: the name ends in 7, not in
    // 8 or in both. Sub-tab 3 gets no month at all.
    hear<ListGuideTopStrongMonth>("LoadTopStrongAssInMonth", R"({"status":1,"data":{"month":7,"data":[]}})");
    hear<ListGuideTopStrongMonth>("LoadTopPhuBang", R"({"status":1,"data":{"month":8,"data":[]}})");
    EXPECT_EQ(bar.current()[0].name, tr("cl_topthang") + " 7") << "the month is added once";
    EXPECT_EQ(bar.current()[3].name, tr("cl_toplevel"));

    // The sub-tabs in the strip's order open the kinds 1, 2, 3, 6, 5, 4.
    const int kinds[] = {1, 2, 3, 6, 5, 4};
    const int strip[] = {0, 1, 2, 3, 4, 5};
    for (const int index : strip) {
        bar.chooseSubTab(index);
        // Looked up anew after each choice, because a pointer from the previous pass may belong to
        // a pane that has been replaced. The strip order is not the kind order: index 3 opens kind
        // 6 and index 5 opens kind 4.
        auto* top = find<TopScroll>();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->kind(), kinds[index]) << index;
    }
    // A list that scrolls far unfolds the dialog, through the listener the older dialog sets.
    auto* top = find<TopScroll>();
    std::string rows;
    for (int i = 0; i < 20; ++i)
        rows += fmt::format(R"({}{{"assid":{},"assname":"Bang {}"}})", i ? "," : "", i + 1, i + 1);
    // The loop ended on index 5, kind 4, and this reply has to fill that list. Twenty rows give it
    // enough length to scroll.
    hear<ListGuideTopStrongMonth>("LoadTopPhuBang", R"({"status":1,"data":{"month":8,"data":[)" + rows + "]}}");
    settle();
    screenshot("guild/older-dialog");
    // The furthest position depends on the rows, so it is read only after the reply has settled.
    top->table().setScrolled(top->table().maxScrolled());
    EXPECT_TRUE(dialog->isExpanded());
    top->table().setScrolled(0);
    EXPECT_FALSE(dialog->isExpanded());

    // This profile's guild is 0, no longer the dialog's 12, and yet the open tab must stay as it
    // is. The ids arrive as strings in this reply.
    hear<UserInfo>("userinfo", R"({"status":1,"data":[{"uid":"0","assid":"0","assname":""}]})");
    EXPECT_EQ(bar.tab(), BangHoiControlBar::kTops) << "the own profile changes the dialog only on sub-tabs 1 and 20";
}

TEST_F(GuildNewsPanes, TheOlderDialogOpensEachPaneInItsContentAndSlidesWhenOneUnfolds)
{
    setWindowSize(kSquarish);
    open(SceneId::TLMN);
    // Set again once the scene is open, so that the dialog built next finds this profile in place.
    ProfileManager::getInstance()->setProfile(profile);
    profile->setAssID(12);
    auto* dialog = stage().scene()->add<BangHoiDialog>({.z = ZOrder::Dialog}, 1113, 12);
    settle();
    BangHoiControlBar& bar = dialog->controlBar();
    Node& content = dialog->contentPanel();
    // The pointer argument only names the pane's type and is never read, so a null one will do.
    // The content must have exactly one child, which fails if a new pane is laid over the old one.
    // The pane itself is searched for in general, not inside the content.
    const auto paneIn = [&]<class Pane>(Pane*) { return content.children().size() == 1 && find<Pane>(); };

    // The owner's reply has to come first: index 8 exists among the owner's ten sub-tabs but not
    // among a member's seven.
    hear<GuildInfo>("GetAssProfile", R"({"status":1,"data":{"assId":12,"isAssOwner":true}})");
    bar.chooseSubTab(8); // the leader's "cl_lapbangpho", id 2
    EXPECT_TRUE(paneIn(static_cast<SubOwnerScroll*>(nullptr))) << "the deputies";
    bar.setTab(BangHoiControlBar::kSearch);
    settle();
    screenshot("guild/older-dialog-search");
    auto* search = find<FindBangScroll>();
    ASSERT_TRUE(paneIn(search)) << "the guild search";
    EXPECT_TRUE(bar.current().empty()) << "the search has no sub-tabs";

    // Without a guild: the founding and the rules open in the content panel, not over the window.
    bar.setCoBang(false);
    // Comes after setCoBang(false), as the three sub-tabs expected here are those of a player
    // without a guild.
    bar.setTab(BangHoiControlBar::kJoin);
    ASSERT_EQ(bar.current().size(), 3U);
    bar.chooseSubTab(0);
    EXPECT_TRUE(paneIn(static_cast<TaoBangScroll*>(nullptr))) << "the founding";
    bar.chooseSubTab(1);
    auto* rules = find<QuyDinhBangScoll>();
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->parent(), &content);
    settle();
    screenshot("guild/older-dialog-rules");
    // Together with the parent check above, this rules out a second copy added straight to the
    // scene.
    EXPECT_FALSE(stage().scene()->child(QuyDinhBangScoll::kTag));

    // A pane that unfolds slides the main panel up in a fifth of a second, and back when it folds.
    bar.setTab(BangHoiControlBar::kTops);
    std::string rows;
    for (int i = 0; i < 12; ++i)
        rows +=
            fmt::format(R"({}{{"assid":{},"assname":"Bang {}","assOwner":"chu{}"}})", i ? "," : "", i + 1, i + 1, i);
    hear<ListGuideTopStrongMonth>("LoadTopStrongAssInMonth",
                                  R"({"status":1,"data":{"month":8,"data":[)" + rows + "]}}");
    Node& main = dialog->mainPanel();
    // Measured while the dialog is folded, as the mark that the panel must return to at the end.
    const float rest = main.y();
    settle();
    auto* top = find<TopScroll>();
    ASSERT_TRUE(top);
    top->table().setScrolled(top->table().maxScrolled());
    ASSERT_TRUE(dialog->isExpanded());
    // Stops in the middle of the slide. The panel must have left its rest here and must still move
    // further in the next step; a jump would already be at the end and fail the second comparison.
    advance(BangHoiDialog::kSlideSeconds / 2);
    EXPECT_GT(main.y(), rest);
    const float halfway = main.y();
    advance(BangHoiDialog::kSlideSeconds);
    EXPECT_GT(main.y(), halfway) << "it slides, not jumps";
    screenshot("guild/older-dialog-unfolded");
    top->table().setScrolled(0);
    EXPECT_FALSE(dialog->isExpanded());
    // Twice the slide's length, so the way back is surely over before the position is compared
    // with the start.
    advance(BangHoiDialog::kSlideSeconds * 2);
    EXPECT_FLOAT_EQ(main.y(), rest);

    // The list was scrolled back to its top, so its first row is in view for the tap.
    tapText("Bang 1");
    settle();
    auto* card = find<InfoBangOther>();
    ASSERT_TRUE(card);
    // The card hangs on the dialog itself, not on the content panel, so it does not take the place
    // of the list.
    EXPECT_EQ(card->parent(), dialog) << "a guild's card opens over the dialog that lists it";
}

} // namespace
