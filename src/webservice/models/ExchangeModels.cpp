#include "webservice/models/ExchangeModels.h"

namespace Z708::Core {

void Star::readData(const JsonReader& data)
{
    data.read("star", Star_);
}

void CardInfo::parse(const JsonReader& in)
{
    in.read("Id", ID_);
    in.read("TenVatPham", TenVatPham_);
    in.read("SaoDoi", SaoDoi_);
    in.read("ImagePath", ImagePath_);
    in.read("Description", Description_);
}

void ItemInfo::parse(const JsonReader& in)
{
    in.read("Id", ID_);
    in.read("TenVatPham", TenVatPham_);
    in.read("SaoDoi", SaoDoi_);
    in.read("ImagePath", ImagePath_);
}

void BitCardInfo::parse(const JsonReader& in)
{
    in.read("Id", ID_);
    in.read("TenVatPham", TenVatPham_);
    in.read("ImagePath", ImagePath_);
    readTruncated(in["SaoDoi"], SaoDoi_);
    in.read("Description", Des_);
}

void TopChangeCardInfo::parse(const JsonReader& in)
{
    in.read("create", Create_);
    in.read("nick", Nick_);
    in.read("avatar", AvatarUrl_);
    in.read("cardname", CardName_);
    in.read("amount", Amount_);
}

void TopExchangeGiftInfo::parse(const JsonReader& in)
{
    readFromText(in["uid"], UID_);
    readFromText(in["puid"], PUID_);
    in.read("nick", Nick_);
    in.read("gold", GoldString_);
    in.read("avatar", AvatarUrl_);
}

void TopDoiThuongInfo::parse(const JsonReader& in)
{
    in.read("Index", Index_);
    readTruncated(in["uid"], uid_);
    in.read("Nick", Nick_);
    in.read("Amount", Amount_);
    in.read("Date", Date_);
    in.read("CardType", CardType_);
}

void LinkDoiThuong::readData(const JsonReader& data)
{
    const JsonReader in = data.at(0);
    in.read("LinkDoiThuong", Link_);
}

void HistoryChangeGiftInfo::parse(const JsonReader& in)
{
    in.read("productId", ProductID_);
    in.read("serial", Serial_);
    in.read("pinCard", PinCard_);
    in.read("cardType", CardType_);
    in.read("cardAmount", CardAmount_);
    in.read("cardAmountString", CardAmountString_);
    in.read("productName", ProductName_);
    in.read("productImage", ProductImage_);
    in.read("productPrice", ProductPrice_);
    in.read("productPriceString", ProductPriceString_);
    in.read("productType", ProductType_);
    in.read("exchangeDate", ExchangeDate_);
}

void ListHistoryChangeGift::readData(const JsonReader& data)
{
    for (const JsonReader& rows : data.elements())
        appendRows(rows, listData);
}

} // namespace Z708::Core
