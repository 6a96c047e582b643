/*
 * Builds three leaderboards on layers that share one area, while a tab strip chooses the layer
 * that shows. The top lists are filled from the list holders when these have entries; otherwise a
 * request can go out behind the loading screen, and onWebserviceSuccess fills the list when the
 * reply comes. The add methods run in setUp before any setItems, because they create the optional
 * row lists. tab_ and selectedGame_ hold the current choice, which the tab switch, the game rows
 * and the reply handler compare against.
 */
#include "ui/social/tops/ListTopDialog.h"

#include "core/util/CoreUtils.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/panes/ProfilePopup.h"
#include "ui/framework/panes/TabStrip.h"
#include "ui/framework/rows/RankedRow.h"
#include "ui/framework/rows/TitleRow.h"
#include "webservice/ApiTags.h"
#include "webservice/ListHolders.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

namespace {

constexpr float kTabHeight = 80;
constexpr float kRowHeight = 70;
constexpr float kGameRowHeight = 80;
constexpr float kMargin = FullScreenFrame::kMargin;

/// The games that the list leaves out.
constexpr int kWithoutTop[] = {GameId::TaiXiu, GameId::CoTuong, GameId::CoUp};
// onWebserviceSuccess tries these in turn to recognise a game's top. A new top needs its tag here
// as well as a case in heldTopOf: a reply that matches no tag would leave the loading screen up.
constexpr ApiTag<TopUserByGame> kGameTops[] = {
    Api::kTopBinh,  Api::kTopTLMN, Api::kTopU9La,   Api::kTopTaiXiu,   Api::kTopPoker,
    Api::kTopLieng, Api::kTopXiTo, Api::kTopSamLoc, Api::kTopDanhChan, Api::kTopXocDia,
};
// The highlight callbacks find a cell's row by this tag, so it has to equal the tag under which
// the row list adds its rows.
constexpr int kRowTag = 123;

using GameTop = std::vector<RefPtr<TopUserByGameInfo>>;

WebServiceManager& web()
{
    return *WebServiceManager::getInstance();
}

// Shared filler of the richest, game and guild rows. The index counts from 0, so rows 0, 2 and 4
// pass true to setTouch, and rows 1, 3 and 5 pass false.
template <class Row, class Item>
void fillRanked(Row& row, const Item& item, int index)
{
    row.setdata(*item);
    row.setSTT(index);
    row.setTouch(index % 2 == 0);
}

} // namespace

ListTopDialog::ListTopDialog(int tag) : FullScreenDialog(tag, {.title = tr("title_top")}) {}

// Works by exclusion: a game that is new in the hall is listed here until its id is added to
// kWithoutTop.
std::vector<GameInfo> ListTopDialog::gamesWithTops(const std::vector<GameInfo>& hallGames)
{
    std::vector<GameInfo> games;
    for (const GameInfo& game : hallGames)
        if (std::ranges::find(kWithoutTop, game.getGameID()) == std::end(kWithoutTop))
            games.push_back(game);
    return games;
}

// An empty result can mean that the game has no holder here or that its top has not come yet.
// showTopOf tells the two apart by the web service's tag.
GameTop ListTopDialog::heldTopOf(int gameId)
{
    switch (gameId) {
    case GameId::MauBinh: return TopUserBinhManager::getInstance()->getListTopBinhUser();
    case GameId::TLMN: return TopUserTLMNManager::getInstance()->getListTopTLMNUser();
    case GameId::Phom: return TopUserU9LaManager::getInstance()->getListTopU9LaUser();
    case GameId::XiTo: return TopUserXiToManager::getInstance()->getListTopXiToUser();
    case GameId::Poker: return TopUserPokerManager::getInstance()->getListTopPokerUser();
    case GameId::TaiXiu: return TopUserTaiXiuManager::getInstance()->getListTopTaiXiuUser();
    case GameId::Lieng: return TopUserLiengManager::getInstance()->getListTopLiengUser();
    case GameId::SamLoc: return TopUserSamLocManager::getInstance()->getListTopSamLocUser();
    case GameId::XocDia: return TopUserXocDiaManager::getInstance()->getListTopXocDiaUser();
    case GameId::Chan: return TopUserDanhChanManager::getInstance()->getListTopDanhChanUser();
    default: return {};
    }
}

