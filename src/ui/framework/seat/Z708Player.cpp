/*
 * Shows one seat at a game table and keeps its parts in step with the user who holds it. `setUp`
 * creates the parts, so the other methods count on it having run; `setUser` then stores the user
 * and passes through `updateWithPlayerType` and `updateWithUIType`, which settle what is visible.
 * The flags for a shown avatar, an avatar beside the plate and a running game are shared by the
 * layout, timer and badge code. Chat and gold changes carry a user id or a seat number and are
 * dropped when it is not the one held here. The turn warning goes through one pointer shared by
 * all seats.
 */
#include "ui/framework/seat/Z708Player.h"

#include "games/models/MatchResultModel.h"
#include "ui/framework/Money.h"
#include "ui/framework/chat/ListEmotion.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/framework/seat/MyProgressTimer.h"
#include "ui/framework/seat/SeatEffects.h"
#include "webservice/ProfileManager.h"
#include "webservice/models/ProfileModel.h"

namespace {

namespace Tag {
// The tags let a new bubble, emoticon or frame find and remove its predecessor. Bubbles and
// emoticons are children of the seat, the frame is a child of the avatar.
constexpr int Bubble = 123;
constexpr int Emoticon = 124;
constexpr int VipFrame = 999;
} // namespace Tag

// Above every part of the seat itself, whose z goes no higher than the owner icon's 6.
constexpr int kEffectZ = 100;
// Layouts that depend on the place accept 0 to 8 and leave their positions alone for anything
// else.
constexpr int kLastSeatIndex = 8;
constexpr Color kTurnBegins{67, 241, 44};
constexpr Color kTurnEnds{241, 67, 44};

/// The seat whose timer was started last: only its player can be warned.
WeakPtr<Z708Player> currentTurnSeat;

template <class... Ids>
bool gameIsOneOf(Ids... ids)
{
    return ((rooms().getCurrentGameID() == ids) || ...);
}

// These two games share a layout: no level badge, no collapsing of the own seat, and gold changes
// drawn beside the plate.
bool isChess()
{
    return gameIsOneOf(GameId::CoTuong, GameId::CoUp);
}

// Height decides first, and the side counts only for y from 200 to 460, both included. So (300,
// 465) gives Upper, (300, 471) gives Top, and (500, 200) gives Left, since x = 500 still belongs
// to the left.
ChatNotify::Type bubbleTypeAt(Vec2 world)
{
    if (world.y > 460)
        return world.y > 470 ? ChatNotify::Top : ChatNotify::Upper;
    if (world.y < 200)
        return ChatNotify::Bottom;
    return world.x <= 500 ? ChatNotify::Left : ChatNotify::Right;
}

// The cast turns a negative index into a huge number, so one comparison rejects both ends. Index 4
// gives {0, 50} in XiTo but falls back to the seat's corner elsewhere, where the table has four
// entries.
Vec2 goldFlyPlace(int seatIndex)
{
    static constexpr Vec2 kXiTo[] = {{20, 0}, {-30, 70}, {40, 50}, {20, 70}, {0, 50}};
    static constexpr Vec2 kOthers[] = {{20, 0}, {-30, 70}, {-100, 0}, {20, 70}};
    const auto places = gameIsOneOf(GameId::XiTo) ? std::span<const Vec2>(kXiTo) : kOthers;
    return static_cast<std::size_t>(seatIndex) < places.size() ? places[seatIndex] : Vec2();
}

// The chess tables' seats stand at the screen's left edge, the top one under the menu, with the series score and then
// the board to their right: the gold stands right of the plate, level with its foot, and rises a little, below the
// score and no wider than the room before the board.
constexpr float kChessGoldGap = 6;
constexpr float kChessGoldRise = 12;
constexpr float kChessGoldWidth = 96;
/// A change of gold kept clear of what stands beside it is drawn no smaller than this: a longer one passes over it.
constexpr float kLeastKeptClearScale = 0.8F;

} // namespace

