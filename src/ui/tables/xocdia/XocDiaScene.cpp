/*
 * Runs a table where players bet on six spots against a bank held by the house or by a player. A
 * round goes from onStart through the shaking to a clock, whose ticks first announce the end of
 * betting and then the lifting of the cover; onGetListBet and onUpdateTime join that course
 * midway. countdown_ is shared by these paths, and bankSeat_ with bankUserId_ decides who may bet.
 * A new start cancels the steps that the last round still had pending under the reveal tag.
 */
#include "ui/tables/xocdia/XocDiaTableLook.h"

using namespace xocdia_table;

XocDiaScene::XocDiaScene(int sceneId) : HouseBetTableScene(sceneId, xocDiaStyle())
{
    // Nothing of an earlier visit is shown.
    XocDiaMessageManager& manager = *XocDiaMessageManager::getInstance();
    manager.currentMatch.reset();
    manager.tableBets.clear();
}

Node& XocDiaScene::spot(int betId) const
{
    // Bet ids count from 1 and the names from 0. An id out of range is pulled to the nearest end,
    // so 9 gives the sixth spot instead of an exception from at().
    return *layout_->get<Panel>(std::string("Panel_Main/banchoi/") + kSpotNames.at(std::clamp(betId, 1, 6) - 1));
}

Label& XocDiaScene::spotText(int betId, std::string_view name) const
{
    return *layout_->get<Label>(
        fmt::format("Panel_Main/banchoi/{}/{}", kSpotNames.at(std::clamp(betId, 1, 6) - 1), name));
}

// A node's position is given in its parent's space, so it is the parent that converts it; without
// a parent the position is returned unchanged.
Vec2 XocDiaScene::worldOf(const std::string& path)
{
    Node* node = layout_->get<Node>(path);
    return node->parent() ? node->parent()->toWorld(node->position()) : node->position();
}

bool XocDiaScene::isBank(int userId) const
{
    return bankSeat_ && bankUserId_ == userId;
}

// Building the table

void XocDiaScene::setUpTable()
{
    listenToGame(XocDiaMessageManager::getInstance(), this);
    pictures().loadSheet("UIxocdia.plist");
    addBackground();
    layout_ = add<Layout>("XocDiaScene.csb");
    layout_->setSize(size());
    board_ = layout_->get<Node>("Panel_Main/banchoi");
    // Has to come before addBowl and addSeats, which copy the places of layout nodes that this
    // moves.
    useSpareHeight();
    chips_.emplace(*this, rules::kSpotCount);

    addButtons();
    addSpots();
    addBowl();

    layout_->get<Label>("Panel_Main/banchoi/Sprite_CoinBar/Text_RoomCoin")
        ->setText(formatGold(room() ? static_cast<double>(room()->getCoinBet()) : 0));
    stakeText_->setText(formatGold(0));
    for (int slot = 1; slot <= rules::ResultStrip::kSlots; ++slot)
        layout_->get<Sprite>(fmt::format("Panel_Main/khungketqua/Sprite_{}", slot))->setVisible(false);
    for (const char* tally : {"Panel_Main/khungketqua/Text_Chan", "Panel_Main/khungketqua/Text_Le"})
        layout_->get<Label>(tally)->setText("0");
    layout_->get<Label>("Panel_Main/Text_MD5")->setText("MD5 :");
    layout_->get<Label>("Panel_Main/Text_SHA")->setText("MD5 :");

    addChatBox(*layout_->get<Panel>("Panel_Main/Panel_Chat"), Picture("render-transparent.png"));

    Node* ringPlace = layout_->get<Node>("Panel_Main/Time_circle_96");
    // The ring hangs on the scene and not on the layout, so it takes its place from the layout's
    // node in world coordinates.
    matchClock_ = add<XocDiaProgressTimer>({.at = worldOf("Panel_Main/Time_circle_96"), .z = ringPlace->z() + 10},
                                           Picture("res/xocdia/Time_circle.png"));
    timeText_ = layout_->get<Label>("Panel_Main/AtlasLabel_Time");
    timeText_->setText("");

    addSeats();
    showOnlineCount(layout_->get<Label>("Panel_Main/Panel_UserInRoom/numCountNguoichoi"), "%d");
    const std::string nick = app().ownUser ? app().ownUser->getNickName() : "";
    const std::string_view shortNick = text::cut(nick, kNameBytes);
    layout_->get<Label>("Panel_Main/Panel_Me/Text_Name")
        ->setText(shortNick.size() < nick.size() ? std::string(shortNick) + "..." : nick);
    myGoldText_ = layout_->get<Label>("Panel_Main/Panel_Me/Text_Coin");
    refreshOwnGold();
    addDealer();
}

