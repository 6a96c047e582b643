#pragma once

#include "ui/framework/panes/FullScreenDialog.h"
#include "ui/framework/panes/RowList.h"
#include "webservice/models/GameListModels.h"
#include "webservice/models/GuildTopModels.h"
#include "webservice/models/TopListModels.h"

class TabStrip;
class TitleTopItemCell;
class TopDaiGiaItemCell;
class TopGuideItemCell;
class TopUserItemCell;

/// The leaderboards of the hall: the richest players, the best players of each game, and the guilds by level. A
/// player's row opens the profile pop-up, a guild's row the guild's card. A list that came once in this run is shown
/// again without asking the server.
class ListTopDialog : public FullScreenDialog {
public:
    enum Tab { kRichest = 1, kByGame = 2, kGuilds = 3 };
    enum TableTag { kGameListTag = 999, kGameTopTag = 888, kRichestTag = 777, kGuildsTag = 666 };

    explicit ListTopDialog(int tag);

    /// The games of the hall that have a top, in the hall's order.
    static std::vector<GameInfo> gamesWithTops(const std::vector<GameInfo>& hallGames);
    /// What the list holders keep of a game's top; empty for a game without one.
    static std::vector<RefPtr<TopUserByGameInfo>> heldTopOf(int gameId);

    int currentTab() const { return tab_; }
    int selectedGame() const { return selectedGame_; }
    const std::vector<GameInfo>& games() const { return games_; }
    const std::vector<RefPtr<TopUserByGameInfo>>& gameTop() const { return gameTop_->items(); }
    const std::vector<RefPtr<TopDaiGiaInfo>>& richest() const { return richest_->items(); }
    const std::vector<RefPtr<TopAssociationLevelInfo>>& guilds() const { return guilds_->items(); }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;

private:
    TableView* addTable(Node& layer, int tag, Vec2 at, Size size);
    void addRichest();
    void addByGame();
    void addGuilds();
    void showTab(int tab);
    /// Shows the game's top at once when one is held, else asks for it.
    void showTopOf(int gameIndex);
    void chooseGame(int gameIndex);
    void askForProfile(long long uid);
    void openGuild(const TopAssociationLevelInfo& guild);
    /// The id of the game chosen in the game list; 0 when the list is empty.
    int selectedGameId() const;

    int tab_ = kRichest;
    int selectedGame_ = 0;
    std::vector<GameInfo> games_;
    Size panel_;
    TabStrip* tabs_ = nullptr;
    Node* richestLayer_ = nullptr;
    Node* byGameLayer_ = nullptr;
    Node* guildLayer_ = nullptr;
    TableView* gameList_ = nullptr;
    std::optional<RowList<GameInfo, TitleTopItemCell>> gameRows_;
    std::optional<RowList<RefPtr<TopUserByGameInfo>, TopUserItemCell>> gameTop_;
    std::optional<RowList<RefPtr<TopDaiGiaInfo>, TopDaiGiaItemCell>> richest_;
    std::optional<RowList<RefPtr<TopAssociationLevelInfo>, TopGuideItemCell>> guilds_;
};
