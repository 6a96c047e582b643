/*
 * Serves the calls about a guild's people: answering requests to join, inviting players, listing
 * absent members, expelling, and choosing deputies. Each handler works out the caller's guild and,
 * where something is changed, the caller's rank before looking at the target player. Reading one's
 * own guild takes membership alone, while changes need the owner or, for requests and expulsions,
 * a deputy as well. Nothing is kept here between calls: guilds, accounts, friends and mail are all
 * reached through the house, which must outlive the api.
 */
#include "sandbox/web/GuildMemberCalls.h"

#include "sandbox/support/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

constexpr auto kSignedIn = WebApi::Access::SignedIn;
/// Members who have not signed in for this many days are absent.
constexpr int kAbsentAfterDays = 1;
// Upper limit for the count the client may ask for, both for players to invite and for absent
// members.
constexpr int kMostInALongList = 50;
/// The deputy chooser's page.
constexpr int kMembersPerPage = 20;
// In bytes of the decoded text, so an accented letter takes more than one.
constexpr std::size_t kLongestInvitation = 200;

constexpr std::string_view kNotInGuild = "Bạn không ở trong bang hội này.";
constexpr std::string_view kOwnerOnly = "Chỉ bang chủ mới được làm việc này.";
constexpr std::string_view kLeadersOnly = "Chỉ bang chủ và bang phó mới được làm việc này.";

// False for GuildRank::None too, which lets expel() use one test for a caller without a guild and
// for a plain member.
bool isLeader(GuildRank rank)
{
    return rank == GuildRank::Owner || rank == GuildRank::Deputy;
}

/// The caller's own guild, when it is the one asked about.
std::optional<Guild> ownGuild(House& house, const WebCall& call)
{
    std::optional<Guild> guild = house.guilds.of(*call.caller);
    // An empty assid means the caller's own guild. For a member of guild 7, "" and "7" pass, while
    // "8" gives nothing.
    if (!guild || (!call["assid"].empty() && leadingNumber(call["assid"]) != guild->id))
        return std::nullopt;
    return guild;
}

/// The reader's rank, in the form of the member lists.
JsonObject listOf(House& house, const Guild& guild, const Account& reader, const char* rowsKey, JsonArray rows)
{
    // The rank is looked up for each reply, and the flags go out as 1 or 0, where deputyCandidates
    // sends booleans.
    const GuildRank rank = house.guilds.rankIn(reader, guild);
    return {{"isAssOwner", rank == GuildRank::Owner ? 1 : 0},
            {"isAssSubOwner", rank == GuildRank::Deputy ? 1 : 0},
            {rowsKey, std::move(rows)}};
}

// Lists who is waiting to be let in. Membership is enough to read the list; answering a request
// takes a leader.
JsonObject joinRequests(House& house, const WebCall& call)
{
    const std::optional<Guild> guild = ownGuild(house, call);
    if (!guild)
        return failure(kNotInGuild);
    JsonArray rows;
    // Requests whose account can't be found are passed over without a row.
    for (const int id : house.guilds.requests(*guild))
        if (const Account* asker = house.accounts.find(id))
            rows.add(JsonObject{{"uid", asker->id},
                                {"puid", asker->id},
                                {"nick", asker->nick},
                                {"active", 0},
                                {"avatar", asker->avatar},
                                {"assId", guild->id},
                                {"create", house.guilds.askedAt(*guild, id)},
                                {"gold", asker->gold},
                                {"level", "1"}});
    return success(listOf(house, *guild, *call.caller, "Data", std::move(rows)));
}

