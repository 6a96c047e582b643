#pragma once

#include "ui/framework/Listeners.h"
#include "ui/framework/Ui.h"

/// Darkens and blocks the screen while a request is under way, for at most 15 seconds.
class LoadingLayer : public ColorLayer {
public:
    LoadingLayer() : ColorLayer(colors::kBlack.withAlpha(200)) {}

    void setListener(ICancelLoaddingListener* listener) { listener_ = listener; }
    void showLoading();
    void hideLoading();
    void touchBtnCancel();

protected:
    void setUp() override;

private:
    WeakListener<ICancelLoaddingListener> listener_;
    ListenerId inputBlock_ = 0;
    Sprite* spinner_ = nullptr;
};
