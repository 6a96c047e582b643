#include "webservice/ConfigManager.h"

#include "base/Json.h"
#include "base/Log.h"
#include "core/Settings.h"
#include "core/platform/PlatformHelper.h"
#include "core/util/Ciphers.h"
#include "engine/services/Files.h"
#include "engine/services/KeyValueStore.h"
#include "webservice/WebLog.h"

namespace Z708::Core {
namespace {

constexpr int kAttemptsPerFile = 3;
constexpr std::chrono::seconds kTimeout{10};

constexpr const char* kNameKey = "name";
constexpr const char* kPasswordKey = "pass";
constexpr const char* kOpenIdKey = "openid";
constexpr const char* kProviderKey = "openname";
constexpr const char* kAutoLoginKey = "autologin";

/// Its own inverse. This only hides the password from a glance; what protects it is that the store is owner-only.
std::string scramble(const std::string& password)
{
    return vault::swap::ARC4(password, Settings::getInstance()->getString("savedPasswordKey"));
}

/// The game configuration as it may be logged: without the attribution key.
std::string withoutSecrets(const std::string& text)
{
    const JsonDocument document(text);
    JsonObject shown;
    for (const auto& [key, value] : document.members())
        if (key != "AppFlyerKey")
            shown.add(key, value);
    return shown.toString();
}

} // namespace

ConfigManager::ConfigManager()
{
    did_ = PlatformHelper::getInstance()->callPlatformGetResult(PlatformResult::DeviceId, "");
    DeviceInfo_ = PlatformHelper::getInstance()->callPlatformGetResult(PlatformResult::DeviceInfo, "");
    readChannel();
    readSavedSignIn();
}

void ConfigManager::readChannel()
{
    const auto channel = engine::Files::getInstance()->readPropertyList("configchannel.plist");
    if (channel.contains("channelid"))
        chanelId_ = channel.at("channelid");
    if (channel.contains("subchannelid"))
        subChanelId_ = channel.at("subchannelid");
}

void ConfigManager::readSavedSignIn()
{
    const auto* store = engine::KeyValueStore::getInstance();
    saveUsername_ = store->getString(kNameKey);
    savePass_ = scramble(base64_decode(store->getString(kPasswordKey)));
    openId_ = store->getInt(kOpenIdKey);
    DomainOpenId_ = store->getString(kProviderKey);
    autoLogin_ = store->getBool(kAutoLoginKey);
}

void ConfigManager::saveAutoLogin(const std::string& name, const std::string& pass, int openId,
                                  const std::string& domain)
{
    saveUsername_ = name;
    savePass_ = pass;
    openId_ = openId;
    DomainOpenId_ = domain;

    auto* store = engine::KeyValueStore::getInstance();
    store->setString(kNameKey, name);
    store->setString(kPasswordKey, base64_encode(scramble(pass)));
    store->setInt(kOpenIdKey, openId);
    store->setString(kProviderKey, domain);
}

void ConfigManager::setAutoLogin(bool autoLogin)
{
    autoLogin_ = autoLogin;
    engine::KeyValueStore::getInstance()->setBool(kAutoLoginKey, autoLogin);
}

void ConfigManager::loadconfig()
{
    ++loadsStarted_;
    configGameModel_.reset();
    configAPIModel_.reset();
    engine::HttpClient::getInstance()->setTimeouts({.connect = kTimeout, .read = kTimeout});
    request(File::Api, 1);
    request(File::Game, 1);
}

void ConfigManager::request(File file, int attempt)
{
    engine::HttpRequest request;
    request.url = fmt::format("{}/mirovale.z708/{}?v=1", Settings::getInstance()->getString("configEndpoint"),
                              file == File::Api ? kApiConfigFile : kGameConfigFile);
    request.tag = file == File::Api ? "API" : "GAME";
    const auto onDone = [this, file, attempt, load = loadsStarted_](const engine::HttpResponse& response) {
        logOutcome(response);
        if (load != loadsStarted_)
            return;
        if (response.ok())
            onLoaded(file, response.body);
        else
            loaderror(file, attempt);
    };
    engine::HttpClient::getInstance()->send(std::move(request), onDone);
}

void ConfigManager::onLoaded(File file, const std::string& text)
{
    logs::debug("ConfigManager {}", file == File::Game ? withoutSecrets(text) : text);
    if (file == File::Game) {
        configGameModel_ = std::make_unique<ConfigGameModel>();
        configGameModel_->parse(text);
    } else {
        configAPIModel_ = std::make_unique<ConfigAPIModel>();
        configAPIModel_->parse(text);
    }
    if (configGameModel_ && configAPIModel_ && loadConfigListener_) {
        logs::debug("onLoadConfigSuccess");
        loadConfigListener_->onLoadConfigSuccess();
    }
}

void ConfigManager::loaderror(File file, int attempt)
{
    if (attempt < kAttemptsPerFile)
        request(file, attempt + 1);
    else if (loadConfigListener_)
        loadConfigListener_->onLoadConfigError();
}

} // namespace Z708::Core
