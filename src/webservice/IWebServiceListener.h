#pragma once

#include "webservice/ApiTags.h"

#include <string>

namespace Z708::Core {

/// Hears the outcome of every web call, whoever made it, and picks its own by the tag.
class IWebServiceListener {
public:
    virtual ~IWebServiceListener() = default;

    /// The call got no reply.
    virtual void onWebserviceError(const std::string& tag) = 0;
    /// A reply came, which may be a refusal: see its status. Put it in a RefPtr to keep it beyond the call.
    virtual void onWebserviceSuccess(const std::string& tag, WebReply* reply) = 0;
};

} // namespace Z708::Core