// The owner or a deputy lets the asker in, or turns the request down.
JsonObject answerRequest(House& house, const WebCall& call)
{
    const std::optional<Guild> guild = house.guilds.of(*call.caller);
    if (!guild || !isLeader(house.guilds.rankIn(*call.caller, *guild)))
        return failure(kLeadersOnly);
    const Account* asker = house.accounts.find(leadingNumber(call["targetuid"]));
    // An empty time means there is no request pending. Without this test a leader could bring in a
    // player who never asked.
    if (!asker || house.guilds.askedAt(*guild, asker->id).empty())
        return failure("Yêu cầu gia nhập không còn nữa.");
    // Anything but "1", a missing value included, turns the request down.
    if (call["accept"] != "1") {
        house.guilds.refuse(*guild, asker->id);
        return success(JsonArray{}, fmt::format("Đã từ chối yêu cầu của {}.", asker->nick));
    }
    switch (house.guilds.join(*asker, *guild)) {
    case JoinAnswer::Joined: return success(JsonArray{}, fmt::format("{} đã trở thành thành viên.", asker->nick));
    // The request is not refused here, so it can be accepted later when there is room.
    case JoinAnswer::Full: return failure(fmt::format("Bang {} đã đủ thành viên.", guild->name));
    case JoinAnswer::InAGuild:
        // The asker has joined a guild in the meantime, so the request can't be met and is removed
        // from the list.
        house.guilds.refuse(*guild, asker->id);
        return failure(fmt::format("{} đã ở trong một bang hội khác.", asker->nick));
    default: break;
    }
    return failure("Yêu cầu gia nhập không còn nữa.");
}

// Offers players without a guild. The caller need not be in one either: both rank flags are then
// 0.
JsonObject playersToInvite(House& house, const WebCall& call)
{
    // Keeps the count between 1 and 50: 0 becomes 1 and 500 becomes 50.
    const int count = std::clamp(leadingNumber(call["count"]), 1, kMostInALongList);
    JsonArray rows;
    for (const int id : house.guilds.withoutGuild(count))
        if (const Account* player = house.accounts.find(id); player && player->id != call.caller->id)
            rows.add(JsonObject{{"uid", player->id},
                                {"puid", player->id},
                                {"nick", player->nick},
                                {"avatar", player->avatar},
                                {"gold", player->gold}});
    const std::optional<Guild> guild = house.guilds.of(*call.caller);
    if (!guild)
        return success(JsonObject{{"isAssOwner", 0}, {"isAssSubOwner", 0}, {"Data", std::move(rows)}});
    return success(listOf(house, *guild, *call.caller, "Data", std::move(rows)));
}

