#include "ui/guild/TaoBangScroll.h"

#include "ui/framework/Tags.h"
#include "ui/framework/pictures/Z708BaseAvatar.h"
#include "ui/framework/widgets/MenuSelectImage.h"
#include "ui/guild/QuyDinhBangScoll.h"
#include "webservice/ApiTags.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/AccountModels.h"
#include "webservice/models/GuildModels.h"

namespace {

constexpr float kLeftWidth = 360;
constexpr float kAvatarScale = 1.3F;
constexpr Size kBoxSize{560, 64};
constexpr float kCaptionSize = 26;
constexpr Color kCaption{250, 210, 80};
constexpr Color kHint{255, 246, 224, 160};
/// Before a picked picture shows: the host answers within the frame of its request.
constexpr float kPictureDelay = 0.1F;

Button* addPlate(Node& parent, const Placement& placement, Picture picture, const std::string& title, Color titleColor,
                 std::function<void()> handler)
{
    auto* button = parent.add<Button>(placement, std::move(picture));
    button->setPressZoom();
    button->setTitle(title, {kBoldFont, 30, titleColor});
    onRelease(button, std::move(handler));
    return button;
}

} // namespace

TaoBangScroll::TaoBangScroll(int kind, Size size) : kind_(kind), size_(size)
{
    setSize(size);
}

TaoBangScroll::~TaoBangScroll()
{
    if (PlatformHelper* host = PlatformHelper::getInstance(); host && host->avaGListener() == this)
        host->setAvaGListen(nullptr);
}

void TaoBangScroll::setUp()
{
    root_ = add<Node>({.anchor = anchors::kBottomLeft, .name = "Panel_DangKyBang"});
    root_->setSize(size_);
    const float middle = size_.height / 2;

    // The picture and its button, on the left.
    auto* holder = root_->add<Node>({.anchor = anchors::kBottomLeft, .name = "Node_Avatar"});
    const Vec2 face(kLeftWidth / 2, middle + 55);
    holder->add<Node>({.at = face, .name = "ava_border_1"});
    avatar_ = holder->add<Z708BaseAvatar>({.at = face, .scale = kAvatarScale, .visible = false});
    emptyEmblem_ = holder->add<Sprite>({.at = face, .scale = kAvatarScale}, "banghoi/emblem_empty.png");
    holder->add<Sprite>({.at = face, .scale = kAvatarScale * Z708BaseAvatar::kSide / 112}, "ava_border.png");
    auto* pick =
        addPlate(*root_, {.at = {face.x, face.y - 130}, .z = 10, .tag = kPickPicture, .name = "buttonchuphinh"},
                 "btn_dlg.png", tr("gsearch_pick_picture"), colors::kWhite, [this] { pictureMenu_->show(); });
    pick->setScale(0.8F);
    pictureMenu_ = root_->add<MenuSelectImage>({.anchor = anchors::kTopLeft, .z = 10, .name = "MenuSelectImage"});
    pictureMenu_->setSubMenuClickListener(this);
    pictureMenu_->setPosition(pick->position() + Vec2(50, 0));

    // The name and the address, on the right.
    const float left = kLeftWidth + 40;
    const auto addCaption = [&](float y, const char* key) {
        root_->add<Label>({.at = {left, y}, .anchor = anchors::kLeft}, tr(key), kBoldFont, kCaptionSize, kCaption);
    };
    addCaption(middle + 150, "gsearch_name");
    auto* nameHolder =
        root_->add<Node>({.at = {left, middle + 65}, .anchor = anchors::kBottomLeft, .name = "panel_name"});
    nameHolder->setSize(kBoxSize);
    name_ = addBox(*nameHolder, kNameBox, "title_nameguide");
    // Only the return key asks: leaving the box for another does not.
    name_->onReturn([this] {
        if (name_->endingKey() == EditKey::Enter)
            WebServiceManager::getInstance()->CheckAssociationNameAvaiable(name_->text());
    });
    root_->add<Label>({.at = {left, middle + 45}, .anchor = anchors::kLeft}, tr("gsearch_check_hint"), kRegularFont, 22,
                      kHint);
    addCaption(middle - 5, "gsearch_address");
    auto* addressHolder =
        root_->add<Node>({.at = {left, middle - 90}, .anchor = anchors::kBottomLeft, .name = "panel_trusobang"});
    addressHolder->setSize(kBoxSize);
    address_ = addBox(*addressHolder, kAddressBox, "title_guideaddress");

    const float buttonsY = std::max(middle - 160, 50.0F);
    addPlate(*root_, {.at = {left + kBoxSize.width * 0.27F, buttonsY}, .tag = kCreate, .name = "btnTaobang"},
             "btn_yellow.png", tr("gsearch_create"), kOnYellow, [this] { create(); });
    addPlate(*root_, {.at = {left + kBoxSize.width * 0.78F, buttonsY}, .tag = kRules, .name = "Button_4"}, "btnRED.png",
             tr("gsearch_rules"), colors::kWhite, [this] { openRules(); });
}