// Counts decoded code points and not bytes, so a letter of several bytes is never cut in two.
// "Blackbird" becomes "Blackbi...", while a name of exactly seven stays whole.
std::string abbreviateName(std::string_view name)
{
    constexpr std::size_t kShownLetters = 7;
    const std::u32string letters = text::decodeUtf8(name);
    // "..." tells that letters were left out; a name that fits shows whole.
    if (letters.size() <= kShownLetters)
        return text::encodeUtf8(letters);
    return text::encodeUtf8(std::u32string_view(letters).substr(0, kShownLetters)) + "...";
}

// Only the choices and the size are set here; the part pointers stay null until `setUp`.
Z708Player::Z708Player(Z708PlayerType playerType, Z708PlayerUIType uiType, bool showTableGold)
    : playerType_(playerType), uiType_(uiType), showTableGold_(showTableGold)
{
    setSize(kSize);
}

// The order matters: the owner icon, the toggle and the timer are placed from the plate and the
// avatar, so those two come first, and the two update calls at the end touch nearly every part.
void Z708Player::setUp()
{
    // The middle lies about 0.57 of the outer side below the top, while the scaled radius is about
    // 0.37 of it, which leaves a gap of about a fifth of the side above the avatar.
    avatar_ = add<Z708BaseAvatar>({.at = {center().x, height() - Z708BaseAvatar::kOuterSide / 1.75F}, .scale = 0.73F});
    addPlate();
    inviteIcon_ = add<Sprite>({.z = 3}, "spr_global_icon_invite.png");
    inviteIcon_->setPosition(width() + inviteIcon_->width() / 4, height());
    levelBadge_ = add<Sprite>({.at = {center().x - 40, height() - 15}, .z = 3, .visible = false}, "level.png");
    levelLabel_ = levelBadge_->add<Label>({.at = levelBadge_->center()}, "", kBoldFont, 17);
    statusLabel_ = add<Label>({.at = {center().x, height()}, .name = "status", .visible = false}, "", kRegularFont, 18);
    statusLabel_->setOutline(colors::kBlack, 2);
    ownerIcon_ = add<Sprite>({.at = {plateEdge(-1) - 20, height() - 25}, .z = 6, .visible = false}, "icon_chuban.png");

    turnTimer_ = add<MyProgressTimer>({.name = "turnTimer", .visible = false});
    turnTimer_->setClockwise(false);
    // The callback captures no seat: the warning goes to the seat in `currentTurnSeat`, and to
    // nobody once that seat is gone.
    turnTimer_->onWarning([] {
        if (currentTurnSeat)
            currentTurnSeat->onTurnProgressTimer5s();
    });
    placeTimer(false);
    highlight_ = add<SkeletalAnimation>({.scale = 0.55F, .z = 2, .name = "eff", .visible = false},
                                        "effect/hightlightPlayer.json", "effect/hightlightPlayer.atlas");

    // Checked means collapsed to the plate, unchecked means that the avatar is open.
    avatarToggle_ = add<CheckBox>(
        {.at = {plateEdge(-1) - 22, infoPlate_->bounds().center().y}, .z = 5, .name = "avatarToggle", .visible = false},
        "down.png", "up.png");
    // `collapse` has to run first, because it sends the avatar home; the other way round it would
    // undo the place beside the plate that an opened avatar has just been given.
    avatarToggle_->onChange([this](bool collapsed) {
        playClick();
        collapse(collapsed);
        standBesidePlate(!collapsed);
    });
    listenToTaps();
    updateWithPlayerType();
    updateWithUIType(uiType_);
}

void Z708Player::addPlate()
{
    infoPlate_ =
        add<Sprite>({.at = {center().x, 0}, .anchor = anchors::kBottom, .scale = 1.1F, .z = 3, .name = "plate"},
                    "timer/contentshape.png");
    // The labels are children of the seat, not of the plate, so they are placed from its bounds in
    // the seat's space, and code that moves the plate must move them as well, as
    // `keepOnScreenRightOf` does.
    const float plateHeight = infoPlate_->bounds().size.height;
    nameLabel_ = add<Label>({.at = {center().x, plateHeight * 0.72F}, .z = 4, .name = "name"}, "", kRegularFont, 18);
    goldLabel_ = add<Label>({.at = {center().x, plateHeight * 0.3F}, .z = 4, .name = "gold"}, "", kRegularFont, 20,
                            colors::kYellow);
    letSitLabel_ = add<Label>({.at = {center().x, infoPlate_->height() / 2.5F}, .z = 4, .visible = false},
                              tr("key_title_let_sit"), kRegularFont, 20);
    letSitLabel_->setOutline(colors::kBlack, 2);
}

