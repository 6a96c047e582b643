#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "ui/framework/rooms/RoomListeners.h"
#include "ui/framework/rooms/RoomRules.h"

class BetEditor;
class ItemTimeOut;
class RuleGrid;

namespace Z708::Core {
class TimeOutModel;
}

/// Sets up a table of the current game: its bet, turn time, rules and seats.
class CreateRoom : public Z708BaseDialog, public IMenuCreateRoomListener {
public:
    /// For a new table, over the running scene.
    static CreateRoom* openForNewTable();
    /// The same, but OK invites that user to the table that it describes.
    static CreateRoom* openForInvitation(long long userId);
    /// The room's settings, sliding in over `table`. Only the room's owner can change them; the server refuses a guest.
    static CreateRoom* openForSettings(Node& table, Z708Room& room, bool matchRunning,
                                       IMenuCloseCreateRoomListener* closeListener);

    CreateRoom();
    ~CreateRoom() override;

    void show() override { setVisible(true); }
    /// Slides away and removes itself.
    void hide() override;

    void onSelectRateBet(long long index) override;
    void onSelectTimeOut(int seconds) override;
    void onSelectRules(int id, int group) override;

protected:
    void setUp() override;

private:
    void setInvite(long long userId);
    void setSetting(Z708Room& room);
    void setTitles(const char* titleKey, const char* okKey);
    void addTimeouts(const std::vector<Z708::Core::TimeOutModel>& choices);
    void addRules(const std::vector<RuleModel>& rules);
    void growPanel(float extraHeight);
    void lockForGuest();
    void slideIn();

    RoomTerms chosenTerms();
    void btnCreateClick();
    void invite(const RoomTerms& terms);
    void sendCreation(const RoomTerms& terms);
    void sendSettings(const RoomTerms& terms);

    Layout* layout_ = nullptr;
    Node* panel_ = nullptr;
    std::unique_ptr<BetEditor> bet_;
    RuleGrid* rules_ = nullptr;
    std::vector<ItemTimeOut*> timeOutRows_;
    int turnTime_ = 0;

    std::optional<long long> invitedUser_;
    /// Null unless these are a table's settings.
    RefPtr<Z708Room> room_;
    bool matchRunning_ = false;
    /// The guest of a table sees its settings, and can change none of them.
    bool notOwner_ = false;
    bool closing_ = false;
    WeakListener<IMenuCloseCreateRoomListener> roomCloseListener_;
};
