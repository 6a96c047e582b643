/*
 * Answers the search for players and the invitations of friends from a social network, with the
 * event that advertises their reward. Found players are shown by friendOf, exactly as in the
 * friend list. An invitation is recorded first, and gold is paid only for the ids that the record
 * counts as added.
 */
#include "sandbox/web/FriendListCalls.h"

#include "base/Text.h"
#include "sandbox/server/User.h"
#include "sandbox/support/Strings.h"
#include "sandbox/web/FriendCalls.h"

#include <fmt/format.h>

namespace sandbox {

constexpr auto kSignedIn = WebApi::Access::SignedIn;
// In bytes; a longer id is dropped, not shortened.
constexpr std::size_t kLongestSocialId = 64;

FriendListCalls::FriendListCalls(WebApi& api, House& house, const Deployment& deployment)
    : api_(api), house_(house), games_(gameNames(deployment)), invitations_(house.database)
{
    api.add("searchFriend", kSignedIn, [this](const WebCall& call) { return search(call); });
    api.add("ConfigEventInviteFriend", kSignedIn, [](const WebCall&) {
        // The dates are day, month, year, hour, minute and second run together. The gold is the
        // same constant that invite pays for each friend.
        return success(JsonObject{{"DateBegin", "01012026000000"},
                                  {"DateEnd", "31122027235959"},
                                  {"Status", true},
                                  {"Name", "Mời bạn bè"},
                                  {"Gold", std::to_string(kInvitationReward)}});
    });
    api.add("InviteFriend", kSignedIn, [this](const WebCall& call) { return invite(call); });
}

JsonArray FriendListCalls::rows(const std::vector<const Account*>& accounts) const
{
    JsonArray people;
    for (const Account* account : accounts)
        people.add(friendOf(*account, house_, api_, games_));
    return people;
}

// An empty search gives the friend list back, so that clearing the box shows the friends again.
JsonObject FriendListCalls::search(const WebCall& call)
{
    const std::string wanted = call.decoded("search");
    if (wanted.empty())
        return success(rows(house_.friends.of(*call.caller)));
    // The number of players found is limited by kMostFound; the friend list above is not cut.
    return success(rows(house_.accounts.findByNick(wanted, kMostFound)));
}

JsonObject FriendListCalls::invite(const WebCall& call)
{
    // Empty pieces vanish, so "a,,b" names two friends and "," none.
    std::vector<std::string> ids = words(call["friends"], ',');
    if (ids.empty())
        return failure("Bạn chưa chọn người bạn nào.");
    // The cut comes before the length test, so an overlong id among the first kMostInvited still
    // uses up a place.
    if (ids.size() > kMostInvited)
        ids.resize(kMostInvited);
    std::erase_if(ids, [](const std::string& id) { return id.size() > kLongestSocialId; });

    const int added = invitations_.record(*call.caller, ids);
    // Returning here leaves the account unsaved and the gold unannounced, since neither has
    // changed.
    if (added == 0)
        return success(JsonArray{}, "Những người bạn này đã được mời từ trước.");
    Account& inviter = *call.caller;
    inviter.gold += added * kInvitationReward;
    // Saved before the announcement, and also when the player has no user in the house; user is
    // then null and there is nobody to tell.
    house_.accounts.save(inviter);
    if (User* user = house_.user(inviter.id))
        user->announceGold();
    return success(JsonArray{}, fmt::format("Bạn đã mời {} người bạn và được thưởng {} vàng.", added,
                                            text::groupDigits(added * kInvitationReward, '.')));
}

} // namespace sandbox
