/*
 * Plays the guild search panes and the guild creation pane on a test stage, with literal data in
 * place of a server. Replies are parsed from JSON and handed to the web service's listeners under
 * the name of the call, and the panes are then judged by their rows, labels and buttons. What the
 * creation pane asks of the device is read back from the recording host, whose callbacks stand for
 * the picture picker's answer. Each step that changes the scene is followed by settle() where the
 * result shows only in the nodes.
 */
#include "core/platform/PlatformIds.h"
#include "ui/framework/FrameworkTest.h"
#include "ui/guild/FindBangScroll.h"
#include "ui/guild/FindMemberBangScroll.h"
#include "ui/guild/LetterSearch.h"
#include "ui/guild/TaoBangScroll.h"
#include "webservice/WebServiceManager.h"

namespace {

using testing::ElementsAre;

class GuildSearchPanes : public FrameworkTest {
protected:
    // Reply has to be the model the listeners of this call expect, since they are handed nothing
    // but a pointer. The object lives on the stack, so it is valid only until callbackListeners
    // returns.
    template <class Reply>
    static void deliver(const char* api, const std::string& text)
    {
        Reply reply;
        reply.parse(text);
        WebServiceManager::getInstance()->callbackListeners(api, &reply);
    }
    Color letterColour(const LetterSearch& search, int tag) const
    {
        return search.letterButton(tag).child<Label>("Text")->style().color;
    }
};

TEST_F(GuildSearchPanes, TheLettersKeepTheirOrderAndStepsAndOnlyAnEndedTouchSearches)
{
    std::vector<std::string> asked;
    // The prefix tells the two kinds of search apart: "1 U" is the letter U, while "2 " with
    // nothing behind it is a search by an empty name.
    const auto record = [&](const std::string& key, bool byLetter) { asked.push_back((byLetter ? "1 " : "2 ") + key); };
    // Both searches stand on the same layout.
    const auto onLayout = [&](float y, LetterSearch::Look look) {
        auto* layout = stage().scene()->add<Layout>({.at = {20, y}}, "FindBangScroll.csb");
        layout->setSize({774, 120});
        return std::make_unique<LetterSearch>(*layout, std::move(look), record);
    };
    // Only the member search sets secondRowStep. The guild search takes the default, so the two
    // differ in the lower row and nowhere else.
    const auto guilds = onLayout(300, {.placeholderKey = "placeHolder_NoiDung"});
    const auto members = onLayout(100, {.secondRowStep = 50, .placeholderKey = "placeHolder_NoiDung_mem"});
    settle();
    // A letter's place follows from its tag. In the upper row x is (tag - 1) * 43, so tag 16
    // stands at 645 in both searches. The lower row starts again at tag 19: tag 26 is seven steps
    // on, 7 * 43 = 301 for guilds and 7 * 50 = 350 for members.
    const struct {
        int tag;
        const char* letter;
        Vec2 at;
        Vec2 atInMembers;
    } letters[] = {
        {1, "A", {0, 45}, {0, 45}}, {16, "U", {645, 45}, {645, 45}}, {17, "P", {688, 45}, {688, 45}},
        {19, "Q", {0, 0}, {0, 0}},  {20, "W", {43, 0}, {50, 0}},     {26, "Z", {301, 0}, {350, 0}},
    };
    for (const auto& [tag, letter, at, atInMembers] : letters) {
        EXPECT_EQ(guilds->letterButton(tag).child<Label>("Text")->text(), letter) << tag;
        EXPECT_EQ(guilds->letterButton(tag).position(), at) << tag;
        EXPECT_EQ(members->letterButton(tag).position(), atInMembers) << tag;
    }

    // A touch that slides off a letter asks for nothing, and leaves the letters as they were.
    const Rect u = guilds->letterButton(16).worldBounds();
    drag(u.center(), u.center() + Vec2(0, -200));
    EXPECT_TRUE(asked.empty());
    // Two letters are tapped in a row so that the second has to take the colour away from the
    // first.
    tap(&guilds->letterButton(16));
    tap(&guilds->letterButton(17));
    EXPECT_THAT(asked, ElementsAre("1 U", "1 P"));
    EXPECT_EQ(letterColour(*guilds, 17), LetterSearch::kChosen);
    EXPECT_EQ(letterColour(*guilds, 16), colors::kWhite) << "only the last letter is green";

    // A search by name drops the chosen letter as well, so P turns white again although no other
    // letter was touched.
    guilds->box().setText("");
    tap(guilds->panel().find(LetterSearch::kFindTag));
    EXPECT_THAT(asked, ElementsAre("1 U", "1 P", "2 ")) << "an empty name is sent too";
    EXPECT_EQ(letterColour(*guilds, 17), colors::kWhite);
}

TEST_F(GuildSearchPanes, AFoundGuildOrMemberListMirrorsTheLastReplyAndTheOwnerAloneSendsGold)
{
    auto* guilds = stage().scene()->add<FindBangScroll>({}, 1, Size(740, 430), Size(740, 430));
    settle();
    deliver<ListGuideKeySearch>("SearchAssName", R"({"status":1,"data":{"listass":[
        {"assid":3,"assname":"Sói Bắc","assOwner":"hoangkim55","asslevel":2,"assmember":2},
        {"assid":4,"assname":"Bạn Bè","assOwner":"lamvien_dl","asslevel":1,"assmember":1}]}})");
    ASSERT_EQ(guilds->results().size(), 2U);
    settle();
    const auto rows = findAll<TopGuildItemSearchKeyCell>();
    ASSERT_EQ(rows.size(), 2U);
    // The shaded rows are counted, not looked up by index, so the check holds in whatever order
    // findAll returns the two rows.
    EXPECT_EQ(std::ranges::count_if(rows, [](auto* row) { return row->find("bg")->isVisible(); }), 1)
        << "odd rows alone are shaded";
    EXPECT_EQ(static_cast<Node*>(guilds)->find<TableView>(FindBangScroll::kTableTag)->contentSize().height, 2 * 128.F);
    // Status 1002 has to come before the refusal: the two guilds must still be there after it, so
    // that the empty list further down can only be the work of status 0.
    deliver<ListGuideKeySearch>("SearchAssName", R"({"status":1002})");
    EXPECT_EQ(guilds->results().size(), 2U) << "a renewed token waits for the answer sent again";
    deliver<ListGuideKeySearch>("SearchAssName", R"({"status":0,"message":"Lỗi"})");
    EXPECT_TRUE(guilds->results().empty());
    EXPECT_FALSE(showsText("Lỗi"));
    // The first pane goes before the member pane is built, so the lookups by button name and by
    // text below cannot meet its nodes.
    guilds->removeFromParent();

    auto* members = stage().scene()->add<FindMemberBangScroll>({}, 5, Size(740, 430));
    settle();
    // The box is filled first, so that finding it empty after the reply shows that the answer
    // cleared it.
    members->search().box().setText("ng");
    // Doubled braces are plain braces to fmt, which leaves isAssOwner as the only value filled in.
    // Both replies therefore list the same two members, and any difference in the buttons comes
    // from the ownership.
    const auto reply = [&](bool owner) {
        deliver<LoadFindMember>("GetAssociationMember", fmt::format(R"({{"status":1,"data":{{"isAssOwner":{},"data":[
            {{"uid":11,"puid":11,"nick":"ngoclan_sg","rCoin":"41.500.000","isFriend":true}},
            {{"uid":12,"puid":12,"nick":"bachho88","rCoin":"23.800.000","isFriend":false}}]}}}})",
                                                                    owner));
        settle();
    };
    reply(false);
    EXPECT_EQ(members->search().box().text(), "") << "every answer empties the box";
    EXPECT_FALSE(find<Button>("btn_CG"));
    // Of the two members, uid 11 is a friend already, so the one visible button belongs to uid 12.
    ASSERT_EQ(findAll<Button>([](Button& b) { return b.name() == "btn_KB" && b.isVisible(); }).size(), 1U)
        << "a friend is asked no more";
    EXPECT_TRUE(showsText("41.500.000 G"));
    EXPECT_EQ(static_cast<Node*>(members)->find<TableView>(FindMemberBangScroll::kTableTag)->contentSize().height,
              2 * 128.F)
        << "the rows are as tall as the guild's other lists of players";
    // For the owner each of the two rows gets its own gold button, friend or not.
    reply(true);
    EXPECT_TRUE(members->isOwner());
    EXPECT_EQ(findAll<Button>([](Button& b) { return b.name() == "btn_CG" && b.isVisible(); }).size(), 2U);
}

TEST_F(GuildSearchPanes, TheCreationAsksTheHostForAPictureAndForgetsItsListenerWhenItGoes)
{
    auto* pane = stage().scene()->add<TaoBangScroll>({}, -1, Size(1100, 430));
    settle();
    pane->onItemClicked(1);
    pane->onItemClicked(2);
    EXPECT_THAT(host->requests, ElementsAre(RecordingHost::Request{PlatformRequest::PickGuildPictureFromGallery, ""},
                                            RecordingHost::Request{PlatformRequest::PickGuildPictureFromCamera, ""}));
    // The path holds a letter outside ASCII and must reach the pane unchanged.
    host->callbackPlatform(PlatformCallback::GuildPicturePicked, "/home/ảnh/bang.png");
    EXPECT_EQ(pane->picturePath(), "/home/ảnh/bang.png");
    // The host keeps a pointer to its listener, so the pane has to take itself out when it is
    // removed. Were it still registered, the late callback below would call an object that is
    // gone.
    pane->removeFromParent();
    settle();
    EXPECT_EQ(host->avaGListener(), nullptr);
    host->callbackPlatform(PlatformCallback::GuildPicturePicked, "late.png"); // reaches nobody
}

} // namespace
