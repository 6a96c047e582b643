#pragma once

#include "ui/framework/Ui.h"
#include "webservice/models/GuildMemberModels.h"

#include <string_view>
#include <vector>

class Z708BaseAvatar;

/// A row of the guild's lists of players, from its layout: under "Panel_Item", the avatar in "panelAva", the name
/// ("TvalueName") with the gold under it ("TvalueGold"), perhaps a text of the list's own ("TvalueTime": a date, the
/// days away), the band of odd rows ("bg"), the highlight ("bg_hight") and the row's buttons, of which the owner's own
/// show only to the guild's owner.
class GuildPlayerRow : public Node {
public:
    static constexpr float kHeight = 128;

    /// Shows or hides the buttons that only the guild's owner may use.
    void setButton(bool ownerMay);
    void highLight(bool on);
    int index() const { return index_; }
    Label& name() const { return *name_; }
    Label& gold() const { return *gold_; }
    /// The list's own text, of the rows whose layout has one.
    Label& note() const { return *note_; }
    Z708BaseAvatar& avatar() const { return *avatar_; }

protected:
    /// The layout's root takes the screen's size, as the inner panel stays at its bottom left.
    GuildPlayerRow(std::string_view layout, float width);

    void show(const std::string& nick, const std::string& avatar, long long publicId, const std::string& gold,
              int index);
    /// The button of that name in the layout, with its tag, clicking before the handler runs.
    Button* action(std::string_view name, int tag, std::function<void()> handler);
    /// A button that only the guild's owner sees.
    Button* ownerAction(std::string_view name, int tag, std::function<void()> handler);
    /// Writes to the row's player as the signed-in player.
    static void writeTo(long long userId);
    static std::string goldWithUnit(long long gold);

private:
    Layout* layout_;
    int index_ = 0;
    Node* ground_;
    Node* band_;
    Node* highlight_;
    Z708BaseAvatar* avatar_;
    Label* name_;
    /// The room of the name, up to the row's first button.
    float nameWidth_;
    Label* gold_;
    Label* note_ = nullptr;
    std::vector<Button*> ownerActions_;
};

/// A player who asked to join: the date of the request, and the owner's accept and refuse.
class ItemMemberNotActiveCell : public GuildPlayerRow {
public:
    explicit ItemMemberNotActiveCell(float width);
    void setItem(const Z708::Core::MemberGuildNotActive& request, int index);

private:
    void answer(bool accept) const;

    int userId_ = 0;
};

/// A player without a guild: anybody may write to the player, and the owner may invite him.
class ItemNewUserCell : public GuildPlayerRow {
public:
    explicit ItemNewUserCell(float width);
    void setItem(const Z708::Core::TopMemberNotJoinAssociationInfo& player, int index);

private:
    void invite() const;

    long long userId_ = 0;
};

/// A member who has been away: the days since the last sign-in, a message, and the owner's expulsion.
class ItemMemberNotOnlineCell : public GuildPlayerRow {
public:
    explicit ItemMemberNotOnlineCell(float width);
    void setItem(const Z708::Core::MemberGuildNotLogin& member, int index);

private:
    void expel() const;

    int userId_ = 0;
};
