/*
 * Fills a full-screen dialog with three stacked pages: the mail list, one opened mail and the
 * guild invitations. Touches send requests to the web service, and replies come back through
 * onWebserviceSuccess, which refills the rows or opens the detail page. Read and delete marks live
 * in the mail objects; rows are filled from them and from the delete-mode flag, so a change to
 * either needs a reload or a direct update of the row on screen. setUp has to build the pages
 * before a reply is handled, because the handler uses both row lists without checking that they
 * exist.
 */
#include "ui/social/mail/ListMailDialog.h"

#include "core/util/CoreUtils.h"
#include "ui/framework/panes/TabStrip.h"
#include "ui/social/mail/MailTexts.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/GuildModels.h"
#include "webservice/models/MailModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

// Both tables leave this strip free at the top of the panel, so a change here moves the tabs and
// shortens the lists together.
constexpr float kTabHeight = 80;
/// The mail table gives up this much of its height to the delete bar in delete mode.
constexpr float kDeleteBarHeight = 90;
constexpr Color kSenderColor{246, 255, 0};
constexpr float kDetailFont = 28;

WebServiceManager& web()
{
    return *WebServiceManager::getInstance();
}

} // namespace

ListMailDialog::ListMailDialog(int tag) : FullScreenDialog(tag, {.title = tr("title_mess_up")}) {}

// The base class goes first, since the panel's bounds are read from the frame right after it. The
// pages come next because the add...Page methods hang their widgets on them, and the mail is asked
// for last, when there are rows to receive it.
void ListMailDialog::setUp()
{
    FullScreenDialog::setUp();
    panel_ = frame().panel().bounds();

    invitationPage_ = addPage();
    mailPage_ = addPage();
    detailPage_ = addPage();
    invitationPage_->setVisible(false);
    detailPage_->setVisible(false);

    const float tabsY = panel_.top() - kTabHeight;
    tabs_ = content().add<TabStrip>({.at = {panel_.left(), tabsY}, .z = 2}, TabLook::Framed,
                                    Size(panel_.size.width / 3, kTabHeight));
    tabs_->addTab({.id = kMailTab, .title = tr("title_mailtab"), .titleSize = 35});
    tabs_->addTab(
        {.id = kGuildTab, .title = tr("title_guildinvitetab"), .width = panel_.size.width / 3 + 120, .titleSize = 35});
    tabs_->onChoose([this](int tab) { btnTabClick(tab); });

    // Each builder takes its measures from the panel, but placeMailTable reads panel_ itself, so
    // the member has to be set before this call.
    addMailPage(panel_);
    addDetailPage(panel_);
    addInvitationPage(panel_);
    askForMail();
}

// A page covers the whole screen rather than the panel, so its children can also be placed over
// the title bar and at the screen's bottom edge.
Node* ListMailDialog::addPage()
{
    auto* page = content().add<Node>({.z = 1});
    page->setSize(screenSize());
    return page;
}

// Builds the list with its two states. The delete-mode button and the select-all row share one
// corner, and touchBtnDeleteAll and touchbtnHuyBo show one while hiding the other.
void ListMailDialog::addMailPage(const Rect& panel)
{
    // The delete-mode button and the select-all row take the title bar's left, where the detail page has its way back.
    const Vec2 corner{30, panel.size.height + 45};
    selectAllRow_ = mailPage_->add<Node>({.z = 3});
    selectAllRow_->setVisible(false);
    selectAll_ = selectAllRow_->add<CheckBox>({.at = corner, .anchor = anchors::kBottomLeft, .name = "selectAll"},
                                              "mail/checkbox_mail_off.png", "mail/checkbox_mail_on.png");
    selectAll_->onChange([this](bool checked) {
        playClick();
        btnCheckBoxClick(checked);
    });
    selectAllRow_->add<Label>({.at = {corner.x + selectAll_->width() + 10, corner.y}, .anchor = anchors::kBottomLeft},
                              tr("check_all"), kRegularFont, 28);

    auto* menu = mailPage_->add<Menu>({.z = 3});
    deleteModeButton_ = menu->addItem({.at = corner, .anchor = anchors::kBottomLeft}, "mail/delete_all.png", [this] {
        playClick();
        touchBtnDeleteAll();
    });
    deleteModeButton_->setName("deleteMode");

    // The table starts with no size; placeMailTable gives it position and height once the rows are
    // attached.
    mailTable_ = mailPage_->add<TableView>({.tag = kMailTableTag, .name = "mailTable"}, Size(), Direction::Vertical,
                                           FillOrder::TopDown);
    // Whenever a row is filled, its mark comes from the mail and its layout from deleteMode_. That
    // is why entering or leaving delete mode needs no loop over the rows, just a reload after the
    // flag has changed.
    mailRows_.emplace(*mailTable_, MailCellItem::kSize,
                      [this](MailCellItem& row, const RefPtr<MailInfo>& mail, int index) {
                          row.setItem(index, *mail);
                          row.setCheck(mail->getIsDelete());
                          if (deleteMode_)
                              row.setDeleteOn();
                          else
                              row.setDeleteOff();
                      });
    mailRows_->onTap([this](const RefPtr<MailInfo>& mail, int index) { mailTouched(*mail, index); });
    // The row is looked up in its cell by the tag that RowList uses, and a cell without one is
    // passed over.
    mailTable_->onCellHighlight([](TableCell& cell, bool on) {
        if (auto* row = cell.child<MailCellItem>(RowList<RefPtr<MailInfo>, MailCellItem>::kRowTag))
            row->highLight(on);
    });
    placeMailTable(false);
    addDeleteBar(*mailPage_);
}

