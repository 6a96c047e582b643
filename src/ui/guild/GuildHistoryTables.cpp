/*
 * Defines the rows and tables of the guild's history. Each row turns one record into pairs of
 * panel name and text and gives them to setColumns(); each table tells ColumnTable its layout and
 * the replies it takes. Tables with totals override totalsOf(), which pairs label names with sums
 * from the reply. The names must match those in the layout files, so both have to change together.
 */
#include "ui/guild/GuildHistoryTables.h"

#include "ui/framework/Money.h"

#include <fmt/format.h>

namespace {

// Adds no unit, so it serves points as well as gold. The conversion to double is exact up to
// 9,007,199,254,740,992; a larger amount may be rounded.
std::string plain(long long amount)
{
    return formatGold(static_cast<double>(amount));
}

// Where plain() gives "500", this gives "500 Gold".
std::string inGold(long long amount)
{
    return fmt::format("{} Gold", plain(amount));
}

} // namespace

ItemLSBTransferGoldAssCell::ItemLSBTransferGoldAssCell() : ColumnRow("ItemLSG_ChuyenGold.csb", false) {}

void ItemLSBTransferGoldAssCell::setItem(const TransferGoldAssInfo& row)
{
    logs::debug("setitem ItemLSBTransferGoldAssCell");
    // The number goes in twice: as a value for the row itself, and as text for its first column,
    // where 7 becomes "7 " with a space after it.
    setColumns(row.getIndex(), {{"Panel_labelSTT", fmt::format("{} ", row.getIndex())},
                                {"Panel_LabelNickName", row.getNick()},
                                {"Panel_LabelGoldChuyen", goldColumn(row.getGold())},
                                {"Panel_LabelThoiGian", row.getDate()}});
}

ItemLSBDongGopCell::ItemLSBDongGopCell() : ColumnRow("ItemLSG_DongGop.csb", true) {}

void ItemLSBDongGopCell::setItem(const GoldDongGopDiemCongHienInfo& row)
{
    logs::debug("setitem ItemLSBDongGopCell");
    // Gold goes through goldColumn(), while the points are written by plain() because they are not
    // money.
    setColumns(row.getIndex(), {{"Panel_labelSTT", fmt::format("{} ", row.getIndex())},
                                {"Panel_LabelNickName", row.getNickName()},
                                {"Panel_LabelGoldDongGop", goldColumn(row.getGold())},
                                {"Panel_LabelDiemKNDongGop", plain(row.getExp())}});
}

ItemLSBLevelGoldCell::ItemLSBLevelGoldCell() : ColumnRow("ItemLSG_TangGold.csb", true) {}

void ItemLSBLevelGoldCell::setItem(const LSBTangGoldLevelAssInfo& row)
{
    logs::debug("setitem ItemLSBLevelGoldCell");
    // The number's panel is spelled Panel_labelStt here and Panel_labelSTT in the other rows; keep
    // each spelling, since it is the key to the panel.
    setColumns(row.getIndex(), {{"Panel_labelStt", std::to_string(row.getIndex())},
                                {"Panel_LabelNickName", row.getNick()},
                                {"Panel_LabelGoldTichLuyChoBang", goldColumn(row.getGoldTichLuy())},
                                {"Panel_LabelGoldTangGoldTichLuy", goldColumn(row.getGoldTangTichLuy())},
                                {"Panel_LabelExpTichLuy", plain(row.getExpTichLuy())},
                                {"Panel_LabelGoldTangExp", goldColumn(row.getGoldExp())},
                                {"Panel_LabelGoldTangDK", goldColumn(row.getGoldLogin())},
                                {"Panel_LabelTongGold", goldColumn(row.getGoldTang())}});
}

ItemLSBDoanhSoCell::ItemLSBDoanhSoCell() : ColumnRow("ItemLSG_DoanhSo.csb", true) {}

void ItemLSBDoanhSoCell::setItem(const DoanhSoInfo& row)
{
    setColumns(row.getStt(), {{"Panel_labelSTT", std::to_string(row.getStt())},
                              {"Panel_LabelThoiGian", row.getDate()},
                              {"Panel_LabelDoanhSo", goldColumn(row.getRevenue())}});
}

// The guild's and the owner's transfers share a reply type and a row, so one table takes both.
TableLSBChuyenGold::TableLSBChuyenGold(int kind, Size paneSize, Size expandedSize)
    : ColumnTable(kind, paneSize, expandedSize, {.layout = "TableLSG_ChuyenGold.csb"},
                  {Api::kGuildHistoryFundTransfers, Api::kGuildHistoryOwnerTransfers})
{}

TableLSGGoldDongGop::TableLSGGoldDongGop(int kind, Size paneSize, Size expandedSize)
    : ColumnTable(kind, paneSize, expandedSize, {.layout = "TableLSG_GolDongGop.csb"},
                  {Api::kGuildHistoryGold, Api::kGuildHistoryPoints})
{}

std::vector<std::pair<std::string_view, std::string>>
TableLSGGoldDongGop::totalsOf(const ListGoldDongGopDiemCongHien& reply) const
{
    // T1 is the points and T0 the gold, so points of "20" read "20 Exp" in T1.
    return {{"T1", fmt::format("{} Exp", plain(reply.getTotalExp()))}, {"T0", inGold(reply.getTotalGold())}};
}

TableLSGTangGold::TableLSGTangGold(int kind, Size paneSize, Size expandedSize)
    : ColumnTable(kind, paneSize, expandedSize, {.layout = "TableLSGTangGold.csb"}, {Api::kGuildHistoryLevelGifts})
{}

std::vector<std::pair<std::string_view, std::string>>
TableLSGTangGold::totalsOf(const ListLevelGoldAssociation& reply) const
{
    // Both totals are gold here, whereas T1 holds points in TableLSGGoldDongGop, so the labels
    // cannot be filled by one common rule.
    return {{"T1", inGold(reply.getTotalGoldCollect())}, {"T0", inGold(reply.getUpGold())}};
}

// Scrolling is told not to unfold this table, though the base still receives an expanded size.
TableLSGDoangSo::TableLSGDoangSo(int kind, Size paneSize, Size expandedSize)
    : ColumnTable(kind, paneSize, expandedSize, {.layout = "TableLSG_DoanhSo.csb", .scrollUnfolds = false},
                  {Api::kGuildHistoryTurnover})
{}

std::vector<std::pair<std::string_view, std::string>>
TableLSGDoangSo::totalsOf(const ListDoanhSoAssociation& reply) const
{
    // There is a single total, and its label is T without a digit.
    return {{"T", inGold(reply.getTotalRevenue())}};
}
