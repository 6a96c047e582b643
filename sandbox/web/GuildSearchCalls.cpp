/*
 * Answers guild search, the name check, guild creation and the member search. The name check and
 * the creation both go through nameRefusal, so a name is judged by the same rules in either call.
 * Creation checks everything it can before it asks the House to create the guild. Handlers hold a
 * reference to the House, which must outlive the WebApi.
 */
#include "sandbox/web/GuildSearchCalls.h"

#include "base/Text.h"
#include "sandbox/support/PictureType.h"
#include "sandbox/support/SearchValues.h"
#include "sandbox/support/Strings.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

// createGuild and searchMembers dereference call.caller unchecked, so they rely on this access
// level to supply it.
constexpr auto kSignedIn = WebApi::Access::SignedIn;
constexpr int kGuildsPerPage = 20;
// Both the rows to skip and the rows to list follow from this size, so the pages neither overlap
// nor leave gaps.
constexpr int kMembersPerPage = 20;
/// As many characters as the creation pane lets a player type.
constexpr std::size_t kLongestName = 25;
// Counted in characters, like the name, not in bytes.
constexpr std::size_t kLongestAddress = 25;

int pageOf(const WebCall& call)
{
    // Pages count from 1, and anything lower is read as the first page. That keeps the number of
    // skipped members from going negative.
    return std::max(leadingNumber(call["page"]), 1);
}

std::size_t characters(std::string_view text)
{
    // Decoding first makes the limits fair to Vietnamese: "Bằng" has 4 characters but takes 6
    // bytes in UTF-8.
    return text::decodeUtf8(text).size();
}

/// Why the name can't be a new guild's, or empty when it can.
std::string nameRefusal(House& house, const std::string& name)
{
    // The checks that need only the text come first; the House is asked about the name last.
    if (name.empty())
        return "Bạn chưa nhập tên bang.";
    if (characters(name) > kLongestName)
        return fmt::format("Tên bang dài quá {} ký tự.", kLongestName);
    if (house.guilds.isNameTaken(name))
        return fmt::format("Tên bang {} đã có người dùng.", name);
    return {};
}

// An owner whose account can't be found gives an empty name, and the guild is still listed.
JsonObject foundGuild(House& house, const Guild& guild)
{
    return JsonObject{{"assid", guild.id},
                      {"assname", guild.name},
                      {"assOwner", house.accounts.find(guild.ownerId) ? house.accounts.find(guild.ownerId)->nick : ""},
                      {"assavatar", guild.picture},
                      {"asslevel", guild.level},
                      {"assmember", house.guilds.memberCount(guild)}};
}

// Fits only a guild that was just founded: the member count is fixed at 1 and the caller is taken
// to be the owner. Note that "assMember" carries the member limit, while "assNumMember" carries
// the count.
JsonObject createdGuild(const Guild& guild)
{
    return JsonObject{{"assId", guild.id},           {"assname", guild.name},      {"avatar", guild.picture},
                      {"assAddress", guild.address}, {"assLevel", guild.level},    {"assMember", guild.memberLimit},
                      {"assNumMember", 1},           {"assCreate", guild.founded}, {"isAssOwner", true}};
}

// Any failed check returns before create is called, so a refused request founds nothing.
JsonObject createGuild(House& house, const WebCall& call)
{
    const std::string name = call.decoded("name");
    const std::string address = call.decoded("address");
    if (house.guilds.of(*call.caller))
        return failure("Bạn đã ở trong một bang hội.");
    if (const std::string refusal = nameRefusal(house, name); !refusal.empty())
        return failure(refusal);
    if (address.empty())
        return failure("Bạn chưa nhập địa chỉ của bang.");
    if (characters(address) > kLongestAddress)
        return failure(fmt::format("Địa chỉ dài quá {} ký tự.", kLongestAddress));
    const std::string picture = uploadedFile(call.upload);
    // An upload whose picture type isn't recognised, including one that yields no type at all, is
    // refused.
    if (pictureType(picture).empty())
        return failure("Ảnh không hợp lệ.");
    const std::optional<Guild> guild = house.guilds.create(*call.caller, name, address, picture);
    // The name was checked above, but create has the last word and can still return nothing; the
    // player then gets the same message as for a taken name.
    if (!guild)
        return failure(fmt::format("Tên bang {} đã có người dùng.", name));
    return success(createdGuild(*guild), fmt::format("Chúc mừng! Bạn đã lập bang {}.", guild->name));
}

