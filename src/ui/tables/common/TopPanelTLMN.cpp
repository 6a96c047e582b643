/*
 * Builds the bar along the top of a table, keeps its figures current and rearranges it for
 * particular games. `setUp` has to run first, because the methods that update or move the bar work
 * on the nodes it makes; only the pot box is made later, on demand. Input leaves by three ways:
 * menu rows go to the sub-menu listener, the chat button and the room plate go to `itemListener_`,
 * and the star and jackpot switches send their requests straight to the server.
 */
#include "ui/tables/common/TopPanelTLMN.h"

#include "core/net/SystemMessageFactory.h"
#include "core/notices/StarManager.h"
#include "ui/framework/Money.h"
#include "ui/framework/widgets/ButtonChatNotify.h"
#include "ui/framework/widgets/SlidingMenu.h"
#include "ui/tables/common/ChanPotBox.h"

namespace {

constexpr const char* kSmallFont = "fonts/roboto_normal_small.fnt";
constexpr float kFigureScale = 0.9F;
constexpr float kSlideSeconds = 0.2F;
constexpr float kMenuHomeX = -2;
constexpr float kMenuDrop = 34;
/// As wide as the settings that come in behind the plate.
constexpr float kSettingsWidth = 800;
constexpr float kRoomPlateHeight = 60;
constexpr Vec2 kChatAtSide{0, 520};

// Tai Xiu gets its own ids for leaving and sound, so that the listener can tell them apart, and
// has no result row.
std::vector<SlidingMenu::Row> menuItems(int sceneId)
{
    using Bar = TopPanelTLMN;
    const bool taiXiu = sceneId == SceneId::TaiXiu;
    std::vector<SlidingMenu::Row> items{
        {taiXiu ? Bar::kTaiXiuLeaveItem : Bar::kLeaveItem, "key_title_sub_menu_exit_room",
         "home/icon_global_exit_room.png"},
        {taiXiu ? Bar::kTaiXiuSoundItem : Bar::kSoundItem, "key_title_sub_menu_sound", CustomMenu::kSoundIcon},
        {Bar::kShakeItem, "key_title_sub_menu_shake", CustomMenu::kShakeIcon},
        {Bar::kTopUpItem, "key_title_sub_menu_purchase", "icon_napgold.png"}};
    if (!taiXiu)
        items.push_back({Bar::kResultItem, "key_title_sub_menu_result", "home/icon_global_show_result.png"});
    return items;
}

// Reads the current room at every call; without a room the answer is false.
bool atTournament()
{
    const Z708Room* room = currentRoom();
    return room && room->getVariableValueInt("rti") == Z708GroupRoom::kTournamentType;
}

/// Says so when the table is a tournament's, which has neither chat nor settings.
bool refusedAtTournament()
{
    if (atTournament())
        showNotice(tr("tournament_notify"));
    return atTournament();
}

void slideToX(Node& node, float x)
{
    // Drops a slide still under way, so that a quick open and close do not pull the node two ways.
    // The target is absolute, so the new slide can start from wherever the node stopped.
    node.stopAllActions();
    node.run(moveTo(kSlideSeconds, {x, node.y()}));
}

void sendSwitch(MessagePtr request)
{
    playClick();
    // Logged before the send, because the request is moved away there.
    logs::debug("[Z708 - INFO] active star {}", request->jsonData);
    sendToServer(std::move(request));
}

} // namespace

/// A switch with a number beside it, on a plate.
class SwitchPlate : public NineSlice {
public:
    SwitchPlate(Picture off, Picture on)
        : NineSlice("bg_star.png"),
          box(add<CheckBox>({.at = {0, center().y}, .anchor = anchors::kLeft}, std::move(off), std::move(on))),
          counter(add<Label>({.at = {box->width() + 3, center().y}, .anchor = anchors::kLeft, .scale = kFigureScale},
                             "0", kSmallFont))
    {
        setAnchor(anchors::kBottomLeft);
        counter->setColor(colors::kGreen);
    }

    // The order of these two members matters: they are initialised as declared, and the counter's
    // place is computed from the width of `box`.
    CheckBox* const box;
    Label* const counter;
};

