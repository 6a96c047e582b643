/*
 * Declares the listener, manager and request class of a shedding game that adds plays, finishing
 * players, match end and reconnect to the shared base.
 */
#pragma once

#include "games/models/TLMNModels.h"
#include "games/protocol/SheddingProtocol.h"

namespace Z708::Core {

// Both parents are virtual bases, so a class that also implements another shedding game's listener
// still has a single ISheddingGameListener part.
class ITLMNMessageListener : public virtual ISheddingGameListener, public virtual IJackpotListener {
public:
    virtual void onDownCards(const RefPtr<DownCardModel>& play) = 0;
    virtual void onUserFinish(const RefPtr<UserFinishModel>& finish) = 0;
    virtual void onListUserFinish(const RefPtr<ListUserFinishModel>& order) = 0;
    virtual void onEndMatch(const RefPtr<EndMatchModel>& result) = 0;
    virtual void onReconnect(const RefPtr<ReconnectModel>& snapshot) = 0;
};

class TLMNMessageManager final : public SheddingMessageManager<ITLMNMessageListener>,
                                 public Singleton<TLMNMessageManager> {
private:
    using Listener = ITLMNMessageListener;

    void handleEvent(int eventId, const std::string& json) override;
    void handleCommand(int command, const JsonReader& in, const std::string& json) override;
};

} // namespace Z708::Core

// Needs no requests beyond the shared ones.
class TLMNMessageFactory : public SheddingMessageFactory {};
