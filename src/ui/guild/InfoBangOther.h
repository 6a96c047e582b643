#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "ui/framework/panes/WebReplies.h"

class Z708BaseAvatar;

namespace Z708::Core {
class GuildInfo;
} // namespace Z708::Core

/// One fact of a guild's card: its label, and its value after it.
class itemInfoGuild2 : public Node {
public:
    static constexpr float kHeight = 60;

    itemInfoGuild2();

    /// Until it is cleared, `setItem` only writes the texts and leaves them where the layout put them.
    void setFixedLayout(bool fixed) { fixedLayout_ = fixed; }
    void setIndex(int index) { index_ = index; }
    void setSize(Size size);
    /// The first three facts stand right of the picture; the points and the gold are golden; odd rows are shaded.
    void setItem(const std::string& label, const std::string& value);

private:
    Layout* root_;
    Size size_;
    int index_ = 0;
    bool fixedLayout_ = true;
};

/// The card of a guild seen from outside: its picture and facts, and for a player without a guild the request to
/// join. It asks for the guild's profile by itself; the caller only names the guild.
class InfoBangOther : public Z708BaseDialog, public ScopedWebListener, public IDialogActionListener {
public:
    /// The status of a request to join that made the player a member at once.
    static constexpr int kJoinedAtOnce = 10;
    static constexpr int kAvatarTag = 99;

    /// The guild's id is the dialog's tag too, unless the caller gives it another.
    explicit InfoBangOther(int guildId) : Z708BaseDialog(guildId), guildId_(guildId) {}

    int guildId() const { return guildId_; }
    void setDataGI(const GuildInfo& guild);
    /// The facts shown, as label and value.
    const std::vector<std::pair<std::string, std::string>>& facts() const { return facts_; }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    /// As the join button.
    void onDialogOK(int tag, int value, void* data) override;
    void onDialogCancel(int /*tag*/, int /*value*/, void* /*data*/) override {}

protected:
    void setUp() override;

private:
    void addAvatar();
    void askToJoin();
    void hideJoinWhenInAGuild();

    int guildId_;
    std::vector<std::pair<std::string, std::string>> facts_;
    Layout* root_ = nullptr;
    Node* avatarHolder_ = nullptr;
    Node* content_ = nullptr;
    Button* joinButton_ = nullptr;
};
