#pragma once

#include "ui/framework/panes/DropDown.h"

/// The criterion list of the management search: entries from the left, growing to 250 high.
class MenuRateType : public DropDown {
public:
    MenuRateType(Size collapsedSize, std::vector<Entry> entries) : DropDown({.size = collapsedSize}, std::move(entries))
    {}
};

/// The kind and search-type lists of the gold history: entries centred.
class MenuRateTypeLSG : public DropDown {
public:
    MenuRateTypeLSG(Size collapsedSize, std::vector<Entry> entries)
        : DropDown({.size = collapsedSize, .centred = true}, std::move(entries))
    {}
};
