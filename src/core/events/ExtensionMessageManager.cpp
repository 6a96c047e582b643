/*
 * Turns the JSON of an extension frame into an event, lets the core act on a few kinds, and passes
 * the event to the listeners. handleMessage() reads command and parameters, getExtIDEvent() finds
 * the id, and dispatchEvent() updates the core before the listeners run, so they find the new
 * state in place.
 */
#include "core/events/ExtensionMessageManager.h"

#include "core/Z708Application.h"
#include "core/Z708Message.h"
#include "core/notices/NoticeModels.h"
#include "core/notices/StarManager.h"
#include "core/rooms/Z708RoomManager.h"

namespace Z708::Core {
namespace {

// A command without an entry here becomes Other, yet still reaches the listeners, who can tell it
// by its text. Names must be unique, as the search stops at the first match.
constexpr std::pair<std::string_view, int> kEventIds[] = {
    {"jpi", ExtensionEvent::JackpotUpdate},
    {"resg", ExtensionEvent::ConfirmStart},
    {"pm", ExtensionEvent::Play},
    {"em", ExtensionEvent::EndMatch},
    {"du", ExtensionEvent::Dealer},
    {"lgi", ExtensionEvent::RoomGroups},
    {"iv", ExtensionEvent::Invite},
    {"ple", ExtensionEvent::Emotion},
    {"sc", ExtensionEvent::Chat},
    {"shlr", ExtensionEvent::Star},
    {"recodt", ExtensionEvent::Reconnect},
    {"cfi", ExtensionEvent::ConfirmInvite},
    {"gd", ExtensionEvent::UserInfo},
    {"af", ExtensionEvent::AddFriend},
    {"caf", ExtensionEvent::ConfirmFriend},
    {"los", ExtensionEvent::Kicked},
    {"jpat", ExtensionEvent::Jackpot},
    {"stn", ExtensionEvent::SystemNotice},
    {"rtil", ExtensionEvent::TournamentClock},
    {"ttau", ExtensionEvent::TournamentTimeout},
    {"tif", ExtensionEvent::TournamentInfo},
    {"mt", ExtensionEvent::Maintenance},
};

void announceMaintenance(std::string_view json)
{
    SystemMaintenance notice;
    notice.parse(json);
    Z708Application::getInstance()->setSystemMaintenance(notice.getMaintainTimeRemaing(), notice.getTimeToMaintain());
}

} // namespace

// The id is not used to filter, so a listener has to pick out its own events.
void ExtensionEventDispatcher::dispatchEvent(int /*eventId*/, ExtensionEventModel* event)
{
    forEachListener([event](IExtensionEventListener& listener) { listener.onDispatchExtensionEvent(event); });
}

int ExtensionMessageManager::getExtIDEvent(std::string_view command)
{
    for (const auto& [name, id] : kEventIds)
        if (name == command)
            return id;
    return ExtensionEvent::Other;
}

void ExtensionMessageManager::handleMessage(const Z708Message* message)
{
    if (!message)
        return;
    const JsonDocument envelope(message->jsonData);
    // Text that does not parse is dropped without an event.
    if (!envelope.ok())
        return;
    ExtensionEventModel event;
    event.command = envelope["c"].asString();
    event.eventId = getExtIDEvent(event.command);
    // A missing "p" becomes the JSON text null, so whoever parses params gets a valid document and
    // not an empty string.
    event.params = envelope.has("p") ? envelope["p"].toString() : "null";
    dispatchEvent(event.eventId, &event);
}

void ExtensionMessageManager::dispatchEvent(int eventId, ExtensionEventModel* event)
{
    // At most one of these branches runs. "gauil" has no id in kEventIds, so it arrives as Other
    // and is recognised by its command.
    if (eventId == ExtensionEvent::RoomGroups)
        Z708RoomManager::getInstance()->initMenuRoomList(event->params);
    else if (eventId == ExtensionEvent::Star)
        StarManager::getInstance()->handleMess(event->params);
    else if (eventId == ExtensionEvent::Maintenance)
        announceMaintenance(event->params);
    else if (eventId == ExtensionEvent::Other && event->command == "gauil")
        Z708RoomManager::getInstance()->loadListUserLobby(event->params);
    dispatcher_.dispatchEvent(eventId, event);
}

} // namespace Z708::Core
