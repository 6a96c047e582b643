/*
 * Shows the outcome of a won hand and reads its declarations aloud. `setdata` fills the labels,
 * calls `showbaiXoeA` for the fan and, when `speak_` is set, starts the speech, so `setSpeak` has
 * to come before it. `showbaiNoc` lays out the stock separately, behind a toggle button. Speech is
 * a chain of timed calls: `speakData` resets `speakIndex_`, and `speakOneData` plays one clip and
 * schedules the next. The nodes come from the layout loaded in `setUp`, which must therefore run
 * first.
 */
#include "ui/tables/chan/XuongCuoc_DoiPhuongDialog.h"

#include "core/SoundManager.h"
#include "games/rules/LogicGameChan.h"
#include "ui/tables/chan/NodeCard.h"

namespace {

constexpr float kFanScale = 0.8F;
constexpr float kCardHeight = 238, kCardWidth = 65;
constexpr int kLongNhaiNhaLau = 25; // its line is long
// The players' rows lie on paper: the own one in blue, the others in brown.
constexpr Color kOwnRow{0, 0, 255};
constexpr Color kOtherRow{95, 50, 7};
constexpr const char* kSpeakAction = "speak";

} // namespace

void XuongCuoc_DoiPhuongDialog::setUp()
{
    Z708BaseDialog::setUp();
    addTouchEventListener();
    pictures().loadSheet(CardChan::kSheet);
    rootNode_ = add<Layout>("XuongCuocDoiPhuongDialog.csb");
    rootNode_->setSize(size());
    rootNode_->get<Node>("Panel_content")->run(sequence(delay(0.5F), fadeIn(0.2F)));
    rootNode_->get<Button>("NocUp/B")->onClick([this] {
        Node* stock = rootNode_->get<Node>("Panel_BaiNoc");
        stock->setVisible(!stock->isVisible());
    });
    rootNode_->get<Node>("PanelMain")->child<Button>("B")->onClick([this] {
        // The cancel is reported while the dialog still exists, as the removal may free it.
        reportCancel(tag());
        removeFromParent();
    });
}

void XuongCuoc_DoiPhuongDialog::setdata(const EndMathChanModel& model, const CardIds& winningCards)
{
    showbaiXoeA(model.listCardU, winningCards);
    const std::string right = model.getTypeU() == 0 ? tr("Chan_HOACALANG") : model.getCuocDung();
    rootNode_->get<Label>("T_name")->setText(model.getResultStr());
    auto* rightLabel = rootNode_->get<Label>("T_xuongd");
    rightLabel->setText(right);
    TextStyle style = rightLabel->style();
    // A long wrong text decides first: above 100 it gives size 20. Otherwise a right text of up to
    // 30 gives 35, and a longer one 23. `size()` counts bytes, so an accented letter in UTF-8
    // counts as two or more.
    style.size = model.getCuocSai().size() > 100 ? 20 : model.getCuocDung().size() <= 30 ? 35 : 23;
    rightLabel->setStyle(style);
    rootNode_->get<Label>("T_xuongs")->setText(model.getCuocSai());

    // The labels used are T_1 to T_4, so a fifth player is not shown. A player without a result
    // text gets an empty one.
    const std::size_t rows = std::min<std::size_t>(model.listNick.size(), 4);
    const std::string ownName = app().ownUser ? app().ownUser->name : std::string();
    for (std::size_t k = 0; k < rows; ++k) {
        auto* name = rootNode_->get<Label>(fmt::format("T_{}", k + 1));
        auto* result = rootNode_->get<Label>(fmt::format("T_{}_0", k + 1));
        name->setText(model.listNick[k]);
        result->setText(k < model.listResultText.size() ? model.listResultText[k] : std::string());
        const Color colour = model.listNick[k] == ownName ? kOwnRow : kOtherRow;
        name->setTextColor(colour);
        result->setTextColor(colour);
    }
    if (speak_)
        speakData(model.listCuocId);
}

