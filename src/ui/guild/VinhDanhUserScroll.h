#pragma once

#include "ui/framework/panes/RequestedRows.h"
#include "webservice/models/GuildTopModels.h"

#include <optional>

class Z708BaseAvatar;

/// One member on the guild's roll of honour: the rank with a medal for the first three, the avatar and nickname, the
/// member's gold and what the member gave to the guild.
class ItemVinhDanhCell : public Node {
public:
    static constexpr float kHeight = 128;

    ItemVinhDanhCell();

    /// The size of the row, taken by the layout at the next fill.
    void setSize(Size size);
    void setItem(int position, const TopContributeAssociationInfo& member);
    void highlight(bool on);

private:
    Size size_{1110, kHeight};
    Layout* layout_ = nullptr;
    Node* item_ = nullptr;
    Z708BaseAvatar* avatar_ = nullptr;
    Label* rank_ = nullptr;
};

/// The guild's roll of honour: the members who gave the most, fetched once. A row opens the member's profile.
class VinhDanhUserScroll : public Node, public ScopedWebListener {
public:
    static constexpr int kTableTag = 97;

    VinhDanhUserScroll(int guildId, Size size);

    const std::vector<RefPtr<TopContributeAssociationInfo>>& contributors() const
    {
        return contributors_->rows().items();
    }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;

private:
    int guildId_;
    TableView* table_ = nullptr;
    std::optional<RequestedRows<ListTopContributeAssociation, ItemVinhDanhCell>> contributors_;
    /// Only a profile asked for here opens the pop-up.
    bool profileAsked_ = false;
};
