#pragma once

#include "ui/framework/panes/RequestedRows.h"
#include "ui/guild/GuildMemberRows.h"
#include "webservice/models/GuildMemberModels.h"

/// A pane of the guild dialog that lists players from one web call: a tap on a row opens the player's profile, and
/// the owner's buttons show only to the owner of the guild that the player's profile names, whatever the reply says.
template <class ListModel, class Row>
class GuildPlayerList : public Node, public ScopedWebListener {
public:
    using Rows = RequestedRows<ListModel, Row>;
    using Item = typename Rows::Item;
    static constexpr int kTableTag = 97;

    const std::vector<Item>& items() const { return rows_->rows().items(); }
    /// The row of the item at `index`; null when it is out of view.
    Row* rowAt(int index) const { return rows_->rows().rowAt(index); }
    bool ownerFlag() const { return rows_->isOwner(); }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    /// `userId` gives the id whose profile a tap on the row asks for.
    GuildPlayerList(int guildId, Size size, typename Rows::Calls calls, std::function<long long(const Item&)> userId,
                    bool highlights);

private:
    /// The reply's owner flag counts only in the guild that the signed-in player belongs to.
    bool ownerMayAct() const;

    int guildId_;
    std::optional<Rows> rows_;
};

/// The players who asked to join the guild and wait for an answer.
class GiaNhapBangScroll : public GuildPlayerList<Z708::Core::LoadNotActiveMember, ItemMemberNotActiveCell> {
public:
    GiaNhapBangScroll(int guildId, Size size);
};

/// New players who belong to no guild, to write to or to invite.
class NewUserScroll : public GuildPlayerList<Z708::Core::ListTopMemberNotJoinAssociation, ItemNewUserCell> {
public:
    NewUserScroll(int guildId, Size size);
};

/// The members who have not signed in for a while, with the days of their absence.
class NotOnlineScroll : public GuildPlayerList<Z708::Core::LoadNotLoginMember, ItemMemberNotOnlineCell> {
public:
    NotOnlineScroll(int guildId, Size size);
};
