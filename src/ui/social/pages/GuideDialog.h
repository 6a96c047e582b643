#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "ui/framework/panes/DropDown.h"
#include "ui/framework/panes/WebReplies.h"
#include "webservice/models/GameListModels.h"

/// How to play each game: a drop-down of the games in the title bar, and the chosen game's guide as a page below.
/// The guides are asked for once a run; the sign-in screen opens it too.
class GuideDialog : public Z708BaseDialog, public ScopedWebListener {
public:
    explicit GuideDialog(int tag);

    /// Shows the guide of that game; the last of several.
    void onItemClicked(int gameId);
    void onExpand(bool opened);

    const std::string& pageAddress() const { return pageAddress_; }
    /// Null until there are guides.
    DropDown* menu() const { return menu_; }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;

private:
    /// The game whose guide shows first: Mau Binh's when the guides have just come.
    void showGuides(std::vector<LinkGuideGameInfo> guides, int firstGame);
    void openPage(const std::string& address);

    std::vector<LinkGuideGameInfo> guides_;
    std::string pageAddress_;
    Node* title_ = nullptr;
    Node* content_ = nullptr;
    DropDown* menu_ = nullptr;
    Label* emptyNote_ = nullptr;
};
