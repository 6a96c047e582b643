/*
 * Sends each web service call in the tables and compares the request on the wire with a
 * hand-written expectation. One table row gives the call, its query, the text that is signed and
 * the traits that decide how it behaves without a profile, after an expired token or after a lost
 * connection. The fixture signs in afresh for each row, runs one check and then requires that no
 * request is left over. The same rows are reused by the tests for sending, anonymity, renewal,
 * failure and broken replies, so a new call needs only one row.
 */
#include "core/Z708Application.h"
#include "core/util/CoreUtils.h"
#include "webservice/ConfigManager.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceTest.h"

#include <cxxabi.h>

// What the server expects of every call, written out by hand.
// In Base64 "a" is YQ==, "b" Yg==, "c" Yw==, "d" ZA==, the secret "pw!" cHch and the uploaded picture cGljdHVyZQ==.

namespace Z708::Core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Bits to be combined with |. kAnonymous calls go out without a profile, and kNeverReplayed ones
// are not repeated after a token renewal. kSpends ones are repeated when the server reported an
// expired token, but not after a lost connection. kUnlogged keeps the query out of the log, and
// kUpload moves it to the URL to make room for a file in the body.
enum Trait { kAnonymous = 1, kNeverReplayed = 2, kSpends = 4, kUnlogged = 8, kUpload = 16 };

// A row is filled in member order, so the order of the members matters to the braces in the tables
// below.
struct Expected {
    std::function<void(WebServiceManager&)> call;
    std::string api;
    std::string model;
    std::string query;      ///< Between the API name and the signature.
    // Holds values only, without names or separators, and ends in TOK when the token is part of
    // the signature.
    std::string signedText; ///< After the API name.
    int traits = 0;
    // Takes the API name unless the row gives another. The default may read api because api is
    // declared, and so initialized, earlier.
    std::string tag = api;
};

// Pastes the expression after "web.", so a row can name a member function with its arguments.
// Commas between the arguments do no harm, as they stand inside the call's own parentheses.
#define CALL(expression) [](WebServiceManager& web) { web.expression; }

/// The usual frame around the call's own parameters.
Expected usual(std::function<void(WebServiceManager&)> call, std::string api, std::string model,
               const std::string& own = "", int traits = 0, const std::string& tag = "")
{
    std::string values;
    // Joins what follows the first "=" of each parameter:
    // "id=5&password=&newpassword=cHch&repeatpassword=YQ==" gives "5cHchYQ==". Base64 padding
    // survives because only the first "=" counts, and an empty value adds nothing.
    for (const std::string& parameter : CoreUtils::split(own, "&", false))
        values += parameter.substr(parameter.find('=') + 1);
    // With own as "targetuid=7" the query is "uid=42&targetuid=7&version=1.0&did=DEV" and the
    // signed text "4271.0DEVTOK". The API name is copied here rather than moved, since the tag at
    // the end of the same list still reads it.
    return {std::move(call),
            api,
            std::move(model),
            "uid=42&" + own + (own.empty() ? "" : "&") + "version=1.0&did=DEV",
            "42" + values + "1.0DEVTOK",
            traits,
            tag.empty() ? api : tag};
}

/// "utm_source=a&utm_medium=a&utm_content=a&utm_campaign=a"
const std::string kCampaign =
    "117,116,109,95,115,111,117,114,99,101,61,97,38,117,116,109,95,109,101,100,105,117,109,61,97,38,117,116,109,95,99,"
    "111,110,116,101,110,116,61,97,38,117,116,109,95,99,97,109,112,97,105,103,110,61,97";

