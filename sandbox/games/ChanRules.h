#pragma once

#include <vector>

// Chan with the hundred-card deck, as the sandbox judges it. The ids are those of the wire: four identical copies of
// each of 25 faces. Ids 0-31 are the vạn 2..9, 32-35 the chi chi, 36-67 the văn 2..9 and 68-99 the sách 2..9.
namespace sandbox::chan {

constexpr int kDeckSize = 100;
constexpr int kDealerHand = 20;
constexpr int kHandSize = 19;
enum Suit { ChiChi = 0, Van = 1, Vann = 2, Sach = 3 };

constexpr int faceOf(int card)
{
    return card / 4;
}
Suit suitOf(int card);
/// 1 for a chi chi, else 2..9.
int numberOf(int card);

bool holds(const std::vector<int>& cards, int card);
/// Takes one copy of `card` out of `cards`; false when they hold none.
bool take(std::vector<int>& cards, int card);

/// Two identical cards.
bool isChan(int a, int b);
/// Two cards of one number and of different suits.
bool isCa(int a, int b);
bool isPair(int a, int b);

/// The cards split wholly into chắn, cạ, and sets of three or four identical cards.
bool isWinning(std::vector<int> cards);
/// The hand's three cards that are identical to `card`, if it holds that many.
std::vector<int> chiuCards(const std::vector<int>& hand, int card);
/// A hand card that takes `card`, a chắn before a cạ; -1 when none does.
int partnerOf(const std::vector<int>& hand, int card);

/// How the winning card came.
struct Win {
    /// Hand and eaten cards, the winning card among them.
    std::vector<int> cards;
    int card = -1;
    /// The hand card that pairs with it.
    int partner = -1;
    bool drawnByWinner = false;
    /// Nothing had been discarded or drawn before it.
    bool firstCard = false;
    /// Every pair of the hand and of the eaten groups is a chắn.
    bool allChan = false;
};

/// The declaration ids that the win deserves, the plain win first.
std::vector<int> declarationsOf(const Win& win);
/// Points of a rightful declaration.
int pointsOf(int declaration);

} // namespace sandbox::chan
