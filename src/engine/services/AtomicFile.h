#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// An owner-only file that is written under a temporary name and appears whole on `commit`, or not at all.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path destination);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    /// False once anything has failed.
    bool ok() const { return descriptor_ >= 0; }
    bool append(std::string_view bytes);
    bool commit();

private:
    void abandon();

    std::filesystem::path destination_;
    std::string temporary_;
    int descriptor_;
};

} // namespace engine
