/*
 * Routes system frames by request id to their handlers, and fans events out to the listeners. The
 * handler table stays empty until initMessageHandler has run. A frame that comes before then, or
 * has an unknown id, is logged as an error and dropped.
 */
#include "core/events/SystemMessageManager.h"

#include "core/events/SystemHandlers.h"
#include "core/net/SystemMessageFactory.h"
#include "core/net/Z708ConnectionManager.h"

namespace Z708::Core {

void SystemEventDispatcher::dispatchEvent(int /*typeId*/, ISystemDataModel* event)
{
    forEachListener([event](ISystemEventListener& listener) { listener.onDispatchSystemEvent(event); });
    Z708ConnectionManager::getInstance()->sendMessage(SystemMessageFactory::getMessageExtCommandRequest());
}

void SystemMessageManager::initMessageHandler()
{
    // Replaces the whole table, so a second call destroys the earlier handlers.
    handlers_ = makeSystemHandlers();
}

void SystemMessageManager::handleMessage(const Z708Message* message)
{
    if (!message)
        return;
    logs::debug("[Z708 - MESSAGE RECEIVED]  SystemMessageManager! {} ID_REQUEST {}", message->loggableJson(),
                message->requestId);
    if (const auto found = handlers_.find(message->requestId); found != handlers_.end())
        found->second->handleMessage(message);
    else
        logs::error("[Z708 - ERROR] Can't handle message of SystemMessageManager! {}", message->loggableJson());
}

} // namespace Z708::Core