void XocDiaScene::useSpareHeight()
{
    // The board is drawn for a wide screen. On a squarer one the two rows of spots grow taller, everything above them
    // moves up, and the seats on either side spread over the taller board.
    constexpr float kWideHeight = 639;
    constexpr float kGrowth = 0.5F;
    // At a height of 739 the board gains floor(100 * 0.5) = 50, which is 25 for each of the two
    // rows. At 650 the gain would be 5, below the 8 from which stretching starts, and the layout
    // stays as drawn.
    const float grow = std::floor((size().height - kWideHeight) * kGrowth);
    if (grow < 8)
        return;
    const float rowGrowth = grow / 2;
    spotGrowth_ = rowGrowth;
    const float boardHeight = board_->height();
    const float upperEdge = 250; // what lies above both rows of spots

    // Grows a spot upwards from its bottom edge, whatever its anchor. With y 100, anchor 0.5 and
    // height 80 that edge is at 60; 25 more height puts y at 112.5 and leaves the edge in place.
    // Parts in the upper half, judged by the old height, ride up with the top, and the part named
    // "P" is stretched instead.
    const auto growSpot = [rowGrowth](Node& spot, float bottomRise) {
        const float height = spot.height();
        const float bottom = spot.y() - spot.anchor().y * height + bottomRise;
        for (const RefPtr<Node>& part : spot.children()) {
            if (part->name() == "P")
                part->setSize({part->width(), part->height() + rowGrowth});
            else if (part->y() > height / 2)
                part->setY(part->y() + rowGrowth);
        }
        spot.setSize({spot.width(), height + rowGrowth});
        spot.setY(bottom + spot.anchor().y * spot.height());
    };
    // A small spot's chips gather round its position. Once the spot is tall enough, that is midway between the
    // amounts' strip and the name above, so that the scattered chips keep clear of both.
    const auto gatherMidway = [](Node& spot) {
        // Moves the anchor without moving the spot: the bottom edge stays, and anchor and position
        // go to the same height. If the strip ends at 20 and the name begins at 80 in a spot 100
        // high, the anchor becomes 0.5 and y the bottom plus 50.
        const float bottom = spot.y() - spot.anchor().y * spot.height();
        const Rect strip = spot.child("Strip")->bounds();
        const Rect name = spot.child("Title")->bounds();
        const float middle = (strip.top() + name.bottom()) / 2;
        spot.setAnchor({spot.anchor().x, middle / spot.height()});
        spot.setY(bottom + middle);
    };
    for (int betId = 1; betId <= rules::kSpotCount; ++betId) {
        Node& panel = *layout_->get<Panel>(std::string("Panel_Main/banchoi/") + kSpotNames[betId - 1]);
        const bool small = betId <= 4;
        // Spots 1 to 4 form the lower row and keep their bottom edge; the others rise by what that
        // row grew, so the two rows together use up the whole of grow.
        growSpot(panel, small ? 0 : rowGrowth);
        if (small)
            gatherMidway(panel);
    }
    for (const RefPtr<Node>& part : board_->children()) {
        const std::string& name = part->name();
        if (name.starts_with("Panel_") && std::ranges::find(kSpotNames, name) != kSpotNames.end())
            continue;
        // The length and the final digit pick out the seat places, such as "Node_3", while
        // "Node_Dia" goes to the other branch. Seats spread in proportion: y 200 on a board 400
        // high becomes 225 with a gain of 50.
        if (name.size() == 6 && name.starts_with("Node_") && std::isdigit(static_cast<unsigned char>(name.back())))
            part->setY(part->y() * (boardHeight + grow) / boardHeight);
        else if (part->y() > upperEdge)
            part->setY(part->y() + grow);
    }
    board_->setSize({board_->width(), boardHeight + grow});
}

