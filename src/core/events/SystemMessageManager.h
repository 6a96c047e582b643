#pragma once

#include "base/Singleton.h"
#include "core/events/EventDispatcher.h"
#include "core/events/SystemEvents.h"

#include <map>
#include <memory>

namespace Z708::Core {

class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;
    virtual void handleMessage(const Z708Message* message) = 0;
};

class SystemEventDispatcher : public EventDispatcher<ISystemEventListener> {
public:
    /// Calls the listeners, then sends "gecr", which the server expects after every system event.
    void dispatchEvent(int typeId, ISystemDataModel* event);
};

/// Hands each system frame to the handler of its request id.
class SystemMessageManager : public Singleton<SystemMessageManager> {
public:
    void initMessageHandler();
    void handleMessage(const Z708Message* message);
    void dispatchEvent(int typeId, ISystemDataModel* event) { dispatcher_.dispatchEvent(typeId, event); }
    SystemEventDispatcher* getEventDispatcher() { return &dispatcher_; }

private:
    std::map<int, std::unique_ptr<IMessageHandler>> handlers_;
    SystemEventDispatcher dispatcher_;
};

} // namespace Z708::Core
