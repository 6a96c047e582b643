/*
 * Sets up a client with a home folder and a recording host, and stops the program when a promise
 * is broken.
 */
#include "fuzz/support/FreshClient.h"

#include "base/Log.h"
#include "fixtures/TemporaryHome.h"
#include "recording/RecordingHost.h"

#include <cstdlib>

FreshClient::FreshClient()
{
    // Static, so one folder serves every client of the run.
    static const TemporaryHome home;
    logs::setLevel(logs::Level::Debug);
    logs::setSink([](logs::Level, std::string_view) {});
    RecordingHost::install();
}

void require(bool condition, const char* promise)
{
    if (condition)
        return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}
