/*
 * Gives each web call a constant that joins its text name to the type of its reply. ApiTable.cpp
 * starts a row from such a tag and takes from it the reply to create; a listener, who gets only a
 * text and a `WebReply`, uses `match` to find out whether the reply is the one it wants and to get
 * it as its own type. Several calls share a reply type and some share a web API, so the text is
 * what identifies a call and must be different for each tag.
 */
#pragma once

#include <string_view>

namespace Z708::Core {

// The models are only declared, so that a listener need not include them all. Naming a type in a
// tag takes no more than that, but `match` casts down from `WebReply` and compiles only where the
// model's own header is included.
class Achievement;
class AchievementInfo;
class Avatar;
class AvatarAssociation;
class CampaignModel;
class CapCha;
class CheckWallet;
class ConfigEventInviteFB;
class DateHistoryGoldAssociation;
class FriendList;
class GoldInfor;
class GuildInfo;
class HistoryCoin;
class Link;
class LinkDoiThuong;
class ListAddFriend;
class ListBitCard;
class ListCard;
class ListDoanhSoAssociation;
class ListEventPromotion;
class ListEventPromotionZ708;
class ListGame;
class ListGoldDongGopDiemCongHien;
class ListGuideGame;
class ListGuideKeySearch;
class ListGuideTopStrongMonth;
class ListInviteJoinAssociationModel;
class ListItem;
class ListLevelGoldAssociation;
class ListMail;
class ListNews;
class ListProduct;
class ListSearchManagerAssociation;
class ListSubOwnerAssociation;
class ListSyntax;
class ListTopAssociationLevel;
class ListTopChangeCard;
class ListTopChangeGift;
class ListTopContributeAssociation;
class ListTopDaiGia;
class ListTopMemberNotJoinAssociation;
class ListTopUser;
class ListTopUserWinGame;
class ListTransferGoldAssociation;
class LoadFindMember;
class LoadNotActiveMember;
class LoadNotLoginMember;
class MailDetails;
class MaxTransferAssociation;
class MessInfo;
class MinMaxSearchManagerAss;
class PriceOtpInfo;
class ProfileModel;
class Purchase;
class RandomUserRegFacebook;
class ResultOtpInfo;
class RoomGame;
class Star;
class SuKienInfo;
class TopUserByGame;
class TopUserOnline;
class UpdatePass;
class UserInfo;
class WebReply;

/// The name under which a call is answered, and the type of its reply. It compares like the text that it is.
template <class Model>
struct ApiTag : std::string_view {
    // Explicit, so that a loose text does not become a tag by accident. The other way is free: a
    // tag passes wherever a `std::string_view` is wanted, as in `key(Api::kListEvent)`.
    constexpr explicit ApiTag(std::string_view name) : std::string_view(name) {}

