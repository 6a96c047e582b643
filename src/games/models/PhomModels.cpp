/*
 * Fills the models of Phom events from JSON. Control passes down through layers:
 * `PhomEventModel::read` looks for an error text and reads the command, then `readEvent` takes the
 * keys of the event. For moves, `PhomMoveModel` implements that step, reading whose move it was
 * and what comes next before `readMove` adds the rest. Phoms, seats and hands are small models of
 * their own, which the events read as nested values or list elements.
 */
#include "games/models/PhomModels.h"

#include "games/rules/CardIds.h"

namespace Z708::Core {

void PhomEventModel::read(const JsonReader& in)
{
    refused_ = in.has("em");
    // `Command_` is not read either, so `isRefused` is the way to tell a refusal from an event
    // full of defaults.
    if (refused_)
        return;
    in.read("cmd", Command_);
    readEvent(in);
}

void InfoPhomModel::read(const JsonReader& in)
{
    in.read("eac", eatAnCard_);
    in.read("pn", playerNo_);
    in.read("il", isLao_);
    in.read("id", PhomId_);
    in.read("ac", listCardAc);
    in.read("lc", listCard);
}

void PhomListCardSendCardModel::read(const JsonReader& in)
{
    in.read("ph", PhomID_);
    in.read("lc", listCard);
}

void PhomUserPlayPosInfoModel::read(const JsonReader& in)
{
    in.read("pn", PlayerNo_);
    readWhole(in["uid"], userId_);
    in.read("pos", positionUser_);
}

void PhomChiaBaiModel::readEvent(const JsonReader& in)
{
    in.read("dto", dealingTimeOut_);
    in.read("pgf", playerGoFirst_);
    in.read("aw", autoWin_);
    in.read("stm", STTMatch_);
    in.read("st", StartMatchTime_);
    in.read("pst", haveU_);
    in.read("lc", listCard);
    // `readObjects` appends, so a second parse into the same model would add the seats again; each
    // event needs a fresh model.
    readObjects(in["upi"], listUserPlayPos);
}

void PhomMoveModel::readEvent(const JsonReader& in)
{
    in.read("pn", PlayerNo_);
    in.read("np", NextPlayer_);
    in.read("na", NextAction_);
    readMove(in);
}

void PhomDownCardModel::readMove(const JsonReader& in)
{
    in.read("c", Card_);
    in.read("vhp", VongHaPhom_);
    in.read("nch", NguoiChotHa_);
}

void AnPhomModel::readMove(const JsonReader& in)
{
    constexpr std::size_t kCardsFromHand = 2;
    in.read("ph", Phom_);
    // Puts the eaten card behind the two from the hand: "lc" [12,13,14,15] with "eac" 20 is cut to
    // [12,13] and becomes [12,13,20]. The `min` lets the resize only shrink the list, since
    // growing it would add zeros, and 0 is a card. If "lc" is no array, the list stays without the
    // eaten card.
    if (in["ph"]["lc"].isArray()) {
        Phom_.listCard.resize(std::min(Phom_.listCard.size(), kCardsFromHand));
        Phom_.listCard.push_back(Phom_.geteatAnCard());
    }
    in.read("sta", StartAfter_);
    in.read("psk", PreviousStarKeeper_);
    in.read("mcd", MovedCard_);
    in.read("crv", CardReceiver_);
    in.read("akv", AnKVong_);
    in.read("ag", AnGa_);
    in.read("ich", isChot_);
    in.read("ak", AnK_);
}

void PhomDownPhomModel::readMove(const JsonReader& in)
{
    in.read("end", EndMatch_);
    readObjects(in["pl"], listSendCard);
    readObjects(in["ph"], listPhom);
}

void PhomSendCardModel::readMove(const JsonReader& in)
{
    in.read("end", isEndMatch_);
    for (const JsonReader& sent : in["pl"].elements()) {
        if (!sent.isObject())
            continue;
        listPhom.emplace_back().parse(sent);
        // An entry with cards names the receiving phom under "ph", whereas `InfoPhomModel` takes
        // its id from "id"; so the id is set after the parse. An entry without "lc" keeps what
        // "id" gave it.
        if (sent.has("lc"))
            listPhom.back().setPhomId(sent["ph"].asInt());
    }
}

void PhomSkipSendCardModel::readMove(const JsonReader& in)
{
    in.read("end", isEndMatch_);
}

void PhomUserLeaveModel::readMove(const JsonReader& in)
{
    in.read("sta", StarKeeper_);
}

void PhomDoiPhomModel::readEvent(const JsonReader& in)
{
    in.read("pn", playerNo_);
    in.read("ph", Phom_);
    in.read("phc", PhomCu_);
    in.read("vhp", VongHaPhom_);
    readObjects(in["lpa"], listPhom);
}

void PhomGetCardModel::readEvent(const JsonReader& in)
{
    in.read("ec", EC_);
    in.read("c", Cards_);
    in.read("pn", PlayerNo_);
    in.read("na", NextAction_);
    in.read("rct", remainCardForTake_);
}

void InfoRemainCardModel::read(const JsonReader& in)
{
    in.read("cr", listCard);
    readObjects(in["pl"], listPhom);
}

void PhomRemainCardModel::readEvent(const JsonReader& in)
{
    readObjects(in["lc"], listRemain);
}

void PhomUserHaveUModel::readEvent(const JsonReader& in)
{
    in.read("pst", PlayerStatus_);
    in.read("pn", PlayerNo_);
}

void PhomUserUModel::readEvent(const JsonReader& in)
{
    in.read("ty", TypeNo_);
    in.read("pn", PlayerNo_);
    in.read("nu", NumU_);
    // The elements are bare arrays of cards, not objects, so `readObjects` would skip them. An
    // empty array still adds a phom.
    for (const JsonReader& cards : in["pl"].elements())
        if (cards.isArray())
            cards.get(listPhom.emplace_back().listCard);
}

void PhomReturnCardModel::readEvent(const JsonReader& in)
{
    in.read("pn", playerNo_);
    in["csd"].at(0).get(CardDown_);
    in.read("ty", CommandType_);
    in.read("c", CardAn_);
    in.read("prp", previousPlayer_);
    cardDowned_ = in["idowned"].asBool() ? 1 : 0;
}

void PhomListCardDownPhomdModel::readEvent(const JsonReader& in)
{
    const JsonReader phoms = in["lc"];
    phoms.at(0).get(listCard1);
    phoms.at(1).get(listCard2);
    // With four phoms, the cards of the third and the fourth end up together in `listCard3`; an
    // entry that cannot be read as cards is passed over.
    for (std::size_t i = 2; i < phoms.size(); ++i)
        if (CardIds cards; phoms.at(i).get(cards))
            appendCards(listCard3, cards);
}

void UpdateInfoPhomModel::readEvent(const JsonReader& in)
{
    in.read("nch", IsNguoiChotHa_);
    in.read("rct", RemainCardsForTaking_);
    in.read("ri", RoundIndex_);
    for (const JsonReader& player : in["upi"].elements())
        if (player.isObject())
            readPlayer(player);
}

// Adds one seat and one discard pile per call, even if "csd" is missing, which keeps the indexes
// of the two lists in step.
void UpdateInfoPhomModel::readPlayer(const JsonReader& in)
{
    // The reference stays valid because nothing else is added to `listUserPlayPos` before the
    // method ends.
    PhomUserPlayPosInfoModel& player = listUserPlayPos.emplace_back();
    player.parse(in);
    player.setStatus(in["ul"].asBool() ? 1 : 0);
    listCardDownModel.emplace_back().parse(in["csd"]);

    // A list of this player's phoms alone, because `listPhom` already holds those of the players
    // read before, and the loop must not touch them.
    std::vector<InfoPhomModel> phoms;
    readObjects(in["pl"], phoms);
    for (InfoPhomModel& phom : phoms) {
        // The owner comes from the enclosing player and replaces whatever "pn" the phom itself
        // had.
        phom.setplayerNo(player.getPlayerNo());
        // An absent "eac" reads as 0, so that id cannot stand for an eaten card here.
        if (const int eaten = phom.geteatAnCard(); eaten != 0 && isCardId(eaten)) {
            // Here the eaten card takes the first place, unlike in `AnPhomModel`: [12,13,14] with
            // "eac" 20 becomes [20,13,14]. The resize gives an empty list one element, because
            // `front` on an empty vector is undefined; longer lists keep their size.
            phom.listCard.resize(std::max<std::size_t>(phom.listCard.size(), 1));
            phom.listCard.front() = eaten;
        }
        listPhom.push_back(phom);
    }
}

} // namespace Z708::Core