// A tap has to begin and end on the seat, so sliding off before letting go cancels it. While the
// seat is collapsed no touch is accepted at all.
void Z708Player::listenToTaps()
{
    // An avatar beside the plate stands left of the toggle and can lie outside the seat's
    // rectangle, so it gets a test of its own.
    const auto isOnSeat = [this](const Touch& touch) {
        return isShown() && (hitTest(touch.position) || (besidePlate_ && isOnAvatar(touch.position)));
    };
    touchListener_ =
        listenToTouches({.began = [this, isOnSeat](const Touch& touch) { return avatarShown_ && isOnSeat(touch); },
                         .ended =
                             [this, isOnSeat](const Touch& touch) {
                                 if (clickListener_ && isOnSeat(touch))
                                     clickListener_->onPlayerClicked(this);
                             }});
}

// Who sits here

void Z708Player::setUser(Z708User* user)
{
    // With null, `uiType_` keeps its value: if that is still Seated, the update below shows the
    // signed-in player's avatar until another UI type is applied.
    user_ = user;
    levelBadge_->setVisible(user && avatarShown_);
    if (user) {
        // Must be set before `updateWithUIType` runs below: with Sit or Invite that call would end
        // in `showEmpty`, which drops the user just stored.
        uiType_ = Z708PlayerUIType::Seated;
        secondId = user->seat;
        playerNumber = user->playerNumber;
        showVipFrame();
        // Only the own seat in a running game can collapse, and not in Poker or the chess games.
        // Every other seat gets its full avatar with the timer round it.
        if (!user->isMe || !inGame_ || gameIsOneOf(GameId::Poker) || isChess()) {
            showAvatarAgain();
            avatarToggle_->setVisible(false);
            placeTimer(false);
        } else if (!avatarToggle_->isVisible()) {
            // Reached only while the toggle is hidden, so the seat starts collapsed, but a later
            // `setUser` during the game keeps what the player has chosen since.
            avatarToggle_->setVisible(true);
            avatarToggle_->setChecked(true);
            collapse(true);
        }
    }
    updateWithPlayerType();
    updateWithUIType(uiType_);
    if (const Z708Room* room = currentRoom())
        updateCB(room->getOwnerID());
}

// Needs a user. The old frame goes first, so that reloading does not stack two and a level without
// a frame ends up bare. Levels 5 to 12 have one: 7 loads "vipmax/vip7.json" and its atlas.
void Z708Player::showVipFrame()
{
    avatar_->removeChildByTag(Tag::VipFrame);
    const int vip = user_->getVip();
    if (vip < 5 || vip > 12 || IsTournament_)
        return;
    const std::string name = fmt::format("vipmax/vip{}", vip);
    avatar_->add<SkeletalAnimation>({.z = 3, .tag = Tag::VipFrame}, name + ".json", name + ".atlas")->loop("animation");
}

// This only hides: turning a badge into a seat brings nothing back until `updateWithUIType` runs.
void Z708Player::updateWithPlayerType()
{
    if (playerType_ == Z708PlayerType::Badge)
        for (Node* part : std::initializer_list<Node*>{goldLabel_, nameLabel_, infoPlate_, letSitLabel_, inviteIcon_})
            part->setVisible(false);
}

void Z708Player::setPlayerType(Z708PlayerType playerType)
{
    playerType_ = playerType;
    updateWithPlayerType();
}

