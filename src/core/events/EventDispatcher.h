#pragma once

#include "base/Log.h"

#include <algorithm>
#include <vector>

namespace Z708::Core {

/// The listeners of system or extension events, which it does not own.
template <class Listener>
class EventDispatcher {
public:
    void addEventListener(Listener* listener)
    {
        if (listener && std::ranges::count(listeners_, listener) == 0)
            listeners_.push_back(listener);
    }

    void removeEventListener(Listener* listener)
    {
        std::erase(listeners_, listener);
        logs::debug("[VORN - INFO] Size System Event Listener After Remove Listener: {} !", listeners_.size());
    }

protected:
    /// A plain walk by index, so a listener that removes itself makes the next one miss this event. That is wanted:
    /// the next one is the scene that it has just opened, which must not hear the event that opened it.
    template <class Call>
    void forEachListener(Call&& call)
    {
        for (std::size_t i = 0; i < listeners_.size(); ++i)
            call(*listeners_[i]);
    }

private:
    std::vector<Listener*> listeners_;
};

} // namespace Z708::Core