void XocDiaScene::addButtons()
{
    bidPanel_ = layout_->get<Panel>("Panel_Main/Panel_Bid");
    stakeText_ = layout_->get<Label>("Panel_Main/Panel_Bid/Panel_CoinBet/Text_CoinBet");
    for (int k = 0; k < 4; ++k) {
        auto* chip = layout_->get<Button>(fmt::format("Panel_Main/Panel_Bid/Button_Bid_{}", k + 1));
        chipButtonPositions_[k] = chip->parent()->toWorld(chip->position());
        // The first child of a chip button serves as its mark: it is hidden on all four buttons
        // and then shown on the tapped one. Tapping the same chip again adds its value once more.
        onTap(chip, [this, k, chip] {
            addToStake(BoardChips::kXocDiaValues[k]);
            for (int other = 1; other <= 4; ++other)
                if (auto* button = layout_->get<Button>(fmt::format("Panel_Main/Panel_Bid/Button_Bid_{}", other));
                    !button->children().empty())
                    button->children().front().get()->setVisible(false);
            if (!chip->children().empty())
                chip->children().front().get()->setVisible(true);
        });
    }
    onTap(layout_->get<Button>("Panel_Main/Panel_Bid/Panel_CoinBet/Button_ClearBet"), [this] {
        pendingStake_ = 0;
        stakeText_->setText(formatGold(0));
    });

    cancelButton_ = layout_->get<Button>("Panel_Main/Button_Cancel");
    rebetButton_ = layout_->get<Button>("Panel_Main/Button_Rebet");
    doubleButton_ = layout_->get<Button>("Panel_Main/Button_Double");
    // These three send a request and change nothing on the table here; the stake being put
    // together is left alone as well.
    onTap(cancelButton_, [] { sendToServer(XocDiaMessageFactory::getMessageRequestCancelBet()); });
    onTap(rebetButton_, [] { sendToServer(XocDiaMessageFactory::getMessageRequestReBet()); });
    onTap(doubleButton_, [] { sendToServer(XocDiaMessageFactory::getMessageRequestBetDouble()); });

    becomeOwnerButton_ = layout_->get<Button>("Panel_Main/banchoi/Button_BecomeOwner");
    leaveOwnerButton_ = layout_->get<Button>("Panel_Main/banchoi/Button_LeaveOwner");
    onTap(becomeOwnerButton_, [] { sendToServer(XocDiaMessageFactory::getMessageRequestBecomeOwner()); });
    onTap(leaveOwnerButton_, [] { sendToServer(XocDiaMessageFactory::getMessageRequestLeaveOwner()); });
    leaveOwnerButton_->setVisible(false);

    static constexpr int kDialogZ = 2000;
    for (const auto& [path, kind] : {std::pair("Panel_Main/Button_History", XocDia_Table::kHistory),
                                     std::pair("Panel_Main/Panel_UserInRoom", XocDia_Table::kUsers)})
        onTap(layout_->get<Widget>(path), [this, kind = kind] {
            // The dialog's kind doubles as its tag, so a second tap finds the open one and adds no
            // other.
            if (!child(kind))
                add<XocDia_Table>({.z = kDialogZ, .tag = kind}, kind);
        });

    disableAllButton();
}