void Z708Player::updateWithUIType(Z708PlayerUIType uiType)
{
    uiType_ = uiType;
    // Any type but Seated empties the seat, including its stored user.
    if (uiType != Z708PlayerUIType::Seated)
        return showEmpty(uiType == Z708PlayerUIType::Invite);

    inviteIcon_->setVisible(false);
    letSitLabel_->setVisible(false);
    avatar_->updateWithState(StateBaseAvatar::User);
    avatar_->setIsTournament(IsTournament_);
    // A seat without a user stands for the signed-in player, and keeps its present avatar if no
    // profile is loaded.
    if (user_)
        avatar_->load(user_->getAvatar(), user_->id);
    else if (const ProfileModel* profile = ProfileManager::getInstance()->getProfile())
        avatar_->load(profile->getAvatar(), profile->getUID());
    // `updateInfo` shows the plate and sets the texts; `toogleVisibleInfo` follows and has the
    // last word on what may be seen, such as the gold of others in a tournament.
    updateInfo();
    toogleVisibleInfo(true);
}

// A collapsed seat is opened again first, since a hidden avatar could neither show the offer nor
// take a tap. `updateInfo` comes last and, finding no user, hides the level badge and clears the
// Elo text.
void Z708Player::showEmpty(bool invites)
{
    user_ = nullptr;
    showAvatarAgain();
    avatar_->updateWithState(invites ? StateBaseAvatar::Invite : StateBaseAvatar::Sit);
    avatar_->removeChildByTag(Tag::VipFrame);
    letSitLabel_->setVisible(!invites);
    inviteIcon_->setVisible(invites);
    ownerIcon_->setVisible(false);
    toogleVisibleInfo(false);
    updateInfo();
}

void Z708Player::setUserInfo()
{
    if (!user_)
        return;
    avatar_->load(user_->getAvatar(), user_->id);
    levelBadge_->setVisible(false);
    infoPlate_->setVisible(false);
    avatarToggle_->setVisible(false);
}

void Z708Player::updateInfo()
{
    levelBadge_->setVisible(user_ && avatarShown_ && !IsTournament_ && !isChess());
    if (!user_) {
        if (eloLabel_)
            eloLabel_->setText("");
        return;
    }
    infoPlate_->setVisible(true);
    updatelv(user_->getLevel());
    nameLabel_->setText(IsTournament_ ? std::string(kTournamentName) : abbreviateName(user_->getNickName()));
    goldLabel_->setText(formatGoldShort(goldOf(*user_)));
    // Table gold skips both the tournament rule and the Elo text below.
    if (showTableGold_)
        return;
    if (IsTournament_)
        goldLabel_->setVisible(user_->isMe);
    else
        updateElo();
}

void Z708Player::updateElo()
{
    // The label exists only after `editUIForChess`, so at other tables this does nothing.
    if (eloLabel_ && user_)
        eloLabel_->setText("Elo " + std::to_string(user_->getVariableValueInt("es")));
}

void Z708Player::updatelv(int level)
{
    levelLabel_->setText(std::to_string(level));
}

void Z708Player::setlevel(const std::string& level)
{
    levelLabel_->setText(level);
    levelLabel_->setVisible(!level.empty());
    // A checked toggle means a collapsed seat, whose badge stays hidden even when there is a level
    // to show.
    levelBadge_->setVisible(!level.empty() && !avatarToggle_->isChecked() && !IsTournament_);
}

// On a seat held by somebody else the address is dropped and that user's own avatar is loaded
// again. With neither a profile nor a user nothing is loaded.
void Z708Player::loadAvatar(const std::string& url)
{
    const ProfileModel* profile = ProfileManager::getInstance()->getProfile();
    if (profile && (!user_ || holdsUser(profile->getUID())))
        avatar_->load(url, profile->getUID());
    else if (user_)
        avatar_->load(user_->getAvatar(), user_->id);
}

// The icon needs `playerIngame` to have run: before that even the owner's seat goes without it.
void Z708Player::updateCB(long long ownerId)
{
    ownerIcon_->setVisible(holdsUser(ownerId) && inGame_);
}

// What shows

Vec2 Z708Player::avatarPosition() const
{
    return avatar_->position();
}

void Z708Player::setAvatarOpacity(int opacity)
{
    avatar_->setAvatarOpacity(opacity);
}

