#pragma once

#include "base/Singleton.h"

/// A client that has just started, for the time of one input. Every log line is formatted, and then dropped.
class FreshClient {
public:
    FreshClient();
    FreshClient(const FreshClient&) = delete;
    FreshClient& operator=(const FreshClient&) = delete;
    ~FreshClient() { resetSingletons(); }
};

/// Ends the run with a finding unless the condition holds.
void require(bool condition, const char* promise);
