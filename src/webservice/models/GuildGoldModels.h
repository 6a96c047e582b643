#pragma once

#include "webservice/models/WebReply.h"

namespace Z708::Core {

/// The limit of a transfer out of the guild's gold.
class MaxTransferAssociation : public WebReply {
public:
    MaxTransferAssociation() : WebReply({.logName = "ListCard"}) {}

    Z708_PROPERTY(int, AssID)
    Z708_PROPERTY(double, AssMaxGold) // the most that may be transferred
    Z708_PROPERTY(double, AssCoin)

private:
    void readData(const JsonReader& data) override;
};

/// The dates that the gold history covers.
class DateHistoryGoldAssociation : public WebReply {
public:
    DateHistoryGoldAssociation() : WebReply({.logName = "GuildInfo"}) {}

    Z708_PROPERTY(std::string, Format)
    Z708_PROPERTY(std::string, Begin)
    Z708_PROPERTY(std::string, End)
    Z708_PROPERTY(std::string, Cur)
    Z708_PROPERTY(int, Month)
    Z708_PROPERTY(int, Prev)

private:
    void readData(const JsonReader& data) override;
};

/// The dates that the management search covers.
class MinMaxSearchManagerAss : public WebReply {
public:
    MinMaxSearchManagerAss() : WebReply({.logName = "GuildInfo"}) {}

    Z708_PROPERTY(std::string, Format)
    Z708_PROPERTY(std::string, MinDate)
    Z708_PROPERTY(std::string, MaxDate)
    Z708_PROPERTY(std::string, Message)

private:
    void readData(const JsonReader& data) override;
};

/// What one member gave and received.
class SearchManagerAssociationInfo : public AllModel {
public:
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(long long, PUID)
    Z708_PROPERTY(std::string, Nick)
    Z708_PROPERTY(long long, GoldCont)
    Z708_PROPERTY(long long, ExpCont)
    Z708_PROPERTY(long long, AssGoldTransfer)
    Z708_PROPERTY(long long, OwnerGoldTransfer)

    void parse(const JsonReader& in);
};

/// The result of a management search.
class ListSearchManagerAssociation : public ListReply<RefPtr<SearchManagerAssociationInfo>> {
public:
    ListSearchManagerAssociation() : ListReply({.logName = "GuildInfo"}) {}

    Z708_PROPERTY(std::string, Format)
    Z708_PROPERTY(long long, AssCoin)
    Z708_PROPERTY(long long, OwnerGold)

private:
    void readData(const JsonReader& data) override;
};

/// One member's contribution.
class GoldDongGopDiemCongHienInfo : public AllModel {
public:
    Z708_PROPERTY(int, Index)
    Z708_PROPERTY(long long, UID)
    Z708_PROPERTY(long long, Gold)
    Z708_PROPERTY(long long, Exp)
    Z708_PROPERTY(long long, TotalGold)
    Z708_PROPERTY(long long, TotalExp)
    Z708_PROPERTY(std::string, NickName)

    void parse(const JsonReader& in);
};

/// The history of gold and merit points contributed.
class ListGoldDongGopDiemCongHien : public ListReply<RefPtr<GoldDongGopDiemCongHienInfo>> {
public:
    ListGoldDongGopDiemCongHien() : ListReply({.logName = "GuildInfo"}) {}

    Z708_PROPERTY(long long, TotalGold)
    Z708_PROPERTY(long long, TotalExp)

private:
    void readData(const JsonReader& data) override;
};

/// One transfer.
class TransferGoldAssInfo : public AllModel {
public:
    Z708_PROPERTY(int, Index)
    Z708_PROPERTY(std::string, Date)
    Z708_PROPERTY(long long, Gold)
    Z708_PROPERTY(std::string, Nick)

    void parse(const JsonReader& in);
};

/// The history of transfers out of the guild.
class ListTransferGoldAssociation : public ListReply<RefPtr<TransferGoldAssInfo>> {
public:
    ListTransferGoldAssociation() : ListReply({.logName = "GuildInfo"}) {}

    Z708_PROPERTY(long long, TotalGold)

private:
    void readData(const JsonReader& data) override;
};

/// One member's gift.
class LSBTangGoldLevelAssInfo : public AllModel {
public:
    Z708_PROPERTY(int, Index)
    Z708_PROPERTY(long long, GoldTichLuy)
    Z708_PROPERTY(long long, GoldTangTichLuy)
    Z708_PROPERTY(long long, GoldLogin)
    Z708_PROPERTY(std::string, Create)
    Z708_PROPERTY(long long, GoldTang)
    Z708_PROPERTY(long long, ExpTichLuy)
    Z708_PROPERTY(long long, GoldExp)
    Z708_PROPERTY(std::string, Nick)

    void parse(const JsonReader& in);
};

/// The history of gold given when the guild gained a level.
class ListLevelGoldAssociation : public ListReply<RefPtr<LSBTangGoldLevelAssInfo>> {
public:
    ListLevelGoldAssociation() : ListReply({.logName = "GuildInfo"}) {}

    Z708_PROPERTY(int, UpLevel)
    Z708_PROPERTY(long long, UpGold)
    Z708_PROPERTY(long long, TotalGoldCollect)
    Z708_PROPERTY(long long, TotalGoldBonus)

private:
    void readData(const JsonReader& data) override;
};

/// One day's turnover.
class DoanhSoInfo : public AllModel {
public:
    Z708_PROPERTY(int, Stt) // row number
    Z708_PROPERTY(std::string, Date)
    Z708_PROPERTY(long long, Revenue)
    Z708_PROPERTY(long long, RevenueString)

    void parse(const JsonReader& in);
};

/// The history of the guild's turnover.
class ListDoanhSoAssociation : public ListReply<RefPtr<DoanhSoInfo>> {
public:
    ListDoanhSoAssociation() : ListReply({.logName = "GuildInfo"}) {}

    Z708_PROPERTY(int, TotalRow)
    Z708_PROPERTY(long long, TotalRevenue)

private:
    void readData(const JsonReader& data) override;
};

} // namespace Z708::Core
