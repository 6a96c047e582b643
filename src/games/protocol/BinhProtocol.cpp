/*
 * Turns incoming Binh events and play commands into typed listener calls, and builds the play
 * requests that go the other way. Event ids without a case here go on to `GameEventRouter`. The
 * finish and auto-win requests do not reverse the cards themselves, so a caller runs the
 * arrangement through `toWireOrder` first; the plain report takes the text from `toWireText`
 * instead.
 */
#include "games/protocol/BinhProtocol.h"

#include "games/rules/BinhRule.h"

namespace Z708::Core {

void BinhMessageManager::handleEvent(int eventId, const std::string& json)
{
    switch (eventId) {
    case ExtensionEvent::EndMatch: return deliver(&Listener::onEndMatch, json);
    case ExtensionEvent::Reconnect: return deliver(&Listener::onReconnect, json);
    case ExtensionEvent::UserInfo: return handlerUpdateUserInfo(json);
    default: return GameEventRouter::handleEvent(eventId, json);
    }
}

// A number without a case, such as `AutoWin` or `Arrangement`, ends here and no listener is
// called.
void BinhMessageManager::handleCommand(int command, const JsonReader& in, const std::string& json)
{
    switch (command) {
    case BinhCommand::Deal: return deliver(&Listener::onChiaBai, json);
    case BinhCommand::Finish: return notifyAboutPlayer(&Listener::onBinhFinish, in);
    case BinhCommand::Reopen: return notifyAboutPlayer(&Listener::onChangeCardFinish, in);
    case BinhCommand::ViewAll: return deliver(&Listener::onViewAll, json);
    }
}

// An event without `md` causes no call, so listeners keep the seats they have.
void BinhMessageManager::handlerUpdateUserInfo(const std::string& json)
{
    if (const JsonDocument in = parseLogged(json, nullptr); in.has("md"))
        notify(&Listener::onUpdateUserInfo, readModels<UserInfoModel>(in["md"]));
}

void BinhMessageManager::notifyAboutPlayer(void (Listener::*operation)(int), const JsonReader& in)
{
    constexpr int kNobody = -1;
    // Player 0 passes, because a missing `pn` reads as -1: `{"pn":0}` notifies with 0, while an
    // event without `pn` is dropped.
    if (const int playerNo = in["pn"].asInt(kNobody); playerNo != kNobody)
        notify(operation, playerNo);
}

} // namespace Z708::Core

using namespace Z708::Core;

MessagePtr BinhMessageFactory::getMessageRequestSendListCard(const std::string& wireText, int playerNo)
{
    return playRequest({{"c", wireText}, {"pn", playerNo}, {"cmd", BinhCommand::Arrangement}});
}

MessagePtr BinhMessageFactory::getMessageRequestSendFinishBinh(const std::vector<int>& wireOrder, int playerNo,
                                                               const std::string& startTime)
{
    return playRequest(
        {{"c", filledSlots(wireOrder)}, {"pn", playerNo}, {"cmd", BinhCommand::Finish}, {"st", startTime}});
}

MessagePtr BinhMessageFactory::getMessageRequestSendAutoWin(const std::vector<int>& wireOrder, int playerNo,
                                                            const std::string& startTime)
{
    return playRequest(
        {{"c", filledSlots(wireOrder)}, {"pn", playerNo}, {"cmd", BinhCommand::AutoWin}, {"st", startTime}});
}

MessagePtr BinhMessageFactory::getMessageRequestSendChangeCard(int playerNo, const std::string& startTime)
{
    return playRequest({{"pn", playerNo}, {"cmd", BinhCommand::Reopen}, {"st", startTime}});
}

std::vector<int> BinhMessageFactory::toWireOrder(const std::vector<int>& arrangement)
{
    return {arrangement.rbegin(), arrangement.rend()};
}

std::string BinhMessageFactory::toWireText(const std::vector<int>& arrangement)
{
    std::string text;
    // The test comes before the decrement, so the unsigned index never wraps inside the body and
    // an empty arrangement gives an empty text.
    for (std::size_t position = arrangement.size(); position-- > 0;) {
        text += std::to_string(arrangement[position]);
        // The separator follows the card just written. With 13 cards and groups of 5, a dash comes
        // after positions 10 and 5, commas come elsewhere, and nothing follows position 0.
        if (position > 0)
            text += position % BinhRule::kChiSize == 0 ? '-' : ',';
    }
    return text;
}
