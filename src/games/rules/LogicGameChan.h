#pragma once

#include "games/rules/CardIds.h"

#include <string>

// Chan: a hundred cards, four copies of each of 25 faces. Ids 0 to 31 are the 2 to 9 of van, 32 to 35 chi chi, 36 to 67
// the 2 to 9 of vann, 68 to 99 the 2 to 9 of sach. A chan is two identical cards, a ca two of one number and different
// suits, a chiu four identical cards. The server judges the moves; these rules lay out the hand and name things.

namespace Z708::Core::LogicGameChan {

constexpr int kCardCount = 100;
/// Declaration ids start at 1, clip ids at 0.
constexpr int kDeclarationCount = 41;
constexpr int kClipCount = 69;

enum Suit { kChiChi, kVan, kVann, kSach, kNoSuit };
enum Combination { kNoCombination = -1, kCa, kChan, kThreeCardSet, kChiu, kUngrouped };

using Groups = std::vector<CardIds>;

/// 2 to 9; 1 for chi chi; 10 for what is not a card.
int checkNum(int id);
Suit checkType(int id);
/// True for a black card. Red are chi chi, and the 8 and 9 of van and of sach.
bool checkBR(int id);

/// Three cards pass unless two of one suit differ in number.
Combination check_Ca_Chan_Chiu(const CardIds& cards);
/// Whether the cards and one more make any combination.
bool check_Ca_Chan_Chiu(CardIds cards, int id);
/// kCa or kChan by the list that holds the card; kUngrouped if neither does.
Combination check1Card_is_CA_CHAN_CHIU(const Groups& cas, const Groups& chans, int id);
/// The cards of the hand that are identical to `id`.
CardIds getListCHIU(const CardIds& hand, int id);
/// Whether every card shares its number with another.
bool checkU(const CardIds& cards);
/// Whether the card is one of the three faces of a Leo, or a Tom, and the hand holds the other two.
bool existLEO(const CardIds& hand, int id);
bool existTOM(const CardIds& hand, int id);

// These three take the groups that they find out of the hand.

/// Three or four identical cards, or two or more chi chi.
Groups layDanhSachLaBaiGiongNhau(CardIds& hand);
/// The chans.
Groups layDanhSachCacChan(CardIds& hand);
/// A card with all later cards of its number and another suit.
Groups layDanhSachCacCa(CardIds& hand);

/// A hand sorted into its groups. Each list is in the order in which it was sorted.
struct SortedHand {
    /// The cards as they are laid out: sets, chi chi, chans, three-card cas, cas, loose cards.
    CardIds order;
    Groups sets;
    Groups chiSets;
    Groups chanPairs;
    Groups caTriples;
    Groups caPairs;
    CardIds loose;
};

/// Three identical cards are split into a chan and a ca if a loose card has their number.
SortedHand sortCard(CardIds hand);

/// The name of a declaration; empty for an unknown id.
std::string getXuongCuocName(int id);
/// The text of a penalty, 2 to 7; empty for another kind.
std::string getBAO(int kind);
/// The spoken name of a card, with a blank before each word.
std::string getCapBaiU(int id);
/// The clip that announces a declaration, or -1.
int coverIdXuong(int id);
/// The sound of a clip, chosen at random where it has several wordings; empty for an unknown clip.
std::string getsound(int clip);

} // namespace Z708::Core::LogicGameChan
