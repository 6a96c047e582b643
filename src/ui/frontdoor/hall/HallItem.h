#pragma once

/// What the hall's two bars report to their listener.
namespace HallItem {
constexpr int SendGold = 0;
constexpr int Support = 1;
constexpr int Notices = 2;
constexpr int Mailbox = 3;
constexpr int Friends = 4;
constexpr int Guild = 5;
constexpr int TopLists = 6;
constexpr int Guide = 7;
constexpr int Settings = 8;
constexpr int SignOut = 9;
constexpr int TopUp = 10;
constexpr int Rewards = 11;
constexpr int FanPage = 12;
constexpr int Events = 13;
constexpr int OwnProfile = 14;
constexpr int Sound = 15;
} // namespace HallItem
