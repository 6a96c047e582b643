/*
 * Shows the player's own guild as a picture, a name and a table of facts, and offers either
 * leaving or changing the picture. `setUp` builds the widgets and asks the server for the guild;
 * the table stays empty until `onWebserviceSuccess` passes a fitting reply to `setDataGI`. That
 * fills two parallel lists, which the table's callbacks read by row index. A leave request goes
 * out only after its question is accepted, and an upload reply renews the avatar alone.
 */
#include "ui/guild/BangInfo.h"

#include "core/platform/PlatformHelper.h"
#include "core/platform/PlatformIds.h"
#include "engine/graphics/PictureCache.h"
#include "ui/framework/Money.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/framework/widgets/MenuSelectImage.h"
#include "webservice/ApiTags.h"
#include "webservice/ConfigManager.h"
#include "webservice/ProfileManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/GuildModels.h"
#include "webservice/models/ProfileModel.h"

namespace {

constexpr float kItemHeight = 45;
constexpr int kChangePictureTag = 1;
constexpr int kLeaveTag = 2;
constexpr int kRowTag = 123;
constexpr Color kGolden{250, 210, 80};

const ProfileModel* profile()
{
    return ProfileManager::getInstance()->getProfile();
}

// Gives 0 while no profile is loaded, so callers need no check of their own.
long long ownId()
{
    return profile() ? profile()->getUID() : 0;
}

} // namespace

itemInfoGuild::itemInfoGuild()
{
    root_ = add<Layout>("nodeItemBangInfo.csb");
    label_ = root_->get<Label>("T");
    value_ = root_->get<Label>("T2");
}

// The row is split at `kValueBandX`: the label may take 168, and in a row 600 wide the value may
// take 392. The size is kept because `setItem` centres the value by it.
void itemInfoGuild::setSize(Size size)
{
    size_ = size;
    Node::setSize(size);
    root_->setSize(size);
    label_->setMaxWidth(kValueBandX - 30);
    value_->setMaxWidth(size.width - kValueBandX - 10);
}

// Needs `setIndex` and `setSize` to have run for this row, since the index picks the colours and
// the size places the value.
void itemInfoGuild::setItem(const std::string& label, const std::string& value)
{
    root_->setSize(size_);
    label_->setText(label);
    // The text is set before the value is placed, as its width enters the sum: in a row 600 wide
    // the band's middle is 399, so a value 100 wide starts at 349.
    value_->setText(value);
    // The value is centred in the band from its start to the row's right edge.
    value_->setX((size_.width + kValueBandX) / 2 - value_->width() / 2);
    // Indexes 3 and 4 are the points and the gold, by the order in which `setDataGI` adds its
    // rows; a row inserted before them there must move these numbers too. White is set explicitly
    // so that a row filled again for another index doesn't stay golden.
    value_->setTextColor(index_ == 3 || index_ == 4 ? kGolden : colors::kWhite);
    root_->get("bg")->setVisible(index_ % 2 == 0);
}

BangInfo::BangInfo(int kind, int guildId, Size size) : kind_(kind), guildId_(guildId)
{
    setSize(size);
}

void BangInfo::setUp()
{
    root_ = add<Layout>("BangInfo_renew.csb");
    root_->setSize(size());
    left_ = root_->get("Panel_left");
    avatarHolder_ = root_->get("Panel_left/Node_Avatar");
    avatar();
    name_ = root_->get<Label>("Panel_left/Tname");
    name_->setMaxWidth(left_->width() - 20);

    changePicture_ = root_->get<Button>("Panel_left/buttonchuphinh");
    changePicture_->setTag(kChangePictureTag);
    changePicture_->setPressZoom();
    // The menu is made just below; the lambda reads the member at the tap, when it is already
    // there.
    onRelease(changePicture_, [this] { pictureMenu_->show(); });
    pictureMenu_ = left_->add<MenuSelectImage>({.anchor = anchors::kTopLeft, .z = 20, .name = "MenuSelectImage"});
    pictureMenu_->setSubMenuClickListener(this);
    // Button and menu are both children of the left panel, so the button's position can be used
    // directly, moved a quarter of its size right and down.
    pictureMenu_->setPosition(changePicture_->position() +
                              Vec2(changePicture_->width() / 4, -changePicture_->height() / 4));
    leave_ = root_->get<Button>("Panel_left/buttonRoiBang");
    leave_->setTag(kLeaveTag);
    leave_->setPressZoom();
    onRelease(leave_, [this] { askToLeave(); });

    auto* right = root_->get("Panel_right");
    table_ =
        right->add<TableView>({.anchor = anchors::kBottomLeft}, right->size(), Direction::Vertical, FillOrder::TopDown);
    const float rowWidth = right->size().width;
    // The count comes from `labels_` alone, while a fill reads both lists, so they must keep the
    // same length.
    table_->setSource({
        .count = [this] { return static_cast<int>(labels_.size()); },
        .cellSize = [rowWidth](int) { return Size(rowWidth, kRowHeight); },
        .makeCell =
            [] {
                auto* cell = make<TableCell>();
                cell->addChild(make<itemInfoGuild>(), {.tag = kRowTag});
                return cell;
            },
        .fillCell =
            [this, rowWidth](TableCell& cell, int index) {
                auto* row = cell.child<itemInfoGuild>(kRowTag);
                row->setIndex(index);
                // A row of 45 in a cell of 50 leaves a gap of 5 between neighbours.
                row->setSize({rowWidth, kItemHeight});
                row->setItem(labels_[index], values_[index]);
            },
    });

    // Asked last, when the widgets that the reply fills exist.
    WebServiceManager::getInstance()->getInfoGuild(std::to_string(guildId_));
    app().showLoading("");
}

