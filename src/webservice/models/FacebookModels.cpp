#include "webservice/models/FacebookModels.h"

#include "core/util/CoreUtils.h"
#include "engine/services/KeyValueStore.h"

#include <algorithm>

namespace Z708::Core {

void FriendFacebookInfo::parse(const JsonReader& in)
{
    in.read("id", ID_);
    in.read("name", Name_);
    const JsonReader picture = in["picture"]["data"];
    picture.read("is_silhouette", IsSilhouette_);
    picture.read("url", AvatarFB_);
}

bool ListFriendFacebook::checkExist(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

void ListFriendFacebook::readReply(const JsonReader& reply)
{
    const auto invited = CoreUtils::split(engine::KeyValueStore::getInstance()->getString("invitefb"), ",", true);
    appendRows(reply["data"], listData);
    std::erase_if(listData, [&](const auto& row) { return checkExist(invited, row->getID()); });

    const JsonReader paging = reply["paging"];
    paging["cursors"].read("before", CursorsBefore_);
    paging["cursors"].read("after", CursorsAfter_);
    paging.read("next", Next_);
}

void ConfigEventInviteFB::readData(const JsonReader& data)
{
    data.read("DateBegin", DateBegin_);
    data.read("DateEnd", DateEnd_);
    data.read("Status", StatusFB_);
    data.read("Name", Name_);
    data.read("Gold", Gold_);
}

void RandomUserRegFacebookInfo::parse(const JsonReader& in)
{
    readTruncated(in["uid"], Uid_);
    readTruncated(in["puid"], Puid_);
    in.read("nick", Nick_);
    in.read("avatar", AvatarUrl_);
    in.read("email", Email_);
    in.read("fbid", FbId_);
}

} // namespace Z708::Core
