/*
 * Copies friends and friend requests out of a web reply's JSON, one object per row, into plain
 * text fields.
 */
#include "webservice/models/FriendModels.h"

namespace Z708::Core {

void FriendInfo::parse(const JsonReader& in)
{
    in.read("status", StatusMess_);
    in.read("uid", Uid_);
    in.read("puid", Puid_);
    in.read("nickname", NickName_);
    in.read("gold", Gold_);
    in.read("avatar", Avatar_);
    in.read("gamename", GameName_);
    in.read("servername", ServerName_);
    in.read("roomname", RoomName_);
}

void FriendList::readData(const JsonReader& data)
{
    // Elements that are not objects are skipped before emplace_back, so [{...}, null, {...}] adds
    // two friends and no blank row.
    for (const JsonReader& in : data.elements())
        if (in.isObject())
            listData.emplace_back().parse(in);
}

void AddFriendInfo::parse(const JsonReader& in)
{
    in.read("uid", UID_);
    in.read("nickname", Name_);
    in.read("avatar", AvatarAddFr_);
    in.read("messagecontent", MessageContent_);
}

} // namespace Z708::Core