EditBox* TaoBangScroll::addBox(Node& holder, int tag, const std::string& placeholderKey)
{
    holder.add<NineSlice>({.anchor = anchors::kBottomLeft}, "v1.png", kBoxSize);
    auto* box = holder.add<EditBox>(
        {.at = {10, 0}, .anchor = anchors::kBottomLeft, .tag = tag, .name = tag == kNameBox ? "nameBox" : "addressBox"},
        Size(kBoxSize.width - 20, kBoxSize.height), "render-transparent.png");
    box->setTextStyle({kBoldFont, 28});
    box->setPlaceholderStyle({kBoldFont, 28});
    box->setPlaceholder(tr(placeholderKey));
    box->setAlignment(Align::Center);
    box->setMaxLength(kLongestText);
    return box;
}

void TaoBangScroll::create()
{
    const char* missing = name_->text().empty()      ? "warning_name_G"
                          : address_->text().empty() ? "warning_diachi_G"
                          : picturePath_.empty()     ? "warning_pic_G"
                                                     : nullptr;
    if (missing) {
        app().showDialogNotify(tr(missing));
        return;
    }
    WebServiceManager::getInstance()->CreateAssociation(name_->text(), address_->text(), picturePath_);
}

void TaoBangScroll::openRules()
{
    Scene* scene = stage().scene();
    if (scene->child(QuyDinhBangScoll::kName))
        return;
    auto* rules = make<QuyDinhBangScoll>(1);
    scene->addChild(rules, {.z = ZOrder::Dialog, .tag = QuyDinhBangScoll::kTag, .name = QuyDinhBangScoll::kName});
}

void TaoBangScroll::onItemClicked(int item)
{
    PlatformHelper* host = PlatformHelper::getInstance();
    host->setAvaGListen(this);
    if (item == MenuSelectImage::kLibrary)
        host->callPlatform(PlatformRequest::PickGuildPictureFromGallery, "");
    else if (item == MenuSelectImage::kCamera)
        host->callPlatform(PlatformRequest::PickGuildPictureFromCamera, "");
}

void TaoBangScroll::onAvaG(const std::string& path)
{
    picturePath_ = path;
    after(kPictureDelay, [this, path] {
        emptyEmblem_->setVisible(false);
        avatar_->setVisible(true);
        avatar_->loadTexture(path);
    });
}

void TaoBangScroll::callBackSwitchGuild(int id, const std::string& name) const
{
    if (!switchListener_)
        return;
    logs::info("................................. id= {} , name = {}", id, name);
    switchListener_->onSwitch(id, name);
}

void TaoBangScroll::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    if (const MessInfo* check = Api::kCheckGuildName.match(api, reply)) {
        app().hideLoading();
        // A free name says nothing.
        if (!check->succeeded())
            showReplyMessage(*check);
    } else if (const GuildInfo* created = Api::kCreateGuild.match(api, reply)) {
        app().hideLoading();
        // The guild dialog takes over a success; a refusal keeps what was typed and picked, to try again.
        if (!created->succeeded())
            showReplyMessage(*created);
    }
}
