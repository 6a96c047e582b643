/*
 * Keeps the laid phoms, the discard piles and the eaten cards of a match and answers lookups on
 * them. Single moves arrive through recordPhom, recordSentCards, addDownCard and removeDownCard,
 * while restoreRecord rebuilds all three lists from a snapshot. Piles are reached by player number
 * less one, so each such access is guarded by hasPile.
 */
#include "games/protocol/PhomTableRecord.h"

#include "games/rules/CardIds.h"

namespace Z708::Core {

InfoPhomModel PhomTableRecord::getPhom(int phomId) const
{
    // Searches from the back: restoreRecord appends without merging, so an id can occur twice, and
    // then the later entry wins.
    const auto found = std::ranges::find(listPhom.rbegin(), listPhom.rend(), phomId, &InfoPhomModel::getPhomId);
    if (found != listPhom.rend())
        return *found;
    InfoPhomModel none;
    none.setPhomId(kNoPhom);
    return none;
}

std::vector<InfoPhomModel> PhomTableRecord::getListphom(int playerNo) const
{
    std::vector<InfoPhomModel> phoms = listPhom;
    std::erase_if(phoms, [playerNo](const InfoPhomModel& phom) { return phom.getplayerNo() != playerNo; });
    return phoms;
}

int PhomTableRecord::getLastDownCard(int playerNo) const
{
    // The range check comes first and short-circuits, so player 0 or 5 does not reach the index;
    // player 4 reads index 3.
    return hasPile(playerNo) && !listDownCard[playerNo - 1].empty() ? listDownCard[playerNo - 1].back() : kNoCard;
}

bool PhomTableRecord::checkEatCard(int card) const
{
    return checkExist(listEatCard, card);
}

bool PhomTableRecord::checkPhomTrung(const std::vector<int>& a, const std::vector<int>& b)
{
    // One common card is enough: {5, 9, 13} and {13, 17} give true. An empty list on either side
    // gives false.
    return std::ranges::find_first_of(a, b) != a.end();
}

void PhomTableRecord::addDownCard(int card, int playerNo)
{
    if (hasPile(playerNo))
        listDownCard[playerNo - 1].push_back(card);
}

void PhomTableRecord::removeDownCard(int card, int playerNo)
{
    if (hasPile(playerNo))
        removeCard(listDownCard[playerNo - 1], card);
}

void PhomTableRecord::recordPhom(const InfoPhomModel& phom)
{
    const auto isEarlierForm = [&phom](const InfoPhomModel& known) {
        return known.getPhomId() == phom.getPhomId() || checkPhomTrung(known.listCard, phom.listCard);
    };
    // Asked separately because replace_if does not tell whether it replaced anything. A replaced
    // entry keeps its place in the list.
    if (std::ranges::any_of(listPhom, isEarlierForm))
        std::ranges::replace_if(listPhom, isEarlierForm, phom);
    else
        listPhom.push_back(phom);
}

void PhomTableRecord::recordSentCards(int phomId, const std::vector<int>& cards)
{
    for (InfoPhomModel& phom : listPhom)
        if (phom.getPhomId() == phomId)
            appendCards(phom.listCard, cards);
}

void PhomTableRecord::restoreRecord(const std::vector<UpdatePlayerInfo>& players)
{
    listPhom.clear();
    listDownCard = {};
    listEatCard.clear();
    for (const UpdatePlayerInfo& player : players) {
        for (const int card : player.listCardDown)
            addDownCard(card, player.getPlayerNo());
        for (const PhomList& phom : player.listPhom) {
            // A phom without a valid eaten card is still listed below; it just adds nothing to
            // listEatCard.
            if (isCardId(phom.getEatAnCard()))
                listEatCard.push_back(phom.getEatAnCard());
            listPhom.push_back(phom.toInfoPhom());
        }
    }
}

} // namespace Z708::Core
