/*
 * Feeds JSON text to the web service reply models and checks what their getters, lists and log
 * lines then hold. Most tests build a reply from its data part, which is wrapped in the common
 * status and message envelope and parsed into a fresh model; replies of another form are parsed
 * directly. No test here sends a request: the fixture supplies the log and the home folder. The
 * expectations record that the models differ in which keys, types and statuses they accept, so a
 * rule seen in one need not hold in another.
 */
#include "engine/services/Files.h"
#include "engine/services/KeyValueStore.h"
#include "webservice/ListHolders.h"
#include "webservice/WebServiceTest.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/GuildGoldModels.h"
#include "webservice/models/GuildMemberModels.h"
#include "webservice/models/MailModels.h"
#include "webservice/models/PaymentModels.h"
#include "webservice/models/ProfileModel.h"

namespace Z708::Core {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using ReplyModels = DeploymentTest;

template <class Model>
Model parsed(const std::string& text)
{
    Model model;
    model.parse(text);
    return model;
}

// The data is pasted in unquoted, so it must already be JSON: "0" gives
// {"status":1,"message":"m","data":0}, and a string would need its own quotes.
template <class Model>
Model withData(const std::string& data, int status = 1)
{
    return parsed<Model>(fmt::format(R"({{"status":{},"message":"m","data":{}}})", status, data));
}

// Status 1 is the success; 0 and 5 stand for refusals. GoldInfor and Star read their data even at
// status 0, where Purchase leaves its gold empty.
TEST_F(ReplyModels, ASuccessBringsDataAndARefusalAMessageButSomeReadBoth)
{
    EXPECT_EQ(withData<ListMail>("[{}]").getMessageError(), "");
    EXPECT_THAT(withData<ListMail>("[{}]", 5).listData, IsEmpty());
    EXPECT_EQ(withData<MessInfo>("0").getMess(), "m");
    EXPECT_EQ(withData<Purchase>("0").getMess(), "m");
    EXPECT_EQ(withData<Purchase>(R"([{"gold":"7"}])", 0).getGold(), "");
    EXPECT_EQ(withData<GoldInfor>(R"([{"currentgold":"7"}])", 0).getCurrentGold(), "7");
    EXPECT_EQ(withData<Star>(R"({"star":3.5})", 0).getStar(), 3.5);
    // The message inside the data wins over the "m" of the envelope.
    EXPECT_EQ(withData<MinMaxSearchManagerAss>(R"({"message":"inner"})").getMessage(), "inner");
}

TEST_F(ReplyModels, AMalformedReplyIsLoggedUnlessItMayHoldASecret)
{
    // The text ends inside the token's string, so it can't parse while still carrying the value
    // that must stay out of the log.
    const std::string cutShort = R"({"status":1,"data":[{"token":"S3CRET)";
    parsed<ProfileModel>(cutShort);
    parsed<UpdatePass>(cutShort);
    parsed<MessInfo>(cutShort);
    parsed<Purchase>(cutShort);
    parsed<CheckWallet>(cutShort);
    parsed<ListHistoryChangeGift>(cutShort);
    parsed<ListFriendFacebook>(cutShort);
    EXPECT_TRUE(log.contains("config ProfileModel parsing error !"));
    // The log isn't cleared between the calls above, so this one check covers all seven models.
    EXPECT_FALSE(log.contains("S3CRET"));

    parsed<GuildInfo>("<html>");
    EXPECT_TRUE(log.contains("GuildInfo parsing error <html>!"));

    // A reply followed by anything, even after a NUL, is as broken as one cut short.
    for (const std::string& tail : {std::string(" tail"), std::string("\0", 1) + R"({"status":7})"}) {
        // Without this, the message left by an earlier GuildInfo would satisfy the check below.
        log.clear();
        // Comparing with an untouched model shows that neither the leading status 1 nor the 7
        // behind the NUL was taken over.
        EXPECT_EQ(parsed<GuildInfo>(R"({"status":1,"data":{}})" + tail).getStatus(), GuildInfo().getStatus()) << tail;
        EXPECT_TRUE(log.contains("GuildInfo parsing error")) << tail;
    }
}