/// Only a member searches the members of a guild.
JsonObject searchMembers(House& house, const WebCall& call)
{
    const std::optional<Guild> guild = house.guilds.of(*call.caller);
    // The id sent must match the caller's own guild, so members of other guilds can't be listed by
    // changing it.
    if (!guild || guild->id != leadingNumber(call["assid"]))
        return failure("Bạn không ở trong bang hội này.");
    const std::string search = call.decoded("search");
    JsonArray found;
    bool callerIsDeputy = false;
    // Page 3 skips (3 - 1) * 20 = 40 matches.
    int skipped = (pageOf(call) - 1) * kMembersPerPage;
    int listed = 0;
    for (const GuildMember& member : house.guilds.members(*guild)) {
        // Stands before the filters and keeps its value once true, so the caller's rank is found
        // even when his own row doesn't match the search or is on another page.
        callerIsDeputy = callerIsDeputy || (member.accountId == call.caller->id && member.deputy);
        const Account* account = house.accounts.find(member.accountId);
        // The order of the tests matters: a member without an account or a matching nick must not
        // use up a skip. A full page continues instead of breaking, because the caller's deputy
        // flag may still come from a later member.
        if (!account || !answersSearch(account->nick, search) || skipped-- > 0 || listed == kMembersPerPage)
            continue;
        ++listed;
        found.add(JsonObject{{"uid", account->id},
                             {"puid", account->id},
                             {"nick", account->nick},
                             {"avatar", account->avatar},
                             {"assid", guild->id},
                             {"total", member.contribution},
                             // The client shows it as it comes.
                             {"rCoin", text::groupDigits(account->gold, '.')},
                             {"isOwner", account->id == guild->ownerId},
                             {"isSubOwner", member.deputy},
                             {"type", member.deputy ? 1 : 0},
                             {"isFriend", account != call.caller && house.friends.areFriends(*call.caller, *account)}});
    }
    return success(JsonObject{
        {"isAssOwner", guild->ownerId == call.caller->id}, {"isAssSubOwner", callerIsDeputy}, {"data", found}});
}

} // namespace

void addGuildSearchCalls(WebApi& api, House& house)
{
    // "1" looks for a first letter and "2" for a part of the name; the search itself tells them apart.
    api.add("SearchAssName", kSignedIn, [&](const WebCall& call) {
        JsonArray guilds;
        // The page size is passed to the search, which does its own paging, unlike searchMembers.
        for (const Guild& guild : house.guilds.search(call.decoded("search"), pageOf(call), kGuildsPerPage))
            guilds.add(foundGuild(house, guild));
        return success(JsonObject{{"listass", guilds}});
    });
    // A good answer reserves nothing, so CreateAssociation checks the name again.
    api.add("CheckAssociationNameAvailable", kSignedIn, [&](const WebCall& call) {
        const std::string name = call.decoded("name");
        if (const std::string refusal = nameRefusal(house, name); !refusal.empty())
            return failure(refusal);
        return success(JsonArray{}, fmt::format("Có thể dùng tên bang {}.", name));
    });
    api.add("CreateAssociation", kSignedIn, [&](const WebCall& call) { return createGuild(house, call); });
    api.add("GetAssociationMember", kSignedIn, [&](const WebCall& call) { return searchMembers(house, call); });
}

} // namespace sandbox
