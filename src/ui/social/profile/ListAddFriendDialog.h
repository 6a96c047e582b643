#pragma once

#include "ui/framework/panes/FullScreenDialog.h"
#include "ui/framework/panes/RequestedRows.h"
#include "ui/framework/rows/MemberRow.h"
#include "webservice/models/FriendModels.h"

/// A friend request that waits: the asker's avatar and name, with the accept and refuse buttons.
class AddFriendCell : public MemberRow {
public:
    static constexpr Size kSize{1110, 120};
    /// Longer names are cut there and end in "...".
    static constexpr std::size_t kLongestName = 12;

    explicit AddFriendCell(float width = kSize.width);

    void setdata(const Z708::Core::AddFriendInfo& request, int index);

private:
    void answer(bool accept) const;

    std::string askerId_;
};

/// The friend requests that the player has received and not answered. After an answer the list is asked for again,
/// so the answered request leaves it and the friends dialog underneath counts afresh.
class ListAddFriendDialog : public FullScreenDialog {
public:
    explicit ListAddFriendDialog(int tag);

    void onWebserviceSuccess(const std::string& tag, WebReply* reply) override;

    /// The requests listed, in the reply's order.
    const std::vector<RefPtr<Z708::Core::AddFriendInfo>>& requests() const { return requests_->rows().items(); }
    /// The row of the request at `index`; null when it is out of view.
    AddFriendCell* rowAt(int index) const { return requests_->rows().rowAt(index); }

protected:
    void setUp() override;

private:
    std::optional<RequestedRows<Z708::Core::ListAddFriend, AddFriendCell>> requests_;
};
