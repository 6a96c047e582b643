#pragma once

#include "ui/framework/panes/RowList.h"
#include "ui/framework/panes/WebReplies.h"
#include "webservice/ApiTags.h"
#include "webservice/models/WebReply.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

/// The rows of one web call, and the actions on them: the list is asked for, its reply (whatever the status, since a
/// refusal brings no rows) becomes the rows, and the reply of an action shows the server's message and asks for the
/// list again. The screen hands it every reply it hears.
///
///     RequestedRows<ListAddFriend, AddFriendCell> requests_{*table, {1110, 120}, fill, {
///         .list = Api::kFriendRequests,
///         .request = [] { WebServiceManager::getInstance()->getListAddFriend(); },
///         .actions = {Api::kAnswerFriendRequest},
///     }};
///     void onWebserviceSuccess(const std::string& tag, WebReply* reply) override { requests_.hear(tag, reply); }
template <class ListModel, class Row>
class RequestedRows {
public:
    using Item = typename decltype(ListModel::listData)::value_type;
    using Rows = RowList<Item, Row>;

    /// When an action's reply asks for the list again.
    enum class Reload { Never, OnSuccess, Always };

    struct Calls {
        ApiTag<ListModel> list;
        /// Sends the list's request.
        std::function<void()> request;
        /// Whether the viewer may act on the rows, as the list's reply says. Without it, never.
        std::function<bool(const ListModel&)> ownerOf;
        /// The tags under which the rows' actions are answered.
        std::vector<std::string_view> actions;
        Reload reload = Reload::OnSuccess;
        /// Whether asking again after an action shows the loading overlay.
        bool loadingOnReload = false;
    };

    RequestedRows(
        TableView& table, Size cellSize, typename Rows::Fill fill, Calls calls,
        typename Rows::MakeRow makeRow = [] { return make<Row>(); })
        : rows_(table, cellSize, std::move(fill), std::move(makeRow)), calls_(std::move(calls))
    {}

    /// Asks for the list, behind the loading overlay unless `quietly`.
    void request(bool quietly = false) const
    {
        if (!quietly)
            app().showLoading();
        calls_.request();
    }

    /// Takes a reply that is the list's or an action's; true when it was.
    bool hear(std::string_view tag, WebReply* reply)
    {
        if (const ListModel* list = calls_.list.match(tag, reply)) {
            app().hideLoading();
            owner_ = calls_.ownerOf && calls_.ownerOf(*list);
            rows_.setItems(list->listData);
            return true;
        }
        if (std::ranges::find(calls_.actions, tag) == calls_.actions.end())
            return false;
        if (reply->getStatus() == WebStatus::kTokenExpired)
            return true; // the call is made again with a new token
        app().hideLoading();
        showReplyMessage(*reply);
        const bool reload =
            calls_.reload == Reload::Always || (calls_.reload == Reload::OnSuccess && reply->succeeded());
        if (reload)
            request(!calls_.loadingOnReload);
        return true;
    }

    bool isOwner() const { return owner_; }
    Rows& rows() { return rows_; }
    const Rows& rows() const { return rows_; }

private:
    Rows rows_;
    Calls calls_;
    bool owner_ = false;
};