void ListTopDialog::setUp()
{
    FullScreenDialog::setUp();
    const Rect panel = frame().panel().bounds();
    // Keeps the size alone, for the add methods; the tables and the tabs are placed from kMargin,
    // not from the panel's origin.
    panel_ = panel.size;

    // The layers cover one another, so one at a time may be visible. The richest one starts so, in
    // agreement with the first value of tab_.
    const auto addLayer = [&](const char* name, bool visible) {
        auto* layer = content().add<Node>({.anchor = anchors::kBottomLeft, .name = name, .visible = visible});
        layer->setSize(size());
        return layer;
    };
    richestLayer_ = addLayer("richest", true);
    byGameLayer_ = addLayer("byGame", false);
    guildLayer_ = addLayer("guilds", false);

    // The strip's y is the upper edge of the tables, which start at kMargin and are kTabHeight
    // lower than the panel: with a panel 600 high, that edge lies at kMargin + 520.
    tabs_ = content().add<TabStrip>({.at = {kMargin, panel_.height - kTabHeight + kMargin}, .z = 1}, TabLook::Framed,
                                    Size(panel_.width / 3, kTabHeight), Retap::Ignore);
    tabs_->addTab(kRichest, tr("top_dai_gia"));
    tabs_->addTab(kByGame, tr("top_user"));
    tabs_->addTab(kGuilds, tr("top_bang_hoi"));
    tabs_->onChoose([this](int tab) { showTab(tab); });

    addRichest();
    addByGame();
    addGuilds();

    games_ = gamesWithTops(ListGameManager::getInstance()->getListGame());
    // showTab ignores the tab that is already current, so the first list has to be loaded here.
    // `held` is a local value, so moving from it does not empty the holder's own list.
    if (auto held = TopRichManager::getInstance()->getListTopRich(); !held.empty()) {
        richest_->setItems(std::move(held));
    } else {
        app().showLoading("");
        web().getTopDaiGia();
    }
    // Set before the rows are filled, since their filler compares each index with it. The game's
    // top itself is not asked for until its tab is opened.
    selectedGame_ = 0;
    gameRows_->setItems(games_);
}

TableView* ListTopDialog::addTable(Node& layer, int tag, Vec2 at, Size size)
{
    return layer.add<TableView>({.at = at, .anchor = anchors::kBottomLeft, .tag = tag}, size, Direction::Vertical,
                                FillOrder::TopDown);
}

void ListTopDialog::addRichest()
{
    auto* table = addTable(*richestLayer_, kRichestTag, {kMargin, kMargin}, {panel_.width, panel_.height - kTabHeight});
    richest_.emplace(*table, Size(panel_.width, kRowHeight), fillRanked<TopDaiGiaItemCell, RefPtr<TopDaiGiaInfo>>);
    richest_->onTap([this](const RefPtr<TopDaiGiaInfo>& player, int) { askForProfile(player->getUID()); });
    table->onCellHighlight([](TableCell& cell, bool on) {
        if (auto* row = cell.child<TopDaiGiaItemCell>(kRowTag))
            row->highLight(on);
    });
}

void ListTopDialog::addByGame()
{
    // A panel 1200 wide gives the game list 350 and leaves 850 for the top, which begins where the
    // game list ends.
    const float listWidth = panel_.width / 3 - 50;
    const float height = panel_.height - kTabHeight;
    byGameLayer_->add<NineSlice>({.at = {kMargin, kMargin}, .anchor = anchors::kBottomLeft}, "lobby/bg_tab_room.png",
                                 Size(listWidth, height));
    gameList_ = addTable(*byGameLayer_, kGameListTag, {kMargin, kMargin}, {listWidth, height});
    gameRows_.emplace(*gameList_, Size(listWidth, kGameRowHeight),
                      [this](TitleTopItemCell& row, const GameInfo& game, int index) {
                          row.setdata(game.getMessFull());
                          row.setTouch(index == selectedGame_);
                      });
    gameRows_->onTap([this](const GameInfo&, int index) { chooseGame(index); });

    auto* table =
        addTable(*byGameLayer_, kGameTopTag, {listWidth + kMargin, kMargin}, {panel_.width - listWidth, height});
    gameTop_.emplace(*table, Size(panel_.width - listWidth, kRowHeight),
                     fillRanked<TopUserItemCell, RefPtr<TopUserByGameInfo>>);
    gameTop_->onTap([this](const RefPtr<TopUserByGameInfo>& player, int) { askForProfile(player->getUID()); });
    table->onCellHighlight([](TableCell& cell, bool on) {
        if (auto* row = cell.child<TopUserItemCell>(kRowTag))
            row->highLight(on);
    });
}

