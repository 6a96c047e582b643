#pragma once

#include "ui/framework/Ui.h"
#include "ui/framework/panes/WebReplies.h"
#include "ui/guild/QuyDinhBangScoll.h"

/// One article of the guild news, over the guild dialog.
class SuKienbangHoiDialog : public GuildPageDialog {
public:
    static constexpr std::string_view kName = "SuKienbangHoiDialog";

    SuKienbangHoiDialog(int articleId, Size size);
};

/// A guild's page that fills a pane of the guild dialog: it asks for its address behind the loading overlay, loads
/// the page of its own link type, and shows a refusal's message.
class GuildPagePane : public Node, public ScopedWebListener {
public:
    GuildPagePane(int guildId, Size size, std::string linkType);

    int guildId() const { return guildId_; }
    const std::string& linkType() const { return linkType_; }
    /// The address loaded; empty until one came.
    const std::string& loadedUrl() const { return url_; }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;

private:
    int guildId_;
    std::string linkType_;
    std::string url_;
    WebView* page_ = nullptr;
};

/// The guild's discussion.
class ThaoLuanBangHoi : public GuildPagePane {
public:
    ThaoLuanBangHoi(int guildId, Size size) : GuildPagePane(guildId, size, "ThaoLuanBangHoi") {}
};

/// The guild's quick news.
class TinNhanhBangHoi : public GuildPagePane {
public:
    TinNhanhBangHoi(int guildId, Size size) : GuildPagePane(guildId, size, "TinNhanhBangHoi") {}
};
