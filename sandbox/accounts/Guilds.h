#pragma once

#include "sandbox/accounts/Accounts.h"

#include <optional>
#include <vector>

namespace sandbox {

struct Guild {
    int id = 0;
    /// Unique, whatever the case of its letters.
    std::string name;
    int ownerId = 0;
    /// The guild's own fund, apart from its members' gold.
    long long gold = 0;
    /// Where the guild meets, as its founder wrote it.
    std::string address;
    /// A file name below the avatar path, as a player's picture is.
    std::string picture;
    int level = 1;
    /// Earned by the members' play and contributions; the level follows them.
    long long points = 0;
    int memberLimit = 30;
    int deputyLimit = 2;
    /// As "dd/mm/yyyy".
    std::string founded;
    /// Whether a request to join makes a member at once, or waits for the owner.
    bool joinsAtOnce = false;
};

struct GuildMember {
    int accountId = 0;
    bool deputy = false;
    /// As "dd/mm/yyyy hh:mm"; empty for a member who has not signed in since joining.
    std::string lastSignIn;
    /// The gold the member has given to the fund.
    long long contribution = 0;
};

/// An article of a guild's news.
struct GuildArticle {
    int id = 0;
    int guildId = 0;
    int authorId = 0;
    std::string title;
    std::string body;
    /// As "dd/mm/yyyy hh:mm".
    std::string posted;
};

/// What an account is in a guild.
enum class GuildRank { None, Member, Deputy, Owner };

/// What a line of a guild's ledger records: the gold histories and the management search read them.
enum class LedgerKind {
    FundTransfer = 1,  // gold paid out of the fund to a member
    OwnerTransfer = 2, // the owner's own gold given to a member
    Contribution = 3,  // gold and merit points a member gave
    LevelGift = 5,     // gold handed to a member when the guild gained a level
    Revenue = 6,       // the guild's takings of a day
};

struct LedgerLine {
    int accountId = 0;
    long long gold = 0;
    long long points = 0;
    /// As "yyyy-mm-dd hh:mm:ss", local time.
    std::string when;
};

/// What came of a request to join.
enum class JoinAnswer { Joined, Waiting, AlreadyAsked, InAGuild, Full, NoSuchGuild };

/// Guilds, their members and the requests to join them, in SQLite. A new database gets a few guilds of residents,
/// players who never sign in, so that there is somewhere to join.
class Guilds {
public:
    Guilds(Database& database, Accounts& accounts);

    /// Founds a guild owned by `owner`, or gives the one that it owns already a new name and fund.
    Guild found(const Account& owner, const std::string& name, long long gold);
    std::optional<Guild> ownedBy(const Account& account);
    std::optional<Guild> ownedBy(int ownerId);
    std::optional<Guild> find(int id);
    /// Whatever the case of its letters.
    std::optional<Guild> named(const std::string& name);
    void setJoinsAtOnce(const Guild& guild, bool atOnce);
    /// The guild that the account is a member of, its own included.
    std::optional<Guild> of(const Account& account);
    /// By level, then points, then age; at most `count`.
    std::vector<Guild> byLevel(int count);

    /// The owner first, then the deputies, then by contribution.
    std::vector<GuildMember> members(const Guild& guild);
    int memberCount(const Guild& guild);
    /// The account's request to join, which a guild that joins at once answers by itself.
    JoinAnswer askToJoin(const Account& account, const Guild& guild);
    /// Makes the account a member at once, as an accepted invitation does: `InAGuild` or `Full` leave it out.
    JoinAnswer join(const Account& account, const Guild& guild);
    /// Those waiting for the owner's answer, the oldest first.
    std::vector<int> requests(const Guild& guild);
    /// A member leaves their guild; its owner can't, for a guild always has one.
    bool leave(const Account& account);
    /// Gives the guild a new picture, under a new file name since the client caches by name.
    void setPicture(Guild& guild, const std::string& bytes);
    /// The bytes of an uploaded guild picture by its file name; empty for any other name.
    std::string picture(const std::string& fileName);
    /// Notes the sign-in of a member.
    void noteSignIn(const Account& account);

    /// The residents that this run has made, on a new database; none on one that had its guilds.
    const std::vector<int>& newResidents() const { return newResidents_; }

    /// Moves `amount` from the fund to a member's account, in one transaction; false when the fund is short.
    bool payOut(const Guild& guild, Accounts& accounts, Account& to, long long amount);

    // The guilds' news, the newest first.
    static constexpr int kNewsPerPage = 5;
    /// The page from 1 on; empty past the last.
    std::vector<GuildArticle> news(const Guild& guild, int page);
    std::optional<GuildArticle> article(int id);
    GuildArticle post(const Guild& guild, const Account& author, const std::string& title, const std::string& body);

    // Join requests, absent members and deputies.
    GuildRank rankIn(const Account& account, const Guild& guild);
    GuildRank rankIn(int accountId, const Guild& guild);
    /// When the account asked to join, as "dd/mm/yyyy hh:mm"; empty when it has not asked.
    std::string askedAt(const Guild& guild, int accountId);
    /// Drops the account's request; false when there was none.
    bool refuse(const Guild& guild, int accountId);
    /// Removes a member who is not the owner; false for anyone else.
    bool expel(const Guild& guild, int accountId);
    /// Makes a member a deputy or a plain member again; false for an owner or for someone outside the guild.
    bool setDeputy(const Guild& guild, int accountId, bool deputy);
    int deputyCount(const Guild& guild);
    /// People who belong to no guild, the newest accounts first; at most `count`.
    std::vector<int> withoutGuild(int count);
    /// Whole days since the member last signed in; -1 for one who has not signed in since joining.
    static int daysAway(const GuildMember& member);
    /// Moves the member's last sign-in back by that many days.
    void setDaysAway(const Account& account, int days);

    // The ledger behind the gold histories, dated.
    /// A line dated `daysAgo` days before now.
    void note(const Guild& guild, LedgerKind kind, int accountId, long long gold, long long points = 0,
              int daysAgo = 0);
    /// The lines of that kind between the two days ("yyyy-mm-dd", both included), the latest first.
    std::vector<LedgerLine> ledger(const Guild& guild, LedgerKind kind, const std::string& fromDay,
                                   const std::string& toDay);
    /// The day of the guild's first line, "yyyy-mm-dd"; today for a guild with none.
    std::string firstLedgerDay(const Guild& guild);
    // Founding and searching.
    /// Whether a guild has that name, whatever the case of its letters.
    bool isNameTaken(std::string_view name);
    /// A player who is in no guild founds one, with its address and picture; nothing when the name is taken or the
    /// player is in a guild.
    std::optional<Guild> create(const Account& owner, const std::string& name, const std::string& address,
                                const std::string& picture);
    /// The guilds whose names answer the search (`answersSearch`), the highest level first, `pageSize` to a page from
    /// page 1 on; a page past the end is empty.
    std::vector<Guild> search(std::string_view text, int page, int pageSize);

private:
    /// How many members a guild of that level may have.
    static int memberLimitAt(int level);
    /// One of the emblems served beside the players' portraits.
    static std::string emblem(int number);
    void addMember(int guildId, int accountId, bool deputy, long long contribution);
    /// Why the account may not join the guild, whether by request or at once; nothing when it may.
    std::optional<JoinAnswer> refusal(const Account& account, const Guild& guild);
    std::vector<Guild> select(const char* where, std::initializer_list<Database::Value> values);

    // The starting data of a new database.
    void seedResidents();
    void seedLedger();
    void seedNews();

    Database& database_;
    Accounts& accounts_;
    std::vector<int> newResidents_;
};

} // namespace sandbox
