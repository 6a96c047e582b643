#pragma once

#include "base/ListenerList.h"
#include "base/Singleton.h"
#include "games/protocol/GameEventRouter.h"

#include <concepts>
#include <memory>

namespace Z708::Core {

/// Turns one game's events into models and calls its table. With no table listening, the events still update what the
/// manager keeps.
template <class Listener>
class GameMessageManager : public GameEventRouter {
public:
    /// Null, or another table in place of the present one, also forgets what was kept about that stay.
    void setListener(Listener* listener)
    {
        if (!listener || (listener_ && listener_ != listener))
            forgetTable();
        listener_ = listener;
    }
    Listener* getListener() const { return listener_; }

    /// Sets the listener for as long as the result lives. A new table is built before the old one goes, so a
    /// registration that ends clears the listener only if that is still its own.
    Registration subscribe(Listener* listener)
    {
        setListener(listener);
        return Registration([this, listener, alive = std::weak_ptr(alive_)] {
            if (!alive.expired() && listener_ == listener)
                setListener(nullptr);
        });
    }

protected:
    virtual void forgetTable() {}

    /// Calls the table, if there is one: it may have gone during the previous call.
    template <class Operation, class... Args>
    void notify(Operation operation, const Args&... args)
    {
        if (listener_)
            (listener_->*operation)(args...);
    }

    /// Parses the model that the operation takes, and calls the table with it.
    template <class Base, class Model>
    void deliver(void (Base::*operation)(const RefPtr<Model>&), const std::string& json)
    {
        notify(operation, parseModel<Model>(json));
    }

private:
    template <class Interface>
    Interface* listenerAs() const
    {
        if constexpr (std::derived_from<Listener, Interface>)
            return listener_;
        else
            return nullptr;
    }
    IGameMessageListener* table() const final { return listener_; }
    ISeatedGameListener* seatedTable() const final { return listenerAs<ISeatedGameListener>(); }
    IJackpotListener* jackpotTable() const final { return listenerAs<IJackpotListener>(); }

    Listener* listener_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

} // namespace Z708::Core