// Rows written in full braces are those that leave the usual frame, mostly because no uid or token
// exists yet. The signature need not follow the query: signup sends did right after the password
// but signs it after the version. Names with accents travel as the decimal values of their UTF-8
// bytes, so "Hà" becomes 72,195,160.
std::vector<Expected> accountCalls()
{
    // Signing in happens before there is a profile, must not be repeated behind the player's back
    // and carries credentials, so it takes all three traits.
    constexpr int kSignIn = kAnonymous | kNeverReplayed | kUnlogged;
    return {
        {CALL(login("a", "pw!", "1", "google")), "loginNew", "ProfileModel",
         "username=YQ==&password=cHch&openid=1&provider=google&version=1.0&did=DEV", "YQ==cHch1google1.0DEV", kSignIn},
        {CALL(checkNick("a", "77", "pw!", "090", "google", "flag", "b")), "checknick", "ProfileModel",
         "displayname=YQ==&socialid=77&socialtoken=pw!&phone=090&provider=google&campaign=" + kCampaign +
             "&extra=Yg==&version=1.0&did=DEV",
         "YQ==77pw!090google" + kCampaign + "Yg==1.0DEV", kSignIn},
        {CALL(signup("an", "r", "pw!", "X7")), "register_v3", "ProfileModel",
         "reserved=r&username=an&password=cHch&did=DEV&openid=1&provider=facebook&campaign=" + kCampaign +
             "&channel=1&subchannel=0&captcha=X7&version=1.0&authen=AU",
         "rancHch1facebook" + kCampaign + "10X71.0DEVAU", kSignIn},
        {CALL(getcapcha()), "FncGetCapcha", "CapCha", "version=1.0&did=DEV", "1.0DEV", kAnonymous | kNeverReplayed},
        {CALL(forgetPass("a@b")), "forgetpass", "MessInfo", "email=a@b&version=1.0&did=DEV", "a@b1.0DEV",
         kAnonymous | kNeverReplayed},
        {CALL(getGuideGame()), "getguidegame", "ListGuideGame", "version=1.0&did=DEV", "1.0DEV",
         kAnonymous | kNeverReplayed},
        {CALL(sendFeedback("a", "b")), "feedbackad", "MessInfo", "title=YQ==&content=Yg==&version=1.0&did=DEV",
         "YQ==Yg==1.0DEV", kAnonymous},
        {CALL(AddAdWord("a", "x")), "addAdword", "CampaignModel",
         "campaign=" + kCampaign + "&extra=x&version=1.0&did=DEV", kCampaign + "x1.0DEV", kAnonymous},
        usual(CALL(getListGame()), "listgame", "ListGame"),
        usual(CALL(GetTopOnline()), "gettoponline", "TopUserOnline"),
        usual(CALL(getUserInfo("7")), "userinfo", "UserInfo", "targetuid=7"),
        usual(CALL(updatePassWord("pw!", "b")), "changepass", "UpdatePass",
              "reserved=&oldpassword=cHch&newpassword=Yg==", kUnlogged),
        usual(CALL(updateUserInfor("Hà", "2", "05031990000000", "0901", "5", "6")), "updateprofile", "ProfileModel",
              "fullname=72,195,160&reserved1=2&birth=05031990000000&email=an@example.org&phone=0901"
              "&reserved2=5&reserved3=6"),
        usual(CALL(upAvatar("photo.jpg")), "upavatarnew", "Avatar", "originalname=42.png", kUpload),
        usual(CALL(GetRoomGame("40")), "roomgame", "RoomGame", "gameid=40"),
        usual(CALL(achievement()), "achievement", "Achievement"),
    };
}