void XocDiaScene::addSpots()
{
    for (int betId = 1; betId <= rules::kSpotCount; ++betId) {
        auto* panel = layout_->get<Panel>(std::string("Panel_Main/banchoi/") + kSpotNames[betId - 1]);
        panel->onClick([this, betId] { placeBet(betId); });
        spotText(betId, "Text_Total").setText("0");
        spotText(betId, "Text_MyGold").setText("0");
    }
}

void XocDiaScene::addBowl()
{
    Node* plate = layout_->get<Node>("Panel_Main/banchoi/Node_Dia");
    bowl_ = board_->add<SkeletalAnimation>({.at = plate->position(), .z = 0, .name = "anim0"},
                                           "res/xocdia/spine/xocdia.json", "res/xocdia/spine/xocdia.atlas");
    Node* text = layout_->get<Node>("Panel_Main/banchoi/Node_Text");
    statusSprite_ = board_->add<Sprite>({.at = text->position(), .z = kStatusZ, .name = "roundStatus"}, kWaiting);
    for (Sprite*& dot : dots_)
        dot = board_->add<Sprite>({.z = kDotsZ, .visible = false}, "res/xocdia/daucham.png");
}

void XocDiaScene::addSeats()
{
    for (int k = 0; k < kSeats; ++k) {
        auto* seat = make<Z708Player>(Z708PlayerType::Badge, Z708PlayerUIType::Invite);
        Node* place = layout_->get<Node>(fmt::format("Panel_Main/banchoi/Node_{}", k + 1));
        // The seat is placed by its lower left corner, so half its size is taken off to centre it
        // on the node.
        board_->addChild(seat, {.at = place->position() - Vec2(seat->width() / 2, seat->height() / 2)});
        seat->toogleVisibleInfo2(false);
        seat->setPlayerClickListener(this);
        seats_[k] = seat;
    }
    getSitPlayer();
}

void XocDiaScene::addDealer()
{
    dealerSprite_ = layout_->get<Sprite>("Panel_Main/banchoi/Sprite_Owner");
    // Two dealers take turns by the room's id, each with her own blink.
    const bool lightBrown = room() && room()->id % 2 != 0;
    if (lightBrown)
        dealerSprite_->setPicture("res/xocdia/Girl_lightbrown.png");
    const std::string frame =
        lightBrown ? "res/xocdia/Girl_lightbrown_blink0{}.png" : "res/xocdia/Girl_Blinks_eyes000{}.png";
    const Vec2 eyesAt = lightBrown ? Vec2(54.08F, 109.95F) : Vec2(56.25F, 108.2F);
    auto* eyes = dealerSprite_->add<Sprite>({.at = eyesAt, .visible = false}, fmt::format(fmt::runtime(frame), 1));
    // One round takes 4.2 s: 4 s hidden, then two pictures of 0.1 s each.
    eyes->run(forever(sequence(
        delay(4.0F), setShown(true),
        animate({fmt::format(fmt::runtime(frame), 1), fmt::format(fmt::runtime(frame), 2)}, 0.1F), setShown(false))));
}

// The match

void XocDiaScene::showStatus(const std::string& picture, std::optional<bool> dots)
{
    statusSprite_->setVisible(true);
    // The picture changes before the dots are placed, because their place depends on the width of
    // the new one. Without a value for dots, they stay as they were.
    statusSprite_->setPicture(picture);
    if (dots)
        placeDots(*dots);
}

void XocDiaScene::placeDots(bool shown)
{
    const Vec2 at = statusSprite_->position() + Vec2(statusSprite_->width() / 2, 0);
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        Sprite& dot = *dots_[i];
        dot.setPosition(at.x - 30 + 20 + 10 * static_cast<float>(i), at.y - 5);
        dot.setVisible(shown);
        dot.stopAllActions();
        if (!shown)
            continue;
        // One after another, and all gone together.
        const float before = 0.3F * static_cast<float>(i + 1);
        dot.setOpacity(0);
        // A cycle lasts 1.8 s for each dot, which keeps them in step: the first appears after 0.3
        // s and the second after 0.6 s.
        dot.run(forever(sequence(delay(before), fadeIn(0), delay(1.8F - before), fadeOut(0))));
    }
}