// Hiding leaves `avatarShown_` as it is, so a later call with true brings the avatar back; on a
// collapsed seat that call is refused.
void Z708Player::setVisibleAvatar(bool visible)
{
    if (visible && !avatarShown_)
        return;
    avatar_->setVisible(visible);
    levelBadge_->setVisible(visible && user_ && !IsTournament_ && !isChess());
}

void Z708Player::toogleVisibleInfo(bool visible)
{
    // In a tournament the gold of other users, and of a seat without a user, stays hidden unless
    // the seat shows table gold.
    const bool goldIsSecret = IsTournament_ && !showTableGold_ && !(user_ && user_->isMe);
    goldLabel_->setVisible(visible && !goldIsSecret);
    nameLabel_->setVisible(visible);
    infoPlate_->setVisible(visible);
    // Hiding the info takes the toggle along, but showing it does not bring the toggle back;
    // `setUser` does that.
    if (!visible)
        avatarToggle_->setVisible(false);
    if (playerType_ == Z708PlayerType::Seat)
        toogleVisibleInfo2(visible && avatarShown_);
    // Comes last because `toogleVisibleInfo2` may just have shown the badge.
    if (IsTournament_ || isChess())
        levelBadge_->setVisible(false);
}

void Z708Player::toogleVisibleInfo2(bool visible)
{
    levelLabel_->setVisible(visible);
    levelBadge_->setVisible(visible);
}

void Z708Player::collapse(bool collapsed)
{
    // Brings the avatar home before anything else, because `placeTimer` below reads its position.
    standBesidePlate(false);
    avatarShown_ = !collapsed;
    avatar_->setVisible(avatarShown_);
    toogleVisibleInfo2(avatarShown_ && !IsTournament_);
    placeTimer(collapsed);
    // When collapsed, the icon sits 60 left of the plate's edge, beyond the toggle at 22;
    // otherwise it goes up beside the avatar.
    ownerIcon_->setPosition(collapsed ? Vec2(plateEdge(-1) - 60, infoPlate_->height() / 2)
                                      : Vec2(plateEdge(-1) - 20, 130));
}

void Z708Player::standBesidePlate(bool beside)
{
    constexpr float kGap = 6;
    constexpr float kEdgeMargin = 2;
    // A repeated call must stop here: a second true would save the place beside the plate as home,
    // and the real one would be lost.
    if (std::exchange(besidePlate_, beside) == beside)
        return;
    if (!beside) {
        avatar_->setPosition(avatarHome_);
        avatar_->setScale(avatarScaleHome_);
        levelBadge_->setPosition(levelBadgeHome_);
        return;
    }
    avatarHome_ = avatar_->position();
    avatarScaleHome_ = avatar_->scaleX();
    levelBadgeHome_ = levelBadge_->position();
    // The ring's top stays low enough to clear the hand above the seat, and its foot stays on the screen: where the
    // room between the two is less than the ring, the avatar is drawn smaller.
    const float ring = Z708BaseAvatar::kRingSide * avatarScaleHome_ / 2;
    const float ringTop = avatarRadius() - kGap + ring;
    // The screen's bottom edge in the seat's own space, plus the margin.
    const float screenBottom = toLocal({0, 0}).y + kEdgeMargin;
    // With a ring of 40, a top at 69 and a bottom at -1, the room allows (69 + 1) / 2 = 35, so the
    // avatar is drawn at 35 / 40 = 0.875 of its home scale. Its middle lands at 69 - 35 = 34 and
    // the ring's foot exactly at -1.
    const float fitted = std::min(ring, (ringTop - screenBottom) / 2);
    avatar_->setScale(avatarScaleHome_ * fitted / ring);
    // Read again, since the radius depends on the scale just set.
    const float radius = avatarRadius();
    const Vec2 middle(avatarToggle_->bounds().left() - kGap - radius, ringTop - fitted);
    avatar_->setPosition(middle);
    levelBadge_->setPosition(middle + Vec2(-radius, -radius / 2));
    ownerIcon_->setPosition(middle.x - radius - kGap - ownerIcon_->width() / 2, infoPlate_->height() / 2);
    placeTimer(true); // the ring round the avatar would reach up into the hand
}

