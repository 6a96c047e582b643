#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// Undoes a registration when it goes out of scope.
class [[nodiscard]] Registration {
public:
    Registration() = default;
    explicit Registration(std::function<void()> undo) : undo_(std::move(undo)) {}
    Registration(Registration&& other) noexcept : undo_(std::exchange(other.undo_, nullptr)) {}
    Registration& operator=(Registration other) noexcept
    {
        std::swap(undo_, other.undo_);
        return *this;
    }
    ~Registration() { reset(); }

    void reset()
    {
        if (const auto undo = std::exchange(undo_, nullptr))
            undo();
    }
    explicit operator bool() const { return undo_ != nullptr; }

private:
    std::function<void()> undo_;
};

/// Listeners that may come and go during a broadcast: one removed is not called any more, one added is still called.
template <class Listener>
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    /// Adding a listener that is already there changes nothing.
    void add(Listener* listener)
    {
        if (listener && !contains(listener))
            state_->listeners.push_back(listener);
    }
    void remove(Listener* listener) { state_->remove(listener); }
    bool contains(Listener* listener) const { return std::ranges::count(state_->listeners, listener) > 0; }

    /// Adds the listener for as long as the result lives, which may be longer than the list does.
    Registration subscribe(Listener* listener)
    {
        add(listener);
        return Registration([state = state_, listener] { state->remove(listener); });
    }

    /// Calls `call(listener&)` for each listener, in the order of adding.
    template <class Call>
    void broadcast(Call&& call)
    {
        const auto state = state_;
        ++state->broadcasts;
        for (std::size_t i = 0; i < state->listeners.size(); ++i)
            if (Listener* listener = state->listeners[i])
                call(*listener);
        if (--state->broadcasts == 0)
            std::erase(state->listeners, nullptr);
    }

private:
    struct State {
        std::vector<Listener*> listeners;
        int broadcasts = 0;

        void remove(Listener* listener)
        {
            std::ranges::replace(listeners, listener, nullptr);
            if (broadcasts == 0)
                std::erase(listeners, nullptr);
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
