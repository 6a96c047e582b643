/*
 * Opens the card of a guild the player is looking at and feeds it profile replies by hand. The
 * card takes only a successful reply for its own guild, lays the facts out as rows of a caption
 * and a value, and offers to join only while the player belongs to no guild. The player's own
 * profile is shared state in ProfileManager, which the fixture sets and clears around each test.
 */
#include "ui/guild/InfoBangOther.h"
#include "ui/framework/FrameworkTest.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/GuildModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

// The same number stands as assId in kProfile. Change both together, or the card will take the
// profile for another guild's and stay empty.
constexpr int kGuild = 12;
constexpr const char* kProfile = R"({"status":1,"data":{"assId":12,"assname":"Rồng Lửa","avatar":"3.png",
    "assLevel":6,"assNumMember":5,"assMember":50,"assExp":27400,"assCoin":48500000,"assCreate":"14/11/2025",
    "assOwner":"tuanhung79"}})";

class GuildCard : public FrameworkTest {
protected:
    GuildCard() { ProfileManager::getInstance()->setProfile(profile); }
    // The manager is a singleton that outlives the test, so the profile is taken out again and the
    // next test does not inherit this player.
    ~GuildCard() override { ProfileManager::getInstance()->setProfile(nullptr); }

    InfoBangOther* open()
    {
        auto* card = stage().scene()->add<InfoBangOther>({.z = ZOrder::Dialog}, kGuild);
        settle();
        return card;
    }
    static void deliver(const char* api, const char* text)
    {
        GuildInfo reply;
        reply.parse(text);
        WebServiceManager::getInstance()->callbackListeners(api, &reply);
    }
    std::vector<Label*> labels(std::string_view name) const
    {
        // One entry per child of the content node, in child order, so that the captions "T" and
        // the values "T2" at the same index belong to the same row.
        std::vector<Label*> found;
        for (const RefPtr<Node>& row : find("content")->children())
            found.push_back(row->find<Label>(name));
        return found;
    }

    RefPtr<ProfileModel> profile = makeRef<ProfileModel>();
};

TEST_F(GuildCard, ShowsItsOwnGuildsFactsRightOfThePictureAndBelowIt)
{
    auto* card = open();
    deliver("GetAssProfile", R"({"status":1,"data":{"assId":13,"assname":"Bang Khác"}})");
    deliver("GetAssProfile", R"({"status":0,"message":"Bang hội không tồn tại."})");
    EXPECT_TRUE(card->facts().empty()) << "another guild's profile, or a refusal, fills nothing";

    deliver("GetAssProfile", kProfile);
    settle();
    screenshot("guild/other-guild-card-alone");
    using Fact = std::pair<std::string, std::string>;
    EXPECT_THAT(card->facts(), testing::ElementsAre(
                                   Fact{"Cấp bậc:", "6"}, Fact{"Thành viên:", "5/50"}, Fact{"Ngày lập:", "14/11/2025"},
                                   Fact{"Bang:", "Rồng Lửa"}, Fact{"Điểm tích lũy:", "27.400"},
                                   Fact{"Vàng tích lũy:", "48.500.000"}, Fact{"Bang chủ:", "tuanhung79"}));
    const auto captions = labels("T");
    const auto values = labels("T2");
    ASSERT_EQ(captions.size(), 7U);
    // Rows 0 to 2 stand right of the picture at x 170, the other four below it at 100. A value
    // starts 5 past the measured width of its caption, and only rows 4 and 5, the points and the
    // gold, have the yellow colour.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_FLOAT_EQ(captions[i]->position().x, i < 3 ? 170 : 100) << i;
        EXPECT_FLOAT_EQ(values[i]->position().x, captions[i]->position().x + captions[i]->width() + 5) << i;
        EXPECT_EQ(values[i]->style().color == Color(220, 220, 25), i == 4 || i == 5) << i;
    }
    EXPECT_TRUE(find<Button>("buttonXinVao"));

    // The profile is delivered a second time because the test expects the button to be decided
    // anew with the reply, now that the player has a guild.
    profile->setAssID(3);
    deliver("GetAssProfile", kProfile);
    EXPECT_FALSE(find<Button>("buttonXinVao")) << "a member of a guild asks to join none";
    tap("buttonClose");
    settle();
    EXPECT_FALSE(find<InfoBangOther>());
}

} // namespace
