#pragma once

#include "ui/framework/Ui.h"
#include "webservice/models/GameListModels.h"

/// The tile of one game, centred on its position.
class GameItem : public Node {
public:
    void setItem(const GameInfo& game);
    void select(bool selected);
    bool getSelect() const { return selected_; }
    /// The tile grows while it is pressed.
    void highlight(bool on);

protected:
    void setUp() override;

private:
    Layout* layout_ = nullptr;
    SkeletalAnimation* glints_ = nullptr;
    bool selected_ = false;
};