float Z708Player::avatarRadius() const
{
    return Z708BaseAvatar::kOuterSide * avatar_->scaleX() / 2;
}

// Tests the circle, not its box, and compares squares to spare a root.
bool Z708Player::isOnAvatar(Vec2 world) const
{
    const Vec2 off = toLocal(world) - avatar_->position();
    return off.x * off.x + off.y * off.y <= avatarRadius() * avatarRadius();
}

void Z708Player::showAvatarAgain()
{
    if (!avatarShown_)
        collapse(false); // the crown and the timer come back with it
    // Also undoes a passing `setVisibleAvatar(false)`, such as the one made for an emoticon.
    avatar_->setVisible(true);
}

// The place is copied from the plate or the avatar at this moment, so whoever moves either has to
// call this again. On the plate the timer lies at z 4, over the plate's 3; round the avatar it
// goes below the plate.
void Z708Player::placeTimer(bool onPlate)
{
    turnTimer_->setNewSprite(onPlate ? "timer/effectshape.png" : "timer/effectcircle.png");
    if (onPlate)
        turnTimer_->place({.at = infoPlate_->bounds().center(), .scale = 0.9F, .z = 4});
    else
        turnTimer_->place({.at = avatar_->position(), .scale = 0.6F, .z = 2});
}

void Z708Player::setColorForGiveUp()
{
    setGrey(true);
    avatar_->setColorForGiveUp();
}

void Z708Player::resetColor()
{
    setGrey(false);
    avatar_->resetColor();
}

void Z708Player::setGrey(bool grey)
{
    nameLabel_->setOpacity(grey ? 100 : 255);
    goldLabel_->setOpacity(grey ? 100 : 255);
    levelLabel_->setOpacity(grey ? 150 : 255);
    for (Sprite* part : {ownerIcon_, infoPlate_, levelBadge_})
        part->setColor(grey ? Z708BaseAvatar::kGivenUp : colors::kWhite);
}

// Layouts of particular tables

void Z708Player::playerIngame()
{
    // The exchange lets the avatar rise by 6 only on the first call, however often this runs. The
    // timer is placed afterwards so that it follows the rise.
    if (!std::exchange(inGame_, true))
        avatar_->setY(avatar_->y() + 6);
    levelBadge_->setX(0);
    placeTimer(!avatarShown_);
    if (seatIndex < 0 || seatIndex > kLastSeatIndex)
        return;

    // The text goes in before the placing, because its width and height are used there.
    statusLabel_->setText(tr(seatIndex == 0 ? "status1_player" : "status2_player"));
    // Seat 0 has its status beside the seat, except in Poker, where it goes below. Seat 2 has it
    // beside except in three games, and seat 3 only in Lieng; the rest have it above.
    const bool beside = seatIndex == 0 ||
                        (seatIndex == 2 && !gameIsOneOf(GameId::XiTo, GameId::Lieng, GameId::Poker)) ||
                        (seatIndex == 3 && gameIsOneOf(GameId::Lieng));
    if (seatIndex == 0 && gameIsOneOf(GameId::Poker))
        statusLabel_->setPosition(center().x, -statusLabel_->height());
    else if (beside)
        statusLabel_->setPosition(width() + statusLabel_->width() / 2, height() / 4);
    else
        statusLabel_->setPosition(center().x, height() + 22);
}

void Z708Player::editUIForChess()
{
    // The old label is taken out first, so a second call does not leave two. The new one is empty
    // until `updateElo` fills it.
    removeChild(eloLabel_);
    eloLabel_ = add<Label>({.at = {center().x, 20 - infoPlate_->height()}, .z = infoPlate_->z()}, "", kRegularFont, 20);
    ownerIcon_->setPosition(plateEdge(1), 125);
}

void Z708Player::setPositionOwnerIconRightSide()
{
    ownerIcon_->setX(plateEdge(1));
}

