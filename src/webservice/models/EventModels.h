#pragma once

#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// A banner and the page it leads to.
class ListEventPromotionInfo : public AllModel {
public:
    Z708_PROPERTY(int, OrderId)
    Z708_PROPERTY(std::string, LinkMobile)
    Z708_PROPERTY(std::string, Linkhinh) // picture

    void parse(const JsonReader& in);
};

/// The promotion banners.
class ListEventPromotion : public ListReply<RefPtr<ListEventPromotionInfo>> {
public:
    ListEventPromotion() : ListReply({.logName = "ListNews"}) {}
};

/// An event; its id and type name its page.
class ListEventPromotionZ708Info : public AllModel {
public:
    Z708_PROPERTY(int, evtId)
    Z708_PROPERTY(std::string, evtType)
    Z708_PROPERTY(std::string, evtImage)
    Z708_PROPERTY(std::string, evtName)

    void parse(const JsonReader& in);
};

/// The events of the events dialog.
class ListEventPromotionZ708 : public ListReply<RefPtr<ListEventPromotionZ708Info>> {
public:
    ListEventPromotionZ708() : ListReply({.logName = "ListEventPromotionZ708"}) {}
};

/// A news article.
class ListNewsInfo : public AllModel {
public:
    Z708_PROPERTY(int, ID)
    Z708_PROPERTY(std::string, Title)
    Z708_PROPERTY(std::string, Url)
    Z708_PROPERTY(std::string, Cdate)
    Z708_PROPERTY(std::string, AvatarUrl)
    Z708_PROPERTY(std::string, Summary)

    void parse(const JsonReader& in);
};

/// The news.
class ListNews : public ListReply<RefPtr<ListNewsInfo>> {
public:
    ListNews() : ListReply({.logName = "ListNews"}) {}
};

/// An event in the older form.
class ListEventInfo : public AllModel {
public:
    Z708_PROPERTY(int, EvtId)
    Z708_PROPERTY(std::string, EvtUrl)
    Z708_PROPERTY(std::string, EvtImage)
    Z708_PROPERTY(std::string, EvtName)

    void parse(const JsonReader& in);
};

/// The older event list.
class ListEvent : public ListReply<RefPtr<ListEventInfo>> {
public:
    ListEvent() : ListReply({.logName = "ListCard"}) {}
};

} // namespace Z708::Core
