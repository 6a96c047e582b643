/*
 * Gathers a new guild's name, address and picture and sends them together once all three are
 * there. The picture arrives by a longer way: the button opens a menu, the chosen item makes this
 * pane the platform helper's picture listener and asks for a picture, and the path comes back
 * through onAvaG(). Web replies are matched by call; refusals are shown here, while a created
 * guild is left to the dialog around the pane.
 */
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

/// Before a picked picture shows: the host answers within the frame of its request.
constexpr float kPictureDelay = 0.1F;

} // namespace

TaoBangScroll::TaoBangScroll(int /*kind*/, Size size) : size_(size)
{
    setSize(size);
}

TaoBangScroll::~TaoBangScroll()
{
    // The helper keeps a plain pointer to its listener, so it must be cleared before this pane is
    // gone. The comparison leaves alone another listener that has registered since.
    if (PlatformHelper* host = PlatformHelper::getInstance(); host && host->avaGListener() == this)
        host->setAvaGListen(nullptr);
}

void TaoBangScroll::setUp()
{
    auto* layout = add<Layout>("TaoBangScroll.csb");
    layout->setSize(size_);
    root_ = layout->get("Panel_DangKyBang");

    auto* pick = layout->get<engine::Button>("Panel_DangKyBang/buttonchuphinh");
    pick->setTag(kPickPicture);
    pick->setPressZoom();
    onRelease(pick, [this] { pictureMenu_->show(); });
    pictureMenu_ = root_->add<MenuSelectImage>({.anchor = anchors::kTopLeft, .z = 10, .name = "MenuSelectImage"});
    pictureMenu_->setSubMenuClickListener(this);
    // Both the button and the menu are children of Panel_DangKyBang, so the button's position can
    // be used directly; the menu opens 50 to its right.
    pictureMenu_->setPosition(pick->position() + Vec2(50, 0));

    const auto wire = [&](const char* name, int tag, std::function<void()> handler) {
        auto* button = layout->get<engine::Button>(std::string("Panel_DangKyBang/") + name);
        button->setTag(tag);
        button->setPressZoom();
        onRelease(button, std::move(handler));
    };
    wire("btnTaobang", kCreate, [this] { create(); });
    wire("Button_4", kRules, [this] { openRules(); });

    name_ = addBox(*layout->get("panel_name"), kNameBox, "title_nameguide");
    // Only the return key asks: leaving the box for another does not.
    name_->onReturn([this] {
        // The answer comes back to onWebserviceSuccess(), which speaks only when the name is
        // refused.
        if (name_->endingKey() == EditKey::Enter)
            WebServiceManager::getInstance()->CheckAssociationNameAvaiable(name_->text());
    });
    address_ = addBox(*layout->get("panel_trusobang"), kAddressBox, "title_guideaddress");

    // The picked picture shows in the frame, over the empty emblem.
    auto* holder = layout->get("Panel_DangKyBang/Node_Avatar");
    emptyEmblem_ = layout->get<Sprite>("Node_Avatar/emblem");
    // Takes the border's position and the emblem's scale, and stays hidden until a picture has
    // been picked.
    avatar_ = holder->add<Z708BaseAvatar>({.at = layout->get("Node_Avatar/ava_border_1")->position(),
                                           .scale = emptyEmblem_->scale(),
                                           .z = 1,
                                           .visible = false});
}

EditBox* TaoBangScroll::addBox(Node& holder, int tag, const std::string& placeholderKey)
{
    // Inset by 10 on each side: a holder 300 wide gets a box of 280. The tag also decides the
    // node's name.
    auto* box = holder.add<EditBox>(
        {.at = {10, 0}, .anchor = anchors::kBottomLeft, .tag = tag, .name = tag == kNameBox ? "nameBox" : "addressBox"},
        Size(holder.width() - 20, holder.height()), "render-transparent.png");
    box->setTextStyle({kBoldFont, 28});
    box->setPlaceholderStyle({kBoldFont, 28});
    box->setPlaceholder(tr(placeholderKey));
    box->setAlignment(Align::Center);
    box->setMaxLength(kLongestText);
    return box;
}

void TaoBangScroll::create()
{
    // Only the first gap is reported, in the order name, address, picture: with both the name and
    // the picture missing, the player is told about the name alone.
    const char* missing = name_->text().empty()      ? "warning_name_G"
                          : address_->text().empty() ? "warning_diachi_G"
                          : picturePath_.empty()     ? "warning_pic_G"
                                                     : nullptr;
    if (missing) {
        app().showDialogNotify(tr(missing));
        return;
    }
    // The path comes from onAvaG() or setAva(); the second counts as a choice even though the
    // frame still shows the empty emblem.
    WebServiceManager::getInstance()->CreateAssociation(name_->text(), address_->text(), picturePath_);
}

void TaoBangScroll::openRules()
{
    Scene* scene = stage().scene();
    // The rules hang on the scene and not on this pane, so the name is looked up there to keep a
    // second press from stacking another copy.
    if (scene->child(QuyDinhBangScoll::kName))
        return;
    auto* rules = make<QuyDinhBangScoll>(1);
    scene->addChild(rules, {.z = ZOrder::Dialog, .tag = QuyDinhBangScoll::kTag, .name = QuyDinhBangScoll::kName});
}

void TaoBangScroll::onItemClicked(int item)
{
    PlatformHelper* host = PlatformHelper::getInstance();
    // Registered before the request, because the answer goes to whoever is the listener and may
    // come at once. The helper has one such place, so this replaces any earlier listener.
    host->setAvaGListen(this);
    if (item == MenuSelectImage::kLibrary)
        host->callPlatform(PlatformRequest::PickGuildPictureFromGallery, "");
    else if (item == MenuSelectImage::kCamera)
        host->callPlatform(PlatformRequest::PickGuildPictureFromCamera, "");
}

void TaoBangScroll::onAvaG(const std::string& path)
{
    // Stored at once, not after the delay, so create() can already use it while the picture is not
    // yet drawn.
    picturePath_ = path;
    // The path is captured by value: the reference passed in need not outlive this call, and the
    // callback runs later.
    after(kPictureDelay, [this, path] {
        emptyEmblem_->setVisible(false);
        avatar_->setVisible(true);
        avatar_->loadTexture(path);
    });
}

void TaoBangScroll::callBackSwitchGuild(int id, const std::string& name) const
{
    // The listener is optional and held as a plain pointer, so whoever sets it must clear it
    // before it is destroyed.
    if (!switchListener_)
        return;
    logs::info("................................. id= {} , name = {}", id, name);
    switchListener_->onSwitch(id, name);
}

void TaoBangScroll::onWebserviceSuccess(const std::string& api, WebReply* reply)
{
    // Replies to other calls match neither branch and leave the loading overlay as it is.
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