// Only the owner invites: the invitation is known by the owner's id.
JsonObject invite(House& house, const WebCall& call)
{
    const std::optional<Guild> guild = house.guilds.ownedBy(*call.caller);
    if (!guild)
        return failure(kOwnerOnly);
    const Account* player = house.accounts.find(leadingNumber(call["targetuid"]));
    // A bot gets the same answer as an unknown player.
    if (!player || player->isBot)
        return failure(kNoSuchPlayer);
    // Tested before the mail is sent, so a player who already has a guild gets no invitation.
    if (house.guilds.of(*player))
        return failure(fmt::format("{} đã ở trong một bang hội.", player->nick));
    // Decoded before it is measured, so an escaped space, "%20", counts as one byte and not three.
    std::string message = percentDecoded(call["message"]);
    if (message.size() > kLongestInvitation)
        message.resize(kLongestInvitation);
    // The clock is floored to whole seconds, the precision the mail is given.
    house.mail.invite(*guild, *player, message,
                      std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    return success(JsonArray{}, fmt::format("Đã gửi lời mời gia nhập bang tới {}.", player->nick));
}

// Lists the members longest away first, the owner left out, up to the count asked for.
JsonObject absentMembers(House& house, const WebCall& call)
{
    const std::optional<Guild> guild = ownGuild(house, call);
    if (!guild)
        return failure(kNotInGuild);
    std::vector<std::pair<int, const Account*>> absent;
    for (const GuildMember& member : house.guilds.members(*guild))
        if (const int days = Guilds::daysAway(member); days >= kAbsentAfterDays && member.accountId != guild->ownerId)
            if (const Account* account = house.accounts.find(member.accountId))
                absent.emplace_back(days, account);
    // All absent members are gathered and sorted before the list is cut, so the cut drops those
    // away the shortest: from 3, 10 and 1 days with a count of 2, the rows are 10 and 3.
    std::ranges::stable_sort(absent, std::ranges::greater(), &std::pair<int, const Account*>::first);
    // The smaller of the two sizes is needed because resize would otherwise add pairs with a null
    // account, which the loop below dereferences. The clamp also keeps a negative count from
    // turning into a huge unsigned one.
    absent.resize(std::min<std::size_t>(absent.size(), std::clamp(leadingNumber(call["count"]), 1, kMostInALongList)));
    JsonArray rows;
    for (const auto& [days, account] : absent)
        rows.add(JsonObject{{"uid", account->id},
                            {"puid", account->id},
                            {"nick", account->nick},
                            {"day", days},
                            {"avatar", account->avatar},
                            {"coin", account->gold}});
    return success(listOf(house, *guild, *call.caller, "Data", std::move(rows)));
}

// The owner expels anyone but himself; a deputy only plain members.
JsonObject expel(House& house, const WebCall& call)
{
    const std::optional<Guild> guild = house.guilds.of(*call.caller);
    // With no guild the rank is None and the next test returns, so the guild is dereferenced below
    // only when there is one.
    const GuildRank rank = guild ? house.guilds.rankIn(*call.caller, *guild) : GuildRank::None;
    if (!isLeader(rank))
        return failure(kLeadersOnly);
    const Account* member = house.accounts.find(leadingNumber(call["targetuid"]));
    // An unknown account and a player outside the guild both give None, so past the next test
    // member is not null.
    const GuildRank target = member ? house.guilds.rankIn(*member, *guild) : GuildRank::None;
    if (target == GuildRank::None)
        return failure("Người này không ở trong bang.");
    // An owner may expel deputies and plain members, a deputy plain members alone. The owner can't
    // be expelled by anyone, nor can a deputy expel himself.
    if (target == GuildRank::Owner || (target == GuildRank::Deputy && rank != GuildRank::Owner))
        return failure("Bạn không thể mời người này ra khỏi bang.");
    house.guilds.expel(*guild, member->id);
    return success(JsonArray{}, fmt::format("Đã mời {} ra khỏi bang.", member->nick));
}

// Returns the guild's card together with its deputies, filtered by part of the nick when a search
// is given. The search is case-sensitive, unlike the owner's gold histories.
JsonObject deputies(House& house, const WebCall& call)
{
    const std::optional<Guild> guild = ownGuild(house, call);
    if (!guild)
        return failure(kNotInGuild);
    const std::string search = call.decoded("search");
    const Account* owner = house.accounts.find(guild->ownerId);
    JsonArray rows;
    int index = 0;
    for (const GuildMember& member : house.guilds.members(*guild)) {
        const Account* deputy = member.deputy ? house.accounts.find(member.accountId) : nullptr;
        if (!deputy || (!search.empty() && deputy->nick.find(search) == std::string::npos))
            continue;
        // Numbered after the filter: when the second of three deputies alone matches, its index is
        // 1.
        rows.add(JsonObject{{"assSubOwnerIndex", ++index},
                            {"assSubOwnerId", deputy->id},
                            {"assSubOwnerPubId", deputy->id},
                            {"assSubOwnerNick", deputy->nick},
                            {"assSubOwnerAvatar", deputy->avatar}});
    }
    return success(JsonObject{{"assid", std::to_string(guild->id)},
                              {"assgold", guild->gold},
                              {"assname", guild->name},
                              {"asslevel", guild->level},
                              {"assexp", guild->points},
                              {"assmember", house.guilds.memberCount(*guild)},
                              {"assOwnerId", guild->ownerId},
                              {"assOwnerPid", guild->ownerId},
                              {"assOwner", owner ? owner->nick : ""},
                              {"assavatar", guild->picture},
                              {"assMaxSubOwner", guild->deputyLimit},
                              {"assSubOwner", std::move(rows)}});
}

// Only the owner appoints and removes deputies, within the guild's limit.
JsonObject updateDeputy(House& house, const WebCall& call)
{
    const std::optional<Guild> guild = house.guilds.ownedBy(*call.caller);
    if (!guild)
        return failure(kOwnerOnly);
    const Account* member = house.accounts.find(leadingNumber(call["targetuid"]));
    // None stands for an unknown account as well, and neither branch below accepts None, so member
    // is not null when it is used.
    const GuildRank target = member ? house.guilds.rankIn(*member, *guild) : GuildRank::None;
    // Anything but "1" asks for removal, which then fails unless the target is a deputy.
    const bool appoint = call["appoint"] == "1";
    if (appoint) {
        // Asking for the exact rank also keeps out the owner and those who are deputies already.
        if (target != GuildRank::Member)
            return failure("Chỉ thành viên của bang mới được lập làm bang phó.");
        // With a limit of 3, a guild that has 2 deputies may appoint one more, and one that has 3
        // is refused.
        if (house.guilds.deputyCount(*guild) >= guild->deputyLimit)
            return failure(fmt::format("Bang đã đủ {} bang phó.", guild->deputyLimit));
        house.guilds.setDeputy(*guild, member->id, true);
        return success(JsonArray{}, fmt::format("{} đã trở thành bang phó.", member->nick));
    }
    if (target != GuildRank::Deputy)
        return failure("Người này không phải bang phó.");
    house.guilds.setDeputy(*guild, member->id, false);
    return success(JsonArray{}, fmt::format("{} không còn là bang phó.", member->nick));
}

// The members who could become deputies, twenty a page; an empty page ends the list.
JsonObject deputyCandidates(House& house, const WebCall& call)
{
    const std::optional<Guild> guild = ownGuild(house, call);
    if (!guild)
        return failure(kNotInGuild);
    const std::string search = call.decoded("search");
    // A missing or negative page reads as the first.
    const int page = std::max(1, leadingNumber(call["page"]));
    const bool ownerReads = guild->ownerId == call.caller->id;
    JsonArray rows;
    int skipped = 0;
    int listed = 0;
    for (const GuildMember& member : house.guilds.members(*guild)) {
        const Account* account = house.accounts.find(member.accountId);
        // Owner and deputies are removed before anything is counted, which is why the rows can
        // send isOwner and isSubOwner as plain false.
        if (!account || member.deputy || member.accountId == guild->ownerId)
            continue;
        // Matches part of the nick or the whole account id.
        if (!search.empty() && account->nick.find(search) == std::string::npos && search != std::to_string(account->id))
            continue;
        // Counts matches, not members, so a search has pages of its own. Page 3 of 45 matches
        // skips 40 and lists 5; page 4 has no rows. Pages fit together as long as members() keeps
        // its order between calls.
        if (skipped++ < (page - 1) * kMembersPerPage)
            continue;
        // The match after the twentieth ends the loop, so the rest of the members are not looked
        // at.
        if (listed++ == kMembersPerPage)
            break;
        rows.add(JsonObject{{"uid", account->id},
                            {"puid", account->id},
                            {"nick", account->nick},
                            {"avatar", account->avatar},
                            {"assid", guild->id},
                            {"total", member.contribution},
                            {"rCoin", std::to_string(account->gold)},
                            {"isOwner", false},
                            {"isSubOwner", false},
                            {"type", 0},
                            {"isFriend", house.friends.areFriends(*call.caller, *account)}});
    }
    return success(JsonObject{{"isAssOwner", ownerReads},
                              {"isAssSubOwner", house.guilds.rankIn(*call.caller, *guild) == GuildRank::Deputy},
                              {"data", std::move(rows)}});
}

} // namespace

