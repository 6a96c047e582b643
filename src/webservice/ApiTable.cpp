/*
 * Builds the table that says, for each tag, how a web call is asked, signed, kept for resending
 * and logged, and what its reply changes. Each family function returns a group of rows;
 * `makeTable` joins them into a map, which `findApiCall` builds on first use and then only reads.
 * A row starts in `describe`, which ties the tag to its reply type, and the chained setters of
 * `ApiCall` replace the defaults. Effects such as `fill` and `installProfile` are stored in the
 * rows and run when a reply comes, before the listeners hear it.
 */
#include "webservice/ApiTable.h"

#include "base/Log.h"
#include "core/Z708Application.h"
#include "core/rooms/Z708User.h"
#include "engine/services/KeyValueStore.h"
#include "webservice/ApiTags.h"
#include "webservice/CallValues.h"
#include "webservice/ListHolders.h"
#include "webservice/ProfileManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/EventModels.h"
#include "webservice/models/GuildGoldModels.h"
#include "webservice/models/GuildMemberModels.h"
#include "webservice/models/MailModels.h"
#include "webservice/models/PaymentModels.h"

#include <map>

// A new web call takes a tag in ApiTags.h, a row here, a builder in WebServiceManager.h and a template in
// assets/config/apiconfig.txt. Give it no `log` if it carries a password, token, receipt or card code.

