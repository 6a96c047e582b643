#pragma once

#include "games/rules/CardIds.h"

#include <span>

// Mau Binh: thirteen cards are arranged into three hands ("chi") of five, five and three cards, each at least as strong
// as the next. The ranks are those of poker, except that A-2-3-4-5 is the second highest straight. The server judges
// the match and knows the hands that win at once; these rules label, check and propose arrangements.
//
// Every sort is stable, for the player sees the cards in the order returned. The finders skip what is not a card.

namespace Z708::Core::BinhRule {

/// An arrangement holds chi 1, then chi 2, then chi 3.
constexpr std::size_t kChiSize = 5;
constexpr std::size_t kLastChiSize = 3;
constexpr std::size_t kHandSize = 2 * kChiSize + kLastChiSize;

enum Category {
    kNoCategory,
    kMauThau,      ///< High card.
    kDoi,          ///< One pair.
    kThu,          ///< Two pairs.
    kXamCo,        ///< Three of a kind.
    kSanh,         ///< Straight.
    kThung,        ///< Flush.
    kCuLu,         ///< Full house.
    kTuQuy,        ///< Four of a kind.
    kThungPhaSanh, ///< Straight flush.
};

using CardSpan = std::span<const int>;

/// 2 to 14 (ace); 0 for what is not a card.
int getCardValue(int id);
/// The suit, 1 to 4; 0 for what is not a card.
int getCardType(int id);

/// Ascending by value.
CardIds sortMinMax(CardIds cards);
inline constexpr auto& sortMinMaxNormal = sortMinMax;
CardIds sortMaxMin(CardIds cards);
/// Suit by suit, the longest first, each ascending by value.
CardIds sortMinMaxByKind(const CardIds& cards);

CardIds getListCardByType(const CardIds& cards, int suit);
/// The cards whose value occurs once.
CardIds getDon(const CardIds& cards);
/// Two cards of each value that occurs at least twice, ascending.
CardIds getDoi(const CardIds& cards);
/// The first value that occurs exactly three times.
CardIds getBa(const CardIds& cards);
/// The first value that occurs four times.
CardIds getBon(const CardIds& cards);

bool checkIsThung(CardSpan cards);
/// Consecutive values, with the ace high.
bool checkIsSanh(CardSpan cards);
bool checkIsSanh10JQKA(CardSpan cards);
bool checkIsSanh12345(CardSpan cards);
bool checkIsThungPhaSanh(CardSpan cards);
bool checkIsXamCo(CardSpan cards);
bool checkIsTuquy(CardSpan cards);
/// Exactly two values occur more than once.
bool checkIsThu(CardSpan cards);
/// Exactly one value occurs more than once.
bool checkIsZach(CardSpan cards);
bool checkIsCuLu(CardSpan cards);

/// The category of three or five cards; kNoCategory for another number, or if any id is not a card.
Category getTypeCards(CardSpan cards);

// Comparisons of two groups of one category: 1 if the first is stronger, -1 if the second is, 0 for a tie.

/// Value by value from the top, as far as the shorter group goes.
int compareMauThau(const CardIds& first, const CardIds& second);
inline constexpr auto& compareSanh = compareMauThau;
inline constexpr auto& compareThung = compareMauThau;
inline constexpr auto& compareThungPhaSanh = compareMauThau;
/// The pairs from the top, then all cards.
int compareZach(const CardIds& first, const CardIds& second);
inline constexpr auto& compareThu = compareZach;
/// By the three of a kind. One deck allows no tie; an equal value gives -1.
int compareSamCo(const CardIds& first, const CardIds& second);
inline constexpr auto& compareCuLu = compareSamCo;
int compareTuQuy(const CardIds& first, const CardIds& second);

/// -1 if chi 1 is weaker than chi 2.
int checkValidEqualLenght(const CardIds& first, const CardIds& second);
/// -1 if chi 3 is stronger than chi 2.
int checkValidNotEqualLenght(const CardIds& three, const CardIds& five);
/// Whether thirteen cards are in a correct order. Equal chis are.
bool checkValid(const CardIds& cards);

/// Unchanged unless both cards are there.
CardIds swapCard(CardIds cards, int idA, int idB);
/// Chi 1 and chi 2 trade places.
CardIds swapChi(CardIds cards);

// Each picker gives the best five cards of its category that a hand offers, or nothing.

/// The last five cards of one suit's ascending list.
CardIds getThung(const CardIds& suit);
CardIds getThungPhaSanh(const CardIds& suit);

CardIds getHighestThungPhaSanh(const CardIds& hand);
/// With the lowest single, else the highest other card.
CardIds getHighestTuQuy(const CardIds& hand);
/// With the lowest pair.
CardIds getHighestCulu(const CardIds& hand);
CardIds getHighestThung(const CardIds& hand);
CardIds getHighestSanh(const CardIds& hand);
CardIds getHighestSamCo(const CardIds& hand);
/// Only the four paired cards if there is no single.
CardIds getHighestThu(const CardIds& hand);
CardIds getHighestDzach(const CardIds& hand);
CardIds getHighestMauThau(const CardIds& hand);

/// A greedy arrangement: the best five cards, the best five of the rest, then what remains.
CardIds autoBinh(CardIds hand);

} // namespace Z708::Core::BinhRule
