#pragma once

#include "base/Property.h"
#include "base/Ref.h"

namespace Z708::Core {

/// The reply statuses that the client acts on. Any other is a refusal, explained by the reply's message.
namespace WebStatus {
inline constexpr int kSuccess = 1;
/// The web client renews the token and sends the request again; a screen only has to wait.
inline constexpr int kTokenExpired = 1002;
inline constexpr int kSignedInElsewhere = 1006;
} // namespace WebStatus

/// Base of the web service's replies and of the rows in them. A row's status stays 0.
class AllModel : public RefCounted {
public:
    Z708_PROPERTY(int, Status)

    bool succeeded() const { return Status_ == WebStatus::kSuccess; }
};

} // namespace Z708::Core