namespace Z708::Core {
namespace {

using namespace CallValues;
using Calls = std::vector<ApiCall>;

// Numbers are written as texts because a request is put together from strings. `CallValue` keeps
// only the pointer, so a fixed value must outlive the table, as these literals do.
constexpr const char* kTopSize = "50";
// The rows that use this take no page from the caller and ask for the first one only.
// `kDeputyCandidates` passes `arg(3)` in the place where `kGuildMembers` has this constant.
constexpr const char* kFirstPage = "1";

// Starts a row with the defaults of `ApiCall`: a profile is needed, there are no own values and no
// log, and the call is kept `Always`. The model comes from the tag, so the reply that is made and
// the type that `match` casts to cannot drift apart.
template <class Model>
ApiCall describe(ApiTag<Model> tag)
{
    ApiCall call;
    // The template is looked up under the tag's own text unless the row calls `key` or `query`.
    // Both views point at the literal in ApiTags.h, which lives as long as the program.
    call.tag = call.templateKey = tag;
    // The lambda captures nothing, so that it converts to the plain function pointer `makeReply`.
    // It needs the complete model, which is why the model headers are included above.
    call.makeReply = []() -> RefPtr<WebReply> { return makeRef<Model>(); };
    return call;
}

// Lets an effect take its own model type, while `ApiCall` stores one signature for all rows.
template <class Model, class Effect>
ApiCall describe(ApiTag<Model> tag, Effect effect)
{
    ApiCall call = describe(tag);
    // The cast is not checked at run time. It holds because `makeReply` of the same row creates a
    // `Model`; a reply made for another row must not be passed to this effect.
    call.effect = [effect](WebReply& reply) { effect(static_cast<Model&>(reply)); };
    return call;
}

/// The effect of replacing a holder's list by the reply's rows; a refusal has none.
template <class Holder, class Rows>
auto fill(void (Holder::*setList)(Rows))
{
    // The holder is fetched when a reply arrives, not when the table is built. The lambda is
    // generic, so it serves each model whose `listData` fits the setter, `ListGame` as well as
    // `TopUserByGame`.
    return [setList](const auto& reply) { (Holder::getInstance()->*setList)(reply.listData); };
}

// Used by `kLogin` and `kCheckNick` only. `kRegister` and `kRenewToken` are also answered with a
// `ProfileModel`, but their rows have no effect, so the profile in those replies is left to
// whoever hears them.
void installProfile(ProfileModel& profile)
{
    ProfileManager::getInstance()->setProfile(&profile);
}

void adoptAvatar(const Avatar& reply)
{
    ProfileModel* profile = ProfileManager::getInstance()->getProfile();
    // An empty path would wipe the avatar that is there, and without a profile there is none to
    // update. Either case returns before `ownUser` is touched, so profile and user stay in step.
    if (!profile || reply.getAvatarPath().empty())
        return;
    // The avatar is kept in two places. `ownUser` can be null, and then only the profile takes the
    // new path.
    profile->setAvatar(reply.getAvatarPath());
    if (const auto& user = Z708Application::getInstance()->ownUser)
        user->setAvatar(reply.getAvatarPath());
}

void adoptCampaign(const CampaignModel& reply)
{
    logs::debug("addadword 1{}", reply.getCampaignId());
    // Whatever the status: a refused or broken reply leaves no campaign.
    engine::KeyValueStore::getInstance()->setString("cpi", reply.getCampaignName());
    // The running application gets the same name as the stored setting, so that both agree from
    // here on.
    Z708Application::getInstance()->setCampain(reply.getCampaignName());
}

// One row for the top players of one game. Ten tags share this web API and reply type, and the tag
// is what leads a reply to its holder. For `kTopPoker` the values are the first argument and "50",
// and the rows of the reply go to `TopUserPokerManager`.
template <class Setter>
ApiCall gameTop(ApiTag<TopUserByGame> tag, Setter setList)
{
    // The chain ends in a reference to the temporary row. Returning `ApiCall` by value copies it
    // in time, so the return type must not become a reference.
    return describe(tag, fill(setList)).key("gettopuserbyspecialgame").values({arg(0), kTopSize});
}

// Six rows ask this one API with one template, and their tags tell the replies apart. The fourth
// argument goes out in base64, the other four as given. No holder is filled, so the listeners have
// to take the rows from the reply.
template <class Model>
ApiCall guildHistory(ApiTag<Model> tag)
{
    return describe(tag)
        .key("GetHistoryGoldAssociation")
        .values({arg(0), arg(1), arg(2), base64(3), arg(4), kFirstPage})
        .log("GetHistoryGoldAssociation %s");
}

// A kept call waits for the next token renewal, so `kRenewToken` must be `Never`: it would wait
// for itself. The anonymous rows can be sent while no profile exists; a row that is not anonymous
// takes uid and token from the profile.
Calls account()
{
    // The "%s" of a fixed query must match the values in number and order. `kForgetPassword` has
    // five: API name, its one value, version, did and signature; `kUploadAvatar` adds a uid and
    // has six. `kRegister` gives both lists itself because their orders differ: did is the fourth
    // value sent but the eleventh signed, and the MD5 changes with the order.
    return {
        describe(Api::kLogin, installProfile)
            .anonymous()
            .values({base64(0), base64(1), arg(2), arg(3)})
            .keep(Keep::Never),
        describe(Api::kCheckNick, installProfile)
            .anonymous()
            .values({base64(0), arg(1), arg(2), arg(3), arg(4), campaign, base64(6)})
            .keep(Keep::Never),
        describe(Api::kRegister)
            .anonymous()
            .sends({arg(1), arg(0), base64(2), did, openId, provider, campaign, channel, subChannel, arg(3), version,
                    authen})
            .signs({arg(1), arg(0), base64(2), openId, provider, campaign, channel, subChannel, arg(3), version, did,
                    authen})
            .keep(Keep::Never),
        describe(Api::kRenewToken)
            .sends({uid, token, version, did})
            .signs({uid, token, version, did})
            .keep(Keep::Never),
        describe(Api::kCaptcha).anonymous().keep(Keep::Never).logSigned("sign1 %s", "sign2 %s").log("getcapcha %s"),
        describe(Api::kForgetPassword)
            .anonymous()
            .query("apiName=%s&email=%s&version=%s&did=%s&sign=%s")
            .values({arg(0)})
            .keep(Keep::Never)
            .logSigned("sign %s")
            .log("forget pass %s"),
        describe(Api::kUserInfo).values({arg(0)}).log("getuserinfo %s"),
        describe(Api::kChangePassword).values({"", base64(0), base64(1)}).keep(Keep::UntilReplaced),
        describe(Api::kUpdateProfile)
            .values({codes(0), arg(1), arg(2), email, arg(3), arg(4), arg(5)})
            .keep(Keep::UntilReplaced)
            .log("updateprofile %s"),
        describe(Api::kUploadAvatar, adoptAvatar)
            .query("apiName=%s&uid=%s&originalname=%s&version=%s&did=%s&sign=%s")
            .values({pictureName})
            .uploads(0)
            .keep(Keep::UntilReplaced)
            .log("urlAvatar=%s"),
        describe(Api::kAchievement).logStamped("achievement %s"),
        describe(Api::kFeedback).anonymous().values({base64(0), base64(1)}).log("sendFeedback %s"),
    };
}

// Only the game list and the guide go into holders; `kTopOnline` and `kRoomGame` are left to the
// listeners. The guide is never kept, so after a failure it has to be asked for anew.
Calls hall()
{
    return {
        describe(Api::kListGame, fill(&ListGameManager::setListGame)).logStamped("getlistgame %s"),
        describe(Api::kTopOnline).log("GetTopOnline %s"),
        describe(Api::kGuideGame, fill(&ListGuideGameManager::setListGuideGame))
            .anonymous()
            .keep(Keep::Never)
            .log("getGuideGame %s"),
        describe(Api::kRoomGame).values({arg(0)}).log("GetRoomGame %s"),
    };
}

// `kListEventBanners` borrows the template of `kListEvent` but keeps its own tag, so that the same
// API can be answered with a different model. `key` accepts the other tag directly, because a tag
// is a text.
Calls eventsPagesAndInvitations()
{
    return {
        describe(Api::kAddAdWord, adoptCampaign)
            .anonymous()
            .values({campaignOf(0), arg(1)})
            .logReply("addadword %s")
            .log("AddAdWord %s"),
        describe(Api::kListEvent).log("getListEvent %s"),
        describe(Api::kListEventBanners).key(Api::kListEvent),
        describe(Api::kLink).values({arg(0), arg(1)}).log("getlink %s"),
        describe(Api::kNews).values({"10"}).log("GetListNews %s"),
        describe(Api::kInviteFriendEvent).log("ConfigEventInviteFriend %s"),
        describe(Api::kInviteFriend).values({arg(0)}).log("InviteFriend %s"),
        describe(Api::kAutoMakeFriend).values({arg(0)}),
        describe(Api::kRandomFacebookUsers).log("GetRandomUserRegFacebook %s"),
    };
}

// `kFriendList` and `kSearchFriend` fill the same holder. After a search `FriendManager` has the
// search result, not the friends, until the friend list is answered again. The search makes two
// values, `base64(0)` and `lengthClass(0)`, out of its single argument.
Calls friendsAndMail()
{
    return {
        describe(Api::kFriendList, fill(&FriendManager::setListFriend)).logStamped("getListFriend %s"),
        describe(Api::kSearchFriend, fill(&FriendManager::setListFriend))
            .values({base64(0), lengthClass(0)})
            .logStamped("searchFriend %s"),
        describe(Api::kAddFriend).values({arg(0), friendRequestText}).log("sendaddfriend %s"),
        describe(Api::kFriendRequests).log("getlistaddfriend %s"),
        describe(Api::kAnswerFriendRequest).values({arg(0), arg(1)}).log("answerAddFriendMessage %s"),
        describe(Api::kMailbox).values({"", arg(0), ""}).log("mail %s"),
        describe(Api::kMailDetails).values({arg(0)}).log("maildetails %s"),
        describe(Api::kDeleteMail).values({arg(0)}).log("deletemail %s"),
        describe(Api::kSendMessage).values({arg(0), base64(1)}).log("sendMessageToUser %s"),
    };
}

// The four exchanges are `UnlessFailed`: an expired token lets them be sent again, but after a
// failure on the way a repeat could spend twice. `kExchangeGuide` needs its own lists because it
// has no uid, neither sent nor signed, though the token still comes from the profile.
Calls starsAndExchanges()
{
    return {
        describe(Api::kStars).log("getStars %s"),
        describe(Api::kListCard).log("getlistcard %s"),
        describe(Api::kListItem).log("getListItem %s"),
        describe(Api::kLatestCardExchanges).values({kTopSize}).log("getTopNewExChangeCard %s"),
        describe(Api::kCheckWallet).log("CheckWalletInfo %s"),
        describe(Api::kExchangeGold).values({arg(0), base64(1), base64(2), base64(3)}).keep(Keep::UnlessFailed),
        describe(Api::kExchangeCard).values({arg(0), base64(1), base64(2), base64(3)}).keep(Keep::UnlessFailed),
        describe(Api::kExchangeItem).values({arg(0)}).keep(Keep::UnlessFailed).log("exchangeItemChangeStars %s"),
        describe(Api::kExchangeGuide).sends({version, did}).signs({version, did, token}).log("HuongDanDoiThuong %s"),
        describe(Api::kListBitCard).values({kFirstPage}).log("GetListBitCard %s"),
        describe(Api::kExchangeBitCard).values({arg(0)}).keep(Keep::UnlessFailed).log("ExchangeBitChangeStars %s"),
    };
}

// `kDepositApple` sends its second argument first, unlike `kDepositGoogle`, so the two builders'
// arguments are not interchangeable. `kTransferGold` signs the receiver in the same base64 form as
// it is sent, whereas the card and OTP rows sign the plain text. It also sends did before version,
// the reverse of the usual frame.
Calls topUpsAndTransfers()
{
    return {
        describe(Api::kListProduct).values({"2"}).log("getlistproduct %s"),
        describe(Api::kDepositGoogle).values({arg(0), arg(1), arg(2)}),
        describe(Api::kDepositApple).values({arg(1), arg(0), arg(2)}),
        // What the player typed is sent encoded and signed as it was typed.
        describe(Api::kUseCard)
            .sends({uid, percent(1), percent(2), arg(0), version, did})
            .signs({uid, arg(1), arg(2), arg(0), version, did, token}),
        describe(Api::kSmsSyntax).log("getSyntax %s"),
        describe(Api::kOtpPrices).log("getPriceSmsOtp %s"),
        describe(Api::kRequestOtp)
            .sends({uid, percent(0), arg(1), version, did})
            .signs({uid, arg(0), arg(1), version, did, token})
            .log("getRequestSmsOtp %s"),
        describe(Api::kProcessOtp)
            .sends({uid, percent(0), arg(1), percent(2), arg(3), version, did})
            .signs({uid, arg(0), arg(1), arg(2), arg(3), version, did, token}),
        describe(Api::kMaxGold).values({base64(0)}).log("getMaxGold %s"),
        describe(Api::kTransferGold)
            .sends({uid, base64(0), arg(1), did, version})
            .signs({uid, base64(0), arg(1), did, version, did, token})
            .keep(Keep::UnlessFailed)
            .logStamped("transfergold %s"),
        describe(Api::kHistoryCoin).values({kFirstPage, "10"}).log("GetHistoryCoin %s"),
    };
}

// `kGameAchievement` is the exception here: it fills no holder, and it sends its argument before
// the uid but signs the uid first, so `values` cannot describe it.
Calls topLists()
{
    return {
        describe(Api::kTopRich, fill(&TopRichManager::setListTopRich)).values({kTopSize}),
        describe(Api::kTopUser, fill(&TopUserManager::setListTopUser)).values({kTopSize}),
        describe(Api::kTopWinners, fill(&TopWinGameManager::setListTopRich)).values({kTopSize}),
        describe(Api::kTopExchangeGift, fill(&TopExchangeGiftManager::setListExchangeGift)).values({kTopSize}),
        describe(Api::kGameAchievement).sends({arg(0), uid, version, did}).signs({uid, arg(0), version, did, token}),
        gameTop(Api::kTopBinh, &TopUserBinhManager::setListTopBinhUser),
        gameTop(Api::kTopTLMN, &TopUserTLMNManager::setListTopTLMNUser),
        gameTop(Api::kTopU9La, &TopUserU9LaManager::setListTopU9LaUser),
        gameTop(Api::kTopTaiXiu, &TopUserTaiXiuManager::setListTopTaiXiuUser),
        gameTop(Api::kTopPoker, &TopUserPokerManager::setListTopPokerUser),
        gameTop(Api::kTopLieng, &TopUserLiengManager::setListTopLiengUser),
        gameTop(Api::kTopXiTo, &TopUserXiToManager::setListTopXiToUser),
        gameTop(Api::kTopSamLoc, &TopUserSamLocManager::setListTopSamLocUser),
        gameTop(Api::kTopDanhChan, &TopUserDanhChanManager::setListTopDanhChanUser),
        gameTop(Api::kTopXocDia, &TopUserXocDiaManager::setListTopXocDiaUser),
    };
}

// A picture is named by `uploads` and is not among the values: `kCreateGuild` sends arguments 0
// and 1 and uploads the one at 2, while `kUploadGuildAvatar` has no values at all, so its query
// has just five "%s". `kGuildMembers` and `kDeputyCandidates` log under the same text, so the log
// text alone does not tell them apart.
Calls guildMembership()
{
    return {
        describe(Api::kGuildProfile).values({arg(0)}).log("getInfoGuild %s"),
        describe(Api::kCheckGuildName).values({base64(0)}).log("CheckAssociationNameAvaiable %s"),
        describe(Api::kCreateGuild).values({base64(0), base64(1)}).uploads(2).log("CreateAssociation=%s"),
        describe(Api::kUploadGuildAvatar)
            .query("apiName=%s&uid=%s&version=%s&did=%s&sign=%s")
            .uploads(0)
            .keep(Keep::UntilReplaced)
            .log("urlAvatar=%s"),
        describe(Api::kJoinGuild).values({arg(0)}).log("SendJoinAssociation %s"),
        describe(Api::kInviteToGuild).values({arg(0), arg(1)}).log("SendMessageInviteJoinAssociation %s"),
        describe(Api::kGuildInvitations).values({kFirstPage}).log("ListInviteJoinAssociation %s"),
        describe(Api::kAnswerGuildInvitation).values({arg(0), arg(1)}).log("AnswerInviteJoinAssociation %s"),
        describe(Api::kGuildApplicants).values({arg(0), kFirstPage}).log("GetNotActiveMember %s"),
        describe(Api::kAnswerGuildApplicant).values({arg(0), arg(1)}).log("AcceptRemoveMember %s"),
        describe(Api::kLeaveGuild).log("LeaveAssciation %s"),
        describe(Api::kKickGuildMember).values({arg(0)}).log("AssKickMember %s"),
        describe(Api::kUpdateDeputy).values({arg(0), arg(1)}).log("UpdateSubOwner %s"),
        describe(Api::kGuildDeputies).values({arg(0), base64(1)}).log("GetSubOwnerAssociation %s"),
        describe(Api::kGuildMembers).values({arg(0), base64(1), arg(2), kFirstPage}).log("GetAssociationMember %s"),
        describe(Api::kDeputyCandidates).values({arg(0), base64(1), arg(2), arg(3)}).log("GetAssociationMember %s"),
        describe(Api::kSearchGuild).values({base64(0), arg(1), kFirstPage}).log("SearchAssName %s"),
        describe(Api::kNewPlayersWithoutGuild).values({kTopSize}).log("GetTopNewMemberNotJoinAssociation %s"),
        describe(Api::kOldPlayersWithoutGuild).values({kTopSize}).log("GetTopOldMemberNotJoinAssociation %s"),
        describe(Api::kAbsentGuildMembers).values({arg(0), kTopSize}).log("GetTopNotLogin %s"),
    };
}

// Only `kTopGuildLevel` fills a holder; the other tops are left to the listeners. `kGuildNews` has
// its own lists because its argument is sent but is not part of the signed text.
Calls guildTopsAndPages()
{
    return {
        describe(Api::kTopGuildLevel, fill(&TopGuildManager::setListTopGuild))
            .values({kTopSize})
            .log("GetTopAssociationLevel %s"),
        describe(Api::kTopGuildStrength).values({kTopSize}).log("getTopStrongAssInMonth %s"),
        describe(Api::kTopGuildDeposit).values({kTopSize}).log("LoadTopDepositAssInMonth %s"),
        describe(Api::kTopGuildContribution).values({kTopSize}).log("LoadTopContributedAssInMonth %s"),
        describe(Api::kTopGuildWealth).values({kTopSize}).log("LoadTopPhuBang %s"),
        describe(Api::kTopGuildReward).values({kTopSize}).log("LoadTopAssHighRewardUser %s"),
        describe(Api::kTopGuildLevelUp).values({kTopSize}).log("LoadTopAssGradeUpLevel %s"),
        describe(Api::kTopGuildQuickNews).values({"1"}).log("LoadTopQuickNewsAss %s"),
        describe(Api::kGuildHonours).values({arg(0), "10"}).log("GetTopContributeAssociation %s"),
        describe(Api::kGuildNews)
            .sends({uid, arg(0), version, did})
            .signs({uid, version, did, token})
            .log("GetSuKien %s"),
        describe(Api::kGuildFinanceChart)
            .values({arg(0), arg(1), arg(2), arg(3), arg(4), arg(5), arg(6), arg(7), arg(8)})
            .log("GetLinkChartFinanceAssociation %s"),
    };
}

// `kGuildTransfer` moves gold, so it is not repeated after a failure on the way. It has no log
// text and must stay without one while it carries a password. Its second argument goes out as
// given, the other five in base64.
Calls guildGold()
{
    return {
        describe(Api::kGuildHistoryDates).log("GetHistoryGoldAssociationDistanceDate %s"),
        guildHistory(Api::kGuildHistoryFundTransfers),
        guildHistory(Api::kGuildHistoryOwnerTransfers),
        guildHistory(Api::kGuildHistoryGold),
        guildHistory(Api::kGuildHistoryPoints),
        guildHistory(Api::kGuildHistoryLevelGifts),
        guildHistory(Api::kGuildHistoryTurnover),
        describe(Api::kGuildSearchDates).log("GetMinMaxSearchManagerAssociation %s"),
        describe(Api::kGuildManagementSearch)
            .values({arg(0), arg(1), arg(2), base64(3)})
            .log("GetSearchManagerAssociation %s"),
        describe(Api::kGuildMaxTransfer).log("GetMaxTransferGoldAssociation %s"),
        describe(Api::kGuildTransfer)
            .values({base64(0), arg(1), base64(2), base64(3), base64(4), base64(5)})
            .keep(Keep::UnlessFailed),
    };
}

// Joins the families into one map by tag. The rows are copied, so the vectors may go once their
// family has been read.
std::map<std::string_view, ApiCall> makeTable()
{
    std::map<std::string_view, ApiCall> table;
    // The names turn into function pointers of one type, so a new family must also take no
    // arguments and return `Calls`, and it counts only once it is listed here. `emplace` leaves an
    // existing entry alone: of two rows with the same tag the first stays and the second is
    // dropped without a word.
    for (const auto family : {account, hall, eventsPagesAndInvitations, friendsAndMail, starsAndExchanges,
                              topUpsAndTransfers, topLists, guildMembership, guildTopsAndPages, guildGold})
        for (const ApiCall& call : family())
            table.emplace(call.tag, call);
    return table;
}

} // namespace

// The reference stays valid until the program's statics are destroyed, since the map is never
// changed after it is built.
const ApiCall& findApiCall(std::string_view tag)
{
    // Built on the first call; the language makes this initialisation happen once even if several
    // threads arrive together.
    static const auto table = makeTable();
    // `at` throws `std::out_of_range` for a tag that has no row, so a tag added to ApiTags.h needs
    // its row before it is used.
    return table.at(tag);
}

} // namespace Z708::Core