TEST_F(ReplyModels, EachKeyIsReadOnlyInItsOwnForm)
{
    // Numbers in quotes are read up to the first non-digit, so "12ab" gives 12, while the bare 7
    // and 5 leave the defaults. Flags accept "true" and "1" but not a bare true or "yes". The
    // second record must not replace the first one's nick.
    const auto profile = withData<ProfileModel>(R"([{"uid":"9000000001","pub":7,"assid":"12ab","nick":5,"coin":5,
        "isregister":"true","messunread":true,"isowner":"yes","issubowner":"1"}, {"nick":"second"}])");
    EXPECT_EQ(profile.getUID(), 9000000001);
    EXPECT_EQ(profile.getPub(), 0);
    EXPECT_EQ(profile.getAssID(), 12);
    EXPECT_EQ(profile.getNick(), "");
    EXPECT_EQ(profile.getCoin(), "0");
    EXPECT_TRUE(profile.getIsregister() && profile.getIssubowner());
    EXPECT_FALSE(profile.getMessunread() || profile.getIsowner());

    // The gold is 2^53 + 1, which a double would round to ...992, so it has to be read as an
    // integer. The coin is cut towards zero; rounding down would give -13.
    const auto wallet = withData<CheckWallet>(R"({"gold":9007199254740993,"coin":-12.9,"iscreate":2})");
    EXPECT_EQ(wallet.getGold(), 9007199254740993);
    EXPECT_EQ(wallet.getCoin(), -12);
    EXPECT_FALSE(wallet.getisCreate());
    EXPECT_EQ(withData<TopUserOnline>("1234.9").getNumber(), 1234);
    EXPECT_EQ(withData<ListGuideGame>(R"([{"gid":40}])").listData.at(0).getGid(), "40");
    EXPECT_EQ(withData<ListTopChangeGift>(R"([{"uid":"123456789012"}])").listData.at(0).getUID(), 123456789012.0);
}

TEST_F(ReplyModels, GuildFlagsAndDeputyIdsDifferFromReplyToReply)
{
    // The two models read the same flags in opposite ways: applicants take 1 but not true, found
    // members true but not 1. They also differ in the case of the rows' key, "Data" or "data".
    const std::string flags = R"({"isAssOwner":1,"isAssSubOwner":true,"Data":[{},{}],"data":[{"type":2}]})";
    const auto applicants = withData<LoadNotActiveMember>(flags);
    EXPECT_TRUE(applicants.getIsAssOwner() && !applicants.getIsAssSubOwner());
    EXPECT_THAT(applicants.listData, SizeIs(2));
    const auto found = withData<LoadFindMember>(flags);
    EXPECT_TRUE(!found.getIsAssOwner() && found.getIsAssSubOwner());
    EXPECT_TRUE(found.listData.at(0)->gettype());

    // One deputy row goes to three models, and only ListSubOwnerAssociation takes the id, 12.9
    // becoming 12. The others leave it 0.
    const std::string deputy = R"([{"assSubOwnerId":12.9,"assSubOwnerPubId":7}])";
    const auto own = withData<ListSubOwnerAssociation>(R"({"assSubOwner":)" + deputy + "}");
    EXPECT_EQ(own.listSubOwner.at(0)->getAssSubOwnerId(), 12);
    const auto guild = withData<GuildInfo>(R"({"assSubOwners":)" + deputy + "}");
    EXPECT_EQ(guild.listSubOwner.at(0).getIdSubOwer(), 0);
    EXPECT_EQ(guild.listSubOwner.at(0).getIdPubSubOwer(), 7);
    const auto invitations = withData<ListInviteJoinAssociationModel>(R"([{"assSubOwners":)" + deputy + "}]");
    EXPECT_EQ(invitations.listData.at(0)->listSubOwner.at(0)->getAssSubOwnerId(), 0);
}

TEST_F(ReplyModels, RowsAreCollectedFromEveryShapeOfData)
{
    EXPECT_THAT(withData<ListMail>("[{},7]").listData, SizeIs(2));
    EXPECT_THAT(withData<FriendList>("[{},7,{}]").listData, SizeIs(2));
    EXPECT_THAT(withData<ListSyntax>(R"([{"gia":"1"},{"syntaxVT":""}])").listData, SizeIs(1));
    EXPECT_THAT(withData<ListTransferGoldAssociation>("[{}]").listData, IsEmpty());
    EXPECT_THAT(withData<SuKienInfo>(R"({"data":[{},{}]})").listData, SizeIs(2));
    EXPECT_THAT(withData<ListGuideKeySearch>(R"({"listass":[{}]})").listData, SizeIs(1));

    // Rows are gathered from the inner arrays: two, none and one make three. The bare object
    // between them adds nothing.
    const auto history = withData<HistoryCoin>(R"([[{"ValueCoin":-500},{}],[],{},[{}]])");
    ASSERT_THAT(history.listData, SizeIs(3));
    EXPECT_EQ(history.listData[0]->getValueCoin(), "-500");

    // Where a getter speaks for the whole reply, later groups overwrite earlier ones: gameid ends
    // as 40, numwin as 2, and the first group's type 1 doesn't survive.
    const std::string groups =
        R"([{"type":1,"gameid":45,"list":[{"numwin":1},{}]},{},{"gameid":40,"list":[{"numwin":2}]}])";
    EXPECT_THAT(withData<ListProduct>(groups).listData, SizeIs(3));
    EXPECT_EQ(withData<ListProduct>(groups).getType(), 0);
    EXPECT_THAT(withData<TopUserByGame>(groups).listData, SizeIs(3));
    EXPECT_EQ(withData<TopUserByGame>(groups).getGameID(), 40);
    EXPECT_THAT(withData<ListTopUser>(groups).listData.at(1)->listUser, IsEmpty());
    EXPECT_EQ(withData<AchievementInfo>(groups).getNumWin(), 2);

    // Here a key missing from a later record keeps its earlier value, so the id is the second's
    // and t the first's.
    const auto mail = withData<MailDetails>(R"([{"id":"1","t":"first"},{"id":"2"}])");
    EXPECT_EQ(mail.getID() + mail.getT(), "2first");
}

