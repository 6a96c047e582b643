/*
 * Receives log lines through a sink, appends them to a file and starts a new file when the next
 * line would pass the limit. The object must stay where it is while it lives, because the sink
 * holds its address.
 */
#include "core/util/LogFile.h"

#include "base/Text.h"
#include "core/Settings.h"
#include "engine/services/Files.h"

namespace Z708::Core {
namespace {

namespace fs = std::filesystem;

// Also keeps a zero or negative setting from becoming a huge unsigned limit.
constexpr int kSmallestLimit = 1024;

logs::Level levelNamed(std::string_view name)
{
    if (name == "debug")
        return logs::Level::Debug;
    if (name == "error")
        return logs::Level::Error;
    return name == "off" ? logs::Level::Off : logs::Level::Info;
}

} // namespace

LogFile::LogFile()
    : path_(engine::Files::getInstance()->dataFolder() / "z708.log"),
      maxBytes_(std::max(Settings::getInstance()->getInt("maxLogBytes"), kSmallestLimit))
{
    open();
    logs::setLevel(levelNamed(Settings::getInstance()->getString("logLevel")));
    // Installed last, when the file is open and ready for lines.
    previous_ = logs::setSink([this](logs::Level level, std::string_view line) { write(level, line); });
}

LogFile::~LogFile()
{
    // Detaches the sink before the members it writes to are destroyed.
    logs::setSink(std::move(previous_));
    logs::setLevel(logs::Level::Info);
}

void LogFile::open()
{
    file_ = std::ofstream(path_, std::ios::app | std::ios::binary);
    std::error_code error;
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write, error);
    // Appending continues an earlier file, so its size counts toward the limit.
    const auto size = fs::file_size(path_, error);
    bytes_ = error ? 0 : size;
}

void LogFile::write(logs::Level level, std::string_view line)
{
    // Leaves room for the line break, so that any line fits an empty file.
    line = text::cut(line, maxBytes_ - 1);
    if (level == logs::Level::Error)
        std::fputs((std::string(line) + '\n').c_str(), stderr);
    if (bytes_ + line.size() + 1 > maxBytes_) {
        std::error_code error;
        // Replaces an older ".1". If renaming fails, open goes on with the same file.
        fs::rename(path_, path_.string() + ".1", error);
        open();
    }
    file_ << line << '\n' << std::flush; // the last line before a crash is the one that matters
    bytes_ += line.size() + 1;
}

} // namespace Z708::Core
