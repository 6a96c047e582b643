#pragma once

#include "sandbox/games/Cards.h"
#include "sandbox/server/GameServer.h"
#include "sandbox/web/WebServer.h"

#include <filesystem>

namespace sandbox {

struct Options {
    /// 0 takes any free port.
    int webPort = 0;
    int gamePort = 0;
    /// Where the accounts are kept; empty keeps them in memory.
    std::filesystem::path dataFolder;
    /// The built assets or their sources; empty means ../assets from the running program.
    std::filesystem::path assets;
    unsigned seed = 1;
    /// Empty means real time.
    Clock clock;
    /// False leaves every lobby empty and lets no bot come unasked, so that a test has only the tables it adds.
    bool populated = true;
    /// Keeps every request, passwords included, for a test to read.
    bool recordRequests = true;
    /// The usual time that a bot thinks.
    Millis botPace{1400};
    /// When set, the turns of every table last this long, whatever its creator chose.
    std::optional<int> turnSeconds;
    /// Of the game server that holds the tournament; 0 takes any free port.
    int tournamentPort = 0;
};

/// A table that a test adds. Its bots sit from seat 2 on, so the first person gets seat 1; a bot owns it and starts
/// each match by itself. Without bots, the first person owns it.
struct TablePlan {
    int game = kTienLen;
    int bots = 3;
    long long bet = 1'000;
    /// Empty means the game's usual rules.
    std::string rules;
    int turnSeconds = 20;
    bool solo = false;
    /// Empty means the group in which players arrive.
    std::string group;
};

/// A web service and two game servers, the hall's and the tournament's, on the loopback address. It has no thread:
/// nothing happens but inside `poll`.
///
/// The controls name people by their sign-in names, and throw when there is no such person, table or game.
class Sandbox {
public:
    /// Throws when a port is taken or a file cannot be read.
    explicit Sandbox(const Options& options = {});

    /// Handles the traffic that has arrived and the timers that are due.
    void poll();
    /// Polls and sleeps until SIGINT or SIGTERM, calling `onReady` once these can be caught.
    void runUntilSignalled(const std::function<void()>& onReady);

    int webPort() const { return web_.port(); }
    int gamePort() const { return house_.gamePort; }
    int tournamentPort() const { return house_.tournamentPort; }
    /// The client's "configEndpoint" setting.
    std::string configEndpoint() const { return web_.origin(); }
    /// The request templates and keys that the client is given.
    const Deployment& deployment() const { return deployment_; }

    // Accounts.
    /// An account that exists keeps its gold and takes the password.
    const Account& addAccount(const std::string& name, const std::string& password,
                              long long gold = AccountCalls::kStartingGold);
    /// An account made as the registration makes one, with the starting gold and a letter of welcome; one that
    /// exists only takes the password.
    const Account& addNewcomer(const std::string& name, const std::string& password);
    const Account& account(const std::string& name) { return existing(name); }
    /// Null unless the person is on the game server.
    User* userOf(const std::string& name) { return house_.user(existing(name).id); }
    void setGold(const std::string& name, long long gold);
    bool areFriends(const std::string& first, const std::string& second);
    void setStars(const std::string& name, long long stars);
    /// The person owns a guild of that name with `gold` in its fund, from the next sign-in on.
    void foundGuild(const std::string& owner, const std::string& guildName, long long gold);
    /// The sign-in names of those who wait for the guild's owner to let them in, the first to ask first.
    std::vector<std::string> joinRequests(const std::string& guildName);
    /// Whether a join request makes a member at once.
    void setJoinsAtOnce(const std::string& guildName, bool atOnce);
    long long guildGold(const std::string& owner);
    /// The person becomes a member of the guild at once, from the next sign-in on.
    void joinGuild(const std::string& name, const std::string& guildName);
    /// The file name of the guild's picture.
    std::string guildPicture(const std::string& guildName);
    /// A letter in the person's mailbox, from another person or, with an empty `from`, from the house.
    void sendMail(const std::string& from, const std::string& to, const std::string& text);
    /// The owner of a guild invites the person to join it.
    void inviteToGuild(const std::string& owner, const std::string& to, const std::string& message = {});
    /// The name of the guild that the person owns or has joined; empty for none.
    std::string guildOf(const std::string& name);
    /// The member last signed in that many days ago.
    void setDaysAway(const std::string& name, int days) { house_.guilds.setDaysAway(existing(name), days); }
    /// The member gives the guild gold and merit points, `daysAgo` days before now, in its ledger.
    void contributeToGuild(const std::string& name, long long gold, long long points, int daysAgo = 0);
    /// The person has this second-level password, as if made in the client.
    void setSecondPassword(const std::string& name, const std::string& password);
    /// A bot of the lobby in which the person browses invites them to a new table of the game's usual terms.
    void inviteFromLobby(const std::string& name);
    /// A bot beside the person asks them on the game server to be friends: one at their table, or else one of the lobby
    /// in which they browse that is not their friend yet.
    void askFriendFromBot(const std::string& name);
    /// `from` asks `to` to be friends; with `accepted` the two are friends at once.
    void askFriend(const std::string& from, const std::string& to, bool accepted = false);
    /// Of the captcha drawn last.
    const std::string& captchaAnswer() const { return web_.captchaAnswer(); }