// Finds the avatar by its tag and makes it on the first call, so later loads reuse the same node.
Z708BaseAvatar& BangInfo::avatar()
{
    if (auto* existing = avatarHolder_->child<Z708BaseAvatar>(kAvatarTag))
        return *existing;
    const Vec2 at = root_->get("Node_Avatar/ava_border_1")->position();
    return *avatarHolder_->add<Z708BaseAvatar>({.at = at, .tag = kAvatarTag});
}

void BangInfo::setDataGI(const GuildInfo& guild)
{
    // The two buttons exclude each other: a leader gets the picture button, any other member the
    // leave button.
    const bool leader = guild.getisHostG();
    leave_->setVisible(!leader);
    changePicture_->setVisible(leader);

    // Emptied first, so that a repeated reply replaces the rows instead of adding to them.
    labels_.clear();
    values_.clear();
    const auto addRow = [this](const std::string& label, std::string value) {
        labels_.push_back(label);
        values_.push_back(std::move(value));
    };
    addRow(tr("_bangchu") + ":", guild.getAssNameOwner());
    addRow(tr("_capbac") + ":", std::to_string(guild.getLevelG()));
    addRow(tr("_thanhvien") + ":",
           std::to_string(guild.getNumMemberG()) + "/" + std::to_string(guild.getMaxNumMemberG()));
    addRow(tr("_diemtichluy") + ":", formatGold(static_cast<double>(guild.getExpG())));
    addRow(tr("_goldtichluy") + ":", formatGold(static_cast<double>(guild.getCoinG())));
    addRow(tr("_ngaylap") + ":", guild.getCreateG());
    int number = 0;
    // Deputies follow the six fixed rows and are numbered from 1: the first is at index 6 with
    // number 1. Without deputies the table ends at the founding date.
    for (const SubOwer& deputy : guild.listSubOwner)
        addRow(tr("_bangpho") + " " + std::to_string(++number) + ":", deputy.getNameSubOwer());

    avatar().load(guild.getAvaG(), ownId());
    name_->setText(guild.getNameG());
    guildName_ = guild.getNameG();
    // Reloaded once both lists are complete, since the callbacks read them.
    table_->reload();
}

void BangInfo::askToLeave()
{
    app().showDialogNotify(tr("question_LeaveGuild") + " " + guildName_ + " ?", true, this);
}

// The tag isn't looked at, so any other question asked with this pane as its listener would also
// send the leave request when accepted.
void BangInfo::onDialogOK(int /*tag*/, int /*value*/, void* /*data*/)
{
    // The guild dialog hears the answer, and empties this pane's area.
    app().showLoading("");
    WebServiceManager::getInstance()->LeaveAssociation();
}

// Only passes the choice to the platform; the avatar changes when an upload reply arrives.
void BangInfo::onItemClicked(int item)
{
    if (item == MenuSelectImage::kLibrary)
        PlatformHelper::getInstance()->callPlatform(PlatformRequest::PickGuildAvatarFromGallery, "");
    else if (item == MenuSelectImage::kCamera)
        PlatformHelper::getInstance()->callPlatform(PlatformRequest::PickGuildAvatarFromCamera, "");
}

void BangInfo::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (!reply)
        return;
    if (auto* guild = Api::kGuildProfile.match(api, reply)) {
        app().hideLoading();
        // Without a profile this is 0, which no reply can equal because its id must be above 0. A
        // player of guild 15 thus ignores a reply about guild 12, though the loading sign is
        // already gone.
        const int own = profile() ? profile()->getAssID() : 0;
        if (guild->succeeded() && guild->getIdG() > 0 && guild->getIdG() == own)
            setDataGI(*guild);
    } else if (auto* picture = Api::kUploadGuildAvatar.match(api, reply)) {
        app().hideLoading();
        // A refused picture leaves the old one, without a word.
        if (!picture->succeeded())
            return;
        const auto* config = ConfigManager::getInstance()->getConfigGameModel();
        // The reply's path is appended to the configured root; without a config it is used as it
        // came.
        const std::string url = (config ? config->getRootPath() : "") + picture->getAssavatar();
        // A picture replaced under the same address is read anew.
        PictureCache::getInstance()->drop(url);
        avatar().load(url, ownId());
    }
}
