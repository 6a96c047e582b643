/*
 * Shows a picture from its file when there is one, and otherwise downloads it, saves it under the
 * same path and shows it then. The name ties the steps together: it gives the file, travels as the
 * request's tag, and is compared with the sprite's node name when the response comes, so the
 * caller has to set that node name beforehand.
 */
#include "ui/framework/pictures/DownloadFile.h"

#include "engine/services/Files.h"
#include "engine/services/HttpClient.h"
#include "webservice/ConfigManager.h"

std::filesystem::path DownloadFile::fileFor(std::string_view name)
{
    std::string file;
    // Unsigned, as `std::isalnum` is undefined for negative values. The percent sign is escaped as
    // well, so two names can't give the same file name: `a/b` becomes `a%2Fb.png`.
    for (const unsigned char c : name)
        file += std::isalnum(c) || c == '-' || c == '_' ? std::string(1, c) : fmt::format("%{:02X}", c);
    return Files::getInstance()->dataFolder() / (file + ".png");
}

void DownloadFile::DownloadAndGetLinkLocal(const std::string& url, const std::string& name, Sprite* target,
                                           bool addBaseUrl, Size size)
{
    if (const std::string file = fileFor(name); Files::getInstance()->exists(file)) {
        logs::debug("file da ton tai ->load LOCAL");
        if (target && target->parent())
            target->setPicture(file);
    } else if (target) {
        const ConfigGameModel* config = ConfigManager::getInstance()->getConfigGameModel();
        HttpClient::getInstance()->send({.url = (addBaseUrl && config ? config->getRootPath() : "") + url, .tag = name},
                                        [sprite = WeakPtr(target), size](const HttpResponse& response) {
                                            onHttpRequestCompleted(response, sprite.get(), size);
                                        });
    }
}

void DownloadFile::onHttpRequestCompleted(const HttpResponse& response, Sprite* target, Size size)
{
    if (response.status == 0)
        return logs::error("load file Is NULL");
    logs::debug("HTTP Status Code: {}, Tag = {}", response.status, response.tag);
    const std::string file = fileFor(response.tag);
    std::optional<Image> image = response.ok() && response.status == 200 ? Image::decode(response.body) : std::nullopt;
    if (!image || !image->savePng(file))
        return logs::error("Response Failed");

    // Done even when the sprite is gone, so that a later request for the name finds the picture.
    // The image is moved from here, so it has to be saved before.
    pictures().put(file, Picture::fromImage(std::move(*image)));
    if (target && target->parent() && target->name() == response.tag) {
        target->setPicture(file);
        target->stretchTo(size);
        logs::debug("{:f} -- {:f}", size.width, size.height);
    }
}
