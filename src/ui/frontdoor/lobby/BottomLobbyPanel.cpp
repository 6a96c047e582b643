/*
 * Adds the lobby's own buttons to the player's strip and connects them to joining, creating a
 * table, listing users and buying gold. The buttons are laid out from right to left, each placed
 * by the bounds of the one before, so the order in setUp() is also the order on screen. The list
 * of users lives in the scene, not in this panel, and is created on first use.
 */
#include "ui/frontdoor/lobby/BottomLobbyPanel.h"

#include "core/net/SystemMessageFactory.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/rooms/CreateRoom.h"
#include "ui/framework/rooms/UserRoom.h"

namespace {

constexpr float kMargin = kDesignWidth * 0.0088F;
constexpr int kTopUpZ = 2050;
constexpr Color kGreyed{166, 166, 166};

void quickJoin()
{
    // During maintenance the tap ends here, before the click sound and before anything is sent.
    if (app().checkSystemMaintenance())
        return;
    playClick();
    MessagePtr request = SystemMessageFactory::getMessageRequestAutoJoin();
    // Logged before the send, because the request is moved away there.
    logs::debug("[Z708 - INFO] Send auto join: {}", request->jsonData);
    app().showLoading(); // first, so that a send that fails takes it away again
    sendToServer(std::move(request));
}

void createRoom()
{
    if (app().checkSystemMaintenance())
        return;
    playClick();
    CreateRoom::openForNewTable();
}

void buyGold()
{
    openDialog(dialogs::TopUp{}, kTopUpZ);
}

} // namespace

void BottomLobbyPanel::setUp()
{
    BottomPanelLayer::setUp();
    quickJoin_ = addButtonLeftOf(width(), "btn_lobby_quick_join_0.png", "quickJoin");
    quickJoin_->onClick(quickJoin);
    createRoom_ = addButtonLeftOf(quickJoin_->bounds().left(), "btn_lobby_create_room_0.png", "createRoom");
    createRoom_->onClick(createRoom);
    users_ = addButtonLeftOf(createRoom_->bounds().left(), "btn_lobby_show_list_user_in_zone_0.png", "zoneUsers");
    onTap(users_, [this] { showUserRoom(); });
    addBuyGold();
    // Comes last, since it changes buttons that have to exist by then.
    handleButtonByGame();
}

Button* BottomLobbyPanel::addButtonLeftOf(float x, const char* picture, const char* name)
{
    auto* button = add<Button>({.z = 2, .name = name}, picture);
    button->setPressZoom();
    // With x = 1000, a margin of 10 and a width of 200 the centre lies at 890, so the right edge
    // is at 990.
    button->setPosition(x - kMargin - button->width() / 2, center().y);
    return button;
}

void BottomLobbyPanel::addBuyGold()
{
    buyGold_ = addButton(*this, {.z = 2, .name = "buyGold"}, "btn_lobby_purchase_gold_0.png", buyGold);
    // Placed by the users button, which therefore has to be in position already.
    buyGold_->setPosition(users_->bounds().left() - buyGold_->width(), height() - users_->height() / 2 + 10);
    buyGoldCaption_ = add<Text>(
        {.at = {buyGold_->x(), buyGold_->bounds().bottom()}, .anchor = anchors::kTop, .z = 3, .name = "title"},
        tr("naptien"), kRegularFont, 20);
    onTap(buyGoldCaption_, buyGold);
}

void BottomLobbyPanel::handleButtonByGame()
{
    if (!GameId::isHouseBet(rooms().getCurrentGameID()))
        return;
    // In house-bet games these two are hidden but not taken out of the row, so the other buttons
    // keep their places.
    createRoom_->setVisible(false);
    users_->setVisible(false);
    // The tint outlasts the hiding: when showButton() brings the button back, it is still grey.
    users_->setColor(kGreyed);
}

void BottomLobbyPanel::setButtonsVisible(bool visible)
{
    for (Node* part : std::initializer_list<Node*>{quickJoin_, createRoom_, users_, buyGold_, buyGoldCaption_})
        part->setVisible(visible);
}

void BottomLobbyPanel::showUserRoom()
{
    // The pointer is weak because the scene owns the list; once the list is gone, the next tap
    // creates a new one.
    if (!userRoom_)
        userRoom_ = stage().scene()->add<UserRoom>({.z = ZOrder::Dialog}, DialogTag::ZoneUsers);
    userRoom_->show();
}

bool BottomLobbyPanel::isUserRoomShown() const
{
    return userRoom_ && userRoom_->isVisible();
}

void BottomLobbyPanel::hideUserRoom()
{
    // Hiding never creates the list, so this may be called before it was ever shown.
    if (userRoom_)
        userRoom_->hide();
}
