#include "webservice/models/EventModels.h"

namespace Z708::Core {

void ListEventPromotionInfo::parse(const JsonReader& in)
{
    in.read("OrderId", OrderId_);
    in.read("LinkMobile", LinkMobile_);
    in.read("Linkhinh", Linkhinh_);
}

void ListEventPromotionZ708Info::parse(const JsonReader& in)
{
    in.read("evtId", evtId_);
    in.read("evtType", evtType_);
    in.read("evtImage", evtImage_);
    in.read("evtName", evtName_);
}

void ListNewsInfo::parse(const JsonReader& in)
{
    readFromText(in["id"], ID_);
    in.read("title", Title_);
    in.read("url", Url_);
    in.read("cdate", Cdate_);
    in.read("avatarurl", AvatarUrl_);
    in.read("summary", Summary_);
}

void ListEventInfo::parse(const JsonReader& in)
{
    readFromText(in["id"], EvtId_);
    in.read("url", EvtUrl_);
    in.read("avatarurl", EvtImage_);
    in.read("title", EvtName_);
}

} // namespace Z708::Core
