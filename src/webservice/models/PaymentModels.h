#pragma once

#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// A product of the app store.
class ProductInfo : public AllModel {
public:
    Z708_PROPERTY(std::string, ID)
    Z708_PROPERTY(std::string, Name)
    Z708_PROPERTY(long long, Price)
    Z708_PROPERTY(long long, Value)
    Z708_PROPERTY(std::string, Image)

    void parse(const JsonReader& in);
};

/// The store products of all groups; Type is that of the last group.
class ListProduct : public ListReply<ProductInfo> {
public:
    ListProduct() : ListReply({.logName = "Link"}) {}

    Z708_PROPERTY(int, Type)

private:
    void readData(const JsonReader& data) override;
};

/// A top-up by SMS, with the text to send on each carrier.
class SyntaxInfo : public AllModel {
public:
    Z708_PROPERTY(std::string, DauSo) // the short number to text
    Z708_PROPERTY(std::string, Gia)   // price
    Z708_PROPERTY(std::string, Gold)
    Z708_PROPERTY(std::string, Link)
    Z708_PROPERTY(std::string, LinkIOS)
    Z708_PROPERTY(std::string, IdCard)
    Z708_PROPERTY(std::string, SyntaxMB)
    Z708_PROPERTY(std::string, SyntaxVT)
    Z708_PROPERTY(std::string, SyntaxVN)

    void parse(const JsonReader& in);
};

/// The SMS top-ups on offer.
class ListSyntax : public ListReply<SyntaxInfo> {
public:
    ListSyntax() : ListReply({.logName = "ListCard"}) {}

private:
    void readData(const JsonReader& data) override;
};

/// A package of the top-up by one-time code.
class PriceItem : public AllModel {
public:
    Z708_PROPERTY(long long, Fee)
    Z708_PROPERTY(long long, Gold)

    void parse(const JsonReader& in);
};

/// The packages of the top-up by one-time code.
class PriceOtpInfo : public ListReply<PriceItem> {
public:
    PriceOtpInfo() : ListReply({.logName = "mess", .stamped = true}) {}
};

/// The ticket to send back with the one-time code.
class ResultOtpInfo : public WebReply {
public:
    ResultOtpInfo() : WebReply({.logName = "mess", .stamped = true}) {}

    Z708_PROPERTY(std::string, RequestCode)

private:
    void readData(const JsonReader& data) override;
};

/// The result of a store purchase or a scratch card.
class Purchase : public WebReply {
public:
    Purchase() : WebReply({.logName = "Link", .secret = true, .always = Always::Message}) {}

    Z708_PROPERTY(std::string, Gold)
    Z708_PROPERTY(std::string, GoldDeposit)

private:
    void readData(const JsonReader& data) override;
};

/// The player's gold, and how much of it may be transferred.
class GoldInfor : public WebReply {
public:
    GoldInfor() : WebReply({.logName = "mess", .stamped = true, .always = Always::MessageAndData}) {}

    Z708_PROPERTY(std::string, CurrentGold)
    Z708_PROPERTY(std::string, MaxGold, "0")

private:
    void readData(const JsonReader& data) override;
};

/// The wallet, as checked before a transfer or an exchange.
class CheckWallet : public WebReply {
public:
    CheckWallet() : WebReply({.logName = "CheckWallet", .secret = true}) {}

    Z708_PROPERTY(long long, Gold)
    Z708_PROPERTY(long long, Coin)
    Z708_PROPERTY(bool, isCreate) // the second password exists
    Z708_PROPERTY(std::string, Key)

private:
    void readData(const JsonReader& data) override;
};

/// One movement of gold.
class HistoryCoinInfo : public AllModel {
public:
    Z708_PROPERTY(std::string, CurrentCoin) // the balance afterwards
    Z708_PROPERTY(std::string, CreateDate)
    Z708_PROPERTY(std::string, NameReason)
    Z708_PROPERTY(std::string, ValueCoin)

    void parse(const JsonReader& in);
};

/// The gold history.
class HistoryCoin : public ListReply<RefPtr<HistoryCoinInfo>> {
public:
    HistoryCoin() : ListReply({.logName = "HistoryCoin"}) {}

private:
    void readData(const JsonReader& data) override;
};

} // namespace Z708::Core