// The buttons are laid out from the right edge inwards, so the delete button must be placed before
// the cancel button that is measured from it. With a screen 1280 wide and both buttons 200 wide,
// delete stands at 1280 - 200 - 15 = 1065 and cancel at 1065 - 15 - 200 = 850.
void ListMailDialog::addDeleteBar(Node& page)
{
    const float width = screenSize().width;
    deleteBar_ = page.add<Node>({.z = 3});
    deleteBar_->setVisible(false);
    deleteBar_->add<NineSlice>({.anchor = anchors::kBottomLeft}, "spr_lobby_item_2.png", Size(width, kDeleteBarHeight));
    auto* menu = deleteBar_->add<Menu>({});
    Button* remove = menu->addItem({.anchor = anchors::kLeft}, "mail/btn_xoa.png", [this] {
        playClick();
        touchbtnXoa();
    });
    remove->setPosition({width - remove->width() - 15, kDeleteBarHeight / 2});
    remove->setName("deleteMarked");
    Button* cancel = menu->addItem({.anchor = anchors::kLeft}, "mail/btn_huybo.png", [this] {
        playClick();
        touchbtnHuyBo();
    });
    cancel->setPosition({remove->position().x - 15 - cancel->width(), kDeleteBarHeight / 2});
    cancel->setName("cancelDelete");
}

// Fits the table to the mode. In delete mode it starts above the delete bar and loses 155 of the
// panel's height instead of 80: a panel 600 high leaves 445 rather than 520. The closing reload
// also redraws the rows for the new mode, so callers set deleteMode_ first.
void ListMailDialog::placeMailTable(bool deleteMode)
{
    const float bottom = deleteMode ? kDeleteBarHeight : FullScreenFrame::kMargin;
    const float lost = deleteMode ? 155 : kTabHeight;
    mailTable_->setPosition({panel_.left(), bottom});
    mailTable_->setSize(Size(panel_.size.width, panel_.size.height - lost));
    mailTable_->reload();
}

void ListMailDialog::addDetailPage(const Rect& panel)
{
    Button* back = addButton(*detailPage_, {.anchor = anchors::kTopLeft, .z = 3}, "login/btn_back.png",
                             [this] { hideMailDetail(); });
    // The anchor is the button's top edge, so a button 80 high hangs 20 below the top of the
    // screen.
    back->setPosition({10, screenSize().height - back->height() / 4});
    back->setName("back");

    const float lineY = panel.size.height - 115;
    // The sender's name starts 5 to the right of wherever the translated caption ends, so a longer
    // translation pushes it along.
    auto* caption = detailPage_->add<Label>({.at = {30, lineY}, .anchor = anchors::kBottomLeft}, tr("sender"),
                                            kRegularFont, kDetailFont, kSenderColor);
    senderLabel_ =
        detailPage_->add<Label>({.at = {caption->bounds().right() + 5, lineY}, .anchor = anchors::kBottomLeft}, "",
                                kRegularFont, kDetailFont, kSenderColor);
    // Anchored at its right end, the date grows to the left and keeps its distance from the
    // panel's edge whatever its length.
    dateLabel_ = detailPage_->add<Label>({.at = {panel.right() - 10, lineY}, .anchor = anchors::kBottomRight}, "",
                                         kRegularFont, kDetailFont);

    const Size view{panel.size.width - 30, panel.size.height - 200};
    bodyScroll_ = detailPage_->add<ScrollView>({.at = {30, 30}, .anchor = anchors::kBottomLeft}, view);
    // The top-left anchor matters to showDetail, which puts the label's top at the height of the
    // scrolled content.
    body_ = bodyScroll_->content()->add<Label>({.anchor = anchors::kTopLeft, .name = "mailBody"}, "", kBoldFont, 25);
    body_->setMaxWidth(view.width);
}

