/*
 * Turns the data part of shop, top-up and wallet replies into typed fields. WebReply decides from
 * the status whether readData runs; the list models then gather rows in listData, and the others
 * write straight into their own fields.
 */
#include "webservice/models/PaymentModels.h"

namespace Z708::Core {

void ProductInfo::parse(const JsonReader& in)
{
    in.read("id", ID_);
    in.read("name", Name_);
    readTruncated(in["price"], Price_);
    readTruncated(in["value"], Value_);
    in.read("image", Image_);
}

void ListProduct::readData(const JsonReader& data)
{
    // The groups are flattened into one list, so a product no longer tells which group it came
    // from.
    for (const JsonReader& group : data.elements()) {
        Type_ = group["type"].asInt();
        appendRows(group["list"], listData);
    }
}

void SyntaxInfo::parse(const JsonReader& in)
{
    in.read("dauso", DauSo_);
    in.read("gia", Gia_);
    in.read("gold", Gold_);
    in.read("link", Link_);
    in.read("linkIos", LinkIOS_);
    in.read("idCard", IdCard_);
    in.read("syntaxMB", SyntaxMB_);
    in.read("syntaxVT", SyntaxVT_);
    in.read("syntaxVN", SyntaxVN_);
}

void ListSyntax::readData(const JsonReader& data)
{
    for (const JsonReader& in : data.elements())
        if (in["syntaxVT"].isString())
            listData.emplace_back().parse(in);
}

void PriceItem::parse(const JsonReader& in)
{
    readTruncated(in["Fee"], Fee_);
    readTruncated(in["Gold"], Gold_);
}

void ResultOtpInfo::readData(const JsonReader& data)
{
    data.read("Request", RequestCode_);
}

void Purchase::readData(const JsonReader& data)
{
    for (const JsonReader& in : data.elements()) {
        in.read("gold", Gold_);
        in.read("golddeposit", GoldDeposit_);
    }
}

void GoldInfor::readData(const JsonReader& data)
{
    // Only the first element counts. This model reads data on a refusal too, when the array may be
    // absent; the reads then find nothing and MaxGold keeps its "0".
    const JsonReader in = data.at(0);
    in.read("currentgold", CurrentGold_);
    in.read("maxgold", MaxGold_);
}

void CheckWallet::readData(const JsonReader& data)
{
    readTruncated(data["gold"], Gold_);
    readTruncated(data["coin"], Coin_);
    readIsOne(data["iscreate"], isCreate_);
    data.read("key", Key_);
}

void HistoryCoinInfo::parse(const JsonReader& in)
{
    readNumberAsText(in["CurrentCoin"], CurrentCoin_);
    in.read("CreateDate", CreateDate_);
    in.read("NameReason", NameReason_);
    readNumberAsText(in["ValueCoin"], ValueCoin_);
}

void HistoryCoin::readData(const JsonReader& data)
{
    // Data is an array of arrays here: [[a, b], [c]] gives three rows.
    for (const JsonReader& rows : data.elements())
        appendRows(rows, listData);
}

} // namespace Z708::Core
