/*
 * Keeps the entries, the clock and the notices of the tournament in memory, with entries and
 * records found by account id. One timer drives the rounds: when it fires, it moves the start on
 * by whole rounds, arms itself again and then hands the new clock to the listener. Leaving a match
 * is told at once, while turns that ran out are counted and owed until the match is over.
 */
#include "sandbox/server/Tournament.h"

namespace sandbox {

Account& Tournament::entryOf(const Account& account)
{
    // Copies the account only on the first entry, so a later one finds its chips as they were
    // left. The map keeps the returned reference valid while others enter.
    const auto [found, isNew] = entries_.try_emplace(account.id, account);
    Account& entry = found->second;
    if (isNew) {
        entry.gold = kEntryChips;
        entry.gamePass.clear();
        entry.inTournament = true;
    }
    // The player may have changed these since the last entry.
    entry.nick = account.nick;
    entry.avatar = account.avatar;
    return entry;
}

long long Tournament::otherBalance(const Account& account) const
{
    if (account.inTournament) {
        // An entry shares its id with the person's account, which holds the gold.
        const Account* person = accounts_.find(account.id);
        return person ? person->gold : 0;
    }
    const auto found = entries_.find(account.id);
    return found == entries_.end() ? 0 : found->second.gold;
}

Millis Tournament::untilRoundEnds() const
{
    return length_ - (scheduler_.now() - start_);
}

void Tournament::setRoundLength(Millis length)
{
    // The length must be above zero, or the loop in awaitRoundEnd could not catch up with the
    // present.
    length_ = length;
    start_ = scheduler_.now();
    awaitRoundEnd();
}

void Tournament::awaitRoundEnd()
{
    roundEnd_.start(untilRoundEnds(), [this] {
        do { // however late the timer ran
            ++round_;
            // Stepping from the old start, not from now, keeps delays from adding up. If 30-minute
            // rounds are checked 65 minutes after the start, two rounds pass and 25 minutes are
            // left.
            start_ += length_;
        } while (untilRoundEnds() <= Millis(0));
        awaitRoundEnd();
        if (onNewRound)
            onNewRound(clock());
    });
}

Frame Tournament::clock() const
{
    return Frame::event("tif", JsonObject{{"rm", untilRoundEnds().count()}, {"tid", round()}});
}

Frame Tournament::leftDuringMatch(const Account& entry)
{
    Record& record = records_[entry.id];
    ++record.leaves;
    record.owed = false; // this notice tells the turns run out too
    return notice(record);
}

void Tournament::letTurnRunOut(const Account& entry)
{
    Record& record = records_[entry.id];
    ++record.timeOuts;
    record.owed = true;
}

std::optional<Frame> Tournament::noticeAfterMatch(const Account& entry)
{
    const auto found = records_.find(entry.id);
    // The debt is cleared as it is read, so a second call gives nothing.
    if (found == records_.end() || !std::exchange(found->second.owed, false))
        return std::nullopt;
    return notice(found->second);
}

Frame Tournament::notice(const Record& record) const
{
    return Frame::event("ttau", JsonObject{{"ULOP", record.leaves}, {"to", record.timeOuts}});
}

} // namespace sandbox
