#pragma once

#include "base/ListenerList.h"
#include "base/Singleton.h"
#include "webservice/IWebServiceListener.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct HttpResponse;
} // namespace engine

namespace Z708::Core {

struct ApiCall;

/// The client of the web service. A builder sends one signed call, as ApiTable.cpp describes it, and the listeners
/// hear the outcome on a later frame. A call that needs a signed-in player does nothing without one.
///
/// When a reply says that the token has expired, the token is renewed and that call is sent once more. A call that
/// got any other reply is never repeated.
class WebServiceManager : public Singleton<WebServiceManager> {
public:
    using Text = std::string_view;

    void addListener(IWebServiceListener* listener) { listeners_.add(listener); }
    void removeListener(IWebServiceListener* listener) { listeners_.remove(listener); }
    Registration subscribe(IWebServiceListener* listener) { return listeners_.subscribe(listener); }
    void callbackListeners(const std::string& tag, WebReply* reply);
    void callbackErrorListeners(const std::string& tag);

    /// With `asDecimalCodes`, "Hi" gives "72,105"; without, the value itself.
    static std::string encoding(Text value, bool asDecimalCodes);

    // Account
    /// `kind` is "0" for an own account, "1" for a social id and token.
    /// One sign-in at a time: while one is on its way another is not sent, since the server opens a session for each
    /// and the answers may come back in either order, leaving the client with the older one's game password.
    void login(Text user, Text password, Text kind, Text provider)
    {
        if (std::exchange(signingIn_, true))
            return;
        send(Api::kLogin, {user, password, kind, provider});
    }
    void checkNick(Text displayName, Text socialId, Text socialToken, Text phone, Text provider, Text flag, Text extra)
    {
        send(Api::kCheckNick, {displayName, socialId, socialToken, phone, provider, flag, extra});
    }
    void signup(Text user, Text reserved, Text password, Text captcha)
    {
        send(Api::kRegister, {user, reserved, password, captcha});
    }
    void getcapcha() { send(Api::kCaptcha); }
    void forgetPass(Text email) { send(Api::kForgetPassword, {email}); }
    void getUserInfo(Text targetUid) { send(Api::kUserInfo, {targetUid}); }
    void updatePassWord(Text oldPassword, Text newPassword) { send(Api::kChangePassword, {oldPassword, newPassword}); }
    void updateUserInfor(Text fullName, Text reserved1, Text birth, Text phone, Text reserved2, Text reserved3)
    {
        send(Api::kUpdateProfile, {fullName, reserved1, birth, phone, reserved2, reserved3});
    }
    void upAvatar(Text picturePath) { replacePicture(Api::kUploadAvatar, picturePath); }
    void achievement() { send(Api::kAchievement); }
    void sendFeedback(Text title, Text content) { send(Api::kFeedback, {title, content}); }

    // Hall
    void getListGame() { send(Api::kListGame); }
    void GetTopOnline() { send(Api::kTopOnline); }
    void getGuideGame() { send(Api::kGuideGame); }
    void GetRoomGame(Text gameId) { send(Api::kRoomGame, {gameId}); }

    // Events, pages and invitations
    void AddAdWord(Text campaign, Text extra) { send(Api::kAddAdWord, {campaign, extra}); }
    void getListEvent(Text /*unused*/ = {}) { send(Api::kListEvent); }
    void GetListEventPromotion() { send(Api::kListEvent, {}, "GetListEventPromotion %s"); }
    void getLink(Text id, Text linkType) { send(Api::kLink, {id, linkType}); }
    void GetListNews() { send(Api::kNews); }
    void ConfigEventInviteFriend() { send(Api::kInviteFriendEvent); }
    void InviteFriend(Text friends) { send(Api::kInviteFriend, {friends}); }
    void AutoMakeFriend(Text socialToken) { send(Api::kAutoMakeFriend, {socialToken}); }
    void GetRandomUserRegFacebook() { send(Api::kRandomFacebookUsers); }

    // Friends and mail
    void getFriendList() { send(Api::kFriendList); }
    void searchFriend(Text text) { send(Api::kSearchFriend, {text}); }
    void sendAddFriend(Text userId) { send(Api::kAddFriend, {userId}); }
    void getListAddFriend() { send(Api::kFriendRequests); }
    void answerAddFriendMessage(Text userId, Text accept) { send(Api::kAnswerFriendRequest, {userId, accept}); }
    void getMail(Text filter = {}) { send(Api::kMailbox, {filter}); }
    void getMailDetails(Text mailId) { send(Api::kMailDetails, {mailId}); }
    /// The ids are joined by ",".
    void deleteMail(Text mailIds) { send(Api::kDeleteMail, {mailIds}); }
    void sendMessageToUser(Text userId, Text message) { send(Api::kSendMessage, {userId, message}); }

