/*
 * Lists the friend requests waiting for the player, each row with a button to accept and one to
 * refuse. The dialog hands every web reply to requests_, which knows the calls for the list and
 * for the answers. A row sends its answer itself, using the id it was last filled with.
 */
#include "ui/social/profile/ListAddFriendDialog.h"

#include "core/util/CoreUtils.h"
#include "webservice/WebServiceManager.h"

AddFriendCell::AddFriendCell(float width)
    : MemberRow({.size = {width, kSize.height},
                 .avatarScale = 0.9F,
                 .avatarMargin = 20,
                 .nameGap = 25,
                 .evenGround = "mail/line_bg.png",
                 .oddGround = "mail/bg_chung_linebox.png",
                 .buttonMargin = 20,
                 .buttonGap = 30})
{
    // Answering makes no sound of its own.
    addAction(
        "refuse", "friendlist/btn_tuchoi.png", [this] { answer(false); }, Sound::Silent);
    addAction(
        "accept", "friendlist/btn_dongy.png", [this] { answer(true); }, Sound::Silent);
}

void AddFriendCell::setdata(const AddFriendInfo& request, int index)
{
    // Kept for answer, which has to name the asker. It is replaced on every fill, so a reused row
    // answers for the request it shows.
    askerId_ = request.getUID();
    setIndex(index);
    setPlayer(text::shorten(request.getName(), kLongestName), request.getAvatarAddFr(),
              CoreUtils::stringToInt64(askerId_));
}

// The service takes the choice as text, "1" to accept and "0" to refuse. The row does not change
// itself; the reply is heard by the dialog.
void AddFriendCell::answer(bool accept) const
{
    app().showLoading();
    WebServiceManager::getInstance()->answerAddFriendMessage(askerId_, accept ? "1" : "0");
}

ListAddFriendDialog::ListAddFriendDialog(int tag)
    : FullScreenDialog(tag, {.title = tr("title_add_friend"), .exit = FrameStyle::Exit::Back})
{}

void ListAddFriendDialog::setUp()
{
    FullScreenDialog::setUp();
    const Rect panel = frame().panel().bounds();
    auto* table =
        content().add<TableView>({.at = {panel.left(), panel.bottom()}, .anchor = anchors::kBottomLeft, .tag = 999},
                                 panel.size, Direction::Vertical, FillOrder::TopDown);
    // Built here because it needs the table and the panel's size. The row maker copies the width,
    // as panel is gone once setUp returns.
    requests_.emplace(
        *table, Size(panel.size.width, AddFriendCell::kSize.height),
        [](AddFriendCell& row, const RefPtr<AddFriendInfo>& request, int index) { row.setdata(*request, index); },
        RequestedRows<ListAddFriend, AddFriendCell>::Calls{
            .list = Api::kFriendRequests,
            .request = [] { WebServiceManager::getInstance()->getListAddFriend(); },
            .actions = {Api::kAnswerFriendRequest},
        },
        [width = panel.size.width] { return make<AddFriendCell>(width); });
    // A touch on the row itself only clicks; answering is left to the two buttons.
    requests_->rows().onTap([](const RefPtr<AddFriendInfo>&, int) { playClick(); });
    // Asked for last, when the rows are ready to take the reply.
    requests_->request();
}

void ListAddFriendDialog::onWebserviceSuccess(const std::string& tag, WebReply* reply)
{
    requests_->hear(tag, reply);
}
