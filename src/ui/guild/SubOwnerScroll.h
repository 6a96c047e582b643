#pragma once

#include "ui/framework/panes/FullScreenDialog.h"
#include "ui/framework/panes/RowList.h"
#include "ui/framework/panes/WebReplies.h"
#include "webservice/models/GuildMemberModels.h"
#include "webservice/models/GuildModels.h"

class GridView;
class Z708BaseAvatar;

/// A portrait of the deputies' grid and of the deputy chooser, from its layout: the avatar in its frame at "Node_1",
/// the deputy's number ("label_Sub") above the name ("label_name"), and the mark of what a tap does ("panel_Xoa" to
/// remove, "panel_Them" to add). The layout's inner panel is scaled to fit the cell, at its top and in its middle.
class GuildPortrait : public Node {
public:
    explicit GuildPortrait(Size size);

    void highlight(bool on);
    Node& removeMark() const { return *removeMark_; }
    Node& addMark() const { return *addMark_; }
    Label& number() const { return *number_; }
    Label& nameLabel() const { return *name_; }
    Z708BaseAvatar& avatar() const { return *avatar_; }
    bool showsEmptyPortrait() const { return emptyPortrait_->isVisible(); }
    /// The pulse of a tapped mark.
    static void pulse(Node& mark);

protected:
    /// A player's face, or the empty portrait of the "add" slot.
    void showPlayer(const std::string& avatar, long long id);
    void showEmpty();
    void showName(const std::string& nick);

    Layout* layout_;
    Z708BaseAvatar* avatar_;
    Sprite* emptyPortrait_;
    Node* removeMark_;
    Node* addMark_;
    Label* number_;
    Label* name_;
    Node* highlight_;
};

/// A deputy, numbered from 1, or the "add" slot before them.
class ItemMemberCell : public GuildPortrait {
public:
    /// At most; three of them fill a narrower pane.
    static constexpr Size kSize{250, 234};

    explicit ItemMemberCell(Size size = kSize) : GuildPortrait(size) {}

    void setItem(const Z708::Core::SubOwerInfo& deputy, int index);
};

/// A member who could become a deputy.
class ItemMemberCell2 : public GuildPortrait {
public:
    explicit ItemMemberCell2(Size size) : GuildPortrait(size) {}
    void setItem(const Z708::Core::FindMemberInfo& member, int index);
};

/// The deputies of the guild as a grid of portraits after an "add" slot. A tap on a deputy removes him at once; a tap
/// on the slot opens the member chooser. The server decides how many deputies a guild may have.
class SubOwnerScroll : public Node, public ScopedWebListener {
public:
    using Deputies = RowList<RefPtr<Z708::Core::SubOwerInfo>, ItemMemberCell>;

    SubOwnerScroll(int guildId, Size size);

    /// The "add" slot first, then the deputies of the last reply.
    const std::vector<RefPtr<Z708::Core::SubOwerInfo>>& deputies() const { return deputies_->items(); }
    ItemMemberCell* cellAt(int index) const { return deputies_->rowAt(index); }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

private:
    void showDeputies(const std::vector<RefPtr<Z708::Core::SubOwerInfo>>& deputies);
    void tapped(const Z708::Core::SubOwerInfo& entry, int index);
    void openChooser();

    int guildId_;
    GridView* grid_ = nullptr;
    std::optional<Deputies> deputies_;
};

/// Picks a member who becomes a deputy at once: the guild's members who are neither owner nor deputy, twenty a page,
/// searched by name or account number. It closes with the first answer to an appointment.
class CreateSubOwnerDialog : public FullScreenDialog {
public:
    static constexpr int kTag = 1114;
    static constexpr int kPageSize = 20;
    static constexpr int kLongestSearch = 25;
    using Members = RowList<RefPtr<Z708::Core::FindMemberInfo>, ItemMemberCell2>;

    CreateSubOwnerDialog(int tag, int guildId);

    int page() const { return page_; }
    const std::vector<RefPtr<Z708::Core::FindMemberInfo>>& members() const { return members_->items(); }
    ItemMemberCell2* cellAt(int index) const { return members_->rowAt(index); }
    GridView& grid() const { return *grid_; }
    bool showsMore() const;

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;

private:
    void search();
    void more();
    void ask(int page, bool append);
    void checkMore();
    void appoint(const Z708::Core::FindMemberInfo& member, int index);

    int guildId_;
    /// As the box holds it now, and as it was at the last search, which the next pages keep to.
    std::string searchText_;
    std::string searchedText_;
    int page_ = 1;
    /// The page asked for; it becomes the page when the server sends it.
    int askedPage_ = 1;
    bool append_ = false;
    EditBox* searchBox_ = nullptr;
    GridView* grid_ = nullptr;
    Node* more_ = nullptr;
    std::optional<Members> members_;
};