    // Stars and exchanges
    void getStars() { send(Api::kStars); }
    void getListCard() { send(Api::kListCard); }
    void getListItem() { send(Api::kListItem); }
    void getTopNewExChangeCard() { send(Api::kLatestCardExchanges); }
    void CheckWalletInfo() { send(Api::kCheckWallet); }
    /// Give either the second password, or a new one twice.
    void exchangeGoldChangeStars(Text stars, Text password, Text newPassword, Text repeatedPassword)
    {
        send(Api::kExchangeGold, {stars, password, newPassword, repeatedPassword});
    }
    void exchangeCardChangeStars(Text cardId, Text password, Text newPassword, Text repeatedPassword)
    {
        send(Api::kExchangeCard, {cardId, password, newPassword, repeatedPassword});
    }
    void exchangeItemChangeStars(Text itemId) { send(Api::kExchangeItem, {itemId}); }
    void HuongDanDoiThuong() { send(Api::kExchangeGuide); }
    void GetListBitCard() { send(Api::kListBitCard); }
    void ExchangeBitChangeStars(Text cardId) { send(Api::kExchangeBitCard, {cardId}); }

    // Top-ups and transfers
    void getListProduct() { send(Api::kListProduct); }
    void depositInAppGoogle(Text field1, Text field2, Text field3)
    {
        send(Api::kDepositGoogle, {field1, field2, field3});
    }
    void depositInAppApple(Text field1, Text field2, Text field3)
    {
        send(Api::kDepositApple, {field1, field2, field3});
    }
    void useCard(Text provider, Text serial, Text code) { send(Api::kUseCard, {provider, serial, code}); }
    void getSyntax() { send(Api::kSmsSyntax); }
    void getPriceSmsOtp() { send(Api::kOtpPrices); }
    void getRequestSmsOtp(Text phone, Text price) { send(Api::kRequestOtp, {phone, price}); }
    void processSmsOtp(Text phone, Text price, Text code, Text requestCode)
    {
        send(Api::kProcessOtp, {phone, price, code, requestCode});
    }
    void getMaxGold(Text nickname) { send(Api::kMaxGold, {nickname}); }
    void transfergold(Text nickname, Text amount) { send(Api::kTransferGold, {nickname, amount}); }
    void GetHistoryCoin() { send(Api::kHistoryCoin); }

    // Top lists
    void getTopDaiGia() { send(Api::kTopRich); }
    void getTopUser() { send(Api::kTopUser); }
    void GetTopUserWinGame() { send(Api::kTopWinners); }
    void getTopExchangeGift() { send(Api::kTopExchangeGift); }
    void GetTopDoiThuong() { getTopExchangeGift(); }
    void GetTopAchievementBySpecialGame(Text gameId) { send(Api::kGameAchievement, {gameId}); }
    /// Answered under `gameTopTag(gameId)`; a game without a top list is not asked for.
    void GetTopUserBySpecialGame(Text gameId);
    /// Empty for a game without a top list.
    static Text gameTopTag(int gameId);

    // Guild membership
    void getInfoGuild(Text guildId) { send(Api::kGuildProfile, {guildId}); }
    void CheckAssociationNameAvaiable(Text name) { send(Api::kCheckGuildName, {name}); }
    void CreateAssociation(Text name, Text address, Text picturePath)
    {
        send(Api::kCreateGuild, {name, address, picturePath});
    }
    void UploadAvatarAssociation(Text picturePath) { replacePicture(Api::kUploadGuildAvatar, picturePath); }
    void SendJoinAssociation(Text guildId) { send(Api::kJoinGuild, {guildId}); }
    void SendMessageInviteJoinAssociation(Text userId, Text text) { send(Api::kInviteToGuild, {userId, text}); }
    void ListInviteJoinAssociation() { send(Api::kGuildInvitations); }
    void AnswerInviteJoinAssociation(Text ownerId, Text accept)
    {
        send(Api::kAnswerGuildInvitation, {ownerId, accept});
    }
    void GetNotActiveMember(Text guildId) { send(Api::kGuildApplicants, {guildId}); }
    void AcceptRemoveMember(Text userId, Text accept) { send(Api::kAnswerGuildApplicant, {userId, accept}); }
    void LeaveAssociation() { send(Api::kLeaveGuild); }
    void AssKickMember(Text userId) { send(Api::kKickGuildMember, {userId}); }
    void UpdateSubOwner(Text userId, Text appoint) { send(Api::kUpdateDeputy, {userId, appoint}); }
    void GetSubOwnerAssociation(Text guildId, Text search) { send(Api::kGuildDeputies, {guildId, search}); }
    void GetAssociationMember(Text guildId, Text search, Text mode)
    {
        send(Api::kGuildMembers, {guildId, search, mode});
    }
    void GetAssociationMemberNotOwner(Text guildId, Text search, Text mode, Text page)
    {
        send(Api::kDeputyCandidates, {guildId, search, mode, page});
    }
    void SearchAssName(Text search, Text mode) { send(Api::kSearchGuild, {search, mode}); }
    void GetTopNewMemberNotJoinAssociation() { send(Api::kNewPlayersWithoutGuild); }
    void GetTopOldMemberNotJoinAssociation() { send(Api::kOldPlayersWithoutGuild); }
    void GetTopNotLogin(Text guildId) { send(Api::kAbsentGuildMembers, {guildId}); }