// The handlers capture by reference and run after this function has returned, so the house must
// stay alive as long as the api can call them.
void addGuildMemberCalls(WebApi& api, House& house)
{
    api.add("GetNotActiveMember", kSignedIn, [&](const WebCall& call) { return joinRequests(house, call); });
    api.add("AcceptRemoveMember", kSignedIn, [&](const WebCall& call) { return answerRequest(house, call); });
    api.add("GetTopNewMemberNotJoinAssociation", kSignedIn,
            [&](const WebCall& call) { return playersToInvite(house, call); });
    api.add("sendmessageinvitejoinassociation", kSignedIn, [&](const WebCall& call) { return invite(house, call); });
    api.add("GetTopNotLogin", kSignedIn, [&](const WebCall& call) { return absentMembers(house, call); });
    api.add("AssociationKickMember", kSignedIn, [&](const WebCall& call) { return expel(house, call); });
    api.add("GetSubOwnerAssociation", kSignedIn, [&](const WebCall& call) { return deputies(house, call); });
    api.add("UpdateSubOwner", kSignedIn, [&](const WebCall& call) { return updateDeputy(house, call); });
    api.add("GetAssociationMemberNotSubOwner", kSignedIn,
            [&](const WebCall& call) { return deputyCandidates(house, call); });
}

} // namespace sandbox
