/*
 * Builds protocol messages, turns them into enciphered frames and back, and offers a separate
 * big-endian scratch stream. Outgoing JSON enters through the create functions and leaves through
 * toString(); setDataJSON() undoes the enciphering for a received body with the same "frameKey"
 * setting. The numeric readers and writers all end in readBigEndian() and writeBigEndian(), which
 * work on stream_ and leave jsonData alone.
 */
#include "core/Z708Message.h"

#include "base/Log.h"
#include "core/Settings.h"
#include "core/util/Ciphers.h"
#include "core/util/CoreUtils.h"

#include <bit>

namespace Z708::Core {
namespace {

MessagePtr createMessage(int controllerId, int requestId, std::string json)
{
    auto message = std::make_unique<Z708Message>();
    message->controllerId = controllerId;
    message->requestId = requestId;
    // Taken before the move below, after which json no longer holds a size to rely on.
    message->dataLength = static_cast<int>(json.size());
    message->jsonData = std::move(json);
    return message;
}

std::string frameKey()
{
    return Settings::getInstance()->getString("frameKey");
}

} // namespace

MessagePtr Z708Message::createSystem(int requestId, std::string json)
{
    auto message = createMessage(Controller::System, requestId, std::move(json));
    logs::debug("createSystem controller {}, request {} json data {}", message->controllerId, message->requestId,
                message->loggableJson());
    return message;
}

MessagePtr Z708Message::createExtension(std::string json)
{
    auto message = createMessage(Controller::Extension, ExtensionRequest::FromClient, std::move(json));
    logs::debug(" createExtension controller {}, request {} json data {}", message->controllerId, message->requestId,
                message->loggableJson());
    return message;
}

std::string Z708Message::toString() const
{
    if (jsonData.empty() || controllerId < 0 || requestId < 0)
        return {};
    const std::string body = CoreUtils::encodeVorn(jsonData, frameKey());
    // A body of 24 characters gives a length of 26, since the two id bytes count and the four
    // length bytes do not.
    const auto length = CoreUtils::intToBytes(static_cast<int>(body.size()) + kIdBytes, true);
    std::string frame(length.begin(), length.end());
    // Each id travels as one byte, so it must be at most 255; 256 would go out as 0.
    frame += static_cast<char>(controllerId);
    frame += static_cast<char>(requestId);
    return frame + body;
}

void Z708Message::setDataJSON(std::string_view body)
{
    // RC4 is symmetric, so the call that enciphers also deciphers, once the Base64 layer is off.
    if (!body.empty())
        jsonData = vault::swap::ARC4(base64_decode(body), frameKey());
}

std::string_view Z708Message::loggableJson() const
{
    const bool secret = controllerId == Controller::System &&
                        (requestId == SystemRequest::Login || requestId == SystemRequest::HandShake);
    // The view points into jsonData, so it must be used before that string changes or the message
    // goes.
    return secret ? std::string_view() : jsonData;
}

std::int32_t Z708Message::readInt()
{
    return static_cast<std::int32_t>(readBigEndian(4));
}

std::int64_t Z708Message::readLong()
{
    return static_cast<std::int64_t>(readBigEndian(8));
}

double Z708Message::readDouble()
{
    // The double's bit pattern travels as an 8-byte integer: 1.0 is 3F F0 followed by six zero
    // bytes.
    return std::bit_cast<double>(readLong());
}

std::uint16_t Z708Message::readUnsignedShort()
{
    return static_cast<std::uint16_t>(readBigEndian(2));
}

bool Z708Message::readBool()
{
    return readChar() != 0;
}

char Z708Message::readChar()
{
    return static_cast<char>(readBigEndian(1));
}

std::string Z708Message::readString(int length)
{
    // The position advances by what was really read, so it cannot pass the end, where substr()
    // would throw.
    std::string text = stream_.substr(readPosition_, std::max(length, 0));
    readPosition_ += text.size();
    return text;
}

void Z708Message::writeInt(std::int32_t value)
{
    writeBigEndian(value, 4);
}

void Z708Message::writeLong(std::int64_t value)
{
    writeBigEndian(value, 8);
}

void Z708Message::writeDouble(double value)
{
    writeLong(std::bit_cast<std::int64_t>(value));
}

void Z708Message::writeUnsignedShort(std::uint16_t value)
{
    writeBigEndian(value, 2);
}

void Z708Message::writeBool(bool value)
{
    writeBigEndian(value, 1);
}

void Z708Message::writeChar(char value)
{
    writeBigEndian(value, 1);
}

void Z708Message::writeString(const char* data, int length)
{
    // Counted by growth, because importData() ignores null data and lengths of zero or less.
    const std::size_t before = stream_.size();
    importData(data, length);
    written_ += static_cast<int>(stream_.size() - before);
}

void Z708Message::importData(const char* data, int length)
{
    if (data && length > 0)
        stream_.append(data, length);
}

std::uint64_t Z708Message::readBigEndian(int width)
{
    std::string bytes = readString(width);
    // A short read is padded at its low end: with 01 02 left, readInt() gives 0x01020000.
    bytes.resize(width);
    std::uint64_t value = 0;
    // Unsigned, or a byte such as 0xFF would be sign-extended and overwrite the higher bits.
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

void Z708Message::writeBigEndian(std::uint64_t value, int width)
{
    // The highest byte goes first, and bits above the width are dropped: -2 in 4 bytes is FF FF FF
    // FE.
    for (int i = width - 1; i >= 0; --i)
        stream_ += static_cast<char>(value >> (8 * i));
    written_ += width;
}

MessagePtr extensionRequest(std::string_view command, const JsonObject& parameters)
{
    return Z708Message::createExtension(JsonObject{{"c", command}, {"p", parameters}}.toString());
}

MessagePtr systemRequest(int requestId, const JsonObject& body)
{
    return Z708Message::createSystem(requestId, body.toString());
}

} // namespace Z708::Core
