#pragma once

#include "ui/framework/panes/FullScreenDialog.h"

class TabStrip;

/// The notices: the general notices and the promotions, each a page of the web service in its own tab.
class ListEventDialog : public FullScreenDialog {
public:
    enum Tab { kNotices = 10, kPromotions = 20 };

    explicit ListEventDialog(int tag);

    /// Asks for the tab's page again, also when it is the one shown.
    void chooseTab(int tab);
    const std::string& pageAddress() const { return pageAddress_; }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;
    void onExit() override;

private:
    TabStrip* tabs_ = nullptr;
    WebView* page_ = nullptr;
    std::string pageAddress_;
};
