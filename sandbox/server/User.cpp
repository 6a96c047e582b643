/*
 * Ties an account to the game server for as long as the user lives: the constructor enters it in
 * the house's list and the destructor takes it out. What the user is told goes through send, which
 * hands a frame to the outlet, keeps it for later or drops it. The variables built here show the
 * user to others, both in the user's own array and when gold changes.
 */
#include "sandbox/server/User.h"

#include "sandbox/server/Catalogue.h"
#include "sandbox/server/Lobby.h"
#include "sandbox/server/Variables.h"

namespace sandbox {

enum class StarNotice { Switch = 1, Count = 2 };

User::User(House& house, Account& account) : account(account), thinking(house.scheduler), house_(house)
{
    // Replaces an older user with the same id, whose destructor then leaves this entry alone.
    house_.users[id()] = this;
}

User::~User()
{
    // The same person may meanwhile have signed in on the other game server.
    if (const auto found = house_.users.find(id()); found != house_.users.end() && found->second == this)
        house_.users.erase(found);
}

void User::connect(Outlet outlet)
{
    outlet_ = std::move(outlet);
    // The list is emptied before sending, so each missed frame goes out once, in the order it
    // came.
    for (const Frame& frame : std::exchange(missed_, {}))
        outlet_(frame);
}

void User::send(const Frame& frame)
{
    // Without an outlet, only system frames for a person are kept; events, and whatever is sent to
    // a bot, are dropped.
    if (outlet_)
        outlet_(frame);
    else if (isAway() && frame.controller == Frame::kSystem)
        missed_.push_back(frame);
}

void User::tell(std::string_view message)
{
    send(Frame::event("msg", JsonObject{{"msg", message}}));
}

void User::refuseJoin(std::string_view reason)
{
    send(Frame::system(System::JoinRoom, {{"ep", reason}}));
    tell(reason);
}

void User::announceGold()
{
    // Away from a table the lobby must be set, as its group's id then stands for the room.
    const int room = table ? table->id() : lobby->group().id;
    const Frame frame = Frame::system(System::UserVariables, {{"u", id()}, {"r", room}, {"vl", variables()}});
    table ? table->broadcast(frame) : send(frame);
}

void User::announceStars()
{
    send(Frame::event("shlr", JsonObject{{"sm", StarNotice::Switch}, {"iat", playsForStars}, {"ianm", false}}));
    send(Frame::event("shlr", JsonObject{{"sm", StarNotice::Count}, {"ns", account.stars}}));
}

JsonArray User::toJson() const
{
    return {id(), account.name, 0, seat, variables()};
}

JsonArray User::variables() const
{
    // For an account at the tournament "c" carries the chips and "rcou" the person's gold; for an
    // ordinary account it is the other way round.
    JsonArray variables{
        variable::gold("c", account.gold),  variable::gold("rcou", house_.tournament.otherBalance(account)),
        variable::text("nn", account.nick), variable::text("ep", account.avatar),
        variable::integer("uid", id()),     variable::integer("lvn", account.level()),
        variable::integer("cu", 0)};
    // The chess tables show each player's rating at the game of the room.
    if (const int game = lobby ? lobby->kind().id : 0; game == kCoTuong || game == kCoUp)
        variables.add(variable::integer("es", Accounts::rating(account, game)));
    return variables;
}

} // namespace sandbox