void TopPanelTLMN::setUp()
{
    // Comes first, since the chat button, the switches and the room plate all take their height
    // from the menu button. `updateStar` comes last because it writes into the star's plate.
    addMenu();
    chatButton_ = add<ButtonChatNotify>(
        {.at = {70, menuButton_->y() - 15}, .anchor = anchors::kLeft, .z = 2, .tag = kChatButton, .name = "chat"});
    chatButton_->onClick([this] { onChatTapped(); });
    notifyChat(0);
    addSwitches();
    addRoomPlate();
    updateStar();
}

void TopPanelTLMN::addMenu()
{
    // The bar is laid out from the button's place, (-2, 34 below the top); the picture's box starts at the window's
    // top-left corner, so that the button lies wholly inside it.
    menuButton_ = add<Button>({.z = 10, .name = "menu"}, "home/menu_icon.png");
    const Size box = menuButton_->size();
    // The anchor cancels the offset. For a picture of 100 by 80 it is (-0.02, 0.575): the left
    // edge falls at -2 + 2 = 0, and the top lies 0.425 * 80 = 34 above the anchor point, which is
    // exactly the bar's top.
    menuButton_->place(
        {.at = {kMenuHomeX, height() - kMenuDrop}, .anchor = {kMenuHomeX / box.width, 1 - kMenuDrop / box.height}});
    // The lambda reads `menu_` when the tap comes, so it may be set up before the menu exists.
    onTap(menuButton_, [this] { menu_->open(); });

    // A child of the button, so it moves with it, and its place is worked out from the button's
    // height.
    menu_ = menuButton_->add<SlidingMenu>({.z = 20}, SlidingMenu::Edge::Left, menuItems(sceneId_));
    menu_->setPosition(-menu_->width(), menuButton_->height() - menu_->height() - 10);
    menu_->setTravel(kMenuHomeX, menu_->width());
}

void TopPanelTLMN::addSwitches()
{
    star_ = add<SwitchPlate>({.at = {200, menuButton_->y() - 30}, .z = 2}, "btn_star_dis.png", "btn_star.png");
    star_->box->setName("star");
    // A tap on the star also raises a flag in `StarManager` before the request goes out; the
    // jackpot switch has no such step.
    star_->box->onChange([](bool on) {
        StarManager::getInstance()->setIsTouchButton(true);
        sendSwitch(SystemMessageFactory::getMessageRequestActiveStar(on));
    });

    jackpot_ = add<SwitchPlate>({.at = menuButton_->position() + Vec2(10, -90), .z = 2}, "icon_jackpot_unactive.png",
                                "icon_jackpot.png");
    jackpot_->box->setName("jackpot");
    jackpot_->box->onChange([](bool on) { sendSwitch(SystemMessageFactory::getMessageRequestActiveJackpot(on)); });
}

void TopPanelTLMN::addRoomPlate()
{
    // Anchored at its right edge, so the plate grows to the left as its text gets longer, and the
    // x that `slideToX` moves is that right edge.
    roomPlate_ = add<Button>({.at = {kDesignWidth, menuButton_->y() - 5},
                              .anchor = anchors::kRight,
                              .z = 10,
                              .tag = kSettingsButton,
                              .name = "roomPlate"},
                             "icon_thongtinbanchoi.png");
    roomPlate_->setSliced();
    roomPlate_->setFixedSize({140, kRoomPlateHeight});
    roomPlate_->onClick([this] { onRoomPlateTapped(); });

    bet_ = roomPlate_->add<Label>({.anchor = anchors::kRight, .scale = kFigureScale, .z = 1}, "", kSmallFont);
    betIcon_ = roomPlate_->add<Sprite>({.anchor = anchors::kRight, .z = 1}, "icon_dollar.png");
    // Visibility is decided once, here, so the room must already be current. `setNameAndGold`
    // later changes the text without showing the title.
    roomTitle_ = roomPlate_->add<Label>({.anchor = anchors::kRight, .scale = 0.7F, .z = 1, .visible = !atTournament()},
                                        "", kSmallFont);
    layOutRoomPlate();
}

void TopPanelTLMN::setSubMenuClickListener(ISubMenuClickListener* listener)
{
    // Needs the menu that `setUp` makes. The chat button and the room plate do not report to this
    // listener.
    menu_->setSubMenuClickListener(listener);
}

bool TopPanelTLMN::isMenuOpen() const
{
    return menu_->isOpen();
}

bool TopPanelTLMN::closeMenu()
{
    return menu_->close();
}

