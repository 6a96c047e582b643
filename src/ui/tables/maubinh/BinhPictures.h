#pragma once

#include <string>

// The pictures that the Mau Binh table and its arrangement dialog share.
namespace binh {

inline constexpr const char* kSpecialBox = "res/binh/box_eff.png";
inline constexpr const char* kSpecialTitle = "res/binh/mau_binh.png";
inline constexpr const char* kRowFrame = "res/binh/line_box.png";
inline constexpr const char* kCardFrame = "res/binh/vien_bai.png";
inline constexpr const char* kUnarranged = "chuabinh.png";
/// What a special hand of an unknown type shows.
inline constexpr int kDefaultSpecial = 10;

/// The picture's name of a special hand; any positive type that is not known shows that of three straights.
inline std::string specialHandName(int type)
{
    switch (type) {
    case 11: return "3chithung";
    case 12: return "6doi";
    case 13: return "sanh13";
    case 14: return "sanhrong";
    case 15: return "12do";
    case 16: return "12den";
    case 17: return "13do";
    case 18: return "13den";
    default: return "3chisanh";
    }
}

inline std::string specialHandPicture(int type)
{
    return "res/binh/" + specialHandName(type) + ".png";
}

} // namespace binh
