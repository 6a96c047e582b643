#pragma once

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/dialogs/Z708BaseDialog.h"
#include "ui/framework/panes/WebReplies.h"

#include <optional>

/// The events: a strip of their banners, with an arrow at each end, and the chosen event's page below. A page may ask
/// for a game ("fId=fncjoingame" and a "gId"); the listener, the hall, is told within a second and the dialog goes.
class EventDialog : public Z708BaseDialog, public ScopedWebListener {
public:
    struct EvenInfo {
        std::string image, id, type;
    };
    static constexpr int kStripTag = 1;
    static constexpr int kLeftArrow = 1;
    static constexpr int kRightArrow = 2;

    /// The game that an address asks for, if it asks for one.
    static std::optional<int> requestedGame(std::string_view url);

    /// From a menu it asks for the events; otherwise it takes the reply that is being broadcast.
    EventDialog(int tag, bool load);

    void setListener(IGoToGameListener* listener) { listener_ = listener; }
    /// A card of the strip was touched.
    void cardTouched(int index);
    void arrowTouched(int arrow);

    const std::vector<EvenInfo>& events() const { return events_; }
    int selected() const { return selected_; }
    const std::string& pageAddress() const { return pageAddress_; }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;

private:
    void fillCard(TableCell& cell, int index) const;
    void askForPage(const EvenInfo& event);
    void checkGoGame();

    bool load_;
    std::vector<EvenInfo> events_;
    int selected_ = 0;
    bool cardTouched_ = false;
    int pendingGame_ = -1;
    IGoToGameListener* listener_ = nullptr;
    std::string pageAddress_;
    TableView* strip_ = nullptr;
    Node* arrows_[2] = {};
    Label* noData_ = nullptr;
    WebView* page_ = nullptr;
};