// Hands the list over to RequestedRows: which reply carries the invitations, how to ask for them,
// and which reply counts as an answer to one. onWebserviceSuccess passes the replies on to it
// through hear.
void ListMailDialog::addInvitationPage(const Rect& panel)
{
    auto* table = invitationPage_->add<TableView>({.at = {panel.left(), panel.bottom()}, .tag = kInvitationTableTag},
                                                  Size(panel.size.width, panel.size.height - kTabHeight),
                                                  Direction::Vertical, FillOrder::TopDown);
    invitations_.emplace(
        *table, InviteGuildCellItem::kSize,
        [](InviteGuildCellItem& row, const RefPtr<InviteJoinAssociationInfo>& invitation, int index) {
            row.setdata(*invitation);
            row.setTouch(index % 2 == 1);
        },
        Invitations::Calls{
            .list = Api::kGuildInvitations,
            .request = [] { web().ListInviteJoinAssociation(); },
            .actions = {Api::kAnswerGuildInvitation},
            // The answer is told, and the list asked for again, whether or not the server took it.
            .reload = Invitations::Reload::Always,
        });
    // A row answers only by its two buttons; touched elsewhere, it clicks as the mail rows do.
    invitations_->rows().onTap([](const RefPtr<InviteJoinAssociationInfo>&, int) { playClick(); });
}

bool ListMailDialog::isMailDetailVisible() const
{
    return detailPage_->isVisible();
}

// Goes back without a new request: showDetail has already marked the opened mail as read in the
// list's own items.
void ListMailDialog::hideMailDetail()
{
    detailPage_->setVisible(false);
    mailPage_->setVisible(true);
}

// Choosing a tab closes an open mail and asks the server for that tab's list again, even if the
// tab was already chosen. Delete mode outlives the change, since its bar and select-all row are
// children of the mail page and hide and return with it.
void ListMailDialog::btnTabClick(int tab)
{
    mailPage_->setVisible(tab == kMailTab);
    invitationPage_->setVisible(tab == kGuildTab);
    detailPage_->setVisible(false);
    tabs_->select(tab);
    app().showLoading();
    if (tab == kMailTab)
        web().getMail("");
    else
        invitations_->request(true);
}

// The button's visibility doubles as the guard: once delete mode is on the button is hidden, and a
// second call does nothing.
void ListMailDialog::touchBtnDeleteAll()
{
    if (!deleteModeButton_->isVisible())
        return;
    deleteModeButton_->setVisible(false);
    deleteBar_->setVisible(true);
    selectAllRow_->setVisible(true);
    // Set before the table is placed, because the reload in placeMailTable fills the rows by this
    // flag.
    deleteMode_ = true;
    placeMailTable(true);
}

// The one way out of delete mode in this dialog. Deleting mails does not leave it, so the player
// can go on marking.
void ListMailDialog::touchbtnHuyBo()
{
    deleteModeButton_->setVisible(true);
    deleteBar_->setVisible(false);
    selectAllRow_->setVisible(false);
    selectAll_->setChecked(false);
    deleteMode_ = false;
    placeMailTable(false);
}

// The marks are written to the mails and not to the rows, because a mail scrolled out of view may
// have no row. The reload then carries them to the rows on screen.
void ListMailDialog::btnCheckBoxClick(bool checked)
{
    for (const RefPtr<MailInfo>& mail : mailRows_->items())
        mail->setIsDelete(checked);
    mailTable_->reload();
}

// Deletes on screen first and lets the reply correct it. With mails 7, 8 and 9 shown and 7 and 9
// marked, the request carries "9,7" and mail 8 stays in the list.
void ListMailDialog::touchbtnXoa()
{
    // The server takes the ids from the last mail to the first.
    std::vector<std::string> ids;
    std::vector<RefPtr<MailInfo>> kept;
    const std::vector<RefPtr<MailInfo>>& shown = mailRows_->items();
    for (auto mail = shown.rbegin(); mail != shown.rend(); ++mail)
        if ((*mail)->getIsDelete())
            ids.push_back((*mail)->getID());
    // With nothing marked no request is sent and the list is left alone.
    if (ids.empty())
        return;
    // The kept mails are copied in shown order, as shared pointers. `shown` refers to the row
    // list's own vector, so it must not be read after setItems below.
    std::ranges::copy_if(shown, std::back_inserter(kept), [](const auto& mail) { return !mail->getIsDelete(); });
    web().deleteMail(fmt::to_string(fmt::join(ids, ",")));
    // They go at once; a refusal brings the list back from the server.
    mailRows_->setItems(std::move(kept));
}

