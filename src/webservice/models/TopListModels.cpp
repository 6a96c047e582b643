/*
 * Fills the rows of the leaderboards from JSON. Some replies hold their rows directly, others wrap
 * them in groups or nested arrays, which readData or ListTopUserInfo::parse opens before passing
 * the inner array to appendRows.
 */
#include "webservice/models/TopListModels.h"

namespace Z708::Core {

void TopUserInfo::parse(const JsonReader& in)
{
    readFromText(in["uid"], UID_);
    in.read("nickname", NickName_);
    in.read("gold", Gold_);
    readFromText(in["level"], Level_);
    in.read("puid", Puid_);
    in.read("avatar", AvatarUrl_);
}

void ListTopUserInfo::parse(const JsonReader& in)
{
    readFromText(in["gameid"], GameID_);
    in.read("gamename", GameName_);
    appendRows(in["list"], listUser);
}

void TopDaiGiaInfo::parse(const JsonReader& in)
{
    readFromText(in["uid"], UID_);
    in.read("nickname", NickName_);
    // Gold is a number here but stays text in TopUserInfo and TopUserByGameInfo, so code that
    // compares amounts can't treat these rows alike.
    readFromText(in["gold"], Gold_);
}

void TopUserByGameInfo::parse(const JsonReader& in)
{
    readTruncated(in["uid"], UID_);
    in.read("nickname", NickName_);
    in.read("gold", Gold_);
    in.read("level", Level_);
    readTruncated(in["puid"], Puid_);
    in.read("avatar", Avatar_);
}

void TopUserByGame::readData(const JsonReader& data)
{
    for (const JsonReader& group : data.elements()) {
        // The groups share one GameID and one listData: groups for games 3 and 5 leave both sets
        // of players and GameID 5.
        group.read("gameid", GameID_);
        appendRows(group["list"], listData);
    }
}

void TopUserWinGameInfo::parse(const JsonReader& in)
{
    in.read("UserId", UserID_);
    readTruncated(in["Gold"], Gold_);
    in.read("NickName", NickName_);
    in.read("EmotionPath", EmotionPath_);
    in.read("Email", Email_);
}

void ListTopUserWinGame::readData(const JsonReader& data)
{
    for (const JsonReader& rows : data.elements())
        appendRows(rows, listData);
}

} // namespace Z708::Core
