/*
 * Lists five places of the hall scene that show guild 1's member panes. Four openers come from
 * paneOf, which takes the pane's maker out of guildPanes() by its menu key, and the fifth adds its
 * chooser to the dialog itself. Listing a place opens nothing: the dialog is built when the stored
 * opener runs.
 */
#include "journeys/GuildMemberPlaces.h"

#include "ui/framework/DialogRegistry.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/GuildPanes.h"
#include "ui/guild/SubOwnerScroll.h"

namespace {

/// The first of the seeded guilds.
constexpr int kGuildId = 1;

// Null when no dialog opens or it is of another type, so each caller tests the result first.
BangHoiDialog_renew* openGuildDialog()
{
    Node* dialog = openDialog(dialogs::Guild{kGuildId}, ZOrder::Page);
    if (!dialog)
        return nullptr;
    dialog->setName("BangHoiDialog");
    return dynamic_cast<BangHoiDialog_renew*>(dialog);
}

/// The pane of that menu entry, as its maker puts it on the dialog.
std::function<void(HostileJourney&)> paneOf(std::string key)
{
    // The key is moved into the closure because the opener runs after paneOf has returned. The
    // pane is always made as for a leader.
    return [key = std::move(key)](HostileJourney&) {
        if (BangHoiDialog_renew* guild = openGuildDialog())
            guildPanes().at(key)(
                {.dialog = *guild, .area = guild->contentRight(), .guildId = kGuildId, .isLeader = true});
    };
}

} // namespace

void addGuildMemberPlaces(std::vector<Place>& places)
{
    places.push_back({.name = "GuildJoinRequests", .scene = SceneId::Hall, .opens = paneOf("gia_nhap_bang")});
    places.push_back({.name = "GuildPlayersToInvite", .scene = SceneId::Hall, .opens = paneOf("user_moi")});
    places.push_back({.name = "GuildAbsentMembers", .scene = SceneId::Hall, .opens = paneOf("ko_login")});
    places.push_back({.name = "GuildDeputies", .scene = SceneId::Hall, .opens = paneOf("lap_bang_hoi")});
    places.push_back({.name = "GuildDeputyChooser", .scene = SceneId::Hall, .opens = [](HostileJourney&) {
                          if (BangHoiDialog_renew* guild = openGuildDialog())
                              guild->add<CreateSubOwnerDialog>({.z = ZOrder::Dialog,
                                                                .tag = CreateSubOwnerDialog::kTag,
                                                                .name = "CreateSubOwnerDialog"},
                                                               CreateSubOwnerDialog::kTag, kGuildId);
                      }});
}
