#pragma once

#include "sandbox/accounts/Accounts.h"
#include "sandbox/accounts/Guilds.h"

#include <chrono>
#include <optional>

namespace sandbox {

struct Letter {
    int id = 0;
    /// 0 for the house's own letters.
    int senderId = 0;
    std::string senderName;
    std::string text;
    std::chrono::sys_seconds sent;
    bool read = false;
};

struct GuildInvitation {
    Guild guild;
    std::string message;
    std::chrono::sys_seconds sent;
};

/// Each player's mailbox, and the guild invitations that wait for the player's answer.
class Mail {
public:
    explicit Mail(Database& database);

    /// Without a sender, the letter comes from the house.
    void send(const Account* from, const Account& to, std::string_view text, std::chrono::sys_seconds sent);
    /// The newest first.
    std::vector<Letter> of(const Account& account);
    /// Marks the letter read; empty when it is not in the account's mailbox.
    std::optional<Letter> open(const Account& account, int id);
    /// Letters of other mailboxes are left alone. Gives how many went.
    int remove(const Account& account, const std::vector<int>& ids);

    /// A second invitation from one guild takes the place of the first.
    void invite(const Guild& guild, const Account& to, std::string_view message, std::chrono::sys_seconds sent);
    /// The newest first.
    std::vector<GuildInvitation> invitationsFor(const Account& account, Guilds& guilds);
    /// Removes and gives the invitation of the guild of that owner.
    std::optional<GuildInvitation> takeInvitation(const Account& account, int ownerId, Guilds& guilds);

private:
    Database& database_;
};

} // namespace sandbox
