/*
 * Records each missing asset once, by its description, then logs it and tells the observers.
 */
#include "engine/services/MissingAssets.h"

#include "base/Log.h"

#include <algorithm>
#include <memory>

namespace engine {

void MissingAssets::report(AssetKind kind, std::string_view name)
{
    // Indexed by AssetKind, so the order must match the enum.
    constexpr std::string_view kKindNames[] = {"picture", "sound", "layout", "animation", "font", "language key"};
    const std::string description = fmt::format("{} \"{}\"", kKindNames[static_cast<int>(kind)], name);
    if (std::ranges::count(reported_, description) > 0)
        return;
    // Recorded before the broadcast, so an observer that reports the same asset again does not
    // cause a loop.
    reported_.push_back(description);
    logs::error("Missing {}", description);
    observers_.broadcast([&](Observer& observer) { observer(description); });
}

Registration MissingAssets::observe(Observer observer)
{
    // The list is given a plain pointer, so the returned registration keeps the observer alive.
    const auto held = std::make_shared<Observer>(std::move(observer));
    const auto subscription = std::make_shared<Registration>(observers_.subscribe(held.get()));
    return Registration([held, subscription] { subscription->reset(); });
}

} // namespace engine
