#pragma once

#include "games/models/SLModels.h"
#include "games/protocol/SheddingProtocol.h"

namespace Z708::Core {

class ISLMessageListener : public virtual ISheddingGameListener {
public:
    virtual void onDownCards(const RefPtr<SLDownCardModel>& play) = 0;
    /// That player declared Sam; 0 if nobody did.
    virtual void onSam(int playerNo) = 0;
    virtual void onEndMatch(const RefPtr<SLEndMatchModel>& result) = 0;
    virtual void onReconnect(const RefPtr<SLReconnectModel>& snapshot) = 0;
};

class SLMessageManager final : public SheddingMessageManager<ISLMessageListener>, public Singleton<SLMessageManager> {
public:
    /// Lasts from one deal to the next, even when the table goes.
    SamState sam;

private:
    using Listener = ISLMessageListener;

    void handleEvent(int eventId, const std::string& json) override;
    void handleCommand(int command, const JsonReader& in, const std::string& json) override;
    void handlerDownCard(const std::string& json);
    void handlerSam(int playerNo);
};

} // namespace Z708::Core

class SLMessageFactory : public SheddingMessageFactory {
public:
    /// The answer to the offer to declare Sam.
    static MessagePtr getMessageRequestSam(bool declare);
};