void XuongCuoc_DoiPhuongDialog::showbaiXoeA(CardIds hand, const CardIds& winningCards)
{
    // Only cards that are in the hand move to its end, and others are ignored: {3, 7, 9} with {7,
    // 12} becomes {3, 9, 7}.
    for (const int card : winningCards)
        if (const auto found = std::ranges::find(hand, card); found != hand.end()) {
            hand.erase(found);
            hand.push_back(card);
        }
    // Removal changes the panel's child list, so the loop below runs over a copy whose references
    // keep the nodes alive. Only `CardChan` children go, because the pivot node read afterwards is
    // a child of the same panel.
    auto* panel = rootNode_->get<Node>("PanelXoeBai");
    // A second showing replaces the fan of the first.
    for (const RefPtr<Node>& old : std::vector<RefPtr<Node>>(panel->children()))
        if (dynamic_cast<CardChan*>(old.get()))
            old->removeFromParent();
    const Vec2 pivot = rootNode_->get<Node>("PanelXoeBai/Node")->position();
    for (std::size_t i = 0; i < hand.size(); ++i) {
        auto* card = panel->add<CardChan>(
            {.at = pivot, .anchor = {0.5F, 0}, .scale = kFanScale, .z = static_cast<int>(i)}, hand[i]);
        if (checkExist(winningCards, hand[i]))
            card->addBorder()->setVisible(true);
        NodeCard::openIntoFan(*card, i, hand.size());
    }
}

void XuongCuoc_DoiPhuongDialog::showbaiNoc(const CardIds& stock)
{
    rootNode_->get<Label>("NocUp/Tnum")->setText(std::to_string(stock.size()));
    auto* panel = rootNode_->get<Node>("Panel_BaiNoc");
    panel->removeAllChildren();
    if (stock.empty()) {
        rootNode_->get<Node>("NocUp/B")->setVisible(false);
        panel->setVisible(false);
        return;
    }
    rootNode_->get<Node>("NocUp/B")->setVisible(true);
    // The cards fill the panel's height less 10 above and below: a height of 139 gives the scale
    // 119 / 238 = 0.5 and the width 32.5.
    const float scale = (panel->height() - 20) / kCardHeight;
    const float width = kCardWidth * scale;
    const std::size_t n = stock.size();
    // A single card has no gaps to divide by. With cards 32.5 wide in a panel of 345, 5 cards keep
    // the full step of 32.5, while 11 overlap at (345 - 20 - 32.5) / 10 = 29.25.
    stockStep_ = n == 1 ? width : std::min(width, (panel->width() - 20 - width) / static_cast<float>(n - 1));
    panel->setSize(Size(stockStep_ * static_cast<float>(n - 1) + width + 20, panel->height()));
    for (std::size_t i = 0; i < n; ++i)
        panel->add<CardChan>({.at = {10 + static_cast<float>(i) * stockStep_, 10},
                              .anchor = anchors::kBottomLeft,
                              .scale = scale,
                              .z = static_cast<int>(i)},
                             stock[i]);
}

void XuongCuoc_DoiPhuongDialog::onoffBTN(bool shown)
{
    rootNode_->get<Node>("NocUp")->setVisible(shown);
}

void XuongCuoc_DoiPhuongDialog::speakData(const CardIds& ids)
{
    // The flag serves one `setdata`, and is cleared even when there is nothing to read.
    speak_ = false;
    if (ids.empty() || ids == CardIds{0})
        return;
    speakIndex_ = 0;
    // The list is captured by value, as the caller's may be gone when the delay ends.
    once(kSpeakAction, 2.0F, [this, ids] { speakOneData(ids); });
}

void XuongCuoc_DoiPhuongDialog::speakOneData(CardIds ids)
{
    const int id = ids.at(speakIndex_);
    SoundManager::getInstance()->playEffect2dTIME(LogicGameChan::getsound(LogicGameChan::coverIdXuong(id)));
    // The index moves on before the next call is scheduled, and the chain ends after the last id.
    // Ids {1, 25, 4} start 2.0, 3.0 and 5.3 s after `speakData`.
    ++speakIndex_;
    if (speakIndex_ < static_cast<int>(ids.size()))
        once(kSpeakAction, id == kLongNhaiNhaLau ? 2.3F : 1.0F, [this, ids] { speakOneData(ids); });
}
