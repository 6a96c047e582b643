#pragma once

#include "base/Singleton.h"
#include "core/events/EventDispatcher.h"
#include "core/events/ExtensionEventModel.h"

#include <string_view>

namespace Z708::Core {

class Z708Message;

class ExtensionEventDispatcher : public EventDispatcher<IExtensionEventListener> {
public:
    void dispatchEvent(int eventId, ExtensionEventModel* event);
};

/// Turns extension frames into events, applies those that change the core's own state, and passes all of them on.
class ExtensionMessageManager : public Singleton<ExtensionMessageManager> {
public:
    static int getExtIDEvent(std::string_view command);

    void handleMessage(const Z708Message* message);
    void dispatchEvent(int eventId, ExtensionEventModel* event);
    ExtensionEventDispatcher* getEventDispatcher() { return &dispatcher_; }

private:
    ExtensionEventDispatcher dispatcher_;
};

} // namespace Z708::Core
