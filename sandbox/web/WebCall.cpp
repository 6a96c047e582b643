#include "sandbox/web/WebCall.h"

#include "sandbox/support/Crypto.h"
#include "sandbox/support/Strings.h"

namespace sandbox {

WebCall WebCall::parse(std::string_view form)
{
    WebCall call;
    for (const std::string& field : words(form, '&'))
        if (const std::size_t equals = field.find('='); equals != std::string::npos)
            call.values.emplace(field.substr(0, equals), field.substr(equals + 1));
    call.api = call["apiName"];
    return call;
}

std::string WebCall::operator[](const std::string& name) const
{
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

std::string WebCall::decoded(const std::string& name) const
{
    return fromBase64((*this)[name]).value_or("");
}

JsonObject success(const JsonValue& data, std::string_view message)
{
    return {{"status", WebStatus::Ok}, {"message", message}, {"data", data}};
}

JsonObject failure(std::string_view message, WebStatus status)
{
    return {{"status", status}, {"message", message}};
}

} // namespace sandbox
