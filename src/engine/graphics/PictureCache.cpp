/*
 * Looks a name up among the frames of loaded sheets, then among known files, and only then on
 * disk. `sheets_` keeps what each sheet declared, while `frames_` holds copies of those frames
 * under their bare names; both point to the same pages, so a page's texture is read once for all
 * of them. `files_` holds pictures that were read or `put`, and `read_` marks the ones read here,
 * which `dropUnused` may let go.
 */
#include "engine/graphics/PictureCache.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/graphics/TextureStore.h"
#include "engine/services/Files.h"
#include "engine/services/MissingAssets.h"

namespace engine {

namespace {

/// The program's own pictures are read again when they are decoded again; downloaded ones may be replaced meanwhile.
std::shared_ptr<Texture> readTexture(const std::string& name)
{
    const Files& files = *Files::getInstance();
    const auto file = files.find(name);
    auto bytes = file ? Files::readFile(*file) : std::nullopt;
    if (!bytes)
        return nullptr;
    return Texture::fromFile(name, std::move(*bytes), files.isAsset(*file) ? *file : std::filesystem::path());
}

/// A page of a sheet is read when it is first needed.
const std::shared_ptr<Texture>& textureOf(auto& page)
{
    // Marked before the attempt, so a page that cannot be read is reported once and stays null
    // from then on.
    if (!std::exchange(page.read, true)) {
        page.texture = readTexture(page.file);
        if (!page.texture)
            reportMissing(AssetKind::Picture, page.file);
    }
    return page.texture;
}

/// A picture that is asked for will soon be drawn.
Picture prefetched(Picture picture)
{
    if (!picture.empty())
        TextureStore::getInstance()->prefetch(*picture.texture());
    return picture;
}

Picture readPicture(std::string_view name)
{
    std::filesystem::path doubled(name);
    doubled.replace_filename(doubled.stem().string() + "@2x" + doubled.extension().string());
    for (const auto& [file, density] : {std::pair(doubled.string(), 2.F), std::pair(std::string(name), 1.F)})
        if (const auto texture = readTexture(file))
            return {texture, {{}, texture->size()}, density, std::string(name)};
    return {};
}

} // namespace

PictureCache::ByName<PictureCache::Frame> PictureCache::readSheet(std::string_view sheet)
{
    const auto text = Files::getInstance()->read(sheet);
    const JsonDocument in(text.value_or(""));
    // An absent text and one without a `frames` object both end in an empty sheet; only the second
    // is also logged as damaged.
    if (!in["frames"].isObject()) {
        if (text)
            logs::error("Sheet \"{}\" is damaged", sheet);
        reportMissing(AssetKind::Picture, sheet);
        return {};
    }

    std::vector<std::shared_ptr<Page>> pages;
    for (const JsonReader& page : in["pages"].elements())
        pages.push_back(std::make_shared<Page>(Page{std::filesystem::path(sheet).replace_filename(page.asString())}));

    ByName<Frame> frames;
    const float density = in["density"].asFloat(1);
    for (const auto& [name, frame] : in["frames"].members()) {
        // A frame is an array of page, x, y, width and height. A page number of -1, the default
        // here, becomes the largest unsigned value, so the single comparison below refuses it as
        // well.
        const auto page = static_cast<std::size_t>(frame.at(0).asInt(-1));
        const Rect region(frame.at(1).asInt(), frame.at(2).asInt(), frame.at(3).asInt(), frame.at(4).asInt());
        if (page < pages.size())
            frames[name] = {pages[page], region, density};
        else
            logs::error("Sheet \"{}\" has no page for frame \"{}\"", sheet, name);
    }
    return frames;
}

const PictureCache::ByName<PictureCache::Frame>& PictureCache::sheetNamed(std::string_view sheet)
{
    auto found = sheets_.find(sheet);
    // A sheet that could not be read is kept as well, empty, so it is not tried again until
    // `unloadSheet` forgets it.
    if (found == sheets_.end())
        found = sheets_.emplace(sheet, readSheet(sheet)).first;
    return found->second;
}

bool PictureCache::loadSheet(std::string_view sheet)
{
    const auto& frames = sheetNamed(sheet);
    frames_.insert(frames.begin(), frames.end());
    // A page with a single frame is a large picture that may never be shown, so it waits until it is asked for.
    std::map<const Page*, int> framesOnPage;
    // Counting to exactly 2 acts once per page: with five frames on a page, the second one reads
    // and queues it, and the other four do nothing.
    for (const auto& [name, frame] : frames)
        if (++framesOnPage[frame.page.get()] == 2 && textureOf(*frame.page))
            TextureStore::getInstance()->prefetchLater(*frame.page->texture);
    return !frames.empty();
}

void PictureCache::unloadSheet(std::string_view sheet)
{
    const auto found = sheets_.find(sheet);
    if (found == sheets_.end())
        return;
    // The name may by now stand for another sheet's frame, so an entry goes only if it points to
    // this sheet's page.
    for (const auto& [name, frame] : found->second)
        if (const auto known = frames_.find(name); known != frames_.end() && known->second.page == frame.page)
            frames_.erase(known);
    sheets_.erase(found);
}

Picture PictureCache::pictureOf(const Frame& frame, std::string_view name)
{
    return prefetched({textureOf(*frame.page), frame.region, frame.density, std::string(name)});
}

Picture PictureCache::frameOf(std::string_view sheet, std::string_view name)
{
    const auto& frames = sheetNamed(sheet);
    const auto found = frames.find(name);
    return found == frames.end() ? Picture() : pictureOf(found->second, name);
}

Picture PictureCache::cached(std::string_view name) const
{
    const auto file = files_.find(name);
    return file == files_.end() ? Picture() : file->second;
}

Picture PictureCache::tryGet(std::string_view name)
{
    if (name.empty())
        return {};
    if (const auto frame = frames_.find(name); frame != frames_.end())
        return pictureOf(frame->second, name);
    if (Picture known = cached(name); !known.empty())
        return prefetched(known);
    Picture picture = readPicture(name);
    if (!picture.empty()) { // a file that is absent now may be downloaded later
        put(std::string(name), picture);
        // Has to follow `put`, which takes the name out of `read_`.
        read_.emplace(name);
    }
    return prefetched(picture);
}

Picture PictureCache::get(std::string_view name)
{
    Picture picture = tryGet(name);
    if (picture.empty() && !name.empty())
        reportMissing(AssetKind::Picture, name);
    return picture;
}

void PictureCache::put(std::string name, Picture picture)
{
    // A picture handed in may have no file to be read from again, so the name loses the mark that
    // lets `dropUnused` forget it.
    if (const auto read = read_.find(name); read != read_.end())
        read_.erase(read);
    files_[std::move(name)] = std::move(picture);
}

void PictureCache::drop(std::string_view name)
{
    files_.erase(std::string(name));
    if (const auto read = read_.find(name); read != read_.end())
        read_.erase(read);
}

void PictureCache::dropUnused()
{
    std::erase_if(files_, [this](const auto& entry) {
        // A count of 1 means that this entry alone holds the texture; a picture in use elsewhere
        // makes it 2 or more.
        if (entry.second.texture().use_count() > 1 || !read_.contains(entry.first))
            return false;
        read_.erase(read_.find(entry.first));
        return true;
    });
}

} // namespace engine
