#pragma once

#include "ui/framework/rows/MemberRow.h"
#include "webservice/models/GuildMemberModels.h"

/// A row of the guild's lists of players: the avatar, the name with the gold under it, a text of the list's own in the
/// middle (a date, the days away) and the row's buttons, of which the owner's own show only to the guild's owner.
class GuildPlayerRow : public MemberRow {
public:
    static constexpr float kHeight = 128;
    /// Longer names are cut there and end in "...".
    static constexpr std::size_t kLongestName = 16;

    /// Shows or hides the buttons that only the guild's owner may use.
    void setButton(bool ownerMay);
    Label& note() const { return *note_; }

protected:
    GuildPlayerRow(float width, bool withNote);

    void show(const std::string& nick, const std::string& avatar, long long publicId, long long gold, int index);
    /// A button that only the guild's owner sees.
    Button* addOwnerAction(const std::string& name, Picture picture, std::function<void()> handler);
    /// Writes to the row's player as the signed-in player.
    static void writeTo(long long userId);

private:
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
