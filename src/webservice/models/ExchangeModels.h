#pragma once

#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// The star balance.
class Star : public WebReply {
public:
    Star() : WebReply({.logName = "config ProfileModel", .stamped = true, .always = Always::MessageAndData}) {}

    Z708_PROPERTY(double, Star)

private:
    void readData(const JsonReader& data) override;
};

/// A phone card offered for stars.
class CardInfo : public AllModel {
public:
    Z708_PROPERTY(int, ID)
    Z708_PROPERTY(std::string, TenVatPham) // name
    Z708_PROPERTY(double, SaoDoi)          // price
    Z708_PROPERTY(std::string, ImagePath)
    Z708_PROPERTY(std::string, Description)

    void parse(const JsonReader& in);
};

/// The phone cards offered for stars.
class ListCard : public ListReply<CardInfo> {
public:
    ListCard() : ListReply({.logName = "ListCard", .initialStatus = -1}) {}

    const std::string& getMessage() const { return getMess(); }
};

/// An item offered for stars.
class ItemInfo : public AllModel {
public:
    Z708_PROPERTY(int, ID)
    Z708_PROPERTY(std::string, TenVatPham) // name
    Z708_PROPERTY(double, SaoDoi)          // price
    Z708_PROPERTY(std::string, ImagePath)

    void parse(const JsonReader& in);
};

/// The items offered for stars.
class ListItem : public ListReply<ItemInfo> {
public:
    ListItem() : ListReply({.logName = "ListCard", .initialStatus = -1}) {}

    const std::string& getMessage() const { return getMess(); }
};

/// A card of the second catalogue.
class BitCardInfo : public AllModel {
public:
    Z708_PROPERTY(int, ID)
    Z708_PROPERTY(std::string, TenVatPham) // name
    Z708_PROPERTY(std::string, ImagePath)
    Z708_PROPERTY(long long, SaoDoi) // price
    Z708_PROPERTY(std::string, Des)

    void parse(const JsonReader& in);
};

/// The second card catalogue.
class ListBitCard : public ListReply<RefPtr<BitCardInfo>> {
public:
    ListBitCard() : ListReply({.logName = "ListCard"}) {}
};

/// Somebody's card exchange.
class TopChangeCardInfo : public AllModel {
public:
    Z708_PROPERTY(std::string, Create)
    Z708_PROPERTY(std::string, Nick)
    Z708_PROPERTY(std::string, AvatarUrl)
    Z708_PROPERTY(std::string, CardName)
    Z708_PROPERTY(std::string, Amount)

    void parse(const JsonReader& in);
};

/// The latest card exchanges.
class ListTopChangeCard : public ListReply<TopChangeCardInfo> {
public:
    ListTopChangeCard() : ListReply({.logName = "ListCard"}) {}
};

/// Somebody's gift exchange.
class TopExchangeGiftInfo : public AllModel {
public:
    Z708_PROPERTY(double, UID)
    Z708_PROPERTY(double, PUID)
    Z708_PROPERTY(std::string, Nick)
    Z708_PROPERTY(std::string, GoldString)
    Z708_PROPERTY(std::string, AvatarUrl)

    void parse(const JsonReader& in);
};

/// The latest gift exchanges.
class ListTopChangeGift : public ListReply<TopExchangeGiftInfo> {
public:
    ListTopChangeGift() : ListReply({.logName = "ListCard"}) {}
};

/// A rank among the reward exchanges.
class TopDoiThuongInfo : public AllModel {
public:
    Z708_PROPERTY(int, Index)
    Z708_PROPERTY(long long, uid)
    Z708_PROPERTY(std::string, Nick)
    Z708_PROPERTY(std::string, Amount)
    Z708_PROPERTY(std::string, Date)
    Z708_PROPERTY(std::string, CardType)

    void parse(const JsonReader& in);
};

/// The top of the reward exchanges.
class TopDoiThuong : public ListReply<RefPtr<TopDoiThuongInfo>> {
public:
    TopDoiThuong() : ListReply({.logName = "ListNews"}) {}
};

/// The address of the exchange guide.
class LinkDoiThuong : public WebReply {
public:
    LinkDoiThuong() : WebReply({.logName = "ListNews"}) {}

    Z708_PROPERTY(std::string, Link)

private:
    void readData(const JsonReader& data) override;
};

/// A reward that the player received.
class HistoryChangeGiftInfo : public AllModel {
public:
    Z708_PROPERTY(int, ProductID)
    Z708_PROPERTY(std::string, Serial)
    Z708_PROPERTY(std::string, PinCard)
    Z708_PROPERTY(std::string, CardType)
    Z708_PROPERTY(double, CardAmount)
    Z708_PROPERTY(std::string, CardAmountString)
    Z708_PROPERTY(std::string, ProductName)
    Z708_PROPERTY(std::string, ProductImage)
    Z708_PROPERTY(double, ProductPrice)
    Z708_PROPERTY(std::string, ProductPriceString)
    Z708_PROPERTY(int, ProductType)
    Z708_PROPERTY(std::string, ExchangeDate)

    void parse(const JsonReader& in);
};

/// The player's own exchanges.
class ListHistoryChangeGift : public ListReply<HistoryChangeGiftInfo> {
public:
    ListHistoryChangeGift() : ListReply({.logName = "ListCard", .secret = true}) {}

private:
    void readData(const JsonReader& data) override;
};

} // namespace Z708::Core
