#pragma once

/// Hears the choosers of the room dialog.
class IMenuCreateRoomListener {
public:
    /// An index into `MenuRateBet::kUnits`, or `MenuRateBet::kNoUnit` when the list has closed.
    virtual void onSelectRateBet(long long index) = 0;
    virtual void onSelectTimeOut(int seconds) = 0;
    /// The row has toggled already.
    virtual void onSelectRules(int id, int group) = 0;

protected:
    ~IMenuCreateRoomListener() = default;
};

class IMenuCloseCreateRoomListener {
public:
    virtual void onCreateRoomClose() = 0;

protected:
    ~IMenuCloseCreateRoomListener() = default;
};
