/*
 * Shows a strip of event banners with the chosen event's web page under it, and leads from such a
 * page into a game. The list's reply fills the events and asks for the first new one's page; a
 * touched card or arrow moves the selection and asks for another. The page's address comes back in
 * a later reply, which loads it. An address that names a game is only noted in pendingGame_, and a
 * one-second timer then tells the listener and removes the dialog.
 */
#include "ui/social/pages/EventDialog.h"

#include "ui/framework/panes/PageHost.h"
#include "ui/framework/pictures/DownloadFile.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/EventModels.h"

#include <cerrno>
#include <cstdlib>

namespace {

constexpr int kCardTag = 123;
constexpr Size kCard{280, 160};
constexpr Size kOtherCard{240, 130};
constexpr float kCheckInterval = 1.0F;
constexpr float kStripMargin = 70;
constexpr std::string_view kCheckTimer = "checkGoGame";

// The pieces are views into the caller's text, which must outlive them. Empty pieces are kept:
// "a&&b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

/// A whole decimal number, as `strtol` reads it to the end: leading blanks and a sign allowed.
std::optional<int> wholeNumber(std::string_view text)
{
    // strtol needs a terminated string, which a view does not promise.
    const std::string digits(text);
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long value = std::strtol(digits.c_str(), &end, 10);
    // A rest that was not read, as in "12a", is refused. The int limits are checked apart because
    // long is wider than int on some platforms.
    if (end != digits.c_str() + digits.size() || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

// "page?fId=fncjoingame&gId=12" gives 12. The marker may stand anywhere in the address, but gId is
// read only from the query.
std::optional<int> EventDialog::requestedGame(std::string_view url)
{
    const std::size_t question = url.find('?');
    if (url.find("fId=fncjoingame") == std::string_view::npos || question == std::string_view::npos)
        return std::nullopt;
    std::string_view query = url.substr(question + 1);
    // A second "?" ends the query: from "a?gId=5?b=1" only "gId=5" is left. Without one, find
    // gives npos and the whole query stays.
    query = query.substr(0, query.find('?'));
    std::optional<int> game;
    for (const std::string_view parameter : split(query, '&')) {
        const std::vector<std::string_view> parts = split(parameter, '=');
        if (parts.size() >= 2 && parts[0] == "gId")
            if (const std::optional<int> number = wholeNumber(parts[1]))
                game = number; // a later one wins
    }
    return game;
}

EventDialog::EventDialog(int tag, bool load) : Z708BaseDialog(tag), load_(load) {}

void EventDialog::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    every(kCheckTimer, kCheckInterval, [this](float) { checkGoGame(); });

    auto* layout = content().add<Layout>({}, "EventDialogTARV.csb");
    layout->setSize(screenSize());
    auto* main = layout->get("Panel_Main");
    auto* close = layout->get<Button>("Panel_Main/Button_Close");
    close->setTag(1);
    close->setName("close");
    onTap(close, [this] { removeFromParent(); });
    auto* panel = layout->get("Panel_Main/Panel_Content");
    panel->setVisible(true);
    const float width = panel->width();
    const float height = panel->height();
    // With a panel 600 high the strip is 200 high and centred at 485, so it spans 385 to 585. The
    // page's area below is then 600 - 220 = 380 high.
    const float stripHeight = height / 3;
    const float stripY = height - stripHeight / 2 - 15;

    for (const int arrow : {kLeftArrow, kRightArrow}) {
        Button* button =
            addButton(*panel, {.z = 2, .tag = arrow}, "chung/arrow.png", [this, arrow] { arrowTouched(arrow); });
        button->setName(arrow == kLeftArrow ? "left" : "right");
        if (arrow == kLeftArrow) {
            button->setAnchor(anchors::kLeft);
            button->setPosition({15, stripY});
        } else {
            // The same picture is turned round for the right end. Its position is that of its
            // middle, so half the width is taken off to leave the same gap of 15 as on the left.
            button->setRotation(180);
            button->setPosition({width - button->width() / 2 - 15, stripY});
        }
        arrows_[arrow - 1] = button;
    }

    strip_ = panel->add<TableView>({.at = {kStripMargin, stripY}, .anchor = anchors::kLeft, .z = 1, .tag = kStripTag},
                                   Size(width - 2 * kStripMargin, stripHeight), Direction::Horizontal);
    // Every cell is as wide as the large card, so a change of selection resizes pictures but does
    // not move the cells. The strip reads events_ through these callbacks and has to be reloaded
    // whenever events_ or selected_ changes.
    strip_->setSource({
        .count = [this] { return static_cast<int>(events_.size()); },
        .cellSize = [](int) { return kCard; },
        .makeCell =
            [] {
                auto* cell = make<TableCell>();
                cell->add<Sprite>({.at = {kCard.width / 2, kCard.height / 2}, .tag = kCardTag}, "0Event.png");
                return cell;
            },
        .fillCell = [this](TableCell& cell, int index) { fillCard(cell, index); },
    });
    strip_->onCellTap([this](TableCell& cell) { cardTouched(cell.index()); });

    noData_ = main->add<Label>({.at = {main->width() / 2, main->height() - 70}, .anchor = anchors::kBottom, .z = 12},
                               tr("not_data"), kRegularFont, 30);
    noData_->setVisible(false);

    auto* area = panel->add<Node>({.z = 1});
    area->setSize(Size(width, height - (stripHeight + 20)));
    // The address is only looked at here. Acting on it waits for checkGoGame, so the dialog is not
    // removed from within its page's own callback.
    page_ = PageHost::addPage(*area, PageStyle::Event, [this](const std::string& url) {
        if (const std::optional<int> game = requestedGame(url))
            pendingGame_ = *game;
    });
    page_->setName("eventPage");
    page_->setVisible(false);

    if (load_) {
        app().showLoading();
        WebServiceManager::getInstance()->getListEvent("");
    }
}

// Sets name, picture and size anew each time, since the same cell can be filled again for another
// event or after the selection has moved.
void EventDialog::fillCard(TableCell& cell, int index) const
{
    auto* picture = cell.child<Sprite>(kCardTag);
    const EvenInfo& event = events_[index];
    const std::string name = event.id + "Event";
    picture->setName(name);
    // The chosen card is larger than the others. A banner that is still on its way takes that size when it comes.
    const Size cover = index == selected_ ? kCard : kOtherCard;
    DownloadFile::getInstance()->DownloadAndGetLinkLocal(event.image, name, picture, true, cover);
    picture->stretchTo(cover);
}

void EventDialog::cardTouched(int index)
{
    if (index < 0 || index >= static_cast<int>(events_.size()))
        return;
    // Card 0 is selected from the start without a touch, so the first touch on it still asks for
    // its page. After that, touching the chosen card again does nothing.
    if (index == selected_ && cardTouched_)
        return;
    cardTouched_ = true;
    // Set before the reload, because fillCard compares against it to pick the large size.
    selected_ = index;
    strip_->reloadInPlace();
    askForPage(events_[index]);
}

void EventDialog::arrowTouched(int arrow)
{
    const int count = static_cast<int>(events_.size());
    if (count < 2)
        return;
    // Wraps at both ends. With 5 events, left from 0 gives (0 + 4) % 5 = 4, and right from 4 gives
    // 0. Adding count keeps the left step from going negative.
    selected_ = arrow == kLeftArrow ? (selected_ + count - 1) % count : (selected_ + 1) % count;
    strip_->reload();
    // Two cards stand beside the first ones, and from the fifth on the chosen card leads.
    float x = 0;
    if (selected_ >= 4)
        x = -260.0F * static_cast<float>(selected_);
    else if (selected_ >= 2)
        x = -520;
    // The lowest offset that still fills the strip, or 0 when all cards fit. With 5 cards the
    // content is 1400 wide; in a strip of 900 the furthest is -500, so the -1040 worked out for
    // index 4 becomes -500.
    const float furthest = std::min(0.0F, strip_->width() - strip_->contentSize().width);
    strip_->setOffset({std::max(x, furthest), 0});
    askForPage(events_[selected_]);
}

void EventDialog::askForPage(const EvenInfo& event)
{
    PageHost::askForLink({.id = event.id, .linkType = event.type});
}

void EventDialog::checkGoGame()
{
    if (pendingGame_ == -1)
        return;
    // Stopped first, so that the game is announced once. The removal comes last, as it may destroy
    // the dialog, and no member is used after it.
    stopTimer(kCheckTimer);
    if (listener_)
        listener_->onGoToGame(pendingGame_);
    // Without a game to go to, nothing would be left to close.
    removeFromParent();
}

void EventDialog::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    app().hideLoading();
    if (const auto* list = Api::kListEvent.match(api, reply)) {
        const bool listed = list->succeeded();
        noData_->setVisible(!listed);
        for (Node* arrow : arrows_)
            arrow->setVisible(listed);
        if (listed) {
            for (const RefPtr<ListEventPromotionZ708Info>& event : list->listData)
                events_.push_back({event->getevtImage(), std::to_string(event->getevtId()), event->getevtType()});
            // New events are appended, so the first of them stands at the old size: with 3 held
            // and 2 arriving, it is events_[3]. An empty list must be skipped, as that index would
            // lie past the end.
            if (!list->listData.empty())
                askForPage(events_[events_.size() - list->listData.size()]);
        }
        strip_->reloadInPlace();
    } else if (const auto url = PageHost::acceptedLink(api, reply)) {
        pageAddress_ = *url;
        page_->setVisible(true);
        page_->loadURL(*url);
    }
}