void Z708Player::keepOnScreenRightOf(float left)
{
    // The plate moves in with what is written on it; the avatar stays where the seat was placed.
    if (const float shift = left - infoPlate_->bounds().left(); shift > 0)
        for (Node* part : std::initializer_list<Node*>{infoPlate_, nameLabel_, goldLabel_, letSitLabel_})
            part->setX(part->x() + shift);
    // The badge is placed by its middle, so half its drawn width has to fit right of the edge. A
    // second call with the same `left` moves nothing.
    const float halfWidth = levelBadge_->width() * levelBadge_->scaleX() / 2;
    levelBadge_->setX(std::max(levelBadge_->x(), left + halfWidth));
}

void Z708Player::setPositionForPoker(int index)
{
    avatarToggle_->setVisible(false);
    placeTimer(user_ && user_->isMe);
    if (index < 0 || index > kLastSeatIndex)
        return;

    // Half the icon's width, so that its side just touches the plate's edge. Places 4, 6 and 7
    // have it on the right, the others on the left, and 4 and 5 have it higher up.
    const float reach = ownerIcon_->width() / 2;
    if (index == 4)
        ownerIcon_->setPosition(plateEdge(1) + reach, infoPlate_->height() + 20);
    else if (index == 5)
        ownerIcon_->setPosition(plateEdge(-1) - reach, infoPlate_->height() + 50);
    else
        ownerIcon_->setPosition(index == 6 || index == 7 ? plateEdge(1) + reach : plateEdge(-1) - reach,
                                infoPlate_->height() / 2);
    if (index >= 5 && index <= 7)
        levelBadge_->setPosition(plateEdge(1) - levelBadge_->width() / 1.5F, height());
}

// The turn

void Z708Player::startTurnTimer(float seconds)
{
    // Ends the previous countdown before the next one starts.
    stopTurnTimer();
    if (uiType_ == Z708PlayerUIType::Seated) {
        turnTimer_->setPercent(100);
        turnTimer_->setVisible(true);
        turnTimer_->run(sequence(progressFromTo(seconds, 100, 0), call([this] { onTurnProgressTimerCompleted(); })));
        turnTimer_->progressToTime(seconds, kTurnBegins, kTurnEnds);
        currentTurnSeat = this;
    }
    // The highlight does not depend on the seat being Seated, only on the game.
    if (!gameIsOneOf(GameId::ChanOld, GameId::Chan, GameId::Phom))
        effectTurn();
}

void Z708Player::stopTurnTimer()
{
    turnTimer_->stop();
}

bool Z708Player::isTurnTimerRunning() const
{
    // Visibility serves as the running flag, so hiding or showing the timer elsewhere changes this
    // answer too.
    return turnTimer_->isVisible();
}

void Z708Player::effectTurn()
{
    // Placed anew for every turn, as the avatar may have moved. It stays hidden when the avatar is
    // collapsed or stands beside the plate.
    highlight_->place({.at = avatar_->position() + Vec2(0, 5), .visible = avatarShown_ && !besidePlate_});
    highlight_->play("animation");
}

void Z708Player::onTurnProgressTimerCompleted()
{
    // Stopped before the listener hears of it, so that a turn the listener starts at once is not
    // stopped again.
    stopTurnTimer();
    if (timerListener_)
        timerListener_->onTimerTurnCompleted();
}

void Z708Player::onTurnProgressTimer5s()
{
    // Only the user's own turn gives a warning; the turns of others pass silently.
    if (timerListener_ && user_ && user_->isMe)
        timerListener_->onTimerTurn5s();
}

// Effects

void Z708Player::chat(const std::string& text, long long userId, float seconds)
{
    if (!holdsUser(userId))
        return;
    removeChildByTag(Tag::Bubble);
    const Vec2 world = toWorld({});
    const ChatNotify::Type type = bubbleTypeAt(world);
    const bool hangs = type == ChatNotify::Top;
    // The further right the seat, the more of its bubble lies to the left, so that it stays on screen.
    const float fraction = world.x / kDesignWidth;
    // A top seat's bubble is anchored by its upper edge at 10 and hangs down; the others are
    // anchored by their lower edge at 135 - 30 = 105 and grow upwards. At a quarter of the design
    // width, a quarter of the bubble lies left of the anchor.
    const Vec2 at(center().x - (type == ChatNotify::Bottom ? 20 : 0), hangs ? 10 : height() - 30);
    add<ChatNotify>({.at = at, .anchor = {fraction, hangs ? 1 : 0}, .z = kEffectZ, .tag = Tag::Bubble}, text, type,
                    fraction, seconds);
}