std::vector<Expected> socialCalls()
{
    return {
        usual(CALL(getListEvent()), "listeventpromotion", "ListEventPromotionZ708"),
        usual(CALL(GetListEventPromotion()), "listeventpromotion", "ListEventPromotionZ708"),
        usual(CALL(getLink("", "TyGia")), "getlinkbytype", "Link", "id=&type=TyGia"),
        usual(CALL(GetListNews()), "listnews", "ListNews", "count=10"),
        usual(CALL(ConfigEventInviteFriend()), "ConfigEventInviteFriend", "ConfigEventInviteFB"),
        usual(CALL(InviteFriend("1,2")), "InviteFriend", "MessInfo", "friends=1,2"),
        usual(CALL(AutoMakeFriend("pw!")), "AutoMakeFriend", "MessInfo", "socialtoken=pw!", kUnlogged),
        usual(CALL(GetRandomUserRegFacebook()), "getRandomUserRegFacebook", "RandomUserRegFacebook"),
        usual(CALL(getFriendList()), "getListFriend", "FriendList"),
        usual(CALL(searchFriend("")), "searchFriend", "FriendList", "search=&mode=0"),
        usual(CALL(searchFriend("a")), "searchFriend", "FriendList", "search=YQ==&mode=1"),
        usual(CALL(searchFriend("~~~???")), "searchFriend", "FriendList", "search=fn5+Pz8/&mode=2"),
        usual(CALL(sendAddFriend("7")), "sendaddfriend", "MessInfo", "targetuid=7&message=Kết bạn nhé"),
        usual(CALL(getListAddFriend()), "getlistaddfriendmessage", "ListAddFriend"),
        usual(CALL(answerAddFriendMessage("7", "1")), "answeraddfriendmessage", "MessInfo", "targetuid=7&accept=1"),
        usual(CALL(getMail("x")), "messages", "ListMail", "reserved1=&filter=x&reserved2="),
        usual(CALL(getMailDetails("9")), "message", "MailDetails", "id=9"),
        usual(CALL(deleteMail("9,7")), "deletemess", "MessInfo", "ids=9,7"),
        usual(CALL(sendMessageToUser("7", "a")), "sendofflinemessagetouser", "MessInfo", "targetuid=7&message=YQ=="),
    };
}

// Calls that exchange stars or transfer gold carry kSpends, and those that send a password, code
// or receipt field carry kUnlogged. The query order is part of the expectation: the Apple deposit
// sends field2 before field1, so it is signed as "qp" and not "pq".
std::vector<Expected> walletCalls()
{
    // Query and signature differ where a value is escaped: "0+9" is sent as 0%2B9 but signed as
    // 0+9. The transfer of gold puts did before version in both places, and the row without a uid
    // is still signed with the token.
    return {
        usual(CALL(getStars()), "FncGetStars", "Star"),
        usual(CALL(getListCard()), "FncCardChangeStars", "ListCard"),
        usual(CALL(getListItem()), "FncItemsChangeStars", "ListItem"),
        usual(CALL(getTopNewExChangeCard()), "FncTopNewExchangeCard", "ListTopChangeCard", "count=50"),
        usual(CALL(CheckWalletInfo()), "checkwalletinfo", "CheckWallet"),
        usual(CALL(exchangeGoldChangeStars("5", "pw!", "", "a")), "FncExchangeGoldChangeStars", "Star",
              "stars=5&password=cHch&newpassword=&repeatpassword=YQ==", kSpends | kUnlogged),
        usual(CALL(exchangeCardChangeStars("5", "", "pw!", "a")), "FncExchangeCardChangeStars", "MessInfo",
              "id=5&password=&newpassword=cHch&repeatpassword=YQ==", kSpends | kUnlogged),
        usual(CALL(exchangeItemChangeStars("5")), "FncExchangeItemsChangeStars", "MessInfo", "id=5", kSpends),
        {CALL(HuongDanDoiThuong()), "huongdandoithuong", "LinkDoiThuong", "version=1.0&did=DEV", "1.0DEVTOK"},
        usual(CALL(GetListBitCard()), "getListBitCard", "ListBitCard", "page=1"),
        usual(CALL(ExchangeBitChangeStars("5")), "FncExchangeBitChangeStars", "MessInfo", "id=5", kSpends),
        usual(CALL(getListProduct()), "listproduct", "ListProduct", "type=2"),
        usual(CALL(depositInAppGoogle("p", "q", "pw!")), "depositInAppGoogle", "Purchase",
              "field1=p&field2=q&field3=pw!", kUnlogged),
        usual(CALL(depositInAppApple("p", "q", "pw!")), "depositInAppApple", "Purchase", "field2=q&field1=p&field3=pw!",
              kUnlogged),
        // What the player types travels percent-encoded and is signed as typed.
        {CALL(useCard("2", "S1", "pw!")), "useCard", "Purchase",
         "uid=42&serial=S1&code=pw%21&provider=2&version=1.0&did=DEV", "42S1pw!21.0DEVTOK", kUnlogged, "useCard"},
        usual(CALL(getSyntax()), "syntaxsms", "ListSyntax"),
        usual(CALL(getPriceSmsOtp()), "GetPriceSmsOtp", "PriceOtpInfo"),
        usual(CALL(getRequestSmsOtp("090", "5")), "RequestSmsOtp", "ResultOtpInfo", "phone=090&price=5"),
        {CALL(processSmsOtp("0+9", "5", "pw!", "R")), "ProcessSmsOtp", "MessInfo",
         "uid=42&phone=0%2B9&price=5&otp=pw%21&requestcode=R&version=1.0&did=DEV", "420+95pw!R1.0DEVTOK", kUnlogged,
         "ProcessSmsOtp"},
        usual(CALL(getMaxGold("a")), "chuyengold_getmaxgold", "GoldInfor", "nick=YQ=="),
        {CALL(transfergold("a", "500")), "transfergold", "GoldInfor", "uid=42&nick=YQ==&amount=500&did=DEV&version=1.0",
         "42YQ==500DEV1.0DEVTOK", kSpends},
        usual(CALL(GetHistoryCoin()), "FncGetHistoryCoin", "HistoryCoin", "page=1&count=10"),
    };
}

