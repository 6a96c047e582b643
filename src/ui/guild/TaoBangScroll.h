#pragma once

#include "core/platform/PlatformHelper.h"
#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"
#include "ui/framework/panes/WebReplies.h"
#include "ui/guild/ISwitchBangHoi.h"

class MenuSelectImage;
class Z708BaseAvatar;

/// The founding of a guild by a player who has none: its name, its address and its picture. The return key in the
/// name box asks whether the name is free; the rules of founding open over everything.
class TaoBangScroll : public Node, public ScopedWebListener, public ISubMenuClickListener, public IAvagetParam {
public:
    enum Button { kPickPicture = 1, kCreate = 2, kRules = 3 };
    enum Box { kNameBox = 1, kAddressBox = 2 };
    static constexpr int kLongestText = 25;

    TaoBangScroll(int kind, Size size);
    ~TaoBangScroll() override;

    const std::string& picturePath() const { return picturePath_; }
    /// Stores a picture as chosen, without showing it.
    void setAva(const std::string& path) { picturePath_ = path; }
    void setListenSwitchGuild(ISwitchBangHoi* listener) { switchListener_ = listener; }
    void callBackSwitchGuild(int id, const std::string& name) const;

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    void onItemClicked(int item) override;
    void onAvaG(const std::string& path) override;

protected:
    void setUp() override;

private:
    EditBox* addBox(Node& holder, int tag, const std::string& placeholderKey);
    void create();
    void openRules();

    Size size_;
    std::string picturePath_;
    Node* root_ = nullptr;
    Z708BaseAvatar* avatar_ = nullptr;
    Sprite* emptyEmblem_ = nullptr;
    MenuSelectImage* pictureMenu_ = nullptr;
    EditBox* name_ = nullptr;
    EditBox* address_ = nullptr;
    ISwitchBangHoi* switchListener_ = nullptr;
};
