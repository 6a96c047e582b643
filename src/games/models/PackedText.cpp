/*
 * Splits packed texts into fields and reads these as text or numbers; nested texts are read by
 * splitting each field again with another separator.
 */
#include "games/models/PackedText.h"

#include "core/util/CoreUtils.h"

namespace Z708::Core {

PackedText::PackedText(const std::string& text, const std::string& separator)
    : fields_(CoreUtils::split(text, separator, true))
{}

PackedText PackedText::nonEmpty(const std::string& text, const std::string& separator)
{
    PackedText packed(text, separator);
    // From "51::20" this leaves two fields, and "20" is then at index 1. Where a position has a
    // meaning, the constructor must be used instead.
    std::erase(packed.fields_, "");
    return packed;
}

const std::string& PackedText::text(std::size_t index) const
{
    // Static, because the function returns a reference that has to outlive the call.
    static const std::string kMissing;
    return index < size() ? fields_[index] : kMissing;
}

int PackedText::asInt(std::size_t index) const
{
    return CoreUtils::StringToInt(text(index));
}

long long PackedText::asInt64(std::size_t index) const
{
    return CoreUtils::stringToInt64(text(index));
}

std::vector<int> PackedText::ints() const
{
    std::vector<int> numbers(size());
    for (std::size_t i = 0; i < size(); ++i)
        numbers[i] = asInt(i);
    return numbers;
}

std::vector<PackedText> PackedText::records(const std::string& separator) const
{
    std::vector<PackedText> records;
    for (const std::string& field : fields_)
        records.emplace_back(field, separator);
    return records;
}

std::vector<int> packedInts(const std::string& text, const std::string& separator)
{
    return PackedText::nonEmpty(text, separator).ints();
}

std::vector<PackedText> recordsOfUser(const std::string& records, long long userId)
{
    // Empty records, as after a closing "|", are dropped here; their id would read as 0 and match
    // a user id of 0.
    std::vector<PackedText> found = PackedText::nonEmpty(records, "|").records(",");
    std::erase_if(found, [userId](const PackedText& record) { return record.asInt64(0) != userId; });
    return found;
}

} // namespace Z708::Core