// The achievement row sends gameid before uid but signs uid first, hence "4240" at the start of
// its signed text. The lists are all kept out of the log.
std::vector<Expected> topListCalls()
{
    std::vector<Expected> calls{
        usual(CALL(getTopDaiGia()), "getTopDaiGia", "ListTopDaiGia", "count=50", kUnlogged),
        usual(CALL(getTopUser()), "gettopuserbygame", "ListTopUser", "count=50", kUnlogged),
        usual(CALL(GetTopUserWinGame()), "FncGetTopUserWinGame", "ListTopUserWinGame", "count=50", kUnlogged),
        usual(CALL(getTopExchangeGift()), "topexchangegift", "ListTopChangeGift", "count=50", kUnlogged),
        usual(CALL(GetTopDoiThuong()), "topexchangegift", "ListTopChangeGift", "count=50", kUnlogged),
        {CALL(GetTopAchievementBySpecialGame("40")), "gettopachievementbyspecialgame", "AchievementInfo",
         "gameid=40&uid=42&version=1.0&did=DEV", "42401.0DEVTOK", kUnlogged},
    };
    // These games share one API name, so the tag is what tells their replies apart: id 40 is heard
    // as "gettopusertlmnbyspecialgame".
    const std::pair<std::string, std::string> games[] = {
        {"34", "binh"},   {"40", "tlmn"}, {"41", "u9la"},    {"45", "taixiu"},    {"43", "poker"},
        {"200", "lieng"}, {"42", "xito"}, {"201", "samloc"}, {"250", "danhchan"}, {"209", "xocdia"}};
    // The id is copied into the lambda. A reference would dangle, because the returned rows
    // outlive the local games array.
    for (const auto& [id, name] : games)
        calls.push_back(usual([id = id](WebServiceManager& web) { web.GetTopUserBySpecialGame(id); },
                              "gettopuserbyspecialgame", "TopUserByGame", "gameid=" + id + "&count=50", kUnlogged,
                              "gettopuser" + name + "byspecialgame"));
    return calls;
}

