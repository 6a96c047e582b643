#pragma once

#include "games/models/PhomResultModels.h"

#include <array>

namespace Z708::Core {

/// What lies on the Phom table in this match. A player number outside 1 to 4 has no discard pile.
class PhomTableRecord {
public:
    static constexpr int kPlayers = 4;
    static constexpr int kNoCard = -1;
    static constexpr int kNoPhom = -1;

    /// The phoms of all players, in the order in which they were first laid.
    std::vector<InfoPhomModel> listPhom;
    /// The discard piles by player number less one, oldest card first.
    std::array<std::vector<int>, kPlayers> listDownCard;
    std::vector<int> listEatCard;
    /// Who declared U; 0 if nobody has.
    int playerNoU = 0;

    /// The last phom with that id; otherwise an empty one whose id is kNoPhom.
    InfoPhomModel getPhom(int phomId) const;
    std::vector<InfoPhomModel> getListphom(int playerNo) const;
    /// kNoCard for an empty pile.
    int getLastDownCard(int playerNo) const;
    bool checkEatCard(int card) const;
    /// Whether two phoms share a card.
    static bool checkPhomTrung(const std::vector<int>& a, const std::vector<int>& b);

protected:
    void addDownCard(int card, int playerNo);
    void removeDownCard(int card, int playerNo);
    /// Replaces every earlier form of the phom, known by its id or a shared card; a new one is appended.
    void recordPhom(const InfoPhomModel& phom);
    void recordSentCards(int phomId, const std::vector<int>& cards);
    /// Takes all but `playerNoU` from a snapshot.
    void restoreRecord(const std::vector<UpdatePlayerInfo>& players);
    void clearRecord() { *this = {}; }

private:
    static bool hasPile(int playerNo) { return playerNo >= 1 && playerNo <= kPlayers; }
};

} // namespace Z708::Core
