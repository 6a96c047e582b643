#pragma once

#include "sandbox/net/Frame.h"
#include "sandbox/server/House.h"
#include "sandbox/server/TableSettings.h"

namespace sandbox {

class Lobby;

struct Invitation {
    int fromId;
    /// 0 when the table is to be made on acceptance.
    int tableId;
    int seat;
    TableSettings settings;
};

/// A person or a bot on the game server.
class User {
public:
    using Outlet = std::function<void(const Frame&)>;
    static constexpr int kNoSeat = -1;

    User(House& house, Account& account);
    ~User();

    int id() const { return account.id; }
    bool isBot() const { return account.isBot; }
    bool isSeated() const { return seat != kNoSeat; }
    /// A person whose connection dropped, and whose place is being kept.
    bool isAway() const { return !isBot() && !outlet_; }

    /// Also delivers the system messages missed while away. A snapshot stands in for the missed events.
    void connect(Outlet outlet);
    void disconnect() { outlet_ = nullptr; }

    void send(const Frame& frame);
    /// Shows a message box.
    void tell(std::string_view message);
    void refuseJoin(std::string_view reason);
    /// Tells the user, and the user's table, the present gold.
    void announceGold();
    void announceStars();

    /// [id, name, 0, seat, variables]
    JsonArray toJson() const;

    Account& account;
    Lobby* lobby = nullptr;
    Table* table = nullptr;
    /// From 1; also the player number in a match.
    int seat = kNoSeat;
    bool inMatch = false;
    bool playsForStars = false;
    bool playsForJackpot = false;
    std::optional<Invitation> invitation;
    /// A bot's next deed.
    Timer thinking;

private:
    JsonArray variables() const;

    House& house_;
    Outlet outlet_;
    std::vector<Frame> missed_;
};

} // namespace sandbox
