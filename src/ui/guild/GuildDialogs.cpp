#include "ui/guild/GuildDialogs.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/guild/BangHoiDialog_renew.h"
#include "ui/guild/InfoBangOther.h"

void registerGuildDialogs(DialogRegistry& registry)
{
    // One line a dialog, each under the request that opens it.
    registry.add<dialogs::Guild>(
        [](const auto& request) { return make<BangHoiDialog_renew>(request.tag, request.guildId); });
    registry.add<dialogs::OtherGuild>([](const auto& request) {
        auto* card = make<InfoBangOther>(request.guildId);
        card->setName("InfoBangOther");
        return card;
    });
}
