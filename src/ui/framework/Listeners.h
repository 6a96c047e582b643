#pragma once

#include "core/scenes/DialogListeners.h"
#include "engine/scene/Node.h"

class Z708Player;

class IDialogConnectListener {
public:
    virtual void onRetry(int tag) = 0;
    virtual void onClose() = 0;

protected:
    ~IDialogConnectListener() = default;
};

class ICancelLoaddingListener {
public:
    virtual void onCancelLoading() = 0;

protected:
    ~ICancelLoaddingListener() = default;
};

class ISubMenuClickListener {
public:
    virtual void onItemClicked(int id) = 0;

protected:
    ~ISubMenuClickListener() = default;
};

class ISubMenuCloseListener {
public:
    virtual void onCloseMenu() = 0;

protected:
    ~ISubMenuCloseListener() = default;
};

class IItemClick {
public:
    virtual void onItemClick(int id) = 0;

protected:
    ~IItemClick() = default;
};

class IPlayerClickListener {
public:
    virtual void onPlayerClicked(Z708Player* seat) = 0;

protected:
    ~IPlayerClickListener() = default;
};

class ITimerTurnComplete {
public:
    virtual void onTimerTurnCompleted() = 0;
    /// The own player's turn has lasted eleven ticks.
    virtual void onTimerTurn5s() = 0;

protected:
    ~ITimerTurnComplete() = default;
};

/// A listener that is forgotten when it is a node and that node is destroyed: a box may outlive whoever asked.
template <class Listener>
class WeakListener {
public:
    WeakListener(Listener* listener = nullptr) : listener_(listener)
    {
        if (const auto* node = dynamic_cast<const engine::Node*>(listener))
            lifetime_ = node->lifetime();
    }

    Listener* get() const { return lifetime_ && lifetime_->expired() ? nullptr : listener_; }
    /// Gives the listener and forgets it, so that it hears one answer and may ask a new question from inside it.
    Listener* take() { return std::exchange(*this, {}).get(); }

private:
    Listener* listener_;
    std::optional<std::weak_ptr<void>> lifetime_;
};
