/*
 * Turns a command name from a client into a call on the user's lobby, table or house. Two tables
 * map names to handlers: one for commands that work anywhere, one for those that need a table. The
 * handlers take the actor from the signed-in user and use ids in the request only to name others.
 * The user must already be in a lobby, because the handlers reach the house and the game's kind
 * through it.
 */
#include "sandbox/server/Commands.h"

#include "base/Text.h"
#include "sandbox/server/Lobby.h"

namespace sandbox {
namespace {

using Request = const JsonReader&;

constexpr std::size_t kLongestChat = 300, kLongestEmoticon = 16;

TableSettings settingsIn(Request request, const User& user)
{
    return TableSettings::read(request, user.lobby->kind());
}

// The line goes to the sender's table if there is one, otherwise to the lobby, never to both.
void chat(User& user, Request request)
{
    const std::string said = request["mess"].asString();
    const Frame line = Frame::event("sc", JsonObject{{"uid", user.id()},
                                                     {"uisr", user.id()},
                                                     {"ns", user.account.nick},
                                                     {"cc", text::cut(said, kLongestChat)}});
    user.table ? user.table->broadcast(line) : user.lobby->broadcast(line);
}

/// Shown on the seat of the user named, who must be at the table; anybody else's name stands for the sender's.
void emote(User& user, Request request)
{
    const std::string code = request["emn"].asString();
    const int named = request["uid"].asInt(user.id());
    // Reads user.table unchecked, so this handler must stay in kAtTable. If users 3 and 7 sit
    // there and 3 names 9, the emoticon shows on 3.
    const bool present =
        std::ranges::any_of(user.table->members(), [&](const User* member) { return member->id() == named; });
    user.table->broadcast(Frame::event(
        "ple", JsonObject{{"uid", present ? named : user.id()}, {"v", text::cut(code, kLongestEmoticon)}}));
}

void invite(User& user, Request request)
{
    // The guest is looked up in the whole house, not just in this lobby, while the settings are
    // read for the inviter's game.
    if (User* guest = user.lobby->house().user(request["uid"].asInt()))
        user.lobby->invite(user, *guest, settingsIn(request, user), request["pos"].asInt(User::kNoSeat));
    else
        user.tell(kNoSuchPlayer);
}

Frame friendAnswer(const User& asked, bool accepted)
{
    return Frame::event("caf", JsonObject{{"ms", accepted ? 1 : 0}, {"uid", asked.id()}});
}

void askFriend(User& user, Request request)
{
    House& house = user.lobby->house();
    User* asked = house.user(request["rec"].asInt());
    // An id that finds nobody, or the sender's own, is ignored without an answer.
    if (!asked || asked == &user)
        return;
    house.friends.ask(user.account, asked->account);
    // Tested after asking: if the two are friends by now, the sender gets an acceptance at once
    // and the other hears nothing. Otherwise both get the same notice.
    if (house.friends.areFriends(user.account, asked->account))
        return user.send(friendAnswer(*asked, true));
    const Frame notice =
        Frame::event("af", JsonObject{{"uid", user.id()}, {"rec", asked->id()}, {"nn", user.account.nick}});
    asked->send(notice);
    user.send(notice);
}

void answerFriend(User& user, Request request)
{
    House& house = user.lobby->house();
    const int askerId = request["rec"].asInt();
    // Any text other than "1" is a refusal.
    const bool accepted = request["agr"].asString() == "1";
    // The answer is entered before the asker is looked up, so it counts even if the asker cannot
    // be found; only the message is left out then.
    if (house.friends.answer(user.account, askerId, accepted) && house.user(askerId))
        house.user(askerId)->send(friendAnswer(user, accepted));
}

void switchStars(User& user, Request request)
{
    user.playsForStars = request["iat"].asBool();
    user.announceStars();
}

void switchJackpot(User& user, Request request)
{
    user.playsForJackpot = request["iat"].asBool();
    user.send(Frame::event("jpat", JsonObject{{"iat", user.playsForJackpot}}));
}

// A plain function pointer, so the lambdas in the tables cannot capture anything.
struct Command {
    std::string_view name;
    void (*run)(User&, Request);
};

const Command kAnywhere[] = {
    {"jr", [](User& user, Request r) { user.lobby->join(user, r["rid"].asInt(), r["pos"].asInt(User::kNoSeat)); }},
    {"qp", [](User& user, Request) { user.lobby->quickJoin(user); }},
    {"cr", [](User& user, Request r) { user.lobby->create(user, settingsIn(r, user)); }},
    {"lrbu", [](User& user, Request) { user.lobby->leaveTable(user); }},
    {"gauil", [](User& user, Request) { user.lobby->listUsers(user); }},
    {"cfi", [](User& user, Request r) { user.lobby->answerInvitation(user, r["cft"].asBool()); }},
    {"088", [](User& user, Request) { user.announceGold(); }},
    {"iv", invite},
    {"ch", chat},
    {"af", askFriend},
    {"caf", answerFriend},
    {"shlr", switchStars},
    {"jpat", switchJackpot},
};

// These use user.table without a test of their own and rely on the one in runCommand().
const Command kAtTable[] = {
    {"g", [](User& user, Request r) { user.table->act(user, r); }},
    {"rsg", [](User& user, Request r) { user.table->requestStart(user, settingsIn(r, user)); }},
    {"resg", [](User& user, Request r) { user.table->confirmStart(user, r["casm"].asBool()); }},
    {"asfnm", [](User& user, Request r) { user.table->requestSettings(user, settingsIn(r, user)); }},
    {"ple", emote},
};

} // namespace

void runCommand(User& user, std::string_view command, const JsonReader& request)
{
    for (const Command& known : kAnywhere)
        if (known.name == command)
            return known.run(user, request);
    // A table command from somebody without a table matches by name but fails the second test, so
    // it ends like an unknown one: "g" sent from the lobby does nothing.
    for (const Command& known : kAtTable)
        if (known.name == command && user.table)
            return known.run(user, request);
}

} // namespace sandbox
