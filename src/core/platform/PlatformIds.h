#pragma once

/// What the client asks the host to do.
namespace PlatformRequest {
constexpr int FacebookSignIn = 4;
constexpr int PickAvatarFromCamera = 6;
constexpr int SendTopUpSms = 7;
constexpr int StorePurchase = 8;
constexpr int GoogleSignIn = 9;
constexpr int OpenFanPage = 20;
constexpr int CallSupport = 21;
constexpr int SendInvitationSms = 24;
constexpr int PickAvatarFromGallery = 27;
constexpr int PickGuildPictureFromCamera = 28;
constexpr int PickGuildPictureFromGallery = 29;
constexpr int PickGuildAvatarFromCamera = 30;
constexpr int PickGuildAvatarFromGallery = 31;
constexpr int ListenBattery = 32;
constexpr int Vibrate = 33;
constexpr int SendEmail = 34;
constexpr int PickDate = 40;
constexpr int ConfigurationLoaded = 51;
constexpr int SignOut = 52;
constexpr int TableOpened = 62;
constexpr int TableClosed = 63;
constexpr int LoadFacebookFriends = 64;
constexpr int InviteFacebookFriends = 65;
constexpr int WebViewStarted = 1004;
constexpr int WebViewFinished = 1005;
} // namespace PlatformRequest

/// What the client asks the host to tell at once.
namespace PlatformResult {
constexpr int NetworkReachable = 1;
constexpr int StorageRoot = 3;
constexpr int DeviceId = 22;
constexpr int DeviceInfo = 23;
constexpr int HasSim = 26;
constexpr int Battery = 32;
} // namespace PlatformResult

/// What the host reports when it is ready. The parts of a text are joined by "|".
namespace PlatformCallback {
constexpr int FacebookSignedIn = 5; // account|token
constexpr int AvatarPicked = 6;
constexpr int ApplePurchase = 8;   // three parts
constexpr int GoogleSignedIn = 10; // account|token
constexpr int GuildPicturePicked = 28;
constexpr int GuildAvatarPicked = 30;
constexpr int Battery = 32;
constexpr int DatePicked = 40;
constexpr int Campaign = 50;
constexpr int GooglePurchase = 60; // four parts
constexpr int FacebookFriends = 64;
constexpr int FacebookFriendsInvited = 65;
constexpr int FacebookToken = 66;
} // namespace PlatformCallback
