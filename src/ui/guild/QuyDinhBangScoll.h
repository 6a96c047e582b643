#pragma once

#include "ui/framework/panes/FullScreenDialog.h"

/// A page of the service laid over the guild screens, with a close button of its own. It asks for the address of
/// its link type without the loading overlay, and loads only a reply of that type: a page that a screen below it
/// asked for leaves it alone.
class GuildPageDialog : public FullScreenDialog {
public:
    struct Kind {
        const char* linkType;
        const char* titleKey;
    };

    GuildPageDialog(int id, Kind kind);

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;

private:
    int id_;
    const char* linkType_;
    WebView* page_ = nullptr;
};

/// The rules of founding a guild.
class QuyDinhBangScoll : public GuildPageDialog {
public:
    static constexpr int kTag = 2107;
    static constexpr const char* kName = "QuyDinhBangScoll";

    explicit QuyDinhBangScoll(int id)
        : GuildPageDialog(id, {.linkType = "QuiDinhTaoBang", .titleKey = "gsearch_rules_title"})
    {}
};
