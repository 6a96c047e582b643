#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"
#include "ui/framework/panes/WebReplies.h"

#include <vector>

class MenuSelectImage;
class Z708BaseAvatar;

namespace Z708::Core {
class GuildInfo;
} // namespace Z708::Core

/// One fact of the own guild: its label, and its value centred in the rest of the row.
class itemInfoGuild : public Node {
public:
    /// Where the band of the value starts.
    static constexpr float kValueBandX = 198;

    itemInfoGuild();
    void setSize(Size size);
    void setItem(const std::string& label, const std::string& value);
    void setIndex(int index) { index_ = index; }

private:
    Layout* root_;
    Label* label_;
    Label* value_;
    Size size_;
    int index_ = 0;
};

/// The own guild's picture, name and facts (leader, level, members, points, gold, founding date, deputies). A member
/// can leave the guild from it, and its leader can change its picture.
class BangInfo : public Node, public ScopedWebListener, public ISubMenuClickListener, public IDialogActionListener {
public:
    static constexpr int kAvatarTag = 99;
    static constexpr float kRowHeight = 50;

    BangInfo(int kind, int guildId, Size size);

    void setDataGI(const GuildInfo& guild);
    const std::vector<std::string>& labels() const { return labels_; }
    const std::vector<std::string>& values() const { return values_; }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    void onItemClicked(int item) override;
    /// The leave question was accepted.
    void onDialogOK(int tag, int value, void* data) override;
    void onDialogCancel(int /*tag*/, int /*value*/, void* /*data*/) override {}

protected:
    void setUp() override;

private:
    Z708BaseAvatar& avatar();
    void askToLeave();

    [[maybe_unused]] int kind_;
    int guildId_;
    std::string guildName_;
    std::vector<std::string> labels_;
    std::vector<std::string> values_;
    Layout* root_ = nullptr;
    Node* left_ = nullptr;
    Node* avatarHolder_ = nullptr;
    Label* name_ = nullptr;
    Button* changePicture_ = nullptr;
    Button* leave_ = nullptr;
    TableView* table_ = nullptr;
    MenuSelectImage* pictureMenu_ = nullptr;
};
