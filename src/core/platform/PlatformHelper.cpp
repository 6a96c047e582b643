/*
 * Links the game to its host: one slot holds the installed PlatformHelper, and numbered callbacks
 * come back through callbackPlatform. That method serves the listeners and the Facebook friend
 * cache and passes the remaining ids to callWebService, which checks the text's parts before it
 * calls the web client. The key-value store carries the friend cache, the day of the last
 * automatic friend request and the last picked avatar between callbacks.
 */
#include "core/platform/PlatformHelper.h"

#include "base/Log.h"
#include "core/WebServiceLink.h"
#include "core/Z708Application.h"
#include "core/util/CoreUtils.h"
#include "engine/scene/Stage.h"
#include "engine/services/KeyValueStore.h"

#include <ctime>

using namespace Z708::Core;

namespace {

constexpr int kSocialOpenId = 1;

/// Stands in until a host installs itself.
class AbsentHost : public PlatformHelper {
public:
    void callPlatform(int id, const std::string& /*text*/) override { logs::debug("No host takes request {}", id); }
    std::string callPlatformGetResult(int /*id*/, const std::string& /*text*/) override { return {}; }
    void viewURL(const std::string& /*url*/) override { logs::debug("No host opens addresses"); }
};

struct HostSlot : Singleton<HostSlot> {
    std::unique_ptr<PlatformHelper> host = std::make_unique<AbsentHost>();
};

engine::KeyValueStore& store()
{
    return *engine::KeyValueStore::getInstance();
}

std::size_t partsNeeded(int callback)
{
    // The counts cover the highest index that callWebService reads: GooglePurchase goes up to
    // parts[3] and so needs 4. An id not named here needs 1.
    switch (callback) {
    case PlatformCallback::FacebookSignedIn:
    case PlatformCallback::GoogleSignedIn: return 2;
    case PlatformCallback::ApplePurchase: return 3;
    case PlatformCallback::GooglePurchase: return 4;
    default: return 1;
    }
}

void signIn(IPlatformWebClient& web, const PlatformHelper::SocialAccount& account, const std::string& provider)
{
    web.saveAutoLogin(account.email, account.token, kSocialOpenId, provider);
    Z708Application::getInstance()->showLoading();
    web.login(account.email, account.token, std::to_string(kSocialOpenId), provider);
}

void makeFriendsOnceADay(IPlatformWebClient& web, const std::string& token)
{
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::stage().date());
    std::tm local{};
    localtime_r(&now, &local);
    const std::string day = std::to_string(local.tm_mday);
    if (store().getString("automakefriend") == day)
        return;
    // Marked before the request, so another sign-in on the same day sends none, whatever became of
    // the first.
    store().setString("automakefriend", day);
    web.AutoMakeFriend(token);
}

} // namespace

PlatformHelper* PlatformHelper::getInstance()
{
    return HostSlot::getInstance()->host.get();
}

void PlatformHelper::install(std::unique_ptr<PlatformHelper> host)
{
    // The replaced host is destroyed along with its listener pointers and socialAccount, so
    // pointers taken from getInstance before this call are no longer valid.
    HostSlot::getInstance()->host = std::move(host);
}

void PlatformHelper::callbackPlatform(int id, const std::string& text)
{
    switch (id) {
    case PlatformCallback::GuildPicturePicked:
        if (avatarListener_)
            avatarListener_->onAvaG(text);
        break;
    case PlatformCallback::Battery:
        if (bateryListener_)
            bateryListener_->onBatery(text);
        break;
    case PlatformCallback::DatePicked:
        if (datePickerListener_)
            datePickerListener_->datepicker(text);
        break;
    case PlatformCallback::FacebookFriends:
        if (friendListener_)
            friendListener_->onLoadListFriend(text);
        break;
    case PlatformCallback::FacebookFriendsInvited: onFriendsInvited(text); break;
    case PlatformCallback::FacebookToken: onFacebookToken(text); break;
    default: callWebService(id, text);
    }
}

void PlatformHelper::callWebService(int id, const std::string& text)
{
    const auto web = WebServiceLink::getInstance()->webClient;
    const std::vector<std::string> parts = CoreUtils::split(text, "|", true);
    // With the text "a|b" a Facebook sign-in passes with 2 parts, while an Apple purchase, which
    // needs 3, is refused here before parts[2] is read.
    if (!web || parts.size() < partsNeeded(id)) {
        logs::error("[Z708 - ERROR] Ignored platform callback {}", id); // its text may be a token or a receipt
        return;
    }

    switch (id) {
    case PlatformCallback::FacebookSignedIn:
        // Set before signIn, which takes it by reference and both saves and sends the email and
        // token it holds.
        socialAccount = {parts[0], parts[1]};
        signIn(*web, socialAccount, "facebook");
        makeFriendsOnceADay(*web, parts[1]);
        break;
    case PlatformCallback::GoogleSignedIn:
        logs::debug("RECEIVE_GG {}", parts[0]);
        socialAccount = {parts[0], parts[1]};
        signIn(*web, socialAccount, "google");
        break;
    case PlatformCallback::AvatarPicked:
        Z708Application::getInstance()->showLoading();
        // The whole text is passed, not parts[0], so a "|" inside it cuts nothing off.
        web->upAvatar(text);
        store().setString("paramfb", text);
        break;
    case PlatformCallback::GuildAvatarPicked:
        Z708Application::getInstance()->showLoading();
        web->UploadAvatarAssociation(text);
        break;
    case PlatformCallback::ApplePurchase: web->depositInAppApple(parts[0], parts[1], parts[2]); break;
    // The first of the four parts is required but not passed on.
    case PlatformCallback::GooglePurchase: web->depositInAppGoogle(parts[1], parts[2], parts[3]); break;
    case PlatformCallback::Campaign: web->AddAdWord(text, ""); break;
    default: break;
    }
}

void PlatformHelper::onFriendsInvited(const std::string& invitedIds)
{
    if (const auto web = WebServiceLink::getInstance()->webClient) {
        // The list grows by commas: an earlier "12,34" and a new "56" are stored as "12,34,56",
        // while an empty list gets no leading comma.
        const std::string earlier = store().getString("invitefb");
        store().setString("invitefb", (earlier.empty() ? "" : earlier + ",") + web->pendingInvitationIds());
    }
    if (friendListener_)
        friendListener_->onLoadIDFB(invitedIds);
}

// Another token means another account, whose friends must be fetched anew. Only the token's digest is kept.
void PlatformHelper::onFacebookToken(const std::string& token)
{
    const std::string digest = CoreUtils::MD5String(token);
    if (token.empty() || digest != store().getString("cachetokenfb")) {
        // Emptied before the request goes out, so that an answer delivered within the call is not
        // wiped.
        for (const char* key : {"listfriendfb", "afterfb", "invitefb"})
            store().setString(key, "");
        callPlatform(PlatformRequest::LoadFacebookFriends, "");
    }
    if (!token.empty())
        store().setString("cachetokenfb", digest);
}
