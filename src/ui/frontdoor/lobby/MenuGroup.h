#pragma once

#include "ui/frontdoor/lobby/ItemGroup.h"

/// The drop-down of a tab with several groups. It covers its tab and unrolls below it.
class MenuGroup : public Widget {
public:
    /// How far left of the middle the caption lies, to leave room for the tab's arrow.
    static constexpr float kCaptionShift = 30;

    MenuGroup(Size tabSize, int type, std::vector<GroupChoice> groups, IMenuTabLobbyListener& listener);

    /// At first the current group, even one of another tab: opening the drop-down then changes no group.
    const GroupChoice& selection() const { return selection_; }
    void expand(bool open);
    /// It was closed by a touch on no row.
    void onDismiss(std::function<void()> handler) { onDismiss_ = std::move(handler); }

protected:
    void setUp() override;

private:
    void choose(const GroupChoice& group);
    void dismiss();
    void unroll(float elapsed);
    void showHeight(float shown);

    float tabHeight_;
    int type_;
    std::vector<GroupChoice> groups_;
    IMenuTabLobbyListener& listener_;
    GroupChoice selection_;
    bool open_ = false;
    std::function<void()> onDismiss_;
    NineSlice* background_ = nullptr;
    TableView* rows_ = nullptr;
};
