#pragma once

#include "journeys/Journey.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/guild/BangHoiDialog_renew.h"

/// A journey through the guild dialog, opened as a player does from the hall's menu.
class GuildDialogJourney : public Journey {
protected:
    using Journey::Journey;

    /// Signs in when not in the hall, and opens the guild dialog with its first replies in.
    BangHoiDialog_renew* openGuild()
    {
        if (sceneId() != SceneId::Hall)
            signIn();
        tapWhenReady("Panel_Menu");
        settle();
        tapText(tr("title_group"));
        awaitWebReplies();
        settle();
        return guildDialog();
    }
    BangHoiDialog_renew* guildDialog() const { return openedDialog<BangHoiDialog_renew>(DialogTag::Guild); }
};
