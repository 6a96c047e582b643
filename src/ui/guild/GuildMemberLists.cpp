/*
 * Builds the player lists of a guild, where a tap opens a profile and the owner gets a button on
 * the rows. The shared template makes the table, sends the request and offers each reply to rows_
 * before looking for a profile. The panes at the end supply what differs: the request, the reply
 * types, the reload rule and the way to a player's id.
 */
#include "ui/guild/GuildMemberLists.h"

#include "ui/framework/panes/ProfilePopup.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"

template <class ListModel, class Row>
GuildPlayerList<ListModel, Row>::GuildPlayerList(int guildId, Size size, typename Rows::Calls calls,
                                                 std::function<long long(const Item&)> userId, bool highlights)
    : guildId_(guildId)
{
    setSize(size);
    auto* table = add<TableView>({.anchor = anchors::kBottomLeft, .tag = kTableTag}, size, Direction::Vertical,
                                 FillOrder::TopDown);
    // The button is decided anew at each fill, because the right to act depends on the reply and
    // the profile.
    rows_.emplace(
        *table, Size(size.width, Row::kHeight),
        [this](Row& row, const Item& item, int index) {
            row.setItem(*item, index);
            row.setButton(ownerMayAct());
        },
        std::move(calls), [width = size.width] { return make<Row>(width); });
    // Each list keeps the player's id under another getter, so the pane passes in the function
    // that reads it.
    rows_->rows().onTap([userId = std::move(userId)](const Item& item, int) {
        playClick();
        requestProfile(std::to_string(userId(item)));
    });
    if (highlights)
        table->onCellHighlight([](TableCell& cell, bool on) {
            if (auto* row = cell.child<Row>(Rows::Rows::kRowTag))
                row->highLight(on);
        });
    // Sent last, when the rows and their handlers are in place for the answer.
    rows_->request();
}

// True only if the reply names the player as owner, the profile is loaded and its guild is this
// one. An owner from guild 12 looking at guild 30 gets no button.
template <class ListModel, class Row>
bool GuildPlayerList<ListModel, Row>::ownerMayAct() const
{
    const ProfileModel* profile = ProfileManager::getInstance()->getProfile();
    return rows_->isOwner() && profile && profile->getAssID() == guildId_;
}

template <class ListModel, class Row>
void GuildPlayerList<ListModel, Row>::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    // A reply taken by hear() ends here; what is left may be the profile asked for by a tap.
    if (!reply || rows_->hear(api, reply))
        return;
    if (const UserInfo* info = Api::kUserInfo.match(api, reply))
        openProfile(*info, ProfilePlace::kGuildPane);
}

// The guild's id is captured by value, because the request is called after the constructor's
// arguments are gone.
GiaNhapBangScroll::GiaNhapBangScroll(int guildId, Size size)
    : GuildPlayerList(
          guildId, size,
          {.list = Api::kGuildApplicants,
           .request = [guildId] { WebServiceManager::getInstance()->GetNotActiveMember(std::to_string(guildId)); },
           .ownerOf = [](const LoadNotActiveMember& list) { return list.getIsAssOwner(); },
           .actions = {Api::kAnswerGuildApplicant},
           .reload = Rows::Reload::Always},
          [](const Item& request) { return static_cast<long long>(request->getuidMG()); }, false)
{}

// The request names no guild, since these players have none; the id still goes to the base, where
// ownerMayAct() compares it.
NewUserScroll::NewUserScroll(int guildId, Size size)
    : GuildPlayerList(
          guildId, size,
          {.list = Api::kNewPlayersWithoutGuild,
           .request = [] { WebServiceManager::getInstance()->GetTopNewMemberNotJoinAssociation(); },
           .ownerOf = [](const ListTopMemberNotJoinAssociation& list) { return list.getIsAssOwner(); },
           .actions = {Api::kInviteToGuild},
           .reload = Rows::Reload::Never},
          [](const Item& player) { return player->getUID(); }, true)
{}

NotOnlineScroll::NotOnlineScroll(int guildId, Size size)
    : GuildPlayerList(
          guildId, size,
          {.list = Api::kAbsentGuildMembers,
           .request = [guildId] { WebServiceManager::getInstance()->GetTopNotLogin(std::to_string(guildId)); },
           .ownerOf = [](const LoadNotLoginMember& list) { return list.getIsAssOwner(); },
           .actions = {Api::kKickGuildMember},
           .reload = Rows::Reload::Always},
          [](const Item& member) { return static_cast<long long>(member->getuidNLG()); }, true)
{}
