#pragma once

#include "ui/framework/panes/RowList.h"
#include "ui/framework/panes/WebReplies.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/ISwitchBangHoi.h"
#include "ui/guild/LetterSearch.h"
#include "webservice/models/GuildModels.h"

class Z708BaseAvatar;

/// A guild in the guild search: its picture, name, leader, level and member count.
class TopGuildItemSearchKeyCell : public Node {
public:
    static constexpr float kHeight = 128;

    explicit TopGuildItemSearchKeyCell(float width);

    void setIndex(int index) { index_ = index; }
    void setItem(const GuideKeySearchInfo& info);
    void highlight(bool on);

private:
    int index_ = 0;
    float nameWidth_;
    float ownerWidth_;
    Layout* root_;
    Node* item_;
    Z708BaseAvatar* avatar_;
    Label* name_;
    Label* owner_;
    Label* level_;
    Label* members_;
};

/// The guild search: a first letter or a part of the name, and the guilds that answer it; a guild's row opens its
/// card, from which the player can ask to join.
class FindBangScroll : public BaseBHLayer, public ScopedWebListener {
public:
    using Rows = RowList<RefPtr<GuideKeySearchInfo>, TopGuildItemSearchKeyCell>;
    static constexpr int kTableTag = 97;
    /// The two modes of the guild search.
    static constexpr const char* kByLetter = "1";
    static constexpr const char* kByName = "2";

    FindBangScroll(int kind, Size size, Size expandedSize);

    const std::vector<RefPtr<GuideKeySearchInfo>>& results() const { return rows_->items(); }
    LetterSearch& search() const { return *search_; }
    void setListenSwitchGuild(ISwitchBangHoi* listener) { switchListener_ = listener; }
    void callBackSwitchGuild(int index) const;

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;
    void doExpand() override;

private:
    void find(const std::string& key, const char* mode);
    void onScrolled();

    Size size_;
    Layout* root_ = nullptr;
    Node* results_ = nullptr;
    TableView* table_ = nullptr;
    std::unique_ptr<LetterSearch> search_;
    std::optional<Rows> rows_;
    ISwitchBangHoi* switchListener_ = nullptr;
};
