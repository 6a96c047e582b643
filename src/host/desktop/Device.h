#pragma once

#include <ifaddrs.h>

#include <filesystem>
#include <string>

/// What a desktop can tell about itself.
namespace device {

/// Made at random on first use and kept in the client's folder, so it says nothing about the machine.
std::string id();
/// Such as "Linux 6.1.0 x86_64".
std::string description();
/// 0 to 100; a machine without a battery is always full.
int batteryPercent(const std::filesystem::path& powerSupplies = "/sys/class/power_supply");
/// Whether any interface is up. Loopback counts, for the servers may be on this machine.
bool hasNetwork();
/// The same for a list of interfaces such as getifaddrs gives.
bool hasNetwork(const ifaddrs* interfaces);

} // namespace device