void XocDiaScene::onStart(const RefPtr<XocDiaStartModel>& start)
{
    // What is left of the last reveal: its flash, its steps and the covering of the plate.
    stopActions(kRevealTag);
    bowl_->stopActions(kRevealTag);
    board_->removeChildByName("eff_light");
    resumedInBetting_ = false;
    refreshOwnGold();
    setBettingOpen(true);
    bettingClosed_ = false;
    // Set now but shown by finishShake after the shaking: with a timeout of 40 s and 5 s of
    // shaking, 31 goes to clockSeconds.
    countdown_ = clockSeconds(static_cast<double>(start->getTimeOut()) - start->getTimeShake() - 4);
    resetXocDia();
    handButtonBet();
    layout_->get<Label>("Panel_Main/Text_MD5")->setText("MD5 :" + start->getMd5Result());
    layout_->get<Label>("Panel_Main/Text_SHA")->setText("MD5 :");

    if (bowlOpened_) {
        // The plate is covered, the coins put away, and the shaking starts.
        bowl_->play("up dia");
        for (const RefPtr<Node>& coin : bowl_->children())
            coin->run(scaleTo(0.25F, 0.7F));
        // The 0.4 s leave the coins time to finish shrinking, which takes 0.25 s, before they are
        // removed. The tag lets the next start cancel this step.
        bowl_->after(
            0.4F,
            [this] {
                bowl_->removeAllChildren();
                bowl_->play("lac dia");
                playSound("xocdia/XocDia");
            },
            kRevealTag);
    } else {
        bowl_->play("lac dia");
        playSound("xocdia/XocDia");
    }
    showStatus(kShaking, false);
    // An old clock still ticking would count the new countdown_ down during the shaking.
    stopTimer("clock");
    after(
        3.0F, [this] { finishShake(); }, kRevealTag);

    takeBankSeat(start->getOwnerID(), true);
    // The player who holds the bank cannot bet. This must follow takeBankSeat, which sets
    // bankSeat_; if the seat has no user information, the controls are left as they are.
    if (bankSeat_ && bankSeat_->getUserInfo())
        setUIOwner(!isOwnUser(bankSeat_->getUserInfo()->id));
    else if (!bankSeat_)
        setUIOwner(true);
    emptySeatsOf(bankUserId_);
}

void XocDiaScene::runClock(int seconds)
{
    // A sweep still running from an earlier call would compete with the new one for the
    // percentage. The ring then empties over the same number of seconds as its colour runs.
    matchClock_->stopAllActions();
    matchClock_->setPercent(0);
    matchClock_->run(progressFromTo(static_cast<float>(seconds), 100, 0));
    matchClock_->progressToTime(static_cast<float>(seconds), kClockFrom, kClockTo);
}

void XocDiaScene::finishShake()
{
    timeText_->setText(std::to_string(countdown_));
    timeText_->setTextColor(colors::kWhite);
    every("clock", 1.0F, [this](float) { tick(); });
    runClock(std::max(countdown_, 0));
    showStatus(kPlaceBets, true);
}

// Counts down twice. From 1 it goes to 0, and on the next tick the end of betting is announced and
// the count jumps to 2; it goes on to 1 and 0, and the tick after that stops the clock and shows
// the lifting. Numbers from 5 down to 0 are red and come with a sound, in both runs.
void XocDiaScene::tick()
{
    timeText_->setTextColor(colors::kWhite);
    if (--countdown_ < 0) {
        if (bettingClosed_) {
            countdown_ = 0;
            stopTimer("clock");
            showStatus(kLifting);
        } else {
            showStatus(kNoMoreBets, false);
            countdown_ = 2;
        }
        resumedInBetting_ = false;
        bettingClosed_ = true;
    }
    timeText_->setText(std::to_string(countdown_));
    if (countdown_ >= 0 && countdown_ <= 5) {
        timeText_->setTextColor(colors::kRed);
        playSound("taixiu/hetgiotaixiu");
    }
}

