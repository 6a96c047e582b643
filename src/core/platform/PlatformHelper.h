#pragma once

#include "core/platform/PlatformIds.h"

#include <memory>
#include <string>

class IAvagetParam {
public:
    virtual void onAvaG(const std::string& picture) = 0;

protected:
    ~IAvagetParam() = default;
};

class IDatePickerCallback {
public:
    virtual void datepicker(const std::string& date) = 0;

protected:
    ~IDatePickerCallback() = default;
};

class IGetBatery {
public:
    virtual void onBatery(const std::string& level) = 0;

protected:
    ~IGetBatery() = default;
};

class IGetFriendFB {
public:
    virtual void onLoadListFriend(const std::string& friends) = 0;
    virtual void onLoadIDFB(const std::string& invitedIds) = 0;

protected:
    ~IGetFriendFB() = default;
};

/// The gateway to what only the host can do: numbered requests, results and callbacks, all on the main thread.
class PlatformHelper {
public:
    /// The last sign-in through Facebook or Google, which the display-name dialog repeats.
    struct SocialAccount {
        std::string email;
        std::string token;
    };

    /// The installed host. Without one, requests do nothing and results are empty.
    static PlatformHelper* getInstance();
    /// The host calls this before start-up.
    static void install(std::unique_ptr<PlatformHelper> host);

    virtual ~PlatformHelper() = default;
    virtual void callPlatform(int id, const std::string& text) = 0;
    virtual std::string callPlatformGetResult(int id, const std::string& text) = 0;
    virtual void viewURL(const std::string& url) = 0;

    bool isInternetConnection() { return callPlatformGetResult(PlatformResult::NetworkReachable, "") == "true"; }
    std::string getBatery() { return callPlatformGetResult(PlatformResult::Battery, ""); }
    void listenBatery() { callPlatform(PlatformRequest::ListenBattery, ""); }
    void TurnVibration() { callPlatform(PlatformRequest::Vibrate, ""); }
    void sendEmail() { callPlatform(PlatformRequest::SendEmail, ""); }

    // One listener of each kind, not owned: whoever sets one clears it before going.
    void setAvaGListen(IAvagetParam* listener) { avatarListener_ = listener; }
    IAvagetParam* avaGListener() const { return avatarListener_; }
    void setDatePickerListener(IDatePickerCallback* listener) { datePickerListener_ = listener; }
    /// Forgets the listener, unless another has taken its place since.
    void dropDatePickerListener(const IDatePickerCallback* listener)
    {
        if (datePickerListener_ == listener)
            datePickerListener_ = nullptr;
    }
    void setBateryListener(IGetBatery* listener) { bateryListener_ = listener; }
    void setGetFriendFBListener(IGetFriendFB* listener) { friendListener_ = listener; }

    /// The host's entry. An unknown id, or a text with too few parts, is ignored.
    void callbackPlatform(int id, const std::string& text);

    SocialAccount socialAccount;

private:
    void callWebService(int id, const std::string& text);
    void onFriendsInvited(const std::string& invitedIds);
    void onFacebookToken(const std::string& token);

    IAvagetParam* avatarListener_ = nullptr;
    IDatePickerCallback* datePickerListener_ = nullptr;
    IGetBatery* bateryListener_ = nullptr;
    IGetFriendFB* friendListener_ = nullptr;
};
