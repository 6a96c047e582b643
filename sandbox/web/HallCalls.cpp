#include "sandbox/web/HallCalls.h"

#include "base/Text.h"
#include "sandbox/net/Network.h"
#include "sandbox/support/Strings.h"
#include "sandbox/web/FriendCalls.h"

namespace sandbox {
namespace {

constexpr auto kSignedIn = WebApi::Access::SignedIn;
constexpr std::size_t kLongestMail = 1000;

JsonArray gameList(const Deployment& deployment, int port)
{
    const JsonDocument list(deployment.gameList);
    JsonArray games;
    for (const JsonReader& game : list["data"].elements())
        games.add(JsonObject{{"gameid", game["gameid"]},
                             {"messfull", game["messfull"]},
                             {"gamename", game["gamename"]},
                             {"serverid", game["serverid"]},
                             {"serverip", kLoopback},
                             {"port", std::to_string(port)}});
    return games;
}

void addMailCalls(WebApi& api, House& house)
{
    house.database.run("CREATE TABLE IF NOT EXISTS mail (id INTEGER PRIMARY KEY, sender INTEGER, receiver INTEGER,"
                       " text TEXT, sent TEXT DEFAULT CURRENT_TIMESTAMP, isRead INTEGER DEFAULT 0)");
    api.add("messages", kSignedIn, [&](const WebCall& call) {
        JsonArray mails;
        for (const auto& row :
             house.database.run("SELECT mail.id, sender, name, text, sent, isRead FROM mail JOIN account"
                                " ON account.id = sender WHERE receiver = ? ORDER BY mail.id DESC",
                                {call.caller->id}))
            mails.add(JsonObject{
                {"id", row[0]}, {"u", row[1]}, {"n", row[2]}, {"t", row[3]}, {"cdate", row[4]}, {"isread", row[5]}});
        return success(mails);
    });
    api.add("sendofflinemessagetouser", kSignedIn, [&](const WebCall& call) {
        const Account* target = house.accounts.find(leadingNumber(call["targetuid"]));
        if (!target)
            return failure(kNoSuchPlayer);
        house.database.run(
            "INSERT INTO mail (sender, receiver, text) VALUES (?, ?, ?)",
            {call.caller->id, target->id, std::string(text::cut(call.decoded("message"), kLongestMail))});
        return success(JsonArray{}, "Đã gửi tin nhắn.");
    });
}

} // namespace

void addHallCalls(WebApi& api, House& house, const Deployment& deployment)
{
    api.add("listgame", kSignedIn, [&](const WebCall&) { return success(gameList(deployment, house.gamePort)); });
    api.add("gettoponline", kSignedIn, [&](const WebCall& call) {
        // In the hall the caller is on no game server, yet is online.
        return success(house.users.size() + (house.users.contains(call.caller->id) ? 0 : 1));
    });
    addFriendCalls(api, house, deployment);
    addMailCalls(api, house);
}

} // namespace sandbox
