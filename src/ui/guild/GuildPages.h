#pragma once

#include "ui/framework/Ui.h"
#include "ui/framework/panes/FullScreenDialog.h"
#include "ui/framework/panes/WebReplies.h"

/// A page of the web site laid over the guild screens with a close button of its own: its address is asked for by
/// its link type, and only a reply of that type loads it, so a page asked for by a pane below does not replace it.
class GuildPageDialog : public FullScreenDialog {
public:
    GuildPageDialog(int id, std::string linkType, const std::string& title);

    int pageId() const { return id_; }
    const std::string& linkType() const { return linkType_; }
    /// The address loaded; empty until one came.
    const std::string& loadedUrl() const { return url_; }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;

private:
    int id_;
    std::string linkType_;
    std::string url_;
    Node* result_ = nullptr;
    WebView* page_ = nullptr;
};

/// The guild rules, read before a guild is founded. It goes on the running scene under this tag and name.
class QuyDinhBangScoll : public GuildPageDialog {
public:
    static constexpr int kTag = 2107;
    static constexpr std::string_view kName = "QuyDinhBangScoll";

    QuyDinhBangScoll(int id, Size size);
};

/// One article of the guild news, over the guild dialog.
class SuKienbangHoiDialog : public GuildPageDialog {
public:
    static constexpr std::string_view kName = "SuKienbangHoiDialog";

    SuKienbangHoiDialog(int articleId, Size size);
};

/// A guild's page that fills a pane of the guild dialog: it asks for its address behind the loading overlay, loads
/// whichever guild page the service gives, and shows a refusal's message.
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