    // Guild tops and pages
    void GetTopAssociationLevel() { send(Api::kTopGuildLevel); }
    void getTopStrongAssInMonth() { send(Api::kTopGuildStrength); }
    void LoadTopDepositAssInMonth() { send(Api::kTopGuildDeposit); }
    void LoadTopContributedAssInMonth() { send(Api::kTopGuildContribution); }
    void LoadTopPhuBang() { send(Api::kTopGuildWealth); }
    void LoadTopAssHighRewardUser() { send(Api::kTopGuildReward); }
    void LoadTopAssGradeUpLevel() { send(Api::kTopGuildLevelUp); }
    void LoadTopQuickNewsAss() { send(Api::kTopGuildQuickNews); }
    void GetTopContributeAssociation(Text guildId) { send(Api::kGuildHonours, {guildId}); }
    void GetSuKien(Text page) { send(Api::kGuildNews, {page}); }
    void getlinkbytypeGUILD(Text guildId, Text linkType)
    {
        send(Api::kLink, {guildId, linkType}, "getlinkbytypeGUILD %s");
    }
    void GetLinkChartFinanceAssociation(Text v1, Text v2, Text v3, Text v4, Text v5, Text v6, Text v7, Text v8, Text v9)
    {
        send(Api::kGuildFinanceChart, {v1, v2, v3, v4, v5, v6, v7, v8, v9});
    }

    // Guild gold
    void GetHistoryGoldAssociationDistanceDate() { send(Api::kGuildHistoryDates); }
    /// The kinds "1" to "6" are answered under `Api::kGuildHistoryFundTransfers` to `Api::kGuildHistoryTurnover`.
    void GetHistoryGoldAssociation(Text from, Text to, Text kind, Text search, Text searchField);
    void GetMinMaxSearchManagerAssociation() { send(Api::kGuildSearchDates); }
    void GetSearchManagerAssociation(Text from, Text to, Text criterion, Text search)
    {
        send(Api::kGuildManagementSearch, {from, to, criterion, search});
    }
    void GetMaxTransferGoldAssociation() { send(Api::kGuildMaxTransfer); }
    void TransferAssociation(Text nickname, Text amount, Text note, Text password, Text newPassword,
                             Text repeatedPassword)
    {
        send(Api::kGuildTransfer, {nickname, amount, note, password, newPassword, repeatedPassword});
    }

private:
    /// A call with what it takes to build it again. It travels with its HTTP request, so that a reply settles its own
    /// call and no other; it is pending only from a reply of "token expired", or a failure, to the next renewal.
    struct RecallTimeOut {
        const ApiCall* call = nullptr;
        std::vector<std::string> args;
        unsigned order = 0;
        unsigned session = 0;
        std::string token;
        bool isReplay = false;
    };

    void send(Text tag, std::initializer_list<Text> args = {}, Text logText = {});
    void replacePicture(Text tag, Text picturePath);
    void transmit(RecallTimeOut request, Text logText = {});

    void onHttpRequestCompleted(const RecallTimeOut& request, const engine::HttpResponse& response);
    void onFailure(const RecallTimeOut& request, const engine::HttpResponse& response);
    void onReply(const RecallTimeOut& request, const std::string& body);
    void onTokenExpired(const RecallTimeOut& request);

    void keepPending(const RecallTimeOut& request);
    void getRenewToken();
    void renewHandler(const std::string& body);
    void replay(RecallTimeOut request);
    void abandonRenewal();
    void endRenewalOverlay();
    void forgetOtherSessions();

    ListenerList<IWebServiceListener> listeners_;
    std::vector<RecallTimeOut> pendingRequests_;
    const ApiCall* lastRequest_ = nullptr;
    unsigned requestsMade_ = 0;
    /// The sign-in that everything below and the pending requests belong to.
    unsigned session_ = 0;
    bool isRenewing_ = false;
    bool signingIn_ = false;
    bool showsOverlay_ = false;
    int replaysInFlight_ = 0;
};

} // namespace Z708::Core
