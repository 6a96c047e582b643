/*
 * Writes bytes to a temporary file beside the destination and renames it over the destination on
 * success; a failure or destruction before that removes it.
 */
#include "engine/services/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace engine {

// A rename needs both names on one file system, hence the shared folder. `mkostemp` fills in
// `temporary_`, which must be declared before `descriptor_`.
AtomicFile::AtomicFile(std::filesystem::path destination)
    : destination_(std::move(destination)),
      temporary_((destination_.parent_path() / ".writing-XXXXXX").string()),
      descriptor_(mkostemp(temporary_.data(), O_CLOEXEC))
{}

AtomicFile::~AtomicFile()
{
    abandon();
}

bool AtomicFile::append(std::string_view bytes)
{
    while (ok() && !bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            abandon();
    }
    return ok();
}

bool AtomicFile::commit()
{
    if (!ok())
        return false;
    // The descriptor becomes -1 first, so the destructor will not close or unlink again.
    if (close(std::exchange(descriptor_, -1)) == 0 && std::rename(temporary_.c_str(), destination_.c_str()) == 0)
        return true;
    unlink(temporary_.c_str());
    return false;
}

void AtomicFile::abandon()
{
    if (!ok())
        return;
    close(std::exchange(descriptor_, -1));
    unlink(temporary_.c_str());
}

} // namespace engine
