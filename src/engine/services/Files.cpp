/*
 * Turns names into files and moves whole files between disk and memory. A lookup tries the search
 * folders and then the assets; `read` and `readPropertyList` build on it, while `write` goes
 * through `AtomicFile`. File system errors are taken as error codes and end in an empty result,
 * false or a log line.
 */
#include "engine/services/Files.h"

#include "base/Log.h"
#include "engine/services/AtomicFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path pathFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path chooseDataFolder()
{
    if (fs::path home = pathFromEnvironment("Z708_HOME"); !home.empty())
        return home;
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "z708";
    // With HOME unset this is a relative path, which `dataFolder` makes absolute from the current
    // folder.
    return pathFromEnvironment("HOME") / ".local/share/z708";
}

bool isFile(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

} // namespace

Files::Files()
{
    std::error_code ignored;
    // A program at /opt/game/bin/client gets /opt/game/assets. If the link cannot be read, the
    // result is the relative path "assets".
    assetFolder_ = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
}

const fs::path& Files::dataFolder()
{
    if (dataFolder_.empty()) {
        std::error_code error;
        // Stays set even if the folder cannot be made, so the error is logged once.
        dataFolder_ = fs::absolute(chooseDataFolder(), error);
        // A folder that the player named and that was there before (his home, a shared one) keeps its mode: the
        // files in it are written for their owner alone anyway.
        const bool existed = fs::is_directory(dataFolder_, error);
        if (!createFolders(dataFolder_))
            logs::error("Cannot create the folder {}", dataFolder_.string());
        else if (!existed)
            fs::permissions(dataFolder_, fs::perms::owner_all, error);
    }
    return dataFolder_;
}

std::optional<fs::path> Files::find(std::string_view name) const
{
    // Appending an absolute name to a folder gives that name.
    for (const fs::path& folder : searchPaths_)
        if (fs::path file = folder / name; isFile(file))
            return file;
    if (fs::path file = assetFolder_ / name; isFile(file))
        return file;
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const
{
    const auto file = find(name);
    return file ? readFile(*file) : std::nullopt;
}

bool Files::isAsset(const fs::path& file) const
{
    // Compares whole path components: /opt/assets2/a.png is not within /opt/assets, though its
    // text begins the same.
    return std::ranges::mismatch(assetFolder_, file).in1 == assetFolder_.end();
}

std::optional<std::string> Files::readFile(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // The size is checked before memory is taken for it. A file that has shrunk since then fails
    // the read, and an empty file gives an empty string, not nothing.
    if (!error && size <= kMaxFileBytes) {
        std::string bytes(size, '\0');
        if (std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
            return bytes;
    }
    logs::error("The file {} is unreadable or too large", file.string());
    return std::nullopt;
}

std::map<std::string, std::string> Files::readPropertyList(std::string_view name) const
{
    const std::string xml = read(name).value_or("");
    pugi::xml_document document;
    const bool parsed = document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!parsed || !dictionary) {
        logs::error("The property list {} is missing or corrupt", name);
        return {};
    }
    std::map<std::string, std::string> values;
    for (const pugi::xml_node key : dictionary.children("key")) {
        // The value follows its key as a sibling; keys inside nested dictionaries are not visited.
        const pugi::xml_node value = key.next_sibling();
        const std::string_view type = value.name();
        // A boolean is an empty element whose tag name is its value. For a repeated key the last
        // value stays.
        values[key.child_value()] = type == "true" || type == "false" ? type : value.child_value();
    }
    return values;
}

bool Files::write(const fs::path& file, std::string_view bytes)
{
    AtomicFile out(file);
    return out.append(bytes) && out.commit();
}

bool Files::createFolders(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    // `create_directories` returns false for a folder that was already there, so the folder itself
    // is asked.
    return fs::is_directory(folder, error);
}

} // namespace engine
