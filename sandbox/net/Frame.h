#pragma once

#include "base/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// The request ids of system messages, in both directions.
enum class System {
    Login = 1,
    JoinRoom = 4,
    RoomCreated = 6,
    RoomVariables = 11,
    UserVariables = 12,
    Listing = 15,
    Sit = 17,
    Stand = 18,
    UserEntered = 41,
    RoomLost = 44,
    UserLeft = 45,
    Handshake = 49,
    JoinLobby = 50,
};

struct Frame {
    static constexpr int kSystem = 0;
    static constexpr int kExtension = 1;
    static constexpr int kEventRequest = 13;

    int controller = kSystem;
    int request = 0;
    std::string json;

    static Frame system(System id, const JsonObject& body);
    static Frame event(std::string_view command, const JsonValue& parameters);

    /// [length][controller][request][Base64(RC4(json))]
    std::string encode(std::string_view key) const;
};

/// Splits a byte stream into frames.
class FrameReader {
public:
    FrameReader(std::string key, std::size_t maxLength) : key_(std::move(key)), maxLength_(maxLength) {}

    void feed(std::string_view bytes) { unread_ += bytes; }
    std::optional<Frame> next();
    /// The stream held something that is not a frame; nothing more comes of it.
    bool broken() const { return broken_; }

private:
    std::string key_;
    std::size_t maxLength_;
    std::string unread_;
    bool broken_ = false;
};

} // namespace sandbox
