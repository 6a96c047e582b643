#pragma once

#include "base/Singleton.h"
#include "webservice/ConfigModels.h"

#include <memory>

namespace Z708::Core {

class IConfigListener {
public:
    virtual ~IConfigListener() = default;

    /// Once for each file that has failed three times.
    virtual void onLoadConfigError() = 0;
    virtual void onLoadConfigSuccess() = 0;
};

/// What the client knows of its deployment and its installation: the two configuration files, the device, the
/// distribution channel and the saved sign-in.
class ConfigManager : public Singleton<ConfigManager> {
public:
    ConfigManager();

    /// The listener takes itself out again with null.
    void setLoadConfigListener(IConfigListener* listener) { loadConfigListener_ = listener; }
    /// Forgets both files, and any load under way, and downloads them afresh.
    void loadconfig();
    /// Null until its file has arrived.
    ConfigGameModel* getConfigGameModel() const { return configGameModel_.get(); }
    ConfigAPIModel* getConfigAPIModel() const { return configAPIModel_.get(); }

    const std::string& getDid() const { return did_; }
    std::string getVersion() const { return "1.0"; }
    const std::string& getChanelId() const { return chanelId_; }
    const std::string& getSubChanelId() const { return subChanelId_; }
    Z708_PROPERTY(std::string, DeviceInfo)
    Z708_PROPERTY(std::string, Authen)
    Z708_PROPERTY(std::string, CPI)

    /// For a social sign-in: its id and token, 1, and "facebook" or "google".
    void saveAutoLogin(const std::string& name, const std::string& pass, int openId, const std::string& domain);
    const std::string& getSaveUsername() const { return saveUsername_; }
    const std::string& getSavePass() const { return savePass_; }
    /// 0 for an own account, 1 for a social one.
    int getOpenID() const { return openId_; }
    std::string getOpenId() const { return std::to_string(openId_); }
    Z708_PROPERTY(std::string, DomainOpenId)

    void setAutoLogin(bool autoLogin);
    bool getAutoLogin() const { return autoLogin_; }

private:
    enum class File { Api, Game };

    void readChannel();
    void readSavedSignIn();
    void request(File file, int attempt);
    void onLoaded(File file, const std::string& text);
    void loaderror(File file, int attempt);

    IConfigListener* loadConfigListener_ = nullptr;
    unsigned loadsStarted_ = 0;
    std::unique_ptr<ConfigGameModel> configGameModel_;
    std::unique_ptr<ConfigAPIModel> configAPIModel_;

    std::string did_;
    std::string chanelId_ = "0";
    std::string subChanelId_ = "0";

    std::string saveUsername_;
    std::string savePass_;
    int openId_ = 0;
    bool autoLogin_ = false;
};

} // namespace Z708::Core
