#pragma once

#include "core/notices/NoticeModels.h"
#include "ui/framework/widgets/ListLobby.h"

/// Chat lines, the newest at the bottom and the player's own in yellow.
class ChatLines : public ListLobby {
public:
    ChatLines(Size viewSize, float fontSize);

    void updateList(const std::vector<ChatModel>& lines);

protected:
    void setUp() override;

private:
    struct Row {
        std::string text;
        bool own = false;
        float height = 0;
    };

    Label* makeLabel() const;

    std::vector<Row> rows_;
    float fontSize_;
};

/// Makes Enter send what was typed as a chat line and empty the box; an edit that ends otherwise keeps its draft.
/// The line shows once the server has sent it back.
void sendChatOnEnter(EditBox& editBox);

/// The chat panel of the lobby and the tables: half the screen, with an edit box. A touch outside it hides it.
class ListChat : public Node {
public:
    void updateList(const std::vector<ChatModel>& lines) { lines_->updateList(lines); }
    void show();
    void hide();

protected:
    void setUp() override;

private:
    ChatLines* lines_ = nullptr;
    EditBox* editBox_ = nullptr;
};

/// The small read-only chat of the betting tables, centred on its position.
class ListChatExtend : public Node {
public:
    void updateList(const std::vector<ChatModel>& lines) { lines_->updateList(lines); }
    /// The rows follow with the next `updateList`.
    void resizeSizeList(Size size) { lines_->setSize(size); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

protected:
    void setUp() override;

private:
    ChatLines* lines_ = nullptr;
};