void ListTopDialog::addGuilds()
{
    auto* table = addTable(*guildLayer_, kGuildsTag, {kMargin, kMargin}, {panel_.width, panel_.height - kTabHeight});
    guilds_.emplace(*table, Size(panel_.width, kRowHeight),
                    fillRanked<TopGuideItemCell, RefPtr<TopAssociationLevelInfo>>);
    guilds_->onTap([this](const RefPtr<TopAssociationLevelInfo>& guild, int) { openGuild(*guild); });
}

void ListTopDialog::showTab(int tab)
{
    if (tab == tab_)
        return; // its list is shown already
    tab_ = tab;
    switch (tab) {
    case kRichest:
        if (auto held = TopRichManager::getInstance()->getListTopRich(); !held.empty()) {
            richest_->setItems(std::move(held));
        } else {
            app().showLoading("");
            web().getTopDaiGia();
        }
        break;
    // Goes through showTopOf on each switch to this tab, so a top that has reached its holder
    // since then is picked up.
    case kByGame: showTopOf(selectedGame_); break;
    case kGuilds:
        if (auto held = TopGuildManager::getInstance()->getListTopGuild(); !held.empty()) {
            guilds_->setItems(std::move(held));
        } else {
            app().showLoading("");
            web().GetTopAssociationLevel();
        }
        break;
    default: break;
    }
    richestLayer_->setVisible(tab == kRichest);
    byGameLayer_->setVisible(tab == kByGame);
    guildLayer_->setVisible(tab == kGuilds);
}

int ListTopDialog::selectedGameId() const
{
    // selectedGame_ is 0 even when there are no games, so the index is checked before it is used.
    return selectedGame_ >= 0 && selectedGame_ < static_cast<int>(games_.size()) ? games_[selectedGame_].getGameID()
                                                                                 : 0;
}

void ListTopDialog::showTopOf(int gameIndex)
{
    const int gameId =
        gameIndex >= 0 && gameIndex < static_cast<int>(games_.size()) ? games_[gameIndex].getGameID() : 0;
    GameTop held = heldTopOf(gameId);
    // A game without a tag cannot be asked for. It shows an empty list at once, and no loading
    // screen goes up that no reply would take down.
    const bool hasTop = !WebServiceManager::gameTopTag(gameId).empty();
    if (held.empty() && hasTop) {
        app().showLoading("");
        web().GetTopUserBySpecialGame(std::to_string(gameId));
    }
    // Until the asked-for top comes, another game's would be wrong.
    gameTop_->setItems(std::move(held));
}

void ListTopDialog::chooseGame(int gameIndex)
{
    playClick();
    showTopOf(gameIndex);
    selectedGame_ = gameIndex;
    // Fills the game rows again so that the mark moves. It has to follow the assignment, or the
    // row chosen before would still be marked.
    gameList_->reloadInPlace();
}

// The pop-up does not open here: the reply arrives in onWebserviceSuccess under Api::kUserInfo,
// and that branch opens it.
void ListTopDialog::askForProfile(long long uid)
{
    playClick();
    requestProfile(std::to_string(uid));
}

void ListTopDialog::openGuild(const TopAssociationLevelInfo& guild)
{
    // The guild's id is text and is read as 64 bits, but the dialog takes an int, so the id has to
    // fit in one.
    const auto guildId = static_cast<int>(CoreUtils::stringToInt64(guild.getAssID()));
    openDialog(dialogs::OtherGuild{.guildId = guildId});
}

void ListTopDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    // Without a reply nothing changes, the loading screen included. A reply that came but did not
    // succeed takes the loading screen down and leaves the list as it was.
    if (!reply)
        return;
    if (auto* top = Api::kTopRich.match(api, reply)) {
        app().hideLoading();
        if (top->succeeded())
            richest_->setItems(top->listData);
    } else if (auto* guilds = Api::kTopGuildLevel.match(api, reply)) {
        if (guilds->succeeded())
            guilds_->setItems(guilds->listData);
        app().hideLoading();
    } else if (auto* info = Api::kUserInfo.match(api, reply)) {
        openProfile(*info, ProfilePlace::kTopLists);
    } else {
        for (const auto& tag : kGameTops)
            if (auto* players = tag.match(api, reply)) {
                app().hideLoading();
                // Only the chosen game's top: a late reply for a game chosen before is no longer wanted.
                if (players->succeeded() && api == WebServiceManager::gameTopTag(selectedGameId()))
                    gameTop_->setItems(players->listData);
            }
    }
}
