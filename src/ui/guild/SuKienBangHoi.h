#pragma once

#include "ui/framework/Ui.h"
#include "ui/framework/panes/RowList.h"
#include "ui/framework/panes/WebReplies.h"
#include "webservice/models/GuildTopModels.h"

#include <optional>

class Z708BaseAvatar;

/// One article of the guild news: who posted it and in which guild, both as buttons, the guild's picture, the title
/// and the start of the body.
class itemInfoSuKien : public Node {
public:
    static constexpr float kHeight = 180;
    /// In bytes: a longer title is cut there; a body longer than the second is cut at the third.
    static constexpr std::size_t kLongestTitle = 80;
    static constexpr std::size_t kLongestBody = 200;
    static constexpr std::size_t kBodyCut = 180;

    /// `askForProfile` asks for the poster's profile, behind the loading overlay.
    explicit itemInfoSuKien(std::function<void(long long userId)> askForProfile);

    void setPosition(int position) { position_ = position; }
    void setGuildId(int guildId) { guildId_ = guildId; }
    /// The poster's id, whole: ids do not fit in 32 bits.
    void setUserId(long long userId) { userId_ = userId; }
    long long userId() const { return userId_; }
    void setItem(const SuKienItemInfo& article);
    void highlight(bool on);
    /// As the buttons: 1 the poster's profile, 2 and 3 the guild's card.
    void onTouchFromTable(int kind);

private:
    int position_ = 0;
    int guildId_ = 0;
    long long userId_ = 0;
    std::function<void(long long)> askForProfile_;
    Node* item_;
    Button* name_;
    Label* between_;
    Button* guild_;
    Z708BaseAvatar* avatar_;
    Label* title_;
    Label* description_;
};

/// The news of the player's guild, page by page as the list is scrolled to its end. An article opens in a page of its
/// own; its poster's name opens the poster's profile, its guild's name the guild's card.
class SuKienBangHoi : public Node, public ScopedWebListener {
public:
    static constexpr int kTableTag = 1;

    SuKienBangHoi(int guildId, Size size);

    const std::vector<RefPtr<SuKienItemInfo>>& articles() const { return rows_->items(); }
    int nextPage() const { return nextPage_; }
    bool endReached() const { return endReached_; }
    TableView& table() const { return *table_; }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    void onWebserviceError(const std::string& api) override;

protected:
    void setUp() override;

private:
    void askForPage();
    void onScrolled();
    /// The page asked for did not come: the next scroll to the end asks for it again.
    void pageFailed();
    void askForProfile(long long userId);

    TableView* table_ = nullptr;
    std::optional<RowList<RefPtr<SuKienItemInfo>, itemInfoSuKien>> rows_;
    int nextPage_ = 1;
    int lastRequestedPage_ = 0;
    bool endReached_ = false;
    /// Only a profile asked for here opens the pop-up.
    bool profileAsked_ = false;
};
