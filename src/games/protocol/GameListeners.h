#pragma once

#include "core/notices/NoticeModels.h"
#include "games/models/TableModels.h"

// What several games tell their tables. A game's own listener inherits these virtually, so that a base scene can
// implement one of them for every table built on it.

namespace Z708::Core {

/// Every table.
class IGameMessageListener {
public:
    virtual ~IGameMessageListener() = default;

    virtual void onChat(const ChatModel& chat) = 0;
    /// The state of the stars changed.
    virtual void onStar() = 0;
};

/// The tables at which players take seats and turns: all but Tai Xiu and Xoc Dia.
class ISeatedGameListener : public virtual IGameMessageListener {
public:
    virtual void onConfirmStart(const RefPtr<ConfirmStartModel>& settings) = 0;
    /// The user who now owns the table and may start a match; 0 if the server named nobody.
    virtual void onDealerUser(long long userId) = 0;
    virtual void onEmotion(long long userId, const std::string& emoticon) = 0;
};

/// The tables that play for a jackpot.
class IJackpotListener {
public:
    virtual ~IJackpotListener() = default;

    /// The server has noted whether the player takes part.
    virtual void onJackpot() = 0;
    virtual void onUpdateJackpot(long long amount) = 0;
    /// The own gold changes by a contribution, so the amount is negative.
    virtual void onUpdateGoldUser(long long amount) = 0;
    /// -1 if the server named no amount.
    virtual void onWinJackpot(long long amount) = 0;
};

} // namespace Z708::Core
