#pragma once

#include "base/Json.h"
#include "sandbox/accounts/Accounts.h"

#include <map>
#include <string>

namespace sandbox {

/// One call of the web API.
struct WebCall {
    /// Reads name=value pairs as they stand: the client encodes nothing, so "+" is not a blank.
    static WebCall parse(std::string_view form);

    /// The parameter, or an empty text.
    std::string operator[](const std::string& name) const;
    /// The parameter decoded from Base64, or an empty text.
    std::string decoded(const std::string& name) const;

    /// For a configuration file or a picture, its file name.
    std::string api;
    std::map<std::string, std::string> values;
    /// The body of an upload, whose parameters travel in the address.
    std::string upload;
    /// Set once the signature has been checked against this account's token.
    Account* caller = nullptr;
};

enum class WebStatus { Refused = 0, Ok = 1, BadSignature = 2, TokenExpired = 1002, SignedOut = 1006 };

JsonObject success(const JsonValue& data, std::string_view message = {});
JsonObject failure(std::string_view message, WebStatus status = WebStatus::Refused);

} // namespace sandbox