void XocDiaScene::onGetListBet(const RefPtr<XocDiaListUserBetsModel>& board)
{
    constexpr int kClosed = 3;
    layout_->get<Label>("Panel_Main/Text_MD5")->setText("MD5 :" + board->getMd5Result());
    resetXocDia();
    if (board->getStatus() != kClosed) {
        setBettingOpen(true);
        const int seconds = clockSeconds(board->getTimeOut() / 1000.0);
        // The timeout comes in milliseconds here, and 4 s are taken off as in onStart: 30 s leave
        // a countdown of 26.
        countdown_ = seconds - 4;
        if (seconds > 4)
            runClock(seconds - 4);
        if (board->getTimeOut() > 2999) {
            bowl_->play("lac dia");
            showStatus(kPlaceBets, true);
        }
        timeText_->setText(std::to_string(countdown_));
        every("clock", 1.0F, [this](float) { tick(); });
    }

    const std::vector<int> slots = strip_.rebuild(board->listResult);
    for (int slot = 1; slot <= rules::ResultStrip::kSlots; ++slot)
        layout_->get<Sprite>(fmt::format("Panel_Main/khungketqua/Sprite_{}", slot))->setVisible(false);
    // The strip gives slots to the latest results alone, so the earlier ones are skipped: with 50
    // results and 40 slots, first is 10. The subtraction is unsigned and relies on there being no
    // more slots than results.
    const std::size_t first = board->listResult.size() - slots.size();
    for (std::size_t i = 0; i < slots.size(); ++i)
        showStripSlot(slots[i], false, board->listResult[first + i] % 2 != 0, true);
    layout_->get<Label>("Panel_Main/khungketqua/Text_Chan")->setText(std::to_string(strip_.shownEven()));
    layout_->get<Label>("Panel_Main/khungketqua/Text_Le")->setText(std::to_string(strip_.shownOdd()));

    for (const auto& player : board->listUser)
        for (const auto& bet : player->listBet)
            layRestoredChips(player->getUserID(), bet->getBetID(), text::toInt64(bet->getCoin()));

    takeBankSeat(board->getOwnerID(), false);
    if (bankSeat_ && bankSeat_->getUserInfo())
        setUIOwner(!isOwnUser(bankSeat_->getUserInfo()->id));
    else if (!bankSeat_)
        setUIOwner(true);
    getSitPlayer();
}

void XocDiaScene::onResume()
{
    bowl_->removeAllChildren();
    // Several marks may share a name, hence the search until none is found. Like the coins above,
    // they go before the base class resumes.
    for (const char* mark : {kEvenMark, kOddMark, kColourMark})
        while (Node* found = board_->child(mark))
            found->removeFromParent();
    HouseBetTableScene::onResume();
}

void XocDiaScene::onUpdateTime(double timeLeft, long long)
{
    countdown_ = clockSeconds(std::trunc(timeLeft / 1000));
    // Times are cut to whole seconds: 25400 ms become 25, while 1999 ms become 1, which no longer
    // counts as betting.
    resumedInBetting_ = countdown_ >= 2;
    if (resumedInBetting_)
        showStatus(kPlaceBets, true);
    if (countdown_ >= 0)
        runClock(countdown_);
}

