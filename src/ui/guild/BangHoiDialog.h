#pragma once

#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "ui/framework/panes/WebReplies.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/ISwitchBangHoi.h"

#include <array>
#include <vector>

/// Hears the tabs and the sub-tabs of the older guild dialog's control bar.
class IControlClickListener {
public:
    virtual ~IControlClickListener() = default;
    virtual void onTabClicked(int tab) = 0;
    virtual void onSubTabClicked(int id) = 0;
};

/// One sub-tab: its id is what the dialog acts on; the guild tops are of type 1.
struct ControlModel {
    int type = 0;
    int id = 0;
    /// The sprite frame "banghoi/<icon>.png"; empty for none.
    std::string icon;
    /// Translated.
    std::string name;
};

/// One sub-tab of the strip: its icon and name on a plate that is lit while chosen.
class MenuCell : public Node {
public:
    static constexpr float kHeight = 70;

    MenuCell();
    void setItem(const ControlModel& model, float width, bool selected);

private:
    Layout* layout_;
};

/// The older guild dialog's bar: five tabs, and under them a strip of the current tab's sub-tabs.
class BangHoiControlBar : public Node {
public:
    static constexpr int kTabCount = 5;
    static constexpr float kHeight = 144;
    enum Tab { kOwn = 1, kTops = 2, kQuickNews = 3, kSearch = 4, kJoin = 5 };

    /// As wide as the dialog's main panel.
    explicit BangHoiControlBar(float width);

    void setListener(IControlClickListener* listener) { listener_ = listener; }
    void setTab(int tab);
    void setCoBang(bool hasGuild);
    void setBangChu(bool isLeader);
    void setIsHome(bool home, const std::string& name);
    /// Adds the month to the names of the first three tops, once.
    void setThang(int month);
    void updateUI();

    int tab() const { return tab_; }
    const std::vector<ControlModel>& current() const { return current_; }
    bool isTabShown(int tab) const;
    std::string tabTitle(int tab) const;
    /// As a touch on the sub-tab.
    void chooseSubTab(int index);

private:
    void refreshStrip();

    Layout* layout_ = nullptr;
    std::array<Button*, kTabCount> tabs_{};
    TableView* strip_ = nullptr;
    std::vector<ControlModel> leader_, member_, other_, noGuild_, tops_, current_;
    int tab_ = kOwn;
    int selected_ = 0;
    bool home_ = true;
    bool leader_flag_ = true;
    bool hasGuild_ = true;
    bool monthShown_ = false;
    IControlClickListener* listener_ = nullptr;
};

/// An earlier form of the guild dialog: the control bar over a content panel with one pane at a time. Nothing opens
/// it; it is the one that listens to the panes' expansion and guild switches. A pane that unfolds slides the title
/// and the bar away.
class BangHoiDialog : public Z708BaseDialog,
                      public ScopedWebListener,
                      public IControlClickListener,
                      public ISwitchBangHoi,
                      public IBHLayerListener {
public:
    static constexpr float kSlideSeconds = 0.2F;

    BangHoiDialog(int tag, int guildId);

    int guildId() const { return guildId_; }
    int subTab() const { return subTab_; }
    bool isExpanded() const { return expanded_; }
    BangHoiControlBar& controlBar() const { return *bar_; }
    Node& contentPanel() const { return *content_; }
    Node& mainPanel() const { return *main_; }

    void onTabClicked(int tab) override;
    void onSubTabClicked(int id) override;
    void onSwitch(int guildId, const std::string& guildName) override;
    void expandLayer(bool on) override;
    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    /// Hidden, this dialog goes.
    void hide() override { removeFromParent(); }

    /// The month of the tops, as the last of their replies said.
    static int topsMonth();

protected:
    void setUp() override;

private:
    void emptyContent();
    void askForOwnProfile() const;
    void close();

    int guildId_;
    int tab_ = 1;
    int subTab_ = 0;
    bool expanded_ = false;
    Layout* layout_ = nullptr;
    Node* main_ = nullptr;
    Node* content_ = nullptr;
    float titleHeight_ = 0;
    BangHoiControlBar* bar_ = nullptr;
    Size paneSize_;
    Size newsSize_;
    Size expandedSize_;
    Size contentSize_;
    Size fullSize_;
};