void TopPanelTLMN::onChatTapped()
{
    // The refusal comes before the click sound and the listener, so at a tournament the tap has no
    // effect but the notice.
    if (refusedAtTournament())
        return;
    playClick();
    if (itemListener_)
        itemListener_->onItemClick(kChatButton);
}

void TopPanelTLMN::onRoomPlateTapped()
{
    if (refusedAtTournament())
        return;
    // The plate slides out even when nobody listens; `closeSetting` brings it back.
    slideToX(*roomPlate_, roomPlateOutX());
    if (itemListener_)
        itemListener_->onItemClick(kSettingsButton);
}

float TopPanelTLMN::roomPlateOutX() const
{
    // The plate comes to rest over the settings' left edge. Where the star or the jackpot lies in its way (the star's
    // usual place is 200 from the left, well within the way), the plate stops beside it instead of covering it.
    constexpr float kGap = 8;
    const Rect plate = roomPlate_->bounds();
    std::vector<Rect> inRow;
    // Only visible switches whose height range overlaps the plate's can be in its way; edges that
    // merely touch do not count.
    for (const SwitchPlate* other : {star_, jackpot_})
        if (const Rect at = other->bounds();
            other->isVisible() && at.bottom() < plate.top() && at.top() > plate.bottom())
            inRow.push_back(at);
    // The plate is only ever pushed to the right, so going from left to right lets one pass also
    // catch a second switch that the first push ran into.
    std::ranges::sort(inRow, {}, &Rect::left);
    float out = kDesignWidth - kSettingsWidth;
    // `out` is the plate's right edge. Say it starts at 480 with a plate 140 wide, covering 340 to
    // 480. A star from 200 to 350 overlaps that, so `out` becomes 350 + 8 + 140 = 498. A jackpot
    // from 360 to 500 is now in the way too and moves it on to 648.
    for (const Rect& at : inRow)
        if (at.left() < out && at.right() > out - plate.size.width)
            out = at.right() + kGap + plate.size.width;
    return out;
}

// Gives the lowest bottom edge, in world coordinates, among the shown parts of the bar that cross
// the span from `left` to `right`, or the screen's height if none does. With a menu button ending
// at 600 and a star ending at 560, a span that crosses only the star gives 560. Parts that are not
// built yet are skipped.
float TopPanelTLMN::roomAbove(float left, float right) const
{
    float top = screenSize().height;
    for (const Node* plate :
         {static_cast<const Node*>(menuButton_), static_cast<const Node*>(chatButton_), static_cast<const Node*>(star_),
          static_cast<const Node*>(jackpot_), static_cast<const Node*>(roomPlate_)})
        if (plate && plate->isShown()) {
            const Rect at = plate->worldBounds();
            if (at.right() > left && at.left() < right)
                top = std::min(top, at.bottom());
        }
    return top;
}

void TopPanelTLMN::closeSetting()
{
    slideToX(*roomPlate_, kDesignWidth);
}

void TopPanelTLMN::setNameAndGold(const std::string& name, const std::string& betText)
{
    // A room with a default name shows only its number, such as "(57)"; without a room the number
    // is 0.
    const bool unnamed = name.find("Default") != name.npos || name.find("default") != name.npos;
    const Z708Room* room = currentRoom();
    roomTitle_->setText(fmt::format("{}({})", unnamed ? "" : name, room ? room->getVariableValueInt("MID") : 0));
    bet_->setText(betText);

    // Measured after both texts are set, and the layout comes after the resize because it starts
    // from the plate's width. A bet of 60 and an icon of 30 need 115, but a title of 150 needs
    // 170, so the plate becomes 170 wide.
    const float betWidth = bet_->width() + betIcon_->width() + 25;
    roomPlate_->setFixedSize({std::max(betWidth, roomTitle_->bounds().size.width + 20), kRoomPlateHeight});
    layOutRoomPlate();
}

void TopPanelTLMN::layOutRoomPlate()
{
    // Each place builds on the one before, so the order counts. On a plate of 170 by 60 the bet
    // goes to (160, 40); if it is 60 wide and 20 high, the icon goes to x = 90 and the title to y
    // = 20.
    bet_->setPosition(roomPlate_->width() - 10, roomPlate_->height() - 20);
    betIcon_->setPosition(bet_->x() - bet_->width() - 10, bet_->y());
    roomTitle_->setPosition(bet_->x(), bet_->y() - bet_->height() / 2 - 10);
}

