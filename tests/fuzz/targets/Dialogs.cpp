// Replies of the web service to a dialog on the stage: each dialog of the wallet, social and guild families that the
// hall, the lobby and the tables open, opened as they open it. "dialog TopUp" opens one over an empty screen; any
// other step is a tag of ApiTags.h and its reply, which goes the way of every reply: into its model, through the
// call's effect, and to whatever listens, between frames that run for a while.

#include "core/platform/PlatformHelper.h"
#include "engine/scene/Stage.h"
#include "fuzz/support/Deployment.h"
#include "fuzz/support/LiveClient.h"
#include "fuzz/support/Script.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/social/friends/ListFriendFBDialog.h"
#include "webservice/WebServiceManager.h"

using namespace Z708::Core;

namespace {

constexpr double kStepSeconds = 0.3;
constexpr double kAfterwardsSeconds = 5;

void openFacebookInvitations()
{
    openDialog(dialogs::Friends{}, ZOrder::Page);
    engine::stage().scene()->addChild(make<ListFriendFBDialog>(DialogTag::SocialInvitation),
                                      {.z = ZOrder::Dialog, .tag = DialogTag::SocialInvitation});
    PlatformHelper::getInstance()->callbackPlatform(
        PlatformCallback::FacebookFriends,
        R"({"data":[{"id":"s1","name":"Bảo Ngọc"},{"id":"s2","name":"Minh Quân"}],"paging":{"cursors":{"after":"p2"}}})");
}

/// The name of each, as a step gives it, and its family: the folder of src/ui whose calls it answers.
const struct {
    std::string_view name;
    std::string_view family;
    void (*open)();
} kDialogs[] = {
    {"TopUp", "wallet", [] { openDialog(dialogs::TopUp{}); }},
    {"Feedback", "wallet", [] { openDialog(dialogs::Feedback{}); }},
    {"OwnProfile", "wallet", [] { openDialog(dialogs::OwnProfile{}); }},
    {"DisplayName", "wallet", [] { openDialog(dialogs::DisplayName{"facebook"}); }},
    {"GoldTransfer", "wallet", [] { openDialog(dialogs::GoldTransfer{}); }},
    {"TransferTo", "wallet",
     [] { openDialog(dialogs::GoldTransfer{.nickName = "Thu Hà", .tag = DialogTag::TransferTo}); }},
    {"GuildGoldTransfer", "wallet",
     [] { openDialog(dialogs::GoldTransfer{.type = dialogs::GoldTransfer::kFromGuild}); }},
    {"RewardExchange", "wallet", [] { openDialog(dialogs::RewardExchange{}); }},
    {"Friends", "social", [] { openDialog(dialogs::Friends{}, ZOrder::Page); }},
    {"SocialInvitation", "social", openFacebookInvitations},
    {"FriendRequests", "social", [] { openDialog(dialogs::FriendRequests{}); }},
    {"PlayerProfile", "social",
     [] { openDialog(dialogs::PlayerProfile{.name = "Thu Hà", .uid = "1000001", .gold = "238000"}); }},
    {"Mailbox", "social", [] { openDialog(dialogs::Mailbox{}); }},
    {"Notices", "social", [] { openDialog(dialogs::Notices{}); }},
    {"Events", "social", [] { openDialog(dialogs::Events{}); }},
    {"EventsBroadcast", "social", [] { openDialog(dialogs::Events{.fromMenu = false}); }},
    {"TopLists", "social", [] { openDialog(dialogs::TopLists{}); }},
    {"Guide", "social", [] { openDialog(dialogs::Guide{}); }},
    {"Guild", "guild", [] { openDialog(dialogs::Guild{.guildId = 3}, ZOrder::Page); }},
    {"GuildLess", "guild", [] { openDialog(dialogs::Guild{}, ZOrder::Page); }},
    {"OtherGuild", "guild", [] { openDialog(dialogs::OtherGuild{.guildId = 1}); }},
};

void open(std::string_view name)
{
    for (const auto& dialog : kDialogs)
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
        else
            reply(step);
        client.pass(kStepSeconds);
    }
    client.pass(kAfterwardsSeconds);
    return 0;
}
