/*
 * Registers four web calls about a single guild: reading its card, leaving it, changing its
 * picture and asking to join it. Each handler first fetches the guild, by the id in the call, by
 * the caller's membership or by ownership, and answers with a failure when there is none. The
 * change itself is left to house.guilds, and the reply is built from the local copy of the guild.
 * The handlers hold references to the house, which must outlive the api they are added to.
 */
#include "sandbox/web/GuildCalls.h"

#include "sandbox/support/PictureType.h"
#include "sandbox/support/Strings.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

// The handlers dereference call.caller without a check, so they rely on this access level to
// supply one.
constexpr auto kSignedIn = WebApi::Access::SignedIn;
/// The status of a request to join that made a member at once.
constexpr int kJoinedAtOnce = 10;

// Builds the card as the given reader sees it: the guild's data is the same for everyone, while
// isAssOwner and isAssSubOwner depend on the reader.
JsonObject profile(House& house, const Guild& guild, const Account& reader)
{
    const Account* owner = house.accounts.find(guild.ownerId);
    JsonArray deputies;
    int index = 0;
    for (const GuildMember& member : house.guilds.members(guild)) {
        // A deputy whose account can't be found is skipped like a plain member, so the numbering
        // has no gaps and assSubOwnerTotal equals the rows sent.
        const Account* deputy = member.deputy ? house.accounts.find(member.accountId) : nullptr;
        if (!deputy)
            continue;
        deputies.add(JsonObject{{"assSubOwnerIndex", ++index},
                                {"assSubOwnerId", deputy->id},
                                {"assSubOwnerPubId", deputy->id},
                                {"assSubOwnerNick", deputy->nick},
                                {"assSubOwnerAvatar", deputy->avatar}});
    }
    const std::optional<Guild> readersGuild = house.guilds.of(reader);
    // The optional is tested before its id is read, as the reader may be in no guild at all.
    const bool isMember = readersGuild && readersGuild->id == guild.id;
    bool isDeputy = false;
    if (isMember)
        for (const GuildMember& member : house.guilds.members(guild))
            isDeputy = isDeputy || (member.accountId == reader.id && member.deputy);
    return JsonObject{{"assId", guild.id},
                      {"assname", guild.name},
                      {"avatar", guild.picture},
                      {"assAddress", guild.address},
                      {"assLevel", guild.level},
                      {"assNumMember", house.guilds.memberCount(guild)},
                      {"assMember", guild.memberLimit},
                      {"assMemberBonus", 0},
                      {"assExp", guild.points},
                      {"assCoin", guild.gold},
                      {"assCreate", guild.founded},
                      {"assOwner", owner ? owner->nick : ""},
                      {"assSubOwnerTotal", index},
                      {"isAssOwner", guild.ownerId == reader.id},
                      {"isAssSubOwner", isDeputy},
                      {"assSubOwners", deputies}};
}

} // namespace

void addGuildCalls(WebApi& api, House& house)
{
    api.add("GetAssProfile", kSignedIn, [&](const WebCall& call) {
        const std::optional<Guild> guild = house.guilds.find(leadingNumber(call["assid"]));
        if (!guild)
            return failure("Bang hội không tồn tại.");
        return success(profile(house, *guild, *call.caller));
    });
    api.add("LeaveAssociation", kSignedIn, [&](const WebCall& call) {
        const std::optional<Guild> guild = house.guilds.of(*call.caller);
        if (!guild)
            return failure("Bạn không ở trong bang hội nào.");
        // The owner is stopped before leave() runs, so a guild is not left without its owner
        // through this call.
        if (guild->ownerId == call.caller->id)
            return failure("Bang chủ không thể rời bang.");
        house.guilds.leave(*call.caller);
        return success(JsonArray{}, fmt::format("Bạn đã rời bang {}.", guild->name));
    });
    // Only the owner changes the picture, whatever the client shows.
    api.add("UploadAvatarAssociation", kSignedIn, [&](const WebCall& call) {
        std::optional<Guild> guild = house.guilds.ownedBy(*call.caller);
        if (!guild)
            return failure("Chỉ bang chủ mới được đổi ảnh bang.");
        const std::string picture = uploadedFile(call.upload);
        // An empty type means the bytes were not recognised as a picture; this has to be tested
        // before setPicture stores them.
        if (pictureType(picture).empty())
            return failure("Ảnh không hợp lệ.");
        house.guilds.setPicture(*guild, picture);
        // The client puts the root path before it, where the profile's picture follows the avatars' address.
        return success(JsonObject{{"assid", guild->id}, {"assavatar", "avatars/" + guild->picture}});
    });
    api.add("sendjoinassociation", kSignedIn, [&](const WebCall& call) {
        const std::optional<Guild> guild = house.guilds.find(leadingNumber(call["assid"]));
        if (!guild)
            return failure("Bang hội không tồn tại.");
        // Joined gets a hand-built reply with status 10, so the client can tell instant membership
        // from a request that waits, which goes through success().
        switch (house.guilds.askToJoin(*call.caller, *guild)) {
        case JoinAnswer::Joined:
            return JsonObject{{"status", kJoinedAtOnce},
                              {"message", fmt::format("Bạn đã gia nhập bang {}.", guild->name)},
                              {"data", JsonArray{}}};
        case JoinAnswer::Waiting:
            return success(JsonArray{},
                           fmt::format("Đã gửi yêu cầu gia nhập bang {}. Hãy chờ bang chủ duyệt.", guild->name));
        case JoinAnswer::AlreadyAsked:
            return failure(fmt::format("Bạn đã xin gia nhập bang {}, hãy chờ bang chủ duyệt.", guild->name));
        case JoinAnswer::InAGuild: return failure("Bạn đã ở trong một bang hội.");
        case JoinAnswer::Full: return failure(fmt::format("Bang {} đã đủ thành viên.", guild->name));
        // Leaves the switch for the failure below, the same answer as for an id that find() didn't
        // know.
        case JoinAnswer::NoSuchGuild: break;
        }
        return failure("Bang hội không tồn tại.");
    });
}

} // namespace sandbox
