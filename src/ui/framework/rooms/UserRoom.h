#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "webservice/IWebServiceListener.h"

#include <set>

class ListLobby;
class Z708Player;

/// A row of `UserRoom`: a user of the lobby, with buttons to befriend and to invite them.
class ItemUser : public TableCell {
public:
    static constexpr Size kSize{1110, 120};

    void setInfo(const Z708UserLobbyInfo& info, bool isFriend);
    /// Hears the row's index when the invite button is tapped.
    void setListener(IItemClick* listener) { listener_ = listener; }

protected:
    void setUp() override;

private:
    void btnInvitePlayClick();
    void btnAddFriendClick() const;

    int userId_ = 0;
    IItemClick* listener_ = nullptr;
    NineSlice* background_ = nullptr;
    Z708Player* seat_ = nullptr;
    Label* name_ = nullptr;
    Label* gold_ = nullptr;
    Button* invite_ = nullptr;
    Button* addFriend_ = nullptr;
};

/// The users in the game's lobby, to invite: to a seat of the table that is set, or else to a new table.
/// Make it once; every `show` asks for the list again.
class UserRoom : public Z708BaseDialog, public IItemClick, public IWebServiceListener {
public:
    using Z708BaseDialog::Z708BaseDialog;

    void setCurRoom(Z708Room* room) { room_ = room; }
    /// The seat on offer, as the server numbers it.
    void setSitPosition(int seat) { seat_ = seat; }

    void show() override;
    void hide() override;
    void updateList();

    void onItemClick(int index) override;
    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    void onWebserviceError(const std::string& /*api*/) override {}

protected:
    void setUp() override;

private:
    void updateListUserLobby();
    void inviteToTable(int userId) const;

    std::vector<RefPtr<Z708UserLobbyInfo>> users_;
    std::set<std::string> friendIds_;
    RefPtr<Z708Room> room_;
    int seat_ = -1;
    ListLobby* list_ = nullptr;
    Registration webService_;
};