// Names and search texts are sent in Base64, while ids, modes and the invitation message go as
// they are. In the GetSuKien row the page is sent but not signed, so the signed text goes straight
// from 42 to 1.0. Page and count values that the caller does not pass are filled in by the call
// itself.
std::vector<Expected> guildCalls()
{
    return {
        usual(CALL(getInfoGuild("3")), "GetAssProfile", "GuildInfo", "assid=3"),
        usual(CALL(CheckAssociationNameAvaiable("a")), "CheckAssociationNameAvailable", "MessInfo", "name=YQ=="),
        usual(CALL(CreateAssociation("a", "b", "photo.jpg")), "CreateAssociation", "GuildInfo",
              "name=YQ==&address=Yg==", kUpload),
        usual(CALL(UploadAvatarAssociation("photo.jpg")), "UploadAvatarAssociation", "AvatarAssociation", "", kUpload),
        usual(CALL(SendJoinAssociation("3")), "sendjoinassociation", "MessInfo", "assid=3"),
        usual(CALL(SendMessageInviteJoinAssociation("7", "Hi? 100%s")), "sendmessageinvitejoinassociation", "MessInfo",
              "targetuid=7&message=Hi? 100%s"),
        usual(CALL(AnswerInviteJoinAssociation("7", "0")), "AnswerInviteJoinAssociation", "MessInfo",
              "ownerid=7&accept=0"),
        usual(CALL(ListInviteJoinAssociation()), "ListInviteJoinAssociation", "ListInviteJoinAssociationModel",
              "page=1"),
        usual(CALL(AcceptRemoveMember("7", "1")), "AcceptRemoveMember", "MessInfo", "targetuid=7&accept=1"),
        usual(CALL(GetNotActiveMember("3")), "GetNotActiveMember", "LoadNotActiveMember", "assid=3&page=1"),
        usual(CALL(LeaveAssociation()), "LeaveAssociation", "MessInfo"),
        usual(CALL(AssKickMember("7")), "AssociationKickMember", "MessInfo", "targetuid=7"),
        usual(CALL(UpdateSubOwner("7", "1")), "UpdateSubOwner", "MessInfo", "targetuid=7&appoint=1"),
        usual(CALL(GetSubOwnerAssociation("3", "a")), "GetSubOwnerAssociation", "ListSubOwnerAssociation",
              "assid=3&search=YQ=="),
        usual(CALL(GetAssociationMember("3", "a", "2")), "GetAssociationMember", "LoadFindMember",
              "assid=3&search=YQ==&mode=2&page=1"),
        usual(CALL(GetAssociationMemberNotOwner("3", "a", "1", "4")), "GetAssociationMemberNotSubOwner",
              "LoadFindMember", "assid=3&search=YQ==&mode=1&page=4"),
        usual(CALL(SearchAssName("a", "2")), "SearchAssName", "ListGuideKeySearch", "search=YQ==&mode=2&page=1"),
        usual(CALL(GetTopNewMemberNotJoinAssociation()), "GetTopNewMemberNotJoinAssociation",
              "ListTopMemberNotJoinAssociation", "count=50"),
        usual(CALL(GetTopOldMemberNotJoinAssociation()), "GetTopOldMemberNotJoinAssociation",
              "ListTopMemberNotJoinAssociation", "count=50"),
        usual(CALL(GetTopNotLogin("3")), "GetTopNotLogin", "LoadNotLoginMember", "assid=3&count=50"),
        usual(CALL(GetTopAssociationLevel()), "getTopAssociation", "ListTopAssociationLevel", "count=50"),
        usual(CALL(getTopStrongAssInMonth()), "LoadTopStrongAssInMonth", "ListGuideTopStrongMonth", "count=50"),
        usual(CALL(LoadTopDepositAssInMonth()), "LoadTopDepositAssInMonth", "ListGuideTopStrongMonth", "count=50"),
        usual(CALL(LoadTopContributedAssInMonth()), "LoadTopContributedAssInMonth", "ListGuideTopStrongMonth",
              "count=50"),
        usual(CALL(LoadTopPhuBang()), "LoadTopPhuBang", "ListGuideTopStrongMonth", "count=50"),
        usual(CALL(LoadTopAssHighRewardUser()), "LoadTopAssHighRewardUser", "ListGuideTopStrongMonth", "count=50"),
        usual(CALL(LoadTopAssGradeUpLevel()), "LoadTopAssGradeUpLevel", "ListGuideTopStrongMonth", "count=50"),
        usual(CALL(LoadTopQuickNewsAss()), "LoadTopQuickNewsAss", "ListGuideTopStrongMonth", "count=1"),
        usual(CALL(GetTopContributeAssociation("3")), "GetTopUserContributeAssociation", "ListTopContributeAssociation",
              "assid=3&count=10"),
        usual(CALL(getlinkbytypeGUILD("3", "ThaoLuanBangHoi")), "getlinkbytype", "Link", "id=3&type=ThaoLuanBangHoi"),
        {CALL(GetSuKien("2")), "GetListNewsAss", "SuKienInfo", "uid=42&page=2&version=1.0&did=DEV", "421.0DEVTOK"},
    };
}

