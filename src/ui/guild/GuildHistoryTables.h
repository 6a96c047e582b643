#pragma once

#include "ui/guild/ColumnTable.h"
#include "webservice/models/GuildGoldModels.h"

/// A transfer out of the guild's gold, or of the owner's.
class ItemLSBTransferGoldAssCell : public ColumnRow {
public:
    ItemLSBTransferGoldAssCell();
    void setItem(const TransferGoldAssInfo& row);
};

/// A member's gold and points given.
class ItemLSBDongGopCell : public ColumnRow {
public:
    ItemLSBDongGopCell();
    void setItem(const GoldDongGopDiemCongHienInfo& row);
};

/// A member's bonus of a level gained.
class ItemLSBLevelGoldCell : public ColumnRow {
public:
    ItemLSBLevelGoldCell();
    void setItem(const LSBTangGoldLevelAssInfo& row);
};

/// A day's takings.
class ItemLSBDoanhSoCell : public ColumnRow {
public:
    ItemLSBDoanhSoCell();
    void setItem(const DoanhSoInfo& row);
};

/// History kinds 1 and 2: the guild's and the owner's transfers. The total is not shown.
class TableLSBChuyenGold : public ColumnTable<ListTransferGoldAssociation, ItemLSBTransferGoldAssCell> {
public:
    TableLSBChuyenGold(int kind, Size paneSize, Size expandedSize);
};

/// History kinds 3 and 4: gold and points given, with their totals.
class TableLSGGoldDongGop : public ColumnTable<ListGoldDongGopDiemCongHien, ItemLSBDongGopCell> {
public:
    TableLSGGoldDongGop(int kind, Size paneSize, Size expandedSize);

protected:
    std::vector<std::pair<std::string_view, std::string>>
    totalsOf(const ListGoldDongGopDiemCongHien& reply) const override;
};

/// History kind 5: the bonuses of a level gained, with the gold collected and the gold handed out.
class TableLSGTangGold : public ColumnTable<ListLevelGoldAssociation, ItemLSBLevelGoldCell> {
public:
    TableLSGTangGold(int kind, Size paneSize, Size expandedSize);

protected:
    std::vector<std::pair<std::string_view, std::string>>
    totalsOf(const ListLevelGoldAssociation& reply) const override;
};

/// History kind 6: the guild's takings by day, with their total. It does not unfold.
class TableLSGDoangSo : public ColumnTable<ListDoanhSoAssociation, ItemLSBDoanhSoCell> {
public:
    TableLSGDoangSo(int kind, Size paneSize, Size expandedSize);

protected:
    std::vector<std::pair<std::string_view, std::string>> totalsOf(const ListDoanhSoAssociation& reply) const override;
};