void Z708Player::chatEmotion(const std::string& code, long long userId)
{
    const std::string animation = ListEmotion::getEmotionAnim(code);
    // A code without an animation is dropped here, before the current emoticon is removed.
    if (!holdsUser(userId) || animation.empty())
        return;
    removeChildByTag(Tag::Emoticon);
    add<EmotionNotify>({.at = center() + Vec2(0, 20), .z = kEffectZ, .tag = Tag::Emoticon}, animation);
    setVisibleAvatar(false);
}

double Z708Player::goldOf(const Z708User& user) const
{
    return showTableGold_ ? user.tableGold : user.getVariableValueDouble("c");
}

// Needs a user, which the callers check by id or seat. It writes to the same source that `goldOf`
// reads, and keeps the label in step.
void Z708Player::storeGold(double gold)
{
    (showTableGold_ ? user_->tableGold : user_->numberVariables["c"]) = gold;
    goldLabel_->setText(formatGoldShort(gold));
}

void Z708Player::flyGold(long long delta, const std::string& suffix, Vec2 from, std::optional<float> reach)
{
    const auto change = static_cast<double>(delta);
    // Table gold of 1000 with a change of -300 is stored as 700. Account gold gets 0 added, so
    // only its label is refreshed.
    storeGold(goldOf(*user_) + (showTableGold_ ? change : 0));
    const std::string text = (delta > 0 ? "+" : "") + formatGold(change) + suffix;
    if (isChess()) { // beside the plate, clear of it, the crown above and the series score
        add<GoldFly>({.at = from, .z = kEffectZ}, text, kChessGoldRise, GoldFly::Fit{.width = kChessGoldWidth});
        return;
    }
    // At least 1, so that a start near or past the reach gives no zero or negative width; 0 is
    // kept for a change without a reach.
    const GoldFly::Fit fit{.width = reach ? std::max(1.F, *reach - from.x - GoldFly::kPlateMargin) : 0,
                           .leastScale = kLeastKeptClearScale};
    add<GoldFly>({.at = from, .z = kEffectZ}, text, GoldFly::kRise, fit);
}

void Z708Player::updateGold(long long delta, long long userId, std::optional<float> reach)
{
    // The chess games start right of the plate at its foot; elsewhere the start depends on
    // `seatIndex`.
    if (holdsUser(userId))
        flyGold(delta, "", isChess() ? Vec2(plateEdge(1) + kChessGoldGap, 0) : goldFlyPlace(seatIndex), reach);
}

void Z708Player::updateGold(const ResultRowModel* row, std::optional<float> reach)
{
    if (row)
        updateGold(text::toInt64(row->getGoldWinLose()), row->getID(), reach);
}

void Z708Player::updateGoldJackpot(long long delta, int seat, bool jackpot)
{
    if (holdsSeat(seat))
        flyGold(delta, jackpot ? " " + tr("title_jackpot") : "", {20, 0});
}

void Z708Player::updateGoldNoFly(long long delta, int seat)
{
    // Unlike `flyGold`, this adds the change to account gold as well: 500 and 200 give 700
    // whichever gold the seat shows.
    if (holdsSeat(seat))
        storeGold(goldOf(*user_) + static_cast<double>(delta));
}

void Z708Player::setGold(long long gold, int seat)
{
    if (holdsSeat(seat))
        storeGold(static_cast<double>(gold));
}

void Z708Player::updateGoldPurchase(long long gold, int seat)
{
    // Writes the account's gold even on a seat that shows table gold, and leaves the label as it
    // was.
    if (holdsSeat(seat))
        user_->numberVariables["c"] = static_cast<double>(gold);
}
