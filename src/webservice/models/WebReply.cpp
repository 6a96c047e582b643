/*
 * Handles a reply in two stages: the text must parse as JSON, then the status selects whether the
 * message, the data or both are read.
 */
#include "webservice/models/WebReply.h"

#include "webservice/WebLog.h"

namespace Z708::Core {

WebReply::WebReply(const Envelope& envelope) : envelope_(envelope)
{
    Status_ = envelope.initialStatus;
}

void WebReply::parse(std::string_view text)
{
    const JsonDocument reply(text);
    if (reply.ok())
        readReply(reply);
    else
        logFilled(std::string(envelope_.logName) + " parsing error %s!", envelope_.secret ? "" : text,
                  envelope_.stamped);
}

void WebReply::readReply(const JsonReader& reply)
{
    const auto always = [this](Always part) {
        return envelope_.always == part || envelope_.always == Always::MessageAndData;
    };
    // Read first because the conditions below depend on it; in a new object, a reply without a
    // status leaves initialStatus in force.
    reply.read("status", Status_);
    if (!succeeded() || always(Always::Message))
        reply.read("message", Mess_);
    if (succeeded() || always(Always::Data))
        readData(reply["data"]);
}

} // namespace Z708::Core