// A touch means two things: in delete mode it flips the mail's mark, otherwise it asks for the
// mail's text, which showDetail opens when the reply comes.
void ListMailDialog::mailTouched(MailInfo& mail, int index)
{
    playClick();
    if (deleteMode_) {
        mail.setIsDelete(!mail.getIsDelete());
        // The mail holds the mark; the row is updated just if the index has one on screen, and
        // otherwise picks the mark up when it is next filled.
        if (MailCellItem* row = mailRows_->rowAt(index))
            row->setCheck(mail.getIsDelete());
        return;
    }
    // The row looks read at once, but the mail's own flag waits for showDetail. If the request is
    // refused, the next fill shows the mail as unread again.
    if (MailCellItem* row = mailRows_->rowAt(index))
        row->setReadMail();
    web().getMailDetails(mail.getID());
}

void ListMailDialog::showDetail(const MailDetails& detail)
{
    mailPage_->setVisible(false);
    detailPage_->setVisible(true);
    // The list shows the mail as read from now on, as the server does.
    for (const RefPtr<MailInfo>& mail : mailRows_->items())
        if (mail->getID() == detail.getID())
            mail->setIsRead(true);

    // The text has to be set before the height is measured, since the label's height follows from
    // its wrapped lines.
    body_->setText(mailtext::bodyText(detail.getT()));
    const Size view = bodyScroll_->size();
    // The content is at least as high as the view, so a short mail starts at the top instead of
    // the bottom. In a view 400 high, a text of 250 gives 400 and a text of 900 gives 900.
    const float height = std::max(view.height, body_->height());
    bodyScroll_->setContentSize(Size(view.width, height));
    body_->setPosition({0, height});
    // The scroll view is shared by all mails, so the position left by the previous one is reset.
    bodyScroll_->setScrolled(0);

    senderLabel_->setText(mailtext::senderName(detail.getN()));
    dateLabel_->setText(mailtext::detailDate(detail.getCdate(), mailtext::localNow()));
}

void ListMailDialog::askForMail()
{
    app().showLoading();
    web().getMail("");
}

void ListMailDialog::onExit()
{
    // For the hall's count of unread mail.
    web().getMail("");
    FullScreenDialog::onExit();
}

// Sorts the replies by their api; the order of the branches counts. Loading is hidden for a
// refused reply as well, or the sign would stay up.
void ListMailDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (const auto* list = Api::kMailbox.match(api, reply)) {
        app().hideLoading();
        // A reply that is not accepted empties the list rather than leaving old mails in it.
        mailRows_->setItems(acceptReply(*list) ? list->listData : std::vector<RefPtr<MailInfo>>());
    } else if (const auto* detail = Api::kMailDetails.match(api, reply)) {
        app().hideLoading();
        if (acceptReply(*detail))
            showDetail(*detail);
    } else if (const auto* deleted = Api::kDeleteMail.match(api, reply)) {
        app().hideLoading();
        // touchbtnXoa has already taken the mails off the screen, so after a refusal the server's
        // list is fetched to bring them back.
        if (!acceptReply(*deleted))
            web().getMail("");
    } else if (const auto* invitations = Api::kGuildInvitations.match(api, reply);
               invitations && !invitations->succeeded()) {
        app().hideLoading(); // the invitations shown stay
    } else if (invitations_->hear(api, reply)) {
        // An answer may have made the player a member.
        const ProfileModel* profile = ProfileManager::getInstance()->getProfile();
        // hear takes list replies as well, so the api is matched again to pick out answers alone.
        // The reply to this request arrives in the branch below, which stores the new guild.
        if (Api::kAnswerGuildInvitation.match(api, reply) && reply->getStatus() != WebStatus::kTokenExpired && profile)
            web().getUserInfo(std::to_string(profile->getUID()));
    } else if (const auto* info = Api::kUserInfo.match(api, reply)) {
        app().hideLoading();
        ProfileModel* profile = ProfileManager::getInstance()->getProfile();
        // User info may belong to another player, and only the player's own may change the stored
        // profile.
        if (profile && isOwnUserInfo(*info)) {
            profile->setAssID(CoreUtils::StringToInt(info->getAssID()));
            profile->setAssNameID(info->getAssName());
        }
    }
}