    // What was received, oldest first.
    /// All calls, or those of one API or file name.
    std::vector<WebCall> webCalls(const std::string& api = {}) const;
    /// All frames, or the extension requests of one command.
    std::vector<GameRequest> gameRequests(const std::string& command = {}) const;
    std::vector<GameRequest> gameRequests(System id) const;
    void forgetRequests();

    // Tables.
    Table& addTable(const TablePlan& plan = {});
    /// Adds that many tables of various bets, with one to three bots each.
    void fillLobby(int game, int tables);
    /// Null when it has closed.
    Table* table(int id) const
    {
        Table* found = game_.table(id);
        return found ? found : tournament_.table(id);
    }
    /// Null when the person is at none.
    Table* tableOf(const std::string& name);
    /// For the deals and the bots from now on.
    void reseed(unsigned seed) { house_.random = Random(seed); }
    /// For the next table that deals with a person at it, seated or watching.
    void fixNextDeal(FixedDeal deal);
    /// For the next table of that game to deal, after the deals of that game already fixed.
    void fixDealOf(int game, FixedDeal deal);
    /// The usual time that a bot thinks.
    void setBotPace(Millis pace) { house_.botPace = pace; }
    /// The tournament's running round starts over, and it and every round after it last this long.
    void setTournamentRound(Millis length) { house_.tournament.setRoundLength(length); }
    int tournamentRound() const { return house_.tournament.round(); }
    Millis untilTournamentRoundEnds() const { return house_.tournament.untilRoundEnds(); }
    Millis botPace() const { return house_.botPace; }

    // The truth at the person's table. Cards are named as in "3s 10d Ah", weakest first.
    GameView view(const std::string& name);
    std::string handOf(const std::string& name);
    std::string pileAt(const std::string& name) { return cardNames(view(name).pile); }
    bool hasTurn(const std::string& name);
    /// The cards that a bot would lay in the person's place; empty for a pass, or when it is not the person's turn.
    std::string suggestedPlay(const std::string& name);

    // Mishaps.
    /// The next play of any person is refused, legal or not.
    void refuseNextMove() { house_.refuseNextMove = true; }
    void expireToken(const std::string& name) { web_.api().expireToken(existing(name)); }
    /// `api` is an API name or a file name such as "gameconfig.txt".
    void disturbReply(const std::string& api, WebFault fault) { web_.setFault(api, std::move(fault)); }
    void cutConnection(const std::string& name) { serverOf(name).cut(existing(name).id); }
    void kick(const std::string& name) { serverOf(name).kick(existing(name).id); }
    /// The person's line is cut and the place kept for it runs out at once.
    void endSession(const std::string& name) { serverOf(name).endSessionOf(existing(name).id); }
    /// The game server keeps its connections but sends nothing.
    void setSilent(bool silent) { game_.silent = tournament_.silent = silent; }
    /// Lets a test record, change, drop or repeat whatever the game server sends.
    void interceptFrames(Interceptor interceptor)
    {
        game_.interceptor = tournament_.interceptor = std::move(interceptor);
    }
    void sendEvent(const std::string& name, std::string_view command, const JsonValue& parameters);
    /// The frame's JSON need not be valid.
    void sendFrame(const std::string& name, const Frame& frame) { online(name).send(frame); }
    void sendBytes(const std::string& name, std::string_view bytes)
    {
        serverOf(name).sendBytes(online(name).id(), bytes);
    }
    /// A stopped server refuses connections; it starts again on the same port with all that it knew.
    void stopWebService() { web_.shutDown(); }
    void startWebService() { web_.open(webPort()); }
    /// Both game servers, the hall's and the tournament's, as when the machine that holds them goes down.
    void stopGameServer()
    {
        game_.shutDown();
        tournament_.shutDown();
    }
    void startGameServer()
    {
        game_.open(gamePort());
        tournament_.open(tournamentPort());
    }

private:
    Account& existing(const std::string& name);
    User& online(const std::string& name);
    Game& gameOf(const std::string& name);
    /// The one that the person is on, the hall's when on neither.
    GameServer& serverOf(const std::string& name);

    Deployment deployment_;
    House house_;
    Network network_;
    WebServer web_;
    GameServer game_;
    GameServer tournament_;
    std::vector<WebCall> webCalls_;
    std::vector<GameRequest> gameRequests_;
};

} // namespace sandbox