// Makes the bank seat match the owner named by the server, -1 standing for the house. The old seat
// goes first and the dealer returns, so an owner who is not in the room leaves the dealer in
// place. At a start the present holder is known by bankUserId_, otherwise by the user shown on the
// seat; if it is the same one, nothing is rebuilt.
void XocDiaScene::takeBankSeat(int ownerId, bool fromStart)
{
    const int seated =
        bankSeat_ ? (fromStart ? bankUserId_ : (bankSeat_->getUserInfo() ? bankSeat_->getUserInfo()->id : 0)) : 0;
    if (bankSeat_ && seated == ownerId)
        return;
    // A start that hands the bank straight from one player to another shows the new holder's avatar alone.
    const bool bare = fromStart && bankSeat_;
    if (bankSeat_) {
        if (fromStart)
            becomeOwnerButton_->setVisible(true);
        dealerSprite_->setVisible(true);
        bankSeat_->removeFromParent();
        bankSeat_ = nullptr;
        bankUserId_ = 0;
    }
    Z708User* owner = ownerId != -1 && room() ? room()->getZ708UserByUserID(ownerId) : nullptr;
    if (!owner)
        return; // the house's dealer holds the bank
    auto* seat = make<Z708Player>(Z708PlayerType::Badge, Z708PlayerUIType::Seated);
    Node* place = layout_->get<Node>("Panel_Main/banchoi/Node_Owner");
    board_->addChild(seat, {.at = place->position() - Vec2(seat->width() / 2, seat->height() / 2)});
    seat->setUser(owner);
    seat->toogleVisibleInfo2(false);
    if (bare)
        seat->toogleVisibleInfo(false);
    bankSeat_ = seat;
    bankUserId_ = ownerId;
    dealerSprite_->setVisible(false);
    becomeOwnerButton_->setVisible(false);
}

void XocDiaScene::setUIOwner(bool canBet)
{
    bidPanel_->setVisible(canBet);
    // handButtonBet takes over the buttons when betting is allowed; for the player holding the
    // bank they are hidden along with the bid panel.
    if (canBet)
        return handButtonBet();
    for (Button* button : {cancelButton_, rebetButton_, doubleButton_})
        button->setVisible(false);
}

// Changes the buttons and reports the news; the seat itself follows in takeBankSeat, at the next
// start or board. After a leave, the offer to take the bank returns only if the house now holds
// it.
void XocDiaScene::onBecomeOwner(const RefPtr<XocDiaBecomeOwnerModel>& change)
{
    const bool me = isOwnUser(change->getUserID());
    const bool houseBank = change->getOwnerID() == -1;
    if (change->getIsOwnerLeave()) {
        becomeOwnerButton_->setVisible(houseBank);
        if (me)
            leaveOwnerButton_->setVisible(false);
        app().showDialogNotify(me ? tr("title_sign_me_leave_owner")
                                  : text::fill(tr("title_sign_leave_owner"), change->getNickName()));
    } else if (me) {
        if (houseBank) {
            becomeOwnerButton_->setVisible(false);
            leaveOwnerButton_->setVisible(true);
        }
        app().showDialogNotify(tr("title_sign_me_become_owner"));
    } else {
        becomeOwnerButton_->setVisible(false);
        leaveOwnerButton_->setVisible(false);
        app().showDialogNotify(text::fill(tr("title_sign_become_owner"), change->getNickName()));
    }
}

void XocDiaScene::onError(const std::string& text)
{
    app().showDialogNotify(text);
}

void XocDiaScene::onDispatchSystemEvent(ISystemDataModel* event)
{
    HouseBetTableScene::onDispatchSystemEvent(event);
    // The base class may have released the scene while handling the event, so its nodes must not
    // be touched after that.
    if (!event || isReleased())
        return;
    switch (event->typeId) {
    case SystemEvent::RoomVariables:
        if (room())
            layout_->get<Label>("Panel_Main/Text_Id")
                ->setText(fmt::format("ID: {}({})", room()->id, room()->getVariableValueInt("MID")));
        break;
    case SystemEvent::UserVariables: refreshOwnGold(); break;
    default: break;
    }
    // Events that carry no room user give null here, and news from another room is dropped.
    const auto* seatEvent = event->as<RoomUserDataModel>();
    if (!seatEvent || !seatEvent->user || !room() || seatEvent->roomId != room()->id)
        return;
    if (event->typeId == SystemEvent::UserEnterRoom) {
        if (seatedUserIds_.size() < kSeats)
            getSitPlayer();
    } else if (event->typeId == SystemEvent::UserExitRoom || event->typeId == SystemEvent::UserLost) {
        emptySeatsOf(seatEvent->user->id);
    }
}
