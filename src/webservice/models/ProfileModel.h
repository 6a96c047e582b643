#pragma once

#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// The signed-in account, as sign-in, registration and token renewal describe it. The screens fill in the fields
/// that no reply holds.
class ProfileModel : public WebReply {
public:
    ProfileModel() : WebReply({.logName = "config ProfileModel", .stamped = true, .secret = true}) {}

    Z708_PROPERTY(int, Level)
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(long long, Pub) // the public user id
    Z708_PROPERTY(std::string, Nick)
    Z708_PROPERTY(std::string, Pass)
    Z708_PROPERTY(std::string, Email)
    Z708_PROPERTY(std::string, Avatar)
    Z708_PROPERTY(std::string, Coin, "0")
    Z708_PROPERTY(long long, Star)
    Z708_PROPERTY(int, AssID)
    Z708_PROPERTY(std::string, AssNameID)
    Z708_PROPERTY(std::string, GoldLogin)
    Z708_PROPERTY(std::string, GoldVIPPoint)
    Z708_PROPERTY(std::string, GoldKM)
    Z708_PROPERTY(std::string, GoldKM_evt)
    Z708_PROPERTY(std::string, GoldKM_evt_login_daily)
    Z708_PROPERTY(bool, IsInFoUpdate)
    Z708_PROPERTY(std::string, NgaySinh)  // day of birth
    Z708_PROPERTY(std::string, ThangSinh) // month of birth
    Z708_PROPERTY(std::string, NamSinh)   // year of birth
    Z708_PROPERTY(std::string, FullName)
    Z708_PROPERTY(std::string, Phone)
    Z708_PROPERTY(std::string, DisplayName)
    Z708_PROPERTY(bool, Isregister)
    Z708_PROPERTY(std::string, goldregister)
    Z708_PROPERTY(std::string, Gold_userfb_login_mobile)
    Z708_PROPERTY(int, Evt_dangnhap_lientuc_day) // days signed in without a gap
    Z708_PROPERTY(std::string, Evt_dangnhap_lientuc_awardtime)
    Z708_PROPERTY(int, Evt_dangnhap_lientuc_awardgold)
    Z708_PROPERTY(int, Evt_dangnhap_ngayvang_gold)
    Z708_PROPERTY(bool, Messunread)
    Z708_PROPERTY(std::string, Message)
    Z708_PROPERTY(std::string, Messnotice)
    Z708_PROPERTY(std::string, Token)
    Z708_PROPERTY(bool, Isowner)    // of a guild
    Z708_PROPERTY(bool, Issubowner) // deputy of a guild

private:
    void readData(const JsonReader& data) override;
};

} // namespace Z708::Core
