#include "webservice/models/AccountModels.h"

#include "base/Log.h"
#include "core/cache/GCFileCacheManager.h"
#include "core/util/CoreUtils.h"

namespace Z708::Core {

void UserInfo::readData(const JsonReader& data)
{
    const JsonReader in = data.at(0);
    in.read("uid", UID_);
    in.read("puid", PUID_);
    in.read("nick", Nick_);
    in.read("displayname", DisPlayName_);
    in.read("name", Name_);
    in.read("gold", Gold_);
    readTruncated(in["star"], Star_);
    in.read("avatar", Avatar_);
    in.read("cat_user", CatUser_);
    in.read("level", Level_);
    in.read("assname", AssName_);
    in.read("assid", AssID_);
    in.read("birth", Birth_);
    in.read("gender", Gender_);
    in.read("pemail", PeMail_);
    in.read("phone", Phone_);
    in.read("fullname", FullName_);
    in.read("cmnd", CMND_);
    in.read("addr", AddR_);
    readFromText(in["isInfoUpdated"], IsInFoUpdate_);
    in.read("vippoint", VipPoint_);
    in.read("time", Time_);
    readFromText(in["isFriend"], IsFriend_);
}

void UpdatePass::readData(const JsonReader& data)
{
    const JsonReader in = data.at(0);
    in.read("uid", UID_);
    in.read("pass", Pass_);
}

void Avatar::readData(const JsonReader& data)
{
    for (const JsonReader& in : data.elements()) {
        in.read("uid", UID_);
        in.read("avatarpath", AvatarPath_);
    }
}

void CapCha::readData(const JsonReader& data)
{
    constexpr std::size_t kMaxBytes = 4096;

    // Despite its name this is an array of byte values.
    const JsonReader values = data.at(0)["base64ImageCapcha"];
    if (!values.isArray() || values.size() > kMaxBytes)
        return;
    std::string bytes;
    for (const JsonReader& value : values.elements())
        bytes += static_cast<char>(value.asInt());

    imageSize = static_cast<int>(bytes.size());
    imagePath = GCFileCacheManager::getPathRoot() + "capcha";
    GCFileCacheManager::writeFileData(imagePath, bytes);
}

void CapCha::readReply(const JsonReader& reply)
{
    WebReply::readReply(reply);
    messageError = getMess();
}

void CampaignModel::readData(const JsonReader& data)
{
    for (const JsonReader& in : data.elements()) {
        std::string cpi;
        if (!in.read("cpi", cpi))
            continue;
        const auto pieces = CoreUtils::split(cpi, "|", false);
        logs::debug("addadword 2{}", cpi);
        logs::debug("addadword 3{}", pieces.size());
        if (!pieces.empty())
            CampaignName_ = pieces[0];
        if (pieces.size() > 1)
            CampaignId_ = pieces[1];
    }
}

void Achievement::readData(const JsonReader& data)
{
    for (const JsonReader& in : data.elements()) {
        int wins = 0;
        int losses = 0;
        readFromText(in["win"], wins);
        readFromText(in["lose"], losses);
        if (!in.isObject() || std::pair(wins, losses) <= std::pair(WinNum_, LoseNum_))
            continue;
        WinNum_ = wins;
        LoseNum_ = losses;
        in.read("id", ID_);
        in.read("win", Win_);
        in.read("even", Even_);
        in.read("lose", Lose_);
        in.read("exp", Exp_);
        in.read("level", Level_);
        in.read("time", Time_);
        in.read("name", NameGame_);
    }
}

void AchievementInfo::readData(const JsonReader& data)
{
    for (const JsonReader& group : data.elements()) {
        group.read("gameid", GameID_);
        for (const JsonReader& in : group["list"].elements()) {
            in.read("gamenameupper", GameNameUpper_);
            readTruncated(in["uid"], UID_);
            in.read("numwin", NumWin_);
            in.read("numlose", NumLose_);
            in.read("numdraw", NumDraw_);
            in.read("expsocre", Exp_);
            in.read("levelno", Level_);
            in.read("time", Time_);
        }
    }
}

void Link::readData(const JsonReader& data)
{
    for (const JsonReader& in : data.elements()) {
        in.read("url", Url_);
        in.read("type", GType_);
    }
}

} // namespace Z708::Core
