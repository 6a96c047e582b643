#include "webservice/WebServiceManager.h"

#include "base/Log.h"
#include "core/GameId.h"
#include "core/Z708Application.h"
#include "core/util/CoreUtils.h"
#include "engine/graphics/PictureCache.h"
#include "webservice/ApiTable.h"
#include "webservice/ProfileManager.h"
#include "webservice/RequestBuilder.h"
#include "webservice/WebLog.h"

#include <algorithm>

namespace Z708::Core {
namespace {

ProfileModel* currentProfile()
{
    return ProfileManager::getInstance()->getProfile();
}

unsigned currentSession()
{
    return ProfileManager::getInstance()->session();
}

bool waitsAfterFailure(const ApiCall& call)
{
    return call.kept == Keep::Always || call.kept == Keep::UntilReplaced;
}

} // namespace

void WebServiceManager::callbackListeners(const std::string& tag, WebReply* reply)
{
    listeners_.broadcast([&](IWebServiceListener& listener) { listener.onWebserviceSuccess(tag, reply); });
}

void WebServiceManager::callbackErrorListeners(const std::string& tag)
{
    listeners_.broadcast([&](IWebServiceListener& listener) { listener.onWebserviceError(tag); });
}

std::string WebServiceManager::encoding(Text value, bool asDecimalCodes)
{
    return asDecimalCodes ? CoreUtils::to_ascii(value, ",") : std::string(value);
}

std::string_view WebServiceManager::gameTopTag(int gameId)
{
    switch (gameId) {
    case GameId::MauBinh: return Api::kTopBinh;
    case GameId::TLMN: return Api::kTopTLMN;
    case GameId::Phom: return Api::kTopU9La;
    case GameId::TaiXiu: return Api::kTopTaiXiu;
    case GameId::Poker: return Api::kTopPoker;
    case GameId::Lieng: return Api::kTopLieng;
    case GameId::XiTo: return Api::kTopXiTo;
    case GameId::SamLoc: return Api::kTopSamLoc;
    case GameId::Chan: return Api::kTopDanhChan;
    case GameId::XocDia: return Api::kTopXocDia;
    default: return {};
    }
}

void WebServiceManager::GetTopUserBySpecialGame(Text gameId)
{
    if (const Text tag = gameTopTag(CoreUtils::StringToInt(gameId)); !tag.empty())
        send(tag, {gameId});
}

void WebServiceManager::GetHistoryGoldAssociation(Text from, Text to, Text kind, Text search, Text searchField)
{
    constexpr std::pair<Text, Text> kTags[] = {
        {"1", Api::kGuildHistoryFundTransfers}, {"2", Api::kGuildHistoryOwnerTransfers},
        {"3", Api::kGuildHistoryGold},          {"4", Api::kGuildHistoryPoints},
        {"5", Api::kGuildHistoryLevelGifts},    {"6", Api::kGuildHistoryTurnover},
    };
    for (const auto& [number, tag] : kTags)
        if (number == kind)
            send(tag, {from, to, kind, search, searchField});
}

void WebServiceManager::replacePicture(Text tag, Text picturePath)
{
    // The picture chooser reuses its file name, so the cached texture is of an earlier choice.
    engine::pictures().drop(picturePath);
    send(tag, {picturePath});
}

void WebServiceManager::send(Text tag, std::initializer_list<Text> args, Text logText)
{
    RecallTimeOut request;
    request.call = &findApiCall(tag);
    request.args.assign(args.begin(), args.end());
    request.order = ++requestsMade_;
    transmit(std::move(request), logText);
}

void WebServiceManager::transmit(RecallTimeOut request, Text logText)
{
    const ApiCall& call = *request.call;
    const ProfileModel* profile = currentProfile();
    if (call.needsProfile && !profile)
        return;
    request.session = currentSession();
    request.token = profile ? profile->getToken() : "";
    if (call.kept != Keep::Never)
        lastRequest_ = &call;

    auto* client = engine::HttpClient::getInstance();
    if (call.pictureArg)
        client->setTimeouts({.connect = kUploadTimeout, .read = kUploadTimeout});
    // A call that cannot be built goes without an address: it then fails on a later frame, as any other would.
    auto http = buildRequest(call, {request.args, profile}, logText).value_or(engine::HttpRequest());
    http.tag = call.tag;
    client->send(std::move(http), [this, request = std::move(request)](const engine::HttpResponse& response) {
        onHttpRequestCompleted(request, response);
    });
}

void WebServiceManager::onHttpRequestCompleted(const RecallTimeOut& request, const engine::HttpResponse& response)
{
    logOutcome(response);
    forgetOtherSessions();
    if (request.call->tag == Api::kLogin)
        signingIn_ = false;
    const bool isRenewal = request.call->tag == Api::kRenewToken;
    if (request.session != session_) {
        // What was asked for one player is not handed to the next.
        if (isRenewal || (request.call->needsProfile && currentProfile()))
            return;
    } else if (request.isReplay && --replaysInFlight_ == 0 && !isRenewing_) {
        endRenewalOverlay();
    }

    if (!response.ok())
        onFailure(request, response);
    else if (isRenewal)
        renewHandler(response.body);
    else
        onReply(request, response.body);
}

void WebServiceManager::onFailure(const RecallTimeOut& request, const engine::HttpResponse& response)
{
    const bool isRenewal = request.call->tag == Api::kRenewToken;
    if (isRenewal)
        isRenewing_ = showsOverlay_ = false;
    // Polling while offline must not pile up copies of one call.
    const bool isCopy = std::ranges::any_of(pendingRequests_, [&](const RecallTimeOut& pending) {
        return pending.call == request.call && pending.args == request.args;
    });
    if (waitsAfterFailure(*request.call) && response.failure != engine::HttpFailure::BadRequest && !isCopy)
        keepPending(request);

    Z708Application::getInstance()->hideLoading();
    callbackErrorListeners(response.tag);
    if (isRenewal)
        abandonRenewal();
}

void WebServiceManager::onReply(const RecallTimeOut& request, const std::string& body)
{
    const ApiCall& call = *request.call;
    logFilled(call.replyLog, body);
    const RefPtr<WebReply> reply = call.makeReply();
    reply->parse(body);
    if (call.effect)
        call.effect(*reply);

    const bool expired = reply->getStatus() == WebStatus::kTokenExpired;
    // The player has made again what had failed, so the earlier attempt must not follow it at the next renewal.
    // During a renewal, an expired call's twin may be a second expired call, which keeps its place.
    if (waitsAfterFailure(call) && !(expired && isRenewing_)) {
        std::erase_if(pendingRequests_, [&](const RecallTimeOut& pending) {
            return pending.call == &call && pending.order < request.order &&
                   (pending.args == request.args || call.kept == Keep::UntilReplaced);
        });
    }

    if (!expired || call.tag != Api::kMailbox)
        callbackListeners(std::string(call.tag), reply.get());
    if (expired)
        onTokenExpired(request);
}

void WebServiceManager::onTokenExpired(const RecallTimeOut& request)
{
    forgetOtherSessions(); // a listener may have signed the player out
    if (request.session != session_)
        return;
    // A call is replayed once only, or a server that accepts no token would keep us going for ever.
    const bool mayReplay = request.call->kept != Keep::Never && !request.isReplay;
    const ProfileModel* profile = currentProfile();
    const bool renewedMeanwhile = profile && profile->getToken() != request.token;

    if (renewedMeanwhile && !isRenewing_) {
        if (mayReplay)
            replay(request);
    } else {
        if (mayReplay)
            keepPending(request);
        if (profile && !isRenewing_)
            getRenewToken();
    }
    // Screens wait for the replay of an expired call, so they must hear that a transfer will have none.
    if (!mayReplay && request.call->kept == Keep::UnlessFailed)
        callbackErrorListeners(std::string(request.call->tag));
}

void WebServiceManager::keepPending(const RecallTimeOut& request)
{
    if (request.session == session_)
        pendingRequests_.insert(std::ranges::upper_bound(pendingRequests_, request.order, {}, &RecallTimeOut::order),
                                request);
}

void WebServiceManager::getRenewToken()
{
    // The hall's periodic count of players is not worth interrupting anybody for.
    if (!lastRequest_ || lastRequest_->tag != Api::kTopOnline) {
        showsOverlay_ = true;
        Z708Application::getInstance()->showLoading("");
    }
    isRenewing_ = true;
    send(Api::kRenewToken);
}

void WebServiceManager::renewHandler(const std::string& body)
{
    const auto reply = makeRef<ProfileModel>();
    reply->parse(body);
    const std::string& token = reply->getToken();
    const bool granted = reply->succeeded() && !token.empty();

    isRenewing_ = false;
    if (granted)
        currentProfile()->setToken(token);
    else
        showsOverlay_ = true; // even that of a screen must end, for no replay will come to end it
    if (!granted || pendingRequests_.empty())
        endRenewalOverlay();
    callbackListeners(std::string(Api::kRenewToken), reply.get());

    if (!granted)
        return abandonRenewal();
    forgetOtherSessions();
    for (RecallTimeOut& pending : std::exchange(pendingRequests_, {}))
        replay(std::move(pending));
}

void WebServiceManager::replay(RecallTimeOut request)
{
    request.isReplay = true;
    ++replaysInFlight_;
    transmit(std::move(request));
}

/// A transfer that waited for the renewal has failed with it. It must not run at some later one, when the player
/// has given it up or made it again.
void WebServiceManager::abandonRenewal()
{
    forgetOtherSessions();
    std::vector<std::string> failed;
    for (RecallTimeOut& pending : std::exchange(pendingRequests_, {})) {
        if (pending.call->kept == Keep::UnlessFailed)
            failed.emplace_back(pending.call->tag);
        else
            pendingRequests_.push_back(std::move(pending));
    }
    for (const std::string& tag : failed)
        callbackErrorListeners(tag);
}

void WebServiceManager::endRenewalOverlay()
{
    if (std::exchange(showsOverlay_, false))
        Z708Application::getInstance()->hideLoading();
}

void WebServiceManager::forgetOtherSessions()
{
    if (session_ == currentSession())
        return;
    session_ = currentSession();
    pendingRequests_.clear();
    isRenewing_ = showsOverlay_ = false;
    replaysInFlight_ = 0;
}

} // namespace Z708::Core
