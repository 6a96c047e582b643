/*
 * Checks the card of another player, first its text helpers alone and then the card on a running
 * hall scene. The card is opened through the dialog registry, as the rest of the program would,
 * and answers to a friend request are handed to the web service's listeners by hand. What matters
 * is which of the two buttons, request and transfer, is visible and where it stands.
 */
#include "ui/social/profile/InfoFriend.h"
#include "recording/RecordingHost.h"
#include "support/Driver.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/Z708BaseScene.h"
#include "ui/social/SocialDialogs.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

#include <gmock/gmock.h>

namespace {

TEST(InfoFriendTexts, ShortensNicknamesByLettersAndGroupsPlainGold)
{
    const struct {
        const char *nickname, *shown;
    } nicknames[] = {
        {"abcdefghij", "abcdefghij"},       // ten bytes stay whole
        {"abcdefghijkl", "abcdefghi..."},   // nine letters of twelve
        {"Lê Văn Luyện", "Lê Văn Lu..."},   // nine letters, not nine bytes
        {"Tuấn Anh1", "Tuấn Anh1..."},      // eleven bytes, nine letters: all kept, dots still added
        {"Nguyễn Thị Ánh", "Nguyễn Th..."}, // never inside a letter
    };
    for (const auto& [nickname, shown] : nicknames)
        EXPECT_EQ(InfoFriend::shownNickname(nickname), shown) << nickname;

    // A plain whole number gets a dot before every third digit from the right, with the sign left
    // outside the groups. Text that is no plain number, such as "1,5K" or an amount grouped
    // already, passes through unchanged, and an empty text reads as 0.
    const struct {
        const char *gold, *shown;
    } golds[] = {{"-1500000", "-1.500.000"}, {"999", "999"},     {"1000", "1.000"},
                 {"1,5K", "1,5K"},           {"2.000", "2.000"}, {"", "0"}};
    for (const auto& [gold, shown] : golds)
        EXPECT_EQ(InfoFriend::shownGold(gold), shown) << gold;
}

class ProfileCard : public testing::Test, public Driver {
protected:
    ProfileCard()
    {
        start([] {
            RecordingHost::install();
            Z708Application::initAtlasGlobal();
            stage().show(Z708BaseScene::createScene<Z708BaseScene>(SceneId::Hall));
        });
        // openDialog is given only a PlayerProfile value. This registration is what ties that type
        // to the card, so it has to be done before the first open().
        registerSocialDialogs(*DialogRegistry::getInstance());
    }

    InfoFriend* open(bool isFriend)
    {
        // A test may open two cards in turn. The earlier one goes first, so that the lookup by tag
        // at the end can only find the new card, and pointers from an earlier call are no longer
        // valid.
        stage().scene()->removeChildByTag(DialogTag::PlayerProfile);
        openDialog(dialogs::PlayerProfile{.name = "Bảo Ngọc", .uid = "12", .gold = "2500000", .isFriend = isFriend});
        advance(0.3F);
        return stage().scene()->child<InfoFriend>(DialogTag::PlayerProfile);
    }
    static void deliver(int status, const char* message)
    {
        MessInfo reply;
        // The message is put into the JSON as it is, so it must hold no quotes or backslashes.
        reply.parse(fmt::format(R"({{"status":{},"message":"{}"}})", status, message));
        WebServiceManager::getInstance()->callbackListeners("sendaddfriend", &reply);
    }
};

TEST_F(ProfileCard, AFriendHasNoRequestAndTheTransferTakesItsPlace)
{
    InfoFriend* card = open(false);
    ASSERT_TRUE(card);
    EXPECT_TRUE(showsText("2.500.000"));
    // The place is copied out as a value because the card it comes from is removed by the second
    // open().
    const Vec2 requestAt = card->find<Button>("addFriend")->position();
    EXPECT_TRUE(card->find<Button>("addFriend")->isVisible());
    EXPECT_NE(card->find<Button>("transferGold")->position(), requestAt);

    card = open(true);
    EXPECT_FALSE(card->find<Button>("addFriend")->isVisible());
    // The position is compared although the button is hidden: the card moves the transfer into the
    // free place whether or not transfers are offered.
    EXPECT_EQ(card->find<Button>("transferGold")->position(), requestAt);
    EXPECT_FALSE(card->find<Button>("transferGold")->isVisible()) << "no game configuration offers transfers";
}

TEST_F(ProfileCard, AnyAnswerButTheRenewalHidesTheRequestAndShowsTheMessage)
{
    InfoFriend* card = open(false);
    app().showLoading();
    // Status 1002 has to come first on this card. It must leave the request button visible, which
    // could no longer be seen once status 0 has hidden it.
    deliver(1002, "Hết phiên");
    advance(0.3F);
    EXPECT_TRUE(card->find<Button>("addFriend")->isVisible());
    EXPECT_FALSE(showsText("Hết phiên"));
    EXPECT_FALSE(app().isHideLoading()) << "the overlay goes while the request is sent again";
    deliver(0, "Người chơi không tồn tại");
    advance(0.3F);
    EXPECT_FALSE(card->find<Button>("addFriend")->isVisible());
    EXPECT_TRUE(showsText("Người chơi không tồn tại"));
}

} // namespace
