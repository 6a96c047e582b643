// Replies of the web service to a dialog on the stage: each dialog of the wallet, social and guild families that the
// hall, the lobby and the tables open, and each pane that opens only within one, opened as they open it (the names
// are those of journeys/DialogOpeners.cpp and of the variants below). "dialog TopUp" opens one over an empty screen;
// "tap [568,320]" and "press 3" are the player's finger, as LiveClient.h says; any other step is a tag of ApiTags.h
// and its reply, which goes the way of every reply: into its model, through the call's effect, and to whatever
// listens, between frames that run for a while.

#include "engine/scene/Stage.h"
#include "fuzz/support/Deployment.h"
#include "fuzz/support/LiveClient.h"
#include "fuzz/support/Script.h"
#include "journeys/DialogOpeners.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/Ui.h"
#include "ui/framework/dialogs/SendMessageDialog.h"
#include "ui/framework/rooms/UserInRoom.h"
#include "ui/framework/rooms/UserRoom.h"
#include "ui/wallet/transfer/SecondPassword.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/PaymentModels.h"

using namespace Z708::Core;

namespace {

constexpr double kStepSeconds = 0.3;
constexpr double kAfterwardsSeconds = 5;

/// A guild transfer's second password, made or entered, as the transfer's reply to the wallet check opens it.
void openSecondPassword(bool exists)
{
    const auto wallet = makeRef<CheckWallet>();
    wallet->setisCreate(exists);
    openPasswordDialog(*wallet, {.first = "Thu Hà", .second = "300000", .mode = GuardedRequest::kGuildGold});
}

/// A lobby's users to invite, among them the player, one of his friends and one who is not.
void openZoneUsers()
{
    const auto lobby = makeRef<Z708Room>(2, "Sảnh", "B1");
    for (const auto& [id, name] : {std::pair{1, "me"}, {2, "Thu Hà"}, {3, "minhanh"}}) {
        const auto user = makeRef<Z708UserLobbyInfo>();
        user->id = id;
        user->name = name;
        user->gold = 250'000LL * id;
        lobby->lobbyUsers.push_back(user);
    }
    lobby->isLobbyUsersLoaded = true;
    rooms().lobbyRoom = lobby;
    engine::stage().scene()->add<UserRoom>({.z = ZOrder::Dialog}, DialogTag::ZoneUsers)->show();
}

/// Everybody at the player's table, whose rows open profiles.
void openTableUsers()
{
    const auto room = makeRef<Z708Room>(7, "Tài Xỉu", "TX");
    for (const auto& [id, name] : {std::pair{1, "me"}, {2, "Thu Hà"}}) {
        const auto user = makeRef<Z708User>(id, name, false);
        user->stringVariables["nn"] = name;
        user->numberVariables["c"] = 400'000.0 * id;
        room->addZ708User(user);
    }
    rooms().addZ708Room(room);
    app().currentRoomId = room->id;
    engine::stage().scene()->add<UserInRoom>({.z = ZOrder::Dialog}, DialogTag::ZoneUsers)->show();
}

/// Beside the dialogs and panes that the hostile player sets in from, the variants that the hostile player reaches
/// through the sandbox: the transfers to a named player, of the player's and of the guild's gold, the second
/// password, a message from a profile, the events that the hall opens by itself, the hall's guide, and the lists of
/// users of a lobby and of a table.
const struct {
    std::string_view name;
    std::string_view family;
    void (*open)();
} kVariants[] = {
    {"TransferTo", "wallet",
     [] { openDialog(dialogs::GoldTransfer{.nickName = "Thu Hà", .tag = DialogTag::TransferTo}); }},
    {"GuildGoldTransfer", "wallet",
     [] { openDialog(dialogs::GoldTransfer{.type = dialogs::GoldTransfer::kFromGuild}); }},
    {"CreatePassword", "wallet", [] { openSecondPassword(false); }},
    {"EnterPassword", "wallet", [] { openSecondPassword(true); }},
    {"SendMessage", "social",
     [] {
         engine::stage()
             .scene()
             ->add<SendMessageDialog>({.z = ZOrder::Dialog, .tag = DialogTag::SendMessage}, DialogTag::SendMessage)
             ->setdata("minhanh", "1000001");
     }},
    {"EventsBroadcast", "social", [] { openDialog(dialogs::Events{.fromMenu = false}); }},
    {"HallGuide", "social", [] { openDialog(dialogs::Guide{}); }},
    {"ZoneUsers", "framework/rooms", openZoneUsers},
    {"TableUsers", "framework/rooms", openTableUsers},
};

void open(std::string_view name)
{
    for (const DialogOpener& dialog : dialogOpeners())
        if (dialog.name == name)
            dialog.open();
    for (const auto& dialog : kVariants)
        if (dialog.name == name)
            dialog.open();
}

void reply(const Step& step)
{
    const ApiCall* call = callWithTag(step.head);
    if (!call)
        return;
    const RefPtr<WebReply> reply = call->makeReply();
    reply->parse(step.body);
    if (call->effect)
        call->effect(*reply);
    WebServiceManager::getInstance()->callbackListeners(std::string(call->tag), reply.get());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    LiveClient client;
    signIn();
    engine::stage().show(make<engine::Scene>());
    client.pass(kStepSeconds);
    for (const Step& step : readScript(data, size)) {
        if (step.head == "dialog")
            open(step.body);
        else if (step.head == "tap")
            client.tap(step.body);
        else if (step.head == "press")
            client.press(step.body);
        else
            reply(step);
        client.pass(kStepSeconds);
    }
    client.pass(kAfterwardsSeconds);
    return 0;
}
