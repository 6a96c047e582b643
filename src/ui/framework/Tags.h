#pragma once

/// Node tags of dialogs, by which screens find and close them. Some numbers serve two dialogs that never meet.
namespace DialogTag {
constexpr int LostConnection = 333;
constexpr int OwnProfile = 1030;
constexpr int OtherGuild = 1030;
constexpr int TransferTo = 1032;
constexpr int PlayerProfile = 1033;
constexpr int DisplayName = 1034;
constexpr int TopUp = 1035;
constexpr int GoldTransfer = 1035;
constexpr int RewardExchange = 1036;
constexpr int TopLists = 1037;
constexpr int FriendRequests = 1038;
constexpr int SendMessage = 1039;
constexpr int CreatePassword = 1040;
constexpr int EnterPassword = 1041;
constexpr int Guild = 1113;
constexpr int MessageBox = 2000;
constexpr int Invitation = 2004;
constexpr int LeaveTable = 2005;
constexpr int DeclareSam = 2006;
constexpr int Friends = 2007;
constexpr int Mailbox = 2008;
constexpr int Notices = 2009;
constexpr int LobbyEvents = 2009;
constexpr int ZoneUsers = 2010;
constexpr int ResultBoard = 2011;
constexpr int SignInGuide = 2012;
constexpr int Feedback = 2013;
constexpr int HallGuide = 2013;
constexpr int RoomSettings = 2014;
constexpr int Settings = 2015;
constexpr int SocialInvitation = 2016;
constexpr int HallEvents = 2017;
constexpr int BuyIn = 3000;
} // namespace DialogTag

/// The questions of the message box, as its listener hears them.
namespace Question {
constexpr int None = 0;
constexpr int NewCaptcha = 1;
constexpr int CallSupport = 3;
constexpr int FriendRequest = 14;
constexpr int Kicked = 16;
constexpr int Quit = 2003;
constexpr int SignOut = 2102;
constexpr int OptionalUpdate = 4000;
constexpr int ForcedUpdate = 4001;
} // namespace Question

/// What the lost-connection box retries.
namespace Retry {
constexpr int WebService = 2001;
constexpr int GameServer = 2002;
} // namespace Retry

/// The order of what lies over a screen.
namespace ZOrder {
constexpr int Page = 1999;
constexpr int Dialog = 2000;
constexpr int MessageBox = 2100;
constexpr int Loading = 2101;
} // namespace ZOrder