TEST_F(ReplyModels, TheBestRecordHasTheMostWinsThenTheMostLosses)
{
    // In the first case a and b tie on 3 wins and b has more losses; c's 9 losses don't count with
    // only 2 wins. On a full tie the earlier record stays, and an element that is no object is
    // passed over.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"id":"a","win":"3","lose":"1"},{"id":"b","win":"3","lose":"2"},{"id":"c","win":"2","lose":"9"}])", "b"},
        {R"([{"id":"a","win":"3","lose":"1"},{"id":"b","win":"3","lose":"1"}])", "a"},
        {R"([1,{"id":"a"}])", "a"},
    };
    for (const auto& [data, best] : cases)
        EXPECT_EQ(withData<Achievement>(data, 0).getID(), best) << data;
}

TEST_F(ReplyModels, AGameWithAnEmptyNameTakesItsLocalOne)
{
    // Only a messfull that is present but empty brings in the local names. The second row lacks
    // the key and game 99 has no local name, so both stay blank.
    const auto games = withData<ListGame>(R"([{"gameid":40,"messfull":""},{"gameid":40},{"gameid":99,"messfull":""},
        {"gameid":40,"messfull":"Full","gamename":"Short"}])");
    std::string names;
    // Runs one past each end of the four rows, where an empty entry is expected instead of a
    // failure.
    for (int i = -1; i <= 4; ++i)
        names += games.getGameInfo(i).getMessFull() + "/" + games.getGameInfo(i).getGameName() + ";";
    EXPECT_EQ(names, "/;Tiến Lên/Tiến Lên;/;/;Full/Short;/;");
}

TEST_F(ReplyModels, TheCaptchaIsStoredUnlessItIsTooLarge)
{
    const auto captcha = [](const std::vector<int>& bytes) {
        return withData<CapCha>(JsonArray{JsonObject{{"base64ImageCapcha", bytes}}}.toString());
    };
    // Each number is cut to its low 8 bits: -1 becomes 0xFF and 321 becomes 0x41.
    const CapCha small = captcha({137, 0, -1, 256 + 65});
    EXPECT_EQ(small.imageSize, 4);
    EXPECT_EQ(captcha(std::vector(4097, 1)).imagePath, "");
    // Read after the oversized reply, so it also shows that the refusal left the stored image
    // alone. The explicit length keeps the zero byte from ending the expected string.
    EXPECT_EQ(engine::Files::getInstance()->read(small.imagePath), std::string("\x89\0\xFF\x41", 4));
    EXPECT_EQ(captcha(std::vector(4096, 1)).imageSize, 4096);
    EXPECT_EQ(withData<CapCha>("[]", 5).messageError, "m");
}

TEST_F(ReplyModels, ASocialFriendPageLeavesOutThoseAlreadyInvited)
{
    // Must be stored before the parse, which is when the invited ids are filtered out; only 33
    // remains.
    engine::KeyValueStore::getInstance()->setString("invitefb", "11,22");
    const auto page = parsed<ListFriendFacebook>(R"({"data":[{"id":"11"},{"id":"22"},
        {"id":"33","picture":{"data":{"url":"u","is_silhouette":true}}}], "paging":{"cursors":{"after":"A"},"next":"N"}})");
    ASSERT_THAT(page.listData, SizeIs(1));
    EXPECT_EQ(page.listData[0]->getAvatarFB(), "u");
    EXPECT_TRUE(page.listData[0]->getIsSilhouette());
    EXPECT_EQ(page.getCursorsAfter() + page.getNext(), "AN");
}

} // namespace
} // namespace Z708::Core
