#pragma once

#include "ui/framework/Ui.h"
#include "ui/framework/panes/WebReplies.h"

/// A page of the service laid over the guild screens, on a layout of its own with a close button. It asks for the
/// address of its link type without the loading overlay, and loads only a reply of that type: a page that a screen
/// below it asked for leaves it alone.
class GuildPageDialog : public Node, public ScopedWebListener {
public:
    struct Kind {
        const char* linkType;
        const char* layout;
    };

    /// Without a size, the page is as tall as the window and as wide as the design.
    GuildPageDialog(int id, Kind kind, Size size = {});

    /// The address loaded; empty until one came.
    const std::string& loadedUrl() const { return url_; }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;

private:
    int id_;
    Kind kind_;
    Size size_;
    std::string url_;
    WebView* page_ = nullptr;
};

/// The rules of founding a guild.
class QuyDinhBangScoll : public GuildPageDialog {
public:
    static constexpr int kTag = 2107;
    static constexpr const char* kName = "QuyDinhBangScoll";

    explicit QuyDinhBangScoll(int id, Size size = {})
        : GuildPageDialog(id, {.linkType = "QuiDinhTaoBang", .layout = "NoiQuyBangHoi.csb"}, size)
    {}
};