// Covers the guild's gold. Only the transfer both spends and carries passwords, so it alone has
// traits here.
std::vector<Expected> guildGoldCalls()
{
    std::vector<Expected> calls{
        usual(CALL(GetLinkChartFinanceAssociation("a", "b", "c", "d", "e", "f", "g", "h", "i")),
              "GetLinkChartFinanceAssociation", "Link",
              "value1=a&value2=b&value3=c&value4=d&value5=e&value6=f&value7=g&value8=h&value9=i"),
        usual(CALL(GetHistoryGoldAssociationDistanceDate()), "GetHistoryGoldAssociationDistanceDate",
              "DateHistoryGoldAssociation"),
        usual(CALL(GetMinMaxSearchManagerAssociation()), "GetMinMaxSearchManageAssociation", "MinMaxSearchManagerAss"),
        usual(CALL(GetSearchManagerAssociation("1/2", "3/4", "4", "a")), "GetSearchManageAssociation",
              "ListSearchManagerAssociation", "from=1/2&to=3/4&criterion=4&search=YQ=="),
        usual(CALL(GetMaxTransferGoldAssociation()), "GetMaxTransferGoldAssociation", "MaxTransferAssociation"),
        usual(CALL(TransferAssociation("a", "500", "b", "pw!", "c", "d")), "TransferAssociation", "MessInfo",
              "nick=YQ==&amount=500&note=Yg==&password=cHch&newpassword=Yw==&repeatpassword=ZA==", kSpends | kUnlogged),
    };
    // Each row gives the kind sent to the server, the ending of the tag and the reply model. All
    // kinds use one API name, and the kind decides which model must be built: 1 and 2 share one,
    // as do 3 and 4.
    const std::string kinds[][3] = {
        {"1", "TransferGoldAss", "ListTransferGoldAssociation"}, {"2", "TransferOwner", "ListTransferGoldAssociation"},
        {"3", "GoldDongGop", "ListGoldDongGopDiemCongHien"},     {"4", "DiemTichLuy", "ListGoldDongGopDiemCongHien"},
        {"5", "GoldTangLenLevel", "ListLevelGoldAssociation"},   {"6", "DoanhSoBang", "ListDoanhSoAssociation"}};
    // Kind 3 is therefore expected under the tag "GetHistoryGoldAssociation_GoldDongGop". The
    // explicit 0 for the traits is only there to reach the tag parameter behind it.
    for (const auto& [kind, tag, model] : kinds)
        calls.push_back(usual(
            [kind = kind](WebServiceManager& web) { web.GetHistoryGoldAssociation("1/2", "3/4", kind, "a", "0"); },
            "GetHistoryGoldAssociation", model, "from=1/2&to=3/4&kind=" + kind + "&search=YQ==&field=0&page=1", 0,
            "GetHistoryGoldAssociation_" + tag));
    return calls;
}

