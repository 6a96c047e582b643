/*
 * Sorts extension events by id and calls the matching listener interface, if the present table has
 * it. Play events are parsed once here and go on, by their "cmd", to the game's own handleCommand;
 * a batch is fed back through the same path element by element. A listener can be null at any
 * time, so each handler checks it before the call.
 */
#include "games/protocol/GameEventRouter.h"

#include "core/util/CoreUtils.h"

#include <limits>

namespace Z708::Core {
namespace {

// Values of the "nt" field. handlerUpdateJackpot ignores other numbers, such as 2.
enum JackpotNotice { kAmountChanged = 1, kWon = 3, kContributed = 4 };
// Marks a missing amount, so a real amount of -1 can't be told from none.
constexpr long long kNoAmount = -1;

} // namespace

void GameEventRouter::onDispatchExtensionEvent(ExtensionEventModel* event)
{
    // A null event is dropped. The parameters are copied into a string that lives until
    // handleEvent returns.
    if (event)
        handleEvent(event->eventId, std::string(event->params));
}

void GameEventRouter::handleEvent(int eventId, const std::string& json)
{
    switch (eventId) {
    case ExtensionEvent::Play: return handlerPlayMove(json);
    case ExtensionEvent::Chat: return handlerchat(json);
    case ExtensionEvent::ConfirmStart: return handlerConfirmStart(json);
    case ExtensionEvent::Dealer: return handlerDealerUser(json);
    case ExtensionEvent::Emotion: return handlerchatEmotion(json);
    case ExtensionEvent::JackpotUpdate: return handlerUpdateJackpot(json);
    case ExtensionEvent::Star:
        if (table())
            table()->onStar();
        return;
    case ExtensionEvent::Jackpot:
        if (jackpotTable())
            jackpotTable()->onJackpot();
        return;
    }
}

void GameEventRouter::handlePlay(const JsonReader& in, const std::string& json)
{
    handleCommand(in["cmd"].asInt(), in, json);
}

void GameEventRouter::handlerGroup(const JsonReader& batch)
{
    // Each element is turned back into text because the handlers parse models from the JSON of a
    // single event. An element that doesn't parse is skipped and the next ones still run.
    for (const JsonReader& element : batch["lg"].elements())
        handlerPlayMove(element.toString());
}

void GameEventRouter::handlerPlayMove(const std::string& json)
{
    if (const JsonDocument in = parseLogged(json, "parse handlerPlayMove json {}!"); in.ok())
        handlePlay(in, json);
}

void GameEventRouter::handlerchat(const std::string& json)
{
    ChatModel chat;
    chat.parse(json);
    if (table())
        table()->onChat(chat);
}

void GameEventRouter::handlerConfirmStart(const std::string& json)
{
    const auto settings = parseModel<ConfirmStartModel>(json);
    // Null when no table listens, and also when the game's listener type isn't a seated one.
    if (seatedTable())
        seatedTable()->onConfirmStart(settings);
}

void GameEventRouter::handlerDealerUser(const std::string& json)
{
    const JsonDocument in = parseLogged(json, nullptr, "parse  handlerDealerUser json {}!");
    if (in.ok() && seatedTable())
        seatedTable()->onDealerUser(in["uid"].asInt64());
}

void GameEventRouter::handlerchatEmotion(const std::string& json)
{
    const JsonDocument in = parseLogged(json, nullptr, "parse handlerchatEmotion json {}!");
    if (in.ok() && seatedTable())
        seatedTable()->onEmotion(in["uid"].asInt64(), in["v"].asString());
}

void GameEventRouter::handlerUpdateJackpot(const std::string& json)
{
    const JsonDocument in = parseLogged(json, nullptr);
    IJackpotListener* listener = jackpotTable();
    if (!in.ok() || !listener)
        return;

    long long amount = kNoAmount;
    readWhole(in["c"], amount);
    // A notice without "nt" counts as a changed amount.
    const int notice = in.has("nt") ? CoreUtils::StringToInt(in["nt"].asString()) : kAmountChanged;
    if (notice == kWon) {
        // The won sum sits one level deeper, in "arn". Unlike the two branches below, a win is
        // reported even when the amount is still -1.
        readWhole(in["arn"]["c"], amount);
        listener->onWinJackpot(amount);
    } else if (notice == kAmountChanged && amount != kNoAmount) {
        listener->onUpdateJackpot(amount);
    } else if (notice == kContributed && amount != kNoAmount && amount != std::numeric_limits<long long>::min()) {
        listener->onUpdateGoldUser(-amount);
    }
}

} // namespace Z708::Core
