#pragma once

#include "base/Singleton.h"
#include "engine/graphics/Picture.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Resolves picture names, and sees to it that no sheet or image is read twice.
class PictureCache : public Singleton<PictureCache> {
public:
    /// Makes the frames of a sheet known by name. A name that an earlier sheet has taken keeps its frame.
    bool loadSheet(std::string_view sheet);
    /// Forgets the frames of a sheet. Pictures in use stay valid.
    void unloadSheet(std::string_view sheet);
    bool hasFrame(std::string_view name) const { return frames_.contains(name); }
    /// A frame of one particular sheet, whose names need not be loaded. Empty, and not reported, if it has none such.
    Picture frameOf(std::string_view sheet, std::string_view name);

    /// A frame first, then a file (at double density if there is one). Reports a name that is neither.
    Picture get(std::string_view name);
    /// The same without a report, for a picture that may well be absent.
    Picture tryGet(std::string_view name);
    /// A file that has been read or `put` already; empty for any other.
    Picture cached(std::string_view name) const;
    /// Makes a picture known under a name, as if it were a file.
    void put(std::string name, Picture picture);
    /// Forgets a file, so that the next use reads it again.
    void drop(std::string_view name);
    /// Forgets the files that it has read itself and that nothing shows, so that a screen left behind gives back the
    /// bytes of its pictures. What was `put` stays.
    void dropUnused();

private:
    struct Page {
        std::string file;
        std::shared_ptr<Texture> texture;
        bool read = false;
    };
    struct Frame {
        std::shared_ptr<Page> page;
        Rect region;
        float density = 1;
    };
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    const ByName<Frame>& sheetNamed(std::string_view sheet);
    static ByName<Frame> readSheet(std::string_view sheet);
    static Picture pictureOf(const Frame& frame, std::string_view name);

    ByName<ByName<Frame>> sheets_;
    ByName<Frame> frames_;
    ByName<Picture> files_;
    /// The names in `files_` that can be read again.
    std::set<std::string, std::less<>> read_;
};

inline PictureCache& pictures()
{
    return *PictureCache::getInstance();
}

} // namespace engine
