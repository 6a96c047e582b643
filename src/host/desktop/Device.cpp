/*
 * Reads facts about the machine from the system at each call, apart from the id, which is kept in
 * the key-value store. Where the battery or the interfaces cannot be read, the answer is the one
 * that raises no alarm: full, or connected.
 */
#include "host/desktop/Device.h"

#include "engine/services/KeyValueStore.h"

#include <fmt/format.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace {

// Gives an empty string when the file is missing or cannot be read, so a supply without a "scope"
// file still counts as the machine's own.
std::string firstWord(const std::filesystem::path& file)
{
    std::string word;
    std::ifstream(file) >> word;
    return word;
}

} // namespace

std::string device::id()
{
    engine::KeyValueStore& store = *engine::KeyValueStore::getInstance();
    if (store.getString("deviceId").empty()) {
        std::random_device random;
        // Two 32-bit numbers, each padded to eight hex digits, give 16 characters; 0x2a is written
        // "0000002a".
        store.setString("deviceId", fmt::format("{:08x}{:08x}", random(), random()));
    }
    return store.getString("deviceId");
}

std::string device::description()
{
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

int device::batteryPercent(const std::filesystem::path& powerSupplies)
{
    // With an error code, a missing folder gives an empty listing instead of an exception, and the
    // result is 100.
    std::error_code ignored;
    for (const std::filesystem::path& supply : std::filesystem::directory_iterator(powerSupplies, ignored)) {
        // A mouse's battery has the scope "Device".
        const bool isOurs = firstWord(supply / "type") == "Battery" && firstWord(supply / "scope") != "Device";
        // The first battery with a readable capacity decides; one without is passed over.
        if (int percent = 0; isOurs && std::ifstream(supply / "capacity") >> percent)
            return std::clamp(percent, 0, 100);
    }
    return 100;
}

bool device::hasNetwork()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return true; // not knowing is no reason to drop a connection
    const bool isUp = hasNetwork(interfaces);
    freeifaddrs(interfaces);
    return isUp;
}

bool device::hasNetwork(const ifaddrs* interfaces)
{
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        if ((entry->ifa_flags & IFF_UP) != 0)
            return true;
    return false;
}
