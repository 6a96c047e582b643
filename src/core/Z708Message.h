#pragma once

#include "base/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Z708::Core {

namespace Controller {
constexpr int System = 0;
constexpr int Extension = 1;
} // namespace Controller

/// Request ids of the system controller.
namespace SystemRequest {
constexpr int Login = 1;
constexpr int JoinRoom = 4;
constexpr int CreateRoom = 6;
constexpr int SetRoomVariables = 11;
constexpr int SetUserVariables = 12;
constexpr int SubscribeLobby = 15;
constexpr int SpectatorToPlayer = 17;
constexpr int PlayerToSpectator = 18;
constexpr int UserEnterRoom = 41;
constexpr int UserLost = 43;
constexpr int RoomLost = 44;
constexpr int UserExitRoom = 45;
constexpr int HandShake = 49;
constexpr int JoinLobby = 50;
constexpr int RejoinRoom = 53;
} // namespace SystemRequest

/// Request ids of the extension controller.
namespace ExtensionRequest {
constexpr int FromClient = 0;
constexpr int FromServer = 13;
} // namespace ExtensionRequest

class Z708Message;
using MessagePtr = std::unique_ptr<Z708Message>;

/// One frame of the game protocol: [length:4, big-endian][controller:1][request:1][Base64(RC4(JSON))].
/// The length counts the two ids and the body.
class Z708Message {
public:
    static constexpr int kLengthBytes = 4;
    static constexpr int kIdBytes = 2;

    static MessagePtr createSystem(int requestId, std::string json);
    static MessagePtr createExtension(std::string json);

    /// The frame's bytes; empty when there is no JSON or an id is negative.
    std::string toString() const;
    /// Deciphers a received body. An empty one changes nothing.
    void setDataJSON(std::string_view body);
    /// The JSON as a log may show it: empty for sign-in and handshake, which carry credentials.
    std::string_view loggableJson() const;

    // A big-endian scratch stream, which is no part of the frame. Bytes beyond its end read as 0.
    std::int32_t readInt();
    std::int64_t readLong();
    double readDouble();
    std::uint16_t readUnsignedShort();
    bool readBool();
    char readChar();
    std::string readString(int length);
    void writeInt(std::int32_t value);
    void writeLong(std::int64_t value);
    void writeDouble(double value);
    void writeUnsignedShort(std::uint16_t value);
    void writeBool(bool value);
    void writeChar(char value);
    void writeString(const char* data, int length);
    /// Appends bytes without counting them as written.
    void importData(const char* data, int length);
    int writtenByteCount() const { return written_; }

    int controllerId = -1;
    int requestId = -1;
    std::string jsonData;
    /// The length of the JSON in a message made here, of the body in a received one.
    int dataLength = 0;

private:
    std::uint64_t readBigEndian(int width);
    void writeBigEndian(std::uint64_t value, int width);

    std::string stream_;
    std::size_t readPosition_ = 0;
    int written_ = 0;
};

/// The extension request {"c":command,"p":parameters}.
MessagePtr extensionRequest(std::string_view command, const JsonObject& parameters = {});
MessagePtr systemRequest(int requestId, const JsonObject& body);

} // namespace Z708::Core
