/*
 * Copies the account record, the first element of the data array, into the profile. The target's
 * type picks the reader: text members, amounts such as coin included, use in.read, while numbers
 * and flags go through readFromText. A new field has to follow the form in which the server sends
 * it.
 */
#include "webservice/models/ProfileModel.h"

namespace Z708::Core {

void ProfileModel::readData(const JsonReader& data)
{
    // If the array is empty, the reads below find nothing and a new profile keeps its defaults,
    // such as "0" for Coin.
    const JsonReader in = data.at(0);
    readFromText(in["uid"], UID_);
    readFromText(in["pub"], Pub_);
    in.read("nick", Nick_);
    in.read("pass", Pass_);
    in.read("email", Email_);
    in.read("avatar", Avatar_);
    in.read("coin", Coin_);
    readFromText(in["assid"], AssID_);
    in.read("assnameid", AssNameID_);
    in.read("goldlogin", GoldLogin_);
    in.read("goldvippoint", GoldVIPPoint_);
    in.read("goldkm", GoldKM_);
    in.read("goldkm_evt", GoldKM_evt_);
    in.read("goldkm_evt_login_daily", GoldKM_evt_login_daily_);
    in.read("displayname", DisplayName_);
    readFromText(in["isregister"], Isregister_);
    in.read("goldregister", goldregister_);
    in.read("gold_userfb_login_mobile", Gold_userfb_login_mobile_);
    readFromText(in["evt_dangnhap_lientuc_day"], Evt_dangnhap_lientuc_day_);
    in.read("evt_dangnhap_lientuc_awardtime", Evt_dangnhap_lientuc_awardtime_);
    readFromText(in["evt_dangnhap_lientuc_awardgold"], Evt_dangnhap_lientuc_awardgold_);
    readFromText(in["evt_dangnhap_ngayvang_gold"], Evt_dangnhap_ngayvang_gold_);
    readFromText(in["messunread"], Messunread_);
    in.read("message", Message_);
    in.read("messnotice", Messnotice_);
    in.read("token", Token_);
    readFromText(in["isowner"], Isowner_);
    readFromText(in["issubowner"], Issubowner_);
}

} // namespace Z708::Core
