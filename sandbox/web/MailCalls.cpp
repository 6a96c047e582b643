/*
 * Runs the mailbox: it lists, opens, deletes and sends letters, and lists and answers guild
 * invitations. Letters live in house.mail, and invitations need house.guilds as well. The row
 * functions turn stored records into what the client reads, with dates written by mailDate.
 * Accepting an invitation has a fixed order: the checks, then takeInvitation, then join.
 */
#include "sandbox/web/MailCalls.h"

#include "base/Text.h"
#include "sandbox/support/LocalTime.h"
#include "sandbox/support/Strings.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

constexpr auto kSignedIn = WebApi::Access::SignedIn;
// The limit given to text::cut; a longer message is shortened and sent, not refused.
constexpr std::size_t kLongestMail = 1000;
/// The house signs its own letters.
constexpr std::string_view kHouse = "Z708";

std::chrono::sys_seconds now()
{
    // The clock is finer than a second, so its time is rounded down to the whole seconds that
    // letters carry.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::string senderOf(const Letter& letter)
{
    // A sender id of 0 marks a letter from the house, which has no account to take a name from.
    return letter.senderId == 0 ? std::string(kHouse) : letter.senderName;
}

// Ids and the read flag go out as strings, "1" or "0" for the flag, not as numbers or booleans.
JsonObject rowOf(const Letter& letter)
{
    return {{"id", std::to_string(letter.id)}, {"u", std::to_string(letter.senderId)},
            {"n", senderOf(letter)},           {"t", letter.text},
            {"cdate", mailDate(letter.sent)},  {"isread", letter.read ? "1" : "0"}};
}

std::vector<int> idsIn(const std::string& list)
{
    std::vector<int> ids;
    // Parts without a number above zero are dropped, so "12,0,7" gives 12 and 7. Repeated ids are
    // kept.
    for (const std::string& id : words(list, ','))
        if (const int number = leadingNumber(id); number > 0)
            ids.push_back(number);
    return ids;
}

JsonObject invitationOf(const GuildInvitation& invitation, House& house)
{
    const Guild& guild = invitation.guild;
    const Account* owner = house.accounts.find(guild.ownerId);
    // An inviter's own words follow after a colon; without any, the sentence ends with a full
    // stop.
    std::string message = fmt::format("Bang {} mời bạn gia nhập", guild.name);
    message += invitation.message.empty() ? "." : ": " + invitation.message;
    return {{"assId", guild.id},
            {"assname", guild.name},
            {"assOwnerId", guild.ownerId},
            {"assCoin", guild.gold},
            {"messageOfOwner", owner ? owner->nick : ""},
            {"message", std::move(message)},
            {"inviteDate", mailDate(invitation.sent)}};
}

void addLetterCalls(WebApi& api, House& house)
{
    api.add("messages", kSignedIn, [&](const WebCall& call) {
        JsonArray letters;
        for (const Letter& letter : house.mail.of(*call.caller))
            letters.add(rowOf(letter));
        return success(letters);
    });
    api.add("message", kSignedIn, [&](const WebCall& call) {
        // The letter is opened for the caller and not by id alone; if nothing comes back, the
        // answer is that it is gone.
        const std::optional<Letter> letter = house.mail.open(*call.caller, leadingNumber(call["id"]));
        if (!letter)
            return failure("Thư này không còn nữa.");
        // The house's letters and those of senders no longer found go out with an empty avatar.
        const Account* sender = house.accounts.find(letter->senderId);
        return success(JsonArray{JsonObject{{"id", std::to_string(letter->id)},
                                            {"avatar", sender ? sender->avatar : ""},
                                            {"n", senderOf(*letter)},
                                            {"t", letter->text},
                                            {"cdate", mailDate(letter->sent)}}});
    });
    api.add("deletemess", kSignedIn, [&](const WebCall& call) {
        const int removed = house.mail.remove(*call.caller, idsIn(call["ids"]));
        // One deleted letter is enough for success; the message then tells how many went.
        if (removed == 0)
            return failure("Không tìm thấy thư cần xoá.");
        return success(JsonArray{}, fmt::format("Đã xoá {} thư.", removed));
    });
    api.add("sendofflinemessagetouser", kSignedIn, [&](const WebCall& call) {
        const Account* target = house.accounts.find(leadingNumber(call["targetuid"]));
        // A bot is refused with the same answer as a player who doesn't exist.
        if (!target || target->isBot)
            return failure(kNoSuchPlayer);
        house.mail.send(call.caller, *target, text::cut(call.decoded("message"), kLongestMail), now());
        return success(JsonArray{}, "Đã gửi tin nhắn.");
    });
}

void addInvitationCalls(WebApi& api, House& house)
{
    api.add("ListInviteJoinAssociation", kSignedIn, [&](const WebCall& call) {
        JsonArray invitations;
        for (const GuildInvitation& invitation : house.mail.invitationsFor(*call.caller, house.guilds))
            invitations.add(invitationOf(invitation, house));
        return success(invitations);
    });
    api.add("AnswerInviteJoinAssociation", kSignedIn, [&](const WebCall& call) {
        const int ownerId = leadingNumber(call["ownerid"]);
        // Anything other than "1" counts as a refusal of the invitation.
        const bool accept = call["accept"] == "1";
        // This and the member limit concern only accepting: a player already in a guild, or
        // invited to a full one, can still decline.
        if (accept && house.guilds.of(*call.caller))
            return failure("Bạn đang ở trong một bang, không thể gia nhập bang khác.");
        // With a limit of 20, a guild of 19 lets one more in and a guild of 20 doesn't. The check
        // comes before takeInvitation, so a full guild ends the call with the invitation not yet
        // taken.
        if (const std::optional<Guild> guild = house.guilds.ownedBy(ownerId);
            accept && guild && house.guilds.memberCount(*guild) >= guild->memberLimit)
            return failure(fmt::format("Bang {} đã đủ thành viên.", guild->name));
        // Taken for both answers, because declining uses up the invitation just as accepting does.
        const std::optional<GuildInvitation> invitation =
            house.mail.takeInvitation(*call.caller, ownerId, house.guilds);
        if (!invitation)
            return failure("Lời mời này không còn nữa.");
        if (!accept)
            return success(JsonArray{}, fmt::format("Bạn đã từ chối lời mời của bang {}.", invitation->guild.name));
        // Joins the guild recorded in the invitation, not the one looked up above for the limit.
        house.guilds.join(*call.caller, invitation->guild);
        return success(JsonArray{}, fmt::format("Chúc mừng! Bạn đã gia nhập bang {}.", invitation->guild.name));
    });
}

} // namespace

std::string mailDate(std::chrono::sys_seconds time)
{
    const std::tm local = localCalendar(time);
    // tm_mon counts from 0 and tm_year from 1900, hence the additions. Zero padding keeps the text
    // at twelve digits for four-digit years: 5 March 2024, 09:07 gives "050320240907".
    return fmt::format("{:02}{:02}{:04}{:02}{:02}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                       local.tm_hour, local.tm_min);
}

void sendWelcome(House& house, const Account& player)
{
    // The null sender stands for the house, as no player writes this letter.
    house.mail.send(
        nullptr, player,
        fmt::format("Chào mừng {} đến với Z708! Bạn được tặng vàng khởi nghiệp để vào bàn ngay. Thư của bạn "
                    "bè và của bang hội sẽ đến hộp thư này. Chúc bạn chơi vui!",
                    player.nick),
        now());
}

void addMailCalls(WebApi& api, House& house)
{
    addLetterCalls(api, house);
    addInvitationCalls(api, house);
}

} // namespace sandbox
