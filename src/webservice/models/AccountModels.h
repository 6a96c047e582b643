#pragma once

#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// A player's public profile.
class UserInfo : public WebReply {
public:
    UserInfo() : WebReply({.logName = "config ProfileModel"}) {}

    Z708_PROPERTY(std::string, UID)
    Z708_PROPERTY(std::string, PUID)
    Z708_PROPERTY(std::string, Nick)
    Z708_PROPERTY(std::string, DisPlayName)
    Z708_PROPERTY(std::string, Name)
    Z708_PROPERTY(std::string, Gold)
    Z708_PROPERTY(long long, Star)
    Z708_PROPERTY(std::string, Avatar)
    Z708_PROPERTY(int, CatUser)
    Z708_PROPERTY(int, Level)
    Z708_PROPERTY(std::string, AssName)
    Z708_PROPERTY(std::string, AssID)
    Z708_PROPERTY(std::string, Birth)
    Z708_PROPERTY(int, Gender)
    Z708_PROPERTY(std::string, PeMail)
    Z708_PROPERTY(std::string, Phone)
    Z708_PROPERTY(std::string, FullName)
    Z708_PROPERTY(std::string, CMND) // identity-card number
    Z708_PROPERTY(std::string, AddR)
    Z708_PROPERTY(bool, IsInFoUpdate)
    Z708_PROPERTY(std::string, VipPoint)
    Z708_PROPERTY(std::string, Time)
    Z708_PROPERTY(bool, IsFriend)

private:
    void readData(const JsonReader& data) override;
};

/// A changed password.
class UpdatePass : public WebReply {
public:
    UpdatePass() : WebReply({.logName = "UpdatePass", .secret = true}) {}

    Z708_PROPERTY(std::string, UID)
    Z708_PROPERTY(std::string, Pass)

private:
    void readData(const JsonReader& data) override;
};

/// A changed avatar.
class Avatar : public WebReply {
public:
    Avatar() : WebReply({.logName = "Link"}) {}

    Z708_PROPERTY(std::string, UID)
    Z708_PROPERTY(std::string, AvatarPath)

private:
    void readData(const JsonReader& data) override;
};

/// The registration form's picture, which parsing stores in the download cache.
class CapCha : public WebReply {
public:
    CapCha() : WebReply({.logName = "config capcha", .stamped = true}) {}

    std::string imagePath;
    int imageSize = 0;
    std::string messageError;

private:
    void readReply(const JsonReader& reply) override;
    void readData(const JsonReader& data) override;
};

/// The campaign that this installation is attributed to.
class CampaignModel : public WebReply {
public:
    CampaignModel() : WebReply({.logName = "UpdatePass"}) {}

    Z708_PROPERTY(std::string, CampaignName)
    Z708_PROPERTY(std::string, CampaignId)

private:
    void readData(const JsonReader& data) override;
};

/// The player's record in the game with the most wins; among equals, the one with the most losses.
class Achievement : public WebReply {
public:
    Achievement() : WebReply({.logName = "mess", .stamped = true, .always = Always::Data}) {}

    Z708_PROPERTY(std::string, ID)
    Z708_PROPERTY(std::string, Win)
    Z708_PROPERTY(std::string, Even) // draws
    Z708_PROPERTY(std::string, Lose)
    Z708_PROPERTY(std::string, Exp)
    Z708_PROPERTY(std::string, Level)
    Z708_PROPERTY(std::string, Time)
    Z708_PROPERTY(std::string, NameGame)
    Z708_PROPERTY(int, WinNum, -1)
    Z708_PROPERTY(int, LoseNum, -1)

private:
    void readData(const JsonReader& data) override;
};

/// A player's record in one game.
class AchievementInfo : public WebReply {
public:
    AchievementInfo() : WebReply({.logName = "ListNews"}) {}

    Z708_PROPERTY(int, GameID)
    Z708_PROPERTY(std::string, GameName)
    Z708_PROPERTY(std::string, GameNameUpper)
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(int, NumWin)
    Z708_PROPERTY(int, NumLose)
    Z708_PROPERTY(int, NumDraw)
    Z708_PROPERTY(int, Exp)
    Z708_PROPERTY(int, Level)
    Z708_PROPERTY(std::string, Time, "0")

private:
    void readData(const JsonReader& data) override;
};

/// The plain result of an action. After a card exchange its message holds the card code.
class MessInfo : public WebReply {
public:
    MessInfo() : WebReply({.logName = "mess", .stamped = true, .secret = true, .always = Always::Message}) {}
};

/// The address of a web page to show.
class Link : public WebReply {
public:
    Link() : WebReply({.logName = "Link"}) {}

    Z708_PROPERTY(std::string, Url)
    Z708_PROPERTY(std::string, GType)

private:
    void readData(const JsonReader& data) override;
};

} // namespace Z708::Core
