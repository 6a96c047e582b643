#pragma once

#include "ui/framework/panes/RowList.h"
#include "ui/framework/panes/WebReplies.h"
#include "ui/guild/GuildMemberRows.h"
#include "ui/guild/LetterSearch.h"
#include "webservice/models/GuildMemberModels.h"

/// A member found by the member search: the avatar, the name and gold, a friend request for a member who is no
/// friend yet, and for the guild's owner the transfer of guild gold to that member.
class ItemFindMemberCell : public GuildPlayerRow {
public:
    explicit ItemFindMemberCell(float width);

    void setIsOwner(bool owner);
    void setItem(const FindMemberInfo& info, int index);

private:
    void onButtonTouch(int tag) const;

    long long uid_ = 0;
    std::string nick_;
    Button* befriend_;
};

/// The members of the own guild whose names begin with a letter or hold a typed text. A row opens the member's
/// profile.
class FindMemberBangScroll : public Node, public ScopedWebListener {
public:
    using Rows = RowList<RefPtr<FindMemberInfo>, ItemFindMemberCell>;
    static constexpr int kTableTag = 97;
    /// The server's mode for both the letters and the typed text.
    static constexpr const char* kMode = "2";

    FindMemberBangScroll(int guildId, Size size);

    const std::vector<RefPtr<FindMemberInfo>>& results() const { return rows_->items(); }
    bool isOwner() const { return owner_; }
    LetterSearch& search() const { return *search_; }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;

private:
    void find(const std::string& key);

    int guildId_;
    Size size_;
    bool owner_ = false;
    std::unique_ptr<LetterSearch> search_;
    std::optional<Rows> rows_;
};