// Gives the readable name of the object's real class, not of the base class the reference is
// declared with. The tests use it to see which model was created.
std::string className(const WebReply& reply)
{
    // __cxa_demangle returns a buffer from malloc, so it has to be released with free and not
    // delete.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(reply).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

class ApiCalls : public WebServiceTest {
protected:
    // Sets up what the calls read besides their arguments: the picture to upload, the remembered
    // sign-in that gives signup openid 1 and provider facebook, the AU value, and the campaign
    // word that appears in each utm field of kCampaign.
    ApiCalls()
    {
        home.addAsset("photo.jpg", "picture");
        ConfigManager::getInstance()->saveAutoLogin("", "", 1, "facebook");
        ConfigManager::getInstance()->setAuthen("AU");
        Z708Application::getInstance()->setCampain("a");
    }

    // Gives each row a clean start and checks afterwards that nothing more was sent. A check can
    // therefore prove that a request is absent simply by not consuming one.
    void forEachCall(const std::function<void(const Expected&)>& check)
    {
        for (const auto family : {accountCalls, socialCalls, walletCalls, topListCalls, guildCalls, guildGoldCalls}) {
            for (const Expected& expected : family()) {
                // Adds the tag to failure messages, as one loop covers all the calls.
                SCOPED_TRACE(expected.tag);
                // Needed for each row, since the row before may have removed or replaced the
                // profile or renewed the token to NEW.
                signIn(42, "TOK");
                heard.clear();
                log.clear();
                check(expected);
                // A request that the check did not account for, such as an unwanted replay, ends
                // the loop here instead of being mistaken for the next row's request.
                ASSERT_TRUE(quiet());
            }
        }
    }

    // Takes the next request, compares it with the row as signed with the given token, and returns
    // its index so that the caller can answer it.
    std::size_t expectRequest(const Expected& expected, const std::string& token)
    {
        // The API name comes first in the signed text. For getUserInfo that is
        // "userinfo4271.0DEVTOK", and with the token NEW it ends in "DEVNEW". An empty token just
        // removes the ending, and rows that do not end in TOK are signed unchanged.
        std::string signedText = expected.api + expected.signedText;
        if (signedText.ends_with("TOK"))
            signedText.replace(signedText.size() - 3, 3, token);
        // The signature is the MD5 of that text and closes the query. The row's query is passed as
        // an argument and not as part of the format, so a "%" or a brace in it would be left
        // alone.
        const std::string query =
            fmt::format("apiName={}&{}&sign={}", expected.api, expected.query, CoreUtils::MD5String(signedText));

        const std::size_t index = next();
        EXPECT_EQ(request(index).method, "POST");
        // An upload carries its query in the URL because the body holds the file; other calls post
        // the query as the body.
        EXPECT_EQ(request(index).target, expected.traits & kUpload ? "/api?" + query : "/api");
        // An upload names the file after the player, whatever the picture's own name and format.
        EXPECT_EQ(request(index).body,
                  expected.traits & kUpload
                      ? "\r\n--123456789\r\nContent-Disposition: form-data; name=\"file\"; "
                        "filename=\"42.png\"\r\nContent-Type: application/octet-stream\r\n\r\n"
                        "Content-Transfer-Encoding: base64\r\n\r\ncGljdHVyZQ==\r\n--123456789--\r\n"
                      : query);
        return index;
    }
};

TEST_F(ApiCalls, EachSendsItsValuesAndSignatureAndGetsItsModel)
{
    // Status 5 stands for an ordinary refusal: it reaches the listener under the row's tag and
    // starts no renewal. The model must be created even though the reply has no data.
    forEachCall([&](const Expected& expected) {
        expected.call(web());
        answer(expectRequest(expected, "TOK"), R"({"status":5,"message":"no"})");
        // An ASSERT, because the lines below dereference the reply. Inside the lambda it leaves
        // only this check.
        ASSERT_THAT(heard, ElementsAre(expected.tag + ":5"));
        EXPECT_EQ(className(*lastReply), "Z708::Core::" + expected.model);
        EXPECT_EQ(lastReply->getMess(), "no");

        // Works both ways: a query must be in the log when the row lacks kUnlogged and must be
        // missing when it has it.
        EXPECT_EQ(log.contains(expected.query), !(expected.traits & kUnlogged));
        // Looks for the token, the password as typed and its Base64 form, for logged calls as
        // well.
        for (const char* secret : {"TOK", "pw!", "cHch"})
            EXPECT_FALSE(log.contains(secret)) << secret;
    });
}

TEST_F(ApiCalls, OnlyTheAnonymousOnesAreSentWithoutAProfile)
{
    forEachCall([&](const Expected& expected) {
        // Undoes the sign-in made for this row. Calls that need a profile must then stay silent:
        // the listener hears nothing here, and the loop's own check shows that no request went
        // out.
        ProfileManager::getInstance()->setProfile(nullptr);
        expected.call(web());
        if (expected.traits & kAnonymous)
            answer(expectRequest(expected, ""), 5);
        else
            EXPECT_THAT(heard, IsEmpty());
    });
}

TEST_F(ApiCalls, AnExpiredOneIsSignedAgainWithTheNewToken)
{
    // Status 1002 makes the client ask for a new token first. The call is then sent again with the
    // same query, and only the signature changes.
    forEachCall([&](const Expected& expected) {
        if (expected.api == "loginNew" || expected.api == "checknick")
            return; // their reply replaces the profile whose token would be renewed
        expected.call(web());
        answer(next(), 1002);
        grantToken(next("renewtoken"), "NEW");
        // Spending calls are repeated here too, as the server has answered and refused the first
        // attempt. For kNeverReplayed rows the loop's check for leftover requests proves that no
        // second one was sent.
        if (!(expected.traits & kNeverReplayed))
            answer(expectRequest(expected, "NEW"), 5);
    });
}

TEST_F(ApiCalls, AFailedOneWaitsForTheNextRenewalUnlessItSpends)
{
    // A lost connection is reported at once as an error, yet the call is kept and sent again after
    // the next renewal. For a spending call the client cannot know whether the server had already
    // acted, so repeating it could spend twice.
    forEachCall([&](const Expected& expected) {
        expected.call(web());
        dropConnection(next());
        EXPECT_THAT(heard, ElementsAre(expected.tag + ":error"));

        // Serves only to bring about a renewal. It is itself never replayed, so the next request
        // after the new token can only be the failed call.
        web().getGuideGame();
        answer(next(), 1002);
        grantToken(next("renewtoken"), "NEW");
        if (!(expected.traits & (kNeverReplayed | kSpends)))
            answer(expectRequest(expected, "NEW"), 5);
    });
}

TEST_F(ApiCalls, EachSurvivesABrokenReply)
{
    // None of these can be read as a reply: they are empty, not JSON, cut off, an array at the
    // top, or have the wrong types for status and message. The long run of "[" nests deeply enough
    // to exhaust the stack of a parser that recurses without a limit.
    const std::string unusable[] = {"",    "<html>Bad gateway</html>",      R"({"status":1,"data":[{"uid":)",
                                    "[1]", R"({"status":"1","message":5})", std::string(100'000, '[')};
    // These are valid JSON under a good status, but the data has the wrong shape: scalars, nulls,
    // nested arrays, known keys with wrong types and numbers too large for an integer.
    const std::string wrongData[] = {
        "null",
        R"("x")",
        "1e300",
        R"([1,null,[],[[]],{"list":7,"uid":{},"cpi":1,"base64ImageCapcha":"x"}])",
        R"([{"list":[null,{"uid":1e300}]}])",
        R"({"data":[3,{"assSubOwner":[[]]}],"Data":{},"listass":[""],"assSubOwners":[1],"assCoin":-1e300})"};
    forEachCall([&](const Expected& expected) {
        // Signs in for each body, since a reply accepted by a sign-in call replaces the profile.
        // The last reply is cleared first, so that an earlier one is not read again; 99 means that
        // none arrived and matches no expected status.
        const auto replyTo = [&](const std::string& body) {
            signIn(42, "TOK");
            lastReply = nullptr;
            expected.call(web());
            answer(next(), body);
            return lastReply ? lastReply->getStatus() : 99;
        };
        // These three models keep -1 as their status when the reply cannot be read, while the
        // others keep 0.
        const bool startsNegative =
            expected.model == "ListGame" || expected.model == "ListCard" || expected.model == "ListItem";
        for (const std::string& body : unusable)
            EXPECT_EQ(replyTo(body), startsNegative ? -1 : 0) << body.substr(0, 40);
        // Unusable data does not change the status: it stays 1, and reading the data must neither
        // crash nor turn the reply into a failure.
        for (const std::string& data : wrongData)
            EXPECT_EQ(replyTo(R"({"status":1,"data":)" + data + "}"), 1) << data;
    });
}

TEST_F(ApiCalls, UnknownGamesAndHistoryKindsAreNotAskedFor)
{
    // Game "44" is not among the ids of the table although 43 and 45 are, and history kinds end at
    // 6. Both calls return without sending anything.
    web().GetTopUserBySpecialGame("44");
    web().GetHistoryGoldAssociation("1/2", "3/4", "7", "", "");
    EXPECT_TRUE(quiet());
}

} // namespace
} // namespace Z708::Core
