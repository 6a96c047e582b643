/*
 * Times one event's way from a received frame's JSON through a Z708Message, the connection manager
 * and the event dispatcher to a listener. The frame is built once before the loop, and each
 * iteration makes a new message from it, as onMessage takes ownership. The listener's count shows
 * afterwards whether as many events arrived as were sent.
 */
#include "base/Log.h"
#include "core/Z708Message.h"
#include "core/events/ExtensionMessageManager.h"
#include "core/net/Z708ConnectionManager.h"

#include <benchmark/benchmark.h>

using namespace Z708::Core;

namespace {

struct CountingListener final : IExtensionEventListener {
    void onDispatchExtensionEvent(ExtensionEventModel* event) override
    {
        plays += event->eventId == ExtensionEvent::Play;
    }
    benchmark::IterationCount plays = 0;
};

/// From a frame's bytes, as the socket has delivered them, to the listener: a straight of five is played.
void playEventFromBytesToListener(benchmark::State& state)
{
    const JsonObject play{{"cmd", 2}, {"pn", 3},      {"uid", 1048576}, {"lc", std::vector{12, 17, 22, 24, 31}},
                          {"npn", 4}, {"ier", false}, {"rm", 20000}};
    const MessagePtr sent = extensionRequest("pm", play);
    sent->requestId = ExtensionRequest::FromServer;
    const std::string frame = sent->toString();

    // With the log off, as the setting "logLevel" can have it: no line is even formatted.
    logs::setLevel(logs::Level::Off);
    CountingListener listener;
    ExtensionEventDispatcher& dispatcher = *ExtensionMessageManager::getInstance()->getEventDispatcher();
    dispatcher.addEventListener(&listener);
    for ([[maybe_unused]] auto iteration : state) {
        auto message = std::make_unique<Z708Message>();
        // After the length come one byte for the controller, one for the request and then the
        // JSON; the view passes the JSON on without first copying the frame.
        message->controllerId = frame[Z708Message::kLengthBytes];
        message->requestId = frame[Z708Message::kLengthBytes + 1];
        message->setDataJSON(std::string_view(frame).substr(Z708Message::kLengthBytes + Z708Message::kIdBytes));
        Z708ConnectionManager::getInstance()->onMessage(std::move(message));
    }
    // The dispatcher was given the address of a local, so the listener must be taken out before
    // this function returns.
    dispatcher.removeEventListener(&listener);
    logs::setLevel(logs::Level::Info);
    if (listener.plays != state.iterations())
        state.SkipWithError("events were lost");
    state.counters["frameBytes"] = static_cast<double>(frame.size());
}
BENCHMARK(playEventFromBytesToListener)->Unit(benchmark::kMicrosecond);

} // namespace
