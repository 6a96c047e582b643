/*
 * Fills a round avatar with a user's picture, looked for in memory, then in the file cache, then
 * by download. load() completes the address, shows the default picture, and subscribes to the
 * download manager when no cached copy will do. Answers come back through the two listener
 * methods, which compare them with url_ and userId_, since either may have changed meanwhile. The
 * result goes into userPicture_ and is drawn through updateWithState().
 */
#include "ui/framework/pictures/Z708BaseAvatar.h"

#include "core/cache/GCFileCacheManager.h"
#include "engine/services/Files.h"
#include "ui/framework/pictures/GifBase.h"
#include "webservice/ConfigManager.h"

namespace {

std::string tournamentMask()
{
    const int number = app().tid;
    // A tid of 3 gives matna3.jpg, 6 and 7 share matna5.jpg, and 0 or 8 falls back to matna.jpg.
    return number >= 1 && number <= 7 ? fmt::format("matna{}.jpg", std::min(number, 5)) : "matna.jpg";
}

std::string baseFor(const std::string& url)
{
    const auto has = [&url](const char* part) { return url.find(part) != std::string::npos; };
    const ConfigGameModel* config = ConfigManager::getInstance()->getConfigGameModel();
    if (!config || has("http://") || has("https://"))
        return {};
    // For example "Images/a.png" goes under the root path, and a bare "a.png" under the avatar
    // path.
    const bool namesItsFolder =
        std::ranges::any_of(std::array{"avatar", "Avatar", "Images", "images", "file", "File"}, has);
    return namesItsFolder ? config->getRootPath() : config->getAvatarPath();
}

/// A cache file that is named otherwise stands for an address whose picture changes, as the social network's do.
bool isNamedAfter(const std::string& path, const std::string& url)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is compared.
    return !path.empty() && path.substr(path.rfind('/') + 1) == url.substr(url.rfind('/') + 1);
}

/// Of a GIF, the first frame.
Picture decode(const std::string& bytes, const std::string& origin)
{
    if ((bytes.size() >= 9 && bytes.starts_with("\x89PNG\r\n\x1A\n")) ||
        (bytes.size() >= 5 && bytes.starts_with("\xFF\xD8")))
        return Picture::fromBytes(bytes, origin);
    std::optional<GIFMovie> movie = GIFMovie::decode(bytes);
    return movie ? make<InstantGif>(std::move(*movie))->picture() : Picture();
}

} // namespace

void Z708BaseAvatar::setUp()
{
    mask_ = add<MaskNode>(make<Sprite>("ava_mask222.png"), true);
    picture_ = mask_->add<Sprite>();
    border_ = add<Sprite>({.z = 2}, "timer/borderavatar.png");
    updateWithState(StateBaseAvatar::Invite);
}

void Z708BaseAvatar::updateWithState(StateBaseAvatar state)
{
    switch (state) {
    case StateBaseAvatar::Sit:
    case StateBaseAvatar::Invite:
        download_.reset(); // the picture of one who has left must not turn up on the empty seat
        userPicture_ = {};
        return showPicture(state == StateBaseAvatar::Sit ? "ava_sit.png" : "ava_invite.png", kSide);
    // Unlike an empty seat, this keeps userPicture_ and a running download, so User can bring the
    // picture back.
    case StateBaseAvatar::Default: return showPicture("ava_default.png", kSide);
    case StateBaseAvatar::User: return showPicture(userPicture_.empty() ? "ava_default.png" : userPicture_, kOuterSide);
    case StateBaseAvatar::Downloading: return;
    }
}

std::string Z708BaseAvatar::addressOf(const std::string& url) const
{
    // The mask's name replaces the user's address, so in a tournament even an empty address loads
    // a picture.
    const std::string name = IsTournament_ ? tournamentMask() : url;
    std::string address;
    if (!name.empty())
        for (const char c : baseFor(name) + name)
            address += c == ' ' ? "%20" : std::string(1, c);
    return address;
}

void Z708BaseAvatar::load(const std::string& url, long long userId)
{
    download_.reset();
    userId_ = userId;
    url_ = addressOf(url);
    // Until the new picture arrives, the User state must fall back to the default, not to the
    // previous user's.
    userPicture_ = {};
    updateWithState(StateBaseAvatar::Default);
    if (url_.empty())
        return;

    if (const std::string path = GCFileCacheManager::getAvatarPath(url_); isNamedAfter(path, url_)) {
        if (Picture known = pictures().cached(path); !known.empty())
            return showUserPicture(std::move(known));
        if (const auto bytes = Files::getInstance()->read(path))
            return showFile(path, *bytes);
    }
    // Subscribed before the request, so that an answer given at once is still heard.
    download_ = LoadAvatarManager::getInstance()->subscribe(this);
    LoadAvatarManager::getInstance()->loadAavatar(url_, userId);
}

void Z708BaseAvatar::loadTexture(const std::string& path)
{
    // Without this the picture store could hand back the old picture for the same path.
    pictures().drop(path);
    if (Picture picture = pictures().tryGet(path); !picture.empty()) {
        download_.reset(); // or it would replace the newer picture
        showUserPicture(std::move(picture));
    }
}

bool Z708BaseAvatar::isAwaited(const std::string& url, const std::string& tag) const
{
    return url == url_ && tag == std::to_string(userId_);
}

void Z708BaseAvatar::onLoadAvatarSuccess(const std::string& url, const std::string& tag, const std::string& bytes)
{
    const std::string path = GCFileCacheManager::getAvatarPath(url);
    const bool awaited = isAwaited(url, tag);
    // An awaited answer refreshes the file even when there is one; any other answer only fills a
    // gap.
    if (awaited || !Files::getInstance()->exists(path))
        GCFileCacheManager::writeAvatarToFile(bytes, url);
    if (awaited) {
        download_.reset();
        showFile(path, bytes);
    }
}

void Z708BaseAvatar::onLoadAvatarError(const std::string& url, const std::string& tag)
{
    if (isAwaited(url, tag)) {
        download_.reset();
        showUserPicture("ava_invite.png");
    }
}

// Puts the decoded picture in the store under its file path, where the next load() can find it
// without reading the file.
void Z708BaseAvatar::showFile(const std::string& path, const std::string& bytes)
{
    const Picture picture = decode(bytes, path);
    if (picture.empty())
        GCFileCacheManager::deleteFileData(path); // so that the next load downloads it again
    else if (!path.empty())
        pictures().put(path, picture);
    showUserPicture(picture.empty() ? "ava_invite.png" : picture);
}

void Z708BaseAvatar::showUserPicture(Picture picture)
{
    userPicture_ = std::move(picture);
    updateWithState(StateBaseAvatar::User);
}

void Z708BaseAvatar::showPicture(Picture picture, float side)
{
    picture_->setPicture(std::move(picture));
    picture_->stretchTo({side, side});
}

void Z708BaseAvatar::setTint(Color color)
{
    picture_->setColor(color);
    border_->setColor(color);
}