void TopPanelTLMN::updateStar()
{
    const StarManager* stars = StarManager::getInstance();
    star_->box->setChecked(stars->getIsActive());
    star_->counter->setText(formatGold(stars->getNumStar()));
    // The plate follows the length of the figure. Being anchored at its lower left corner, it
    // grows to the right and leaves a jackpot on its left alone.
    star_->setSize({star_->counter->width() + 110, star_->height()});
}

void TopPanelTLMN::updateJackpot(long long amount)
{
    Label& counter = *jackpot_->counter;
    counter.setText(formatGold(static_cast<double>(amount)));
    // Here the plate keeps its size and the figure shrinks instead. With a plate 200 wide and the
    // counter at x = 50, 140 remain: a text 200 wide at full size is scaled to 0.7, while one of
    // 100 would allow 1.4 and is held at 0.9.
    counter.setScale(std::min(kFigureScale, (jackpot_->width() - counter.x() - 10) / counter.width()));
}

void TopPanelTLMN::setVisibleJactpot(bool visible)
{
    jackpot_->setVisible(visible);
}

bool TopPanelTLMN::getStatusJackpot() const
{
    return jackpot_->box->isChecked();
}

void TopPanelTLMN::setEnableStarAndJackpot(bool enabled)
{
    star_->box->setEnabled(enabled);
    jackpot_->box->setEnabled(enabled);
}

void TopPanelTLMN::setTour(bool tournament)
{
    // Only hides: passing false does not bring a hidden star back.
    if (tournament)
        star_->setVisible(false);
}

void TopPanelTLMN::notifyChat(int count)
{
    chatButton_->setStatus(count);
}

void TopPanelTLMN::ChatVisible(bool visible)
{
    chatButton_->setVisible(visible);
}

void TopPanelTLMN::putJackpotBesideStar()
{
    // Uses the star's place at the time of the call, so a later move of the star does not take the
    // jackpot along. With the star at x = 500 and a jackpot 150 wide, the jackpot goes to 330.
    jackpot_->setPosition(star_->x() - jackpot_->width() - 20, star_->y());
}

void TopPanelTLMN::setPosForU9La()
{
    star_->setPosition(900, menuButton_->y() - 90);
}

void TopPanelTLMN::setPosForLieng()
{
    chatButton_->setPosition(kChatAtSide);
    // Also makes the star visible, so `setTour` has to come after this to keep it hidden. The star
    // moves first because the jackpot is then placed from it.
    star_->place({.at = menuButton_->position() + Vec2(200, -30), .visible = true});
    putJackpotBesideStar();
}

void TopPanelTLMN::setPosForPoker()
{
    chatButton_->setPosition(0, 50);
    putJackpotBesideStar();
    star_->place({.at = menuButton_->position() + Vec2(200, -20), .visible = true});
}

void TopPanelTLMN::rePosition()
{
    chatButton_->setPosition(kChatAtSide);
    // Half the width is taken off because the plate is anchored at its left. It is centred for its
    // present width only; `updateStar` may widen it to the right afterwards.
    star_->setPosition(center().x - star_->width() / 2, menuButton_->y() - 30);
    putJackpotBesideStar();
}

void TopPanelTLMN::visibleforTaiXiu()
{
    chatButton_->setVisible(false);
    roomPlate_->setVisible(false);
    // Relative to where the star is now, so a second call would shift it by another 120.
    star_->place({.at = star_->position() + Vec2(120, 0), .scale = 0.8F});
}

void TopPanelTLMN::visibleforCoTuong()
{
    star_->setVisible(false);
    chatButton_->setPosition(910, menuButton_->y() - 20);
}

void TopPanelTLMN::setEnableTotalGa()
{
    // Made at the first call and then reused; `setDisableTotalGa` only hides it, so its total is
    // kept.
    if (!pot_)
        pot_ = add<ChanPotBox>({.at = {210, height() - 35}});
    pot_->setVisible(true);
}

void TopPanelTLMN::setDisableTotalGa()
{
    if (pot_)
        pot_->setVisible(false);
}

void TopPanelTLMN::setTotalGa(long long total)
{
    const Z708Room* room = currentRoom();
    // A total that arrives before the first `setEnableTotalGa` is dropped, while a hidden box is
    // still updated. Without a room the bet counts as 0.
    if (pot_)
        pot_->setTotal(total, room ? room->getGoldBet() : 0);
}
