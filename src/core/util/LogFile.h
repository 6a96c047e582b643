#pragma once

#include "base/Log.h"

#include <filesystem>
#include <fstream>

namespace Z708::Core {

/// Sends the log to "z708.log" in the client's folder for as long as it lives, and errors to standard error too.
/// At the setting "maxLogBytes" the file becomes "z708.log.1" and a new one begins. The setting "logLevel" is "debug",
/// "info", "error" or "off".
class LogFile {
public:
    LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

private:
    void open();
    void write(logs::Level level, std::string_view line);

    std::filesystem::path path_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    std::ofstream file_;
    logs::Sink previous_;
};

} // namespace Z708::Core
