#pragma once

#include "webservice/models/WebReply.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Z708::Core {

class ProfileModel;

/// What the values of one request are taken from.
struct CallContext {
    std::span<const std::string> args; ///< As the builder was given them.
    const ProfileModel* profile;       ///< Null only for an anonymous call.
};

/// One value of a request: a fixed text, or a way to get it.
class CallValue {
public:
    CallValue(const char* fixed) : get_([fixed](const CallContext&) { return std::string(fixed); }) {}
    template <std::invocable<const CallContext&> Get>
    CallValue(Get get) : get_(std::move(get))
    {}

    std::string operator()(const CallContext& context) const { return get_(context); }

private:
    std::function<std::string(const CallContext&)> get_;
};

/// Whether a call without a real answer is kept, to be sent again after the next token renewal.
enum class Keep {
    Always,
    /// As `Always`, but not once a later call of the same API has been answered: it would put old data back.
    UntilReplaced,
    /// When its token had expired, but not when it failed on the way: it spends something, and the server may have
    /// carried it out.
    UnlessFailed,
    Never,
};

/// How one web API is asked and answered. The methods chain, so that a call reads as one row of a table.
///
/// A request sends the API name, `sent` and the signature; the signature is the MD5 of the API name and `signedValues`.
/// Most calls give only their own `values`, which are framed as uid, values, version, did and signed with the token.
struct ApiCall {
    using Values = std::vector<CallValue>;

    std::string_view tag;
    std::string_view templateKey;
    /// In place of a template of the configuration.
    std::string_view fixedQuery;
    bool needsProfile = true;
    Values ownValues;
    std::optional<Values> sent;
    std::optional<Values> signedValues;
    /// The argument that names the picture to upload.
    std::optional<std::size_t> pictureArg;
    Keep kept = Keep::Always;

    /// Each "%s" takes what is logged. A call that carries a secret has no such texts.
    std::string_view urlLog;
    bool urlLogStamped = false;
    std::string_view signedTextLog;
    std::string_view signatureLog;
    std::string_view replyLog;

    RefPtr<WebReply> (*makeReply)() = nullptr;
    /// Applied before the listeners hear the reply.
    std::function<void(WebReply&)> effect;

    ApiCall& key(std::string_view name) { return set(templateKey, name); }
    ApiCall& query(std::string_view text) { return set(fixedQuery, text); }
    /// Without uid and token.
    ApiCall& anonymous() { return set(needsProfile, false); }
    ApiCall& values(Values list) { return set(ownValues, std::move(list)); }
    ApiCall& sends(Values list) { return set(sent, std::move(list)); }
    ApiCall& signs(Values list) { return set(signedValues, std::move(list)); }
    ApiCall& uploads(std::size_t index) { return set(pictureArg, index); }
    ApiCall& keep(Keep when) { return set(kept, when); }
    ApiCall& log(std::string_view text) { return set(urlLog, text); }
    ApiCall& logStamped(std::string_view text) { return log(text).set(urlLogStamped, true); }
    ApiCall& logReply(std::string_view text) { return set(replyLog, text); }
    ApiCall& logSigned(std::string_view text, std::string_view signature = {})
    {
        return set(signedTextLog, text).set(signatureLog, signature);
    }

private:
    template <class Field, class Value>
    ApiCall& set(Field& field, Value value)
    {
        field = std::move(value);
        return *this;
    }
};

} // namespace Z708::Core
