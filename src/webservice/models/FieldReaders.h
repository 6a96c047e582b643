#pragma once

#include "base/Json.h"

#include <string>
#include <vector>

// The web service writes numbers and flags in several ways, fixed per key. Each reader accepts one JSON type and
// leaves `out` alone for any other.

namespace Z708::Core {

/// Any number, without its fraction.
void readTruncated(const JsonReader& value, long long& out);
void readTruncated(const JsonReader& value, int& out);
/// A 32-bit integer.
void readWidened(const JsonReader& value, long long& out);

/// The leading digits of a text.
void readFromText(const JsonReader& value, int& out);
void readFromText(const JsonReader& value, long long& out);
void readFromText(const JsonReader& value, double& out);
/// The texts "1" and "true".
void readFromText(const JsonReader& value, bool& out);

void readIsOne(const JsonReader& value, bool& out);
void readNonZero(const JsonReader& value, bool& out);

void readIntAsText(const JsonReader& value, std::string& out);
void readNumberAsText(const JsonReader& value, std::string& out);

/// One row per entry; an entry that is not an object gives a row of defaults.
template <class Row>
void appendRows(const JsonReader& array, std::vector<Row>& rows)
{
    for (std::size_t i = 0; i < array.size(); ++i)
        array.at(i).get(rows.emplace_back());
}

} // namespace Z708::Core
