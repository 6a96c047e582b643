// The words and voice clips of LogicGameChan.h.

#include "games/rules/LogicGameChan.h"

#include "core/Z708LanguageManager.h"
#include "engine/scene/Stage.h"

#include <array>

namespace Z708::Core::LogicGameChan {
namespace {

// Lies below the first index of kClips, so getsound answers it with an empty name.
constexpr int kNoClip = -1;

// One row serves two lookups by the same id: getXuongCuocName reads the key and the count,
// coverIdXuong the clip.
struct Declaration {
    // A language key for tr, not text to show. Rows may share one: 9 to 12 all use "Chan_Tom" and
    // differ in clip and count.
    const char* key;
    // An index into kClips, as numbered at the ends of its rows, or kNoClip.
    int clip;
    // How many times the declaration is made at once. Rows that leave it out get 1, which is not
    // written in the name.
    int count = 1;
};

// The id is the place in the table, counted from 1, so a row inserted in the middle would change
// the meaning of every id after it. The multiples stand apart from their single form: "Chan_Chiu"
// is 23 alone but 29 to 31 for two to four. With the size fixed, a surplus row does not compile,
// while a missing one would leave a null key at the end.
constexpr Declaration kDeclarations[kDeclarationCount] = {
    {"Chan_U_Xuong", 7},        // 1
    {"Chan_U_Thong", 8},        // 2
    {"Chan_Thien_U", 15},       // 3
    {"Chan_Dia_U", kNoClip},    // 4
    {"Chan_CHiu_U", 27},        // 5
    {"Chan_Chi", 9},            // 6
    {"Chan_Bon", 43},           // 7
    {"Chan_U_Bon", 28},         // 8
    {"Chan_Tom", 40},           // 9
    {"Chan_Tom", 11, 2},        // 10
    {"Chan_Tom", 17, 3},        // 11
    {"Chan_Tom", 22, 4},        // 12
    {"Chan_Leo", 39},           // 13
    {"Chan_Leo", 10, 2},        // 14
    {"Chan_Leo", 16, 3},        // 15
    {"Chan_Leo", 21, 4},        // 16
    {"Chan_Bach_Dinh", 32},     // 17
    {"Chan_Bach_Thu_Chi", 30},  // 18
    {"Chan_Tam_Do", 33},        // 19
    {"Chan_Thap_Thanh", 31},    // 20
    {"Chan_Thien_Khai", 41},    // 21
    {"Chan_Kinh_Tu_Chi", 34},   // 22
    {"Chan_Chiu", 42},          // 23
    {"Chan_HRCP", 35},          // 24
    {"Chan_NLXH_HRCP", 36},     // 25
    {"Chan_CLSD", 37},          // 26
    {"Chan_Bach_Thu", 29},      // 27
    {"Chan_Cuoc_Ga", kNoClip},  // 28
    {"Chan_Chiu", 13, 2},       // 29
    {"Chan_Chiu", 19, 3},       // 30
    {"Chan_Chiu", 24, 4},       // 31
    {"Chan_Bon", 14, 2},        // 32
    {"Chan_Bon", 20, 3},        // 33
    {"Chan_Bon", 25, 4},        // 34
    {"Chan_Thien_Khai", 12, 2}, // 35
    {"Chan_Thien_Khai", 18, 3}, // 36
    {"Chan_Thien_Khai", 23, 4}, // 37
    {"Chan_Thien_Khai", 41, 5}, // 38
    {"Chan_Chiu_Dia_U", 26},    // 39
    {"Chan_NOBC", 38},          // 40
    {"Chan_Pha_Thien", 45},     // 41
};

// The kind that belongs to the first entry of kPenalties: kind 2 reads index 0 and kind 7 reads
// index 5.
constexpr int kFirstPenalty = 2;
// Has no fixed size, as getBAO takes its upper limit from the length. A key added at the end makes
// one more kind known; one inserted earlier shifts the kinds behind it.
constexpr const char* kPenalties[] = {
    "Chan_Bao_BoChanAnChan",   "Chan_Bao_BoChanAnCa", "Chan_Bao_BoCaAnCa",
    "Chan_Bao_BoChanDanhChan", "Chan_Bao_DanhCaAnCa", "Chan_Bao_DanhCaKhiDaAnCa",
};

/// From number 1 to the number of what is not a card.
constexpr const char* kNumberKeys[] = {
    "Chan_Number_Chi", "Chan_Number_Nhi",  "Chan_Number_Tam", "Chan_Number_Tu",  "Chan_Number_Ngu",
    "Chan_Number_Luc", "Chan_Number_That", "Chan_Number_Bat", "Chan_Number_Cuu", "Chan_Number_Chi",
};
// Indexed by checkType as it is, whereas kNumberKeys starts from number 1 and needs one
// subtracted.
constexpr const char* kSuitKeys[] = {"Chan_Number_Chi", "Chan_Number_Van", "Chan_Type_Vann", "Chan_Number_Sach"};

/// The ways to say one thing; the unused places are null.
using Wordings = std::array<const char*, 5>;

// The index is the clip number that kDeclarations and the callers of getsound use, so rows must
// keep their places. Each row needs at least one wording, filled from the left, because getsound
// stops counting at the first null and would not see a wording behind a gap. The declarations
// reach 7 to 43 and 45; the other clips are had only by passing their number to getsound directly.
constexpr Wordings kClips[kClipCount] = {
    {"chan/An"},                                                                                         // 0
    {"chan/Boc"},                                                                                        // 1
    {"chan/Chiabai"},                                                                                    // 2
    {"chan/Danh"},                                                                                       // 3
    {"chan/Xoe"},                                                                                        // 4
    {"chan/U", "chan/URoi", "chan/HetGioAn"},                                                            // 5
    {"chan/HoaCaLang"},                                                                                  // 6
    {"chan/ThieuMoiThu", "chan/LangChoGiAnNay", "chan/LangSuongHoCai", "chan/ChaCoVeoGi", "chan/Xuong"}, // 7
    {"chan/Thong"},                                                                                      // 8
    {"chan/Chi", "chan/GiuaCua", "chan/ChinCua", "chan/SanNha", "chan/CuaNhaMinh"},                      // 9
    {"chan/DoiLeo"},                                                                                     // 10
    {"chan/DoiTom", "chan/HaiTom", "chan/TomHaiDia", "chan/HaiDiaHaiSan"},                               // 11
    {"chan/HaiThienKhai"},                                                                               // 12
    {"chan/HaiChiu"},                                                                                    // 13
    {"chan/HaiBon"},                                                                                     // 14
    {"chan/ThienU"},                                                                                     // 15
    {"chan/BaLeo"},                                                                                      // 16
    {"chan/BaTom", "chan/TomBaDia", "chan/BaDiaHaiSan"},                                                 // 17
    {"chan/BaThienKhai"},                                                                                // 18
    {"chan/BaChiu"},                                                                                     // 19
    {"chan/BaBon"},                                                                                      // 20
    {"chan/BonLeo"},                                                                                     // 21
    {"chan/BonTom", "chan/TomBonDia", "chan/BonDiaHaiSan"},                                              // 22
    {"chan/BonThienKhai"},                                                                               // 23
    {"chan/BonChiu"},                                                                                    // 24
    {"chan/BonBon"},                                                                                     // 25
    {"chan/DiaChiuU"},                                                                                   // 26
    {"chan/ChiuU"},                                                                                      // 27
    {"chan/UBon"},                                                                                       // 28
    {"chan/BachThu"},                                                                                    // 29
    {"chan/BachThuChi"},                                                                                 // 30
    {"chan/ThapThanh", "chan/MuoiChan"},                                                                 // 31
    {"chan/BachDinh"},                                                                                   // 32
    {"chan/TamDo"},                                                                                      // 33
    {"chan/KinhTuChi"},                                                                                  // 34
    {"chan/HoaRoiCuaPhat"},                                                                              // 35
    {"chan/NhaLauXeHoiHoaRoiCuaPhat"},                                                                   // 36
    {"chan/CaLoiSanDinh"},                                                                               // 37
    {"chan/NguOngBatCa"},                                                                                // 38
    {"chan/Leo", "chan/CoLeo"},                                                                          // 39
    {"chan/Tom", "chan/CoTiHaiSan", "chan/CoTiTom"},                                                     // 40
    {"chan/CoThienKhai", "chan/CoBonConGiongNhau"},                                                      // 41
    {"chan/CoChiu"},                                                                                     // 42
    {"chan/CoBon"},                                                                                      // 43
    {"chan/ChiBachThu", "chan/BachThuGiuaCuaNha"},                                                       // 44
    {"chan/PhaThien"},                                                                                   // 45
    {"chan/TamVanGoiThatSach"},                                                                          // 46
    {"chan/AnGiDanhNayChangMayMaU", "chan/AnGiDiNay"},                                                   // 47
    {"chan/AnChoSo"},                                                                                    // 48
    {"chan/BoTomOmLeo"},                                                                                 // 49
    {"chan/BoLeoDeoTom"},                                                                                // 50
    {"chan/DanhChiNgoiMoiChiDung"},                                                                      // 51
    {"chan/NhatChiChi"},                                                                                 // 52
    {"chan/NhiTien"},                                                                                    // 53
    {"chan/TamDoi"},                                                                                     // 54
    {"chan/TuTut"},                                                                                      // 55
    {"chan/NhatNgu"},                                                                                    // 56
    {"chan/LucTien"},                                                                                    // 57
    {"chan/ThatDoi"},                                                                                    // 58
    {"chan/BatTut"},                                                                                     // 59
    {"chan/NhatCuu"},                                                                                    // 60
    {"chan/Chiu"},                                                                                       // 61
    {"chan/ChiuVaoGaDi"},                                                                                // 62
    {"chan/Nhai-vaoGaDi"},                                                                               // 63
    {"chan/Duoi", "chan/DuoiAn", "chan/DuoiDung"},                                                       // 64
    {"chan/NhoXaCon"},                                                                                   // 65
    {"chan/TayDo", "chan/ThuMotConXemSao"},                                                              // 66
    {"chan/CauThuXemSao"},                                                                               // 67
    {"chan/BatGa", "chan/MatGa"},                                                                        // 68
};

// Keeps the range test in one place for both lookups by id. The pointer leads into the constant
// table, so it stays valid and nobody has to free it; null means that there is no such
// declaration.
const Declaration* findDeclaration(int id)
{
    // Ids start from 1 and the array from 0, so id 41 reads the last index, 40.
    return id >= 1 && id <= kDeclarationCount ? &kDeclarations[id - 1] : nullptr;
}

} // namespace

// Id 9 gives the text of "Chan_Tom" alone, and id 10 gives the same text with "2 " before it. An
// unknown id gives an empty string.
std::string getXuongCuocName(int id)
{
    const Declaration* declaration = findDeclaration(id);
    if (!declaration)
        return {};
    // The table holds keys only, so the text is looked up anew on each call.
    const std::string name = tr(declaration->key);
    // The number is put in front as digits, whatever the language of the name.
    return declaration->count > 1 ? std::to_string(declaration->count) + " " + name : name;
}

std::string getBAO(int kind)
{
    // Both tests are needed: kind 1 would give -1, which is below the length and would pass the
    // second alone. std::ssize is signed, so the comparison stays signed as well.
    const bool known = kind >= kFirstPenalty && kind - kFirstPenalty < std::ssize(kPenalties);
    // An unknown kind gives an empty string and never reaches the table.
    return known ? tr(kPenalties[kind - kFirstPenalty]) : std::string();
}

// Builds the spoken name of a card from its number and then its suit. The result begins with a
// space, which a caller has to reckon with when joining or comparing it.
std::string getCapBaiU(int id)
{
    // There is no range test here, so checkNum must stay within 1 to 10. Number 10, for what is
    // not a card, reads the last key, which is the same as the one for number 1.
    const std::string number = " " + tr(kNumberKeys[checkNum(id) - 1]);
    // A card without a suit is named by its number alone. Otherwise checkType has to be an index
    // from 0 to 3: number 3 with type 1 joins the texts of "Chan_Number_Tam" and
    // "Chan_Number_Van".
    return checkType(id) == kNoSuit ? number : number + " " + tr(kSuitKeys[checkType(id)]);
}

// Gives the number to pass on to getsound: id 10 leads to clip 11, which has four wordings. The
// result -1 does not prove an id unknown, since declarations 4 and 28 have no clip either.
int coverIdXuong(int id)
{
    const Declaration* declaration = findDeclaration(id);
    return declaration ? declaration->clip : kNoClip;
}

// Picks one of the clip's wordings at random, so two calls with one number can give different
// names. A caller that needs the same name twice has to keep the first result.
std::string getsound(int clip)
{
    // Takes in the -1 of coverIdXuong, so its result can be passed on without a test.
    if (clip < 0 || clip >= kClipCount)
        return {};
    const Wordings& wordings = kClips[clip];
    // The position of the first null is the number of wordings: 3 for clip 5. Clip 9 fills all
    // five places, so the search runs to the end and gives 5.
    const auto count = static_cast<int>(std::ranges::find(wordings, nullptr) - wordings.begin());
    // The draw counts from 1 and the array from 0. It has to stay within 1 and count, or it would
    // pick a null, from which no string can be made.
    return wordings[engine::randomInt(1, count) - 1];
}

} // namespace Z708::Core::LogicGameChan