    /// The reply as its own type if it came under this tag, else null:
    ///
    ///     if (auto* games = Api::kListGame.match(tag, reply))
    Model* match(std::string_view tag, WebReply* reply) const
    {
        // The text alone decides; the cast itself checks nothing. It is right as long as the reply
        // was created by the table row of the same tag. `kLogin.match("checknick", reply)` gives
        // null although both calls answer with a `ProfileModel`. A null reply under the right tag
        // gives null too.
        return tag == *this ? static_cast<Model*>(reply) : nullptr;
    }
};

namespace Api {

// Account
inline constexpr ApiTag<ProfileModel> kLogin{"loginNew"};
// Handled like `kLogin`: the table installs the profile before the listeners hear of it.
inline constexpr ApiTag<ProfileModel> kCheckNick{"checknick"};
// Unlike the two above, this reply is not installed as the profile by the table.
inline constexpr ApiTag<ProfileModel> kRegister{"register_v3"};
inline constexpr ApiTag<ProfileModel> kRenewToken{"renewtoken"};
inline constexpr ApiTag<CapCha> kCaptcha{"FncGetCapcha"};
// `MessInfo` answers many calls, so a listener that waits for more than one of them has to go by
// the tag, not by the type.
inline constexpr ApiTag<MessInfo> kForgetPassword{"forgetpass"};
inline constexpr ApiTag<UserInfo> kUserInfo{"userinfo"};
inline constexpr ApiTag<UpdatePass> kChangePassword{"changepass"};
inline constexpr ApiTag<ProfileModel> kUpdateProfile{"updateprofile"};
// Its effect in the table copies the new path to the profile and the user, so listeners find both
// already changed.
inline constexpr ApiTag<Avatar> kUploadAvatar{"upavatarnew"};
inline constexpr ApiTag<Achievement> kAchievement{"achievement"};
inline constexpr ApiTag<MessInfo> kFeedback{"feedbackad"};

// Hall
inline constexpr ApiTag<ListGame> kListGame{"listgame"};
inline constexpr ApiTag<TopUserOnline> kTopOnline{"gettoponline"};
inline constexpr ApiTag<ListGuideGame> kGuideGame{"getguidegame"};
inline constexpr ApiTag<RoomGame> kRoomGame{"roomgame"};

// Events, pages and invitations
inline constexpr ApiTag<CampaignModel> kAddAdWord{"addAdword"};
// This text is also the template key of the banners below, so changing it affects two calls.
inline constexpr ApiTag<ListEventPromotionZ708> kListEvent{"listeventpromotion"};
// A name used only to tell replies apart: the table asks with the template of `kListEvent`. The
// two tags let one API be read as two models, and `kListEvent.match` does not accept a reply meant
// for the banners.
inline constexpr ApiTag<ListEventPromotion> kListEventBanners{"listeventpromotionTARV"};
inline constexpr ApiTag<Link> kLink{"getlinkbytype"};
inline constexpr ApiTag<ListNews> kNews{"listnews"};
inline constexpr ApiTag<ConfigEventInviteFB> kInviteFriendEvent{"ConfigEventInviteFriend"};
inline constexpr ApiTag<MessInfo> kInviteFriend{"InviteFriend"};
inline constexpr ApiTag<MessInfo> kAutoMakeFriend{"AutoMakeFriend"};
inline constexpr ApiTag<RandomUserRegFacebook> kRandomFacebookUsers{"getRandomUserRegFacebook"};

// Friends and mail
inline constexpr ApiTag<FriendList> kFriendList{"getListFriend"};
// Has the type and the holder of `kFriendList`. Only the tag says whether the rows are friends or
// a search result.
inline constexpr ApiTag<FriendList> kSearchFriend{"searchFriend"};
inline constexpr ApiTag<MessInfo> kAddFriend{"sendaddfriend"};
inline constexpr ApiTag<ListAddFriend> kFriendRequests{"getlistaddfriendmessage"};
inline constexpr ApiTag<MessInfo> kAnswerFriendRequest{"answeraddfriendmessage"};
inline constexpr ApiTag<ListMail> kMailbox{"messages"};
// One letter shorter than `kMailbox`. The whole text is compared, so neither tag matches the
// other's reply.
inline constexpr ApiTag<MailDetails> kMailDetails{"message"};
inline constexpr ApiTag<MessInfo> kDeleteMail{"deletemess"};
inline constexpr ApiTag<MessInfo> kSendMessage{"sendofflinemessagetouser"};

// Stars and exchanges
inline constexpr ApiTag<Star> kStars{"FncGetStars"};
inline constexpr ApiTag<ListCard> kListCard{"FncCardChangeStars"};
inline constexpr ApiTag<ListItem> kListItem{"FncItemsChangeStars"};
inline constexpr ApiTag<ListTopChangeCard> kLatestCardExchanges{"FncTopNewExchangeCard"};
inline constexpr ApiTag<CheckWallet> kCheckWallet{"checkwalletinfo"};
// Answers with a `Star`, as `kStars` does, while the other exchanges answer with a `MessInfo`.
inline constexpr ApiTag<Star> kExchangeGold{"FncExchangeGoldChangeStars"};
inline constexpr ApiTag<MessInfo> kExchangeCard{"FncExchangeCardChangeStars"};
inline constexpr ApiTag<MessInfo> kExchangeItem{"FncExchangeItemsChangeStars"};
inline constexpr ApiTag<LinkDoiThuong> kExchangeGuide{"huongdandoithuong"};
inline constexpr ApiTag<ListBitCard> kListBitCard{"getListBitCard"};
inline constexpr ApiTag<MessInfo> kExchangeBitCard{"FncExchangeBitChangeStars"};

// Top-ups and transfers
inline constexpr ApiTag<ListProduct> kListProduct{"listproduct"};
inline constexpr ApiTag<Purchase> kDepositGoogle{"depositInAppGoogle"};
inline constexpr ApiTag<Purchase> kDepositApple{"depositInAppApple"};
inline constexpr ApiTag<Purchase> kUseCard{"useCard"};
inline constexpr ApiTag<ListSyntax> kSmsSyntax{"syntaxsms"};
inline constexpr ApiTag<PriceOtpInfo> kOtpPrices{"GetPriceSmsOtp"};
inline constexpr ApiTag<ResultOtpInfo> kRequestOtp{"RequestSmsOtp"};
inline constexpr ApiTag<MessInfo> kProcessOtp{"ProcessSmsOtp"};
inline constexpr ApiTag<GoldInfor> kMaxGold{"chuyengold_getmaxgold"};
// Shares its model with `kMaxGold`. A screen that makes both calls must match each tag to know
// whether it hears a limit or the outcome of a transfer.
inline constexpr ApiTag<GoldInfor> kTransferGold{"transfergold"};
inline constexpr ApiTag<HistoryCoin> kHistoryCoin{"FncGetHistoryCoin"};

// Top lists
inline constexpr ApiTag<ListTopDaiGia> kTopRich{"getTopDaiGia"};
inline constexpr ApiTag<ListTopUser> kTopUser{"gettopuserbygame"};
inline constexpr ApiTag<ListTopUserWinGame> kTopWinners{"FncGetTopUserWinGame"};
inline constexpr ApiTag<ListTopChangeGift> kTopExchangeGift{"topexchangegift"};
inline constexpr ApiTag<AchievementInfo> kGameAchievement{"gettopachievementbyspecialgame"};
// This and the nine tags after it are not template keys: the table asks for all of them with
// "gettopuserbyspecialgame". They exist because the reply type is the same for each game, and the
// tag selects the holder that is filled.
inline constexpr ApiTag<TopUserByGame> kTopBinh{"gettopuserbinhbyspecialgame"};
inline constexpr ApiTag<TopUserByGame> kTopTLMN{"gettopusertlmnbyspecialgame"};
inline constexpr ApiTag<TopUserByGame> kTopU9La{"gettopuseru9labyspecialgame"};
inline constexpr ApiTag<TopUserByGame> kTopTaiXiu{"gettopusertaixiubyspecialgame"};
inline constexpr ApiTag<TopUserByGame> kTopPoker{"gettopuserpokerbyspecialgame"};
inline constexpr ApiTag<TopUserByGame> kTopLieng{"gettopuserliengbyspecialgame"};
inline constexpr ApiTag<TopUserByGame> kTopXiTo{"gettopuserxitobyspecialgame"};
inline constexpr ApiTag<TopUserByGame> kTopSamLoc{"gettopusersamlocbyspecialgame"};
inline constexpr ApiTag<TopUserByGame> kTopDanhChan{"gettopuserdanhchanbyspecialgame"};
inline constexpr ApiTag<TopUserByGame> kTopXocDia{"gettopuserxocdiabyspecialgame"};

// Guild membership
inline constexpr ApiTag<GuildInfo> kGuildProfile{"GetAssProfile"};
inline constexpr ApiTag<MessInfo> kCheckGuildName{"CheckAssociationNameAvailable"};
// A new guild is answered with the same model as `kGuildProfile`, so one function can show either.
inline constexpr ApiTag<GuildInfo> kCreateGuild{"CreateAssociation"};
inline constexpr ApiTag<AvatarAssociation> kUploadGuildAvatar{"UploadAvatarAssociation"};
inline constexpr ApiTag<MessInfo> kJoinGuild{"sendjoinassociation"};
inline constexpr ApiTag<MessInfo> kInviteToGuild{"sendmessageinvitejoinassociation"};
inline constexpr ApiTag<ListInviteJoinAssociationModel> kGuildInvitations{"ListInviteJoinAssociation"};
inline constexpr ApiTag<MessInfo> kAnswerGuildInvitation{"AnswerInviteJoinAssociation"};
inline constexpr ApiTag<LoadNotActiveMember> kGuildApplicants{"GetNotActiveMember"};
inline constexpr ApiTag<MessInfo> kAnswerGuildApplicant{"AcceptRemoveMember"};
inline constexpr ApiTag<MessInfo> kLeaveGuild{"LeaveAssociation"};
inline constexpr ApiTag<MessInfo> kKickGuildMember{"AssociationKickMember"};
inline constexpr ApiTag<MessInfo> kUpdateDeputy{"UpdateSubOwner"};
inline constexpr ApiTag<ListSubOwnerAssociation> kGuildDeputies{"GetSubOwnerAssociation"};
inline constexpr ApiTag<LoadFindMember> kGuildMembers{"GetAssociationMember"};
// Has the model of `kGuildMembers`; here the caller also chooses the page, which is fixed for the
// members.
inline constexpr ApiTag<LoadFindMember> kDeputyCandidates{"GetAssociationMemberNotSubOwner"};
inline constexpr ApiTag<ListGuideKeySearch> kSearchGuild{"SearchAssName"};
inline constexpr ApiTag<ListTopMemberNotJoinAssociation> kNewPlayersWithoutGuild{"GetTopNewMemberNotJoinAssociation"};
// Same model as the tag above; the reply's type does not say whether its players are new or old.
inline constexpr ApiTag<ListTopMemberNotJoinAssociation> kOldPlayersWithoutGuild{"GetTopOldMemberNotJoinAssociation"};
inline constexpr ApiTag<LoadNotLoginMember> kAbsentGuildMembers{"GetTopNotLogin"};

// Guild tops and pages
inline constexpr ApiTag<ListTopAssociationLevel> kTopGuildLevel{"getTopAssociation"};
// The first of seven tops with one model. None of them fills a holder, so a listener for several
// tops must keep the tag together with the rows.
inline constexpr ApiTag<ListGuideTopStrongMonth> kTopGuildStrength{"LoadTopStrongAssInMonth"};
inline constexpr ApiTag<ListGuideTopStrongMonth> kTopGuildDeposit{"LoadTopDepositAssInMonth"};
inline constexpr ApiTag<ListGuideTopStrongMonth> kTopGuildContribution{"LoadTopContributedAssInMonth"};
inline constexpr ApiTag<ListGuideTopStrongMonth> kTopGuildWealth{"LoadTopPhuBang"};
inline constexpr ApiTag<ListGuideTopStrongMonth> kTopGuildReward{"LoadTopAssHighRewardUser"};
inline constexpr ApiTag<ListGuideTopStrongMonth> kTopGuildLevelUp{"LoadTopAssGradeUpLevel"};
inline constexpr ApiTag<ListGuideTopStrongMonth> kTopGuildQuickNews{"LoadTopQuickNewsAss"};
inline constexpr ApiTag<ListTopContributeAssociation> kGuildHonours{"GetTopUserContributeAssociation"};
inline constexpr ApiTag<SuKienInfo> kGuildNews{"GetListNewsAss"};
// Shares `Link` with `kLink`, so a listener that opens pages must check which of the two was
// answered.
inline constexpr ApiTag<Link> kGuildFinanceChart{"GetLinkChartFinanceAssociation"};

// Guild gold
inline constexpr ApiTag<DateHistoryGoldAssociation> kGuildHistoryDates{"GetHistoryGoldAssociationDistanceDate"};
// For this and the five history tags below, the part up to the underscore is the template key that
// the table uses; the ending only keeps the replies apart. `kGuildHistoryDates` above has no
// underscore and is a call of its own, with its own template.
inline constexpr ApiTag<ListTransferGoldAssociation> kGuildHistoryFundTransfers{
    "GetHistoryGoldAssociation_TransferGoldAss"};
// Both transfer histories have one model, so a listener must match the tag to know which one it
// shows.
inline constexpr ApiTag<ListTransferGoldAssociation> kGuildHistoryOwnerTransfers{
    "GetHistoryGoldAssociation_TransferOwner"};
inline constexpr ApiTag<ListGoldDongGopDiemCongHien> kGuildHistoryGold{"GetHistoryGoldAssociation_GoldDongGop"};
// Same model as `kGuildHistoryGold`; again only the tag separates gold from points.
inline constexpr ApiTag<ListGoldDongGopDiemCongHien> kGuildHistoryPoints{"GetHistoryGoldAssociation_DiemTichLuy"};
inline constexpr ApiTag<ListLevelGoldAssociation> kGuildHistoryLevelGifts{"GetHistoryGoldAssociation_GoldTangLenLevel"};
inline constexpr ApiTag<ListDoanhSoAssociation> kGuildHistoryTurnover{"GetHistoryGoldAssociation_DoanhSoBang"};
inline constexpr ApiTag<MinMaxSearchManagerAss> kGuildSearchDates{"GetMinMaxSearchManageAssociation"};
inline constexpr ApiTag<ListSearchManagerAssociation> kGuildManagementSearch{"GetSearchManageAssociation"};
// The guild's counterpart of `kMaxGold`, but with another model, so the two limits need separate
// branches in a listener. The table gives it no values, so the answer cannot depend on a receiver.
inline constexpr ApiTag<MaxTransferAssociation> kGuildMaxTransfer{"GetMaxTransferGoldAssociation"};
// Answers with a `MessInfo`, not with the `GoldInfor` of `kTransferGold`, so code that reads the
// reply of one transfer cannot be used for the other.
inline constexpr ApiTag<MessInfo> kGuildTransfer{"TransferAssociation"};

} // namespace Api
} // namespace Z708::Core
