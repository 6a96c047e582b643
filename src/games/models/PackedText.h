#pragma once

#include <string>
#include <vector>

namespace Z708::Core {

/// The fields of a text such as "77,x,51:3:20". A field that is not there reads as empty, and so as 0.
class PackedText {
public:
    PackedText(const std::string& text, const std::string& separator);
    /// Leaves the empty fields out.
    static PackedText nonEmpty(const std::string& text, const std::string& separator);

    std::size_t size() const { return fields_.size(); }
    const std::vector<std::string>& fields() const { return fields_; }

    const std::string& text(std::size_t index) const;
    int asInt(std::size_t index) const;
    long long asInt64(std::size_t index) const;
    /// A whole amount of gold, in the type that most models keep it in.
    double asGold(std::size_t index) const { return static_cast<double>(asInt64(index)); }

    std::vector<int> ints() const;
    /// Every field split again.
    std::vector<PackedText> records(const std::string& separator) const;

private:
    std::vector<std::string> fields_;
};

/// The numbers of a text such as "51:3:20". An empty field gives none: 0 is a card.
std::vector<int> packedInts(const std::string& text, const std::string& separator);

/// Of the records of a result text ("id,a,b|id,a,b"), those of one user.
std::vector<PackedText> recordsOfUser(const std::string& records, long long userId);

} // namespace Z708::Core
