/*
 * Translates between frames and the encrypted, length-prefixed bytes of the wire. FrameReader
 * gathers input across reads and yields one frame per call, so callers repeat next() until it
 * returns nothing.
 */
#include "sandbox/net/Frame.h"

#include "sandbox/support/BigEndian.h"
#include "sandbox/support/Crypto.h"

namespace sandbox {

constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kIdBytes = 2;

Frame Frame::system(System id, const JsonObject& body)
{
    return {kSystem, static_cast<int>(id), body.toString()};
}

Frame Frame::event(std::string_view command, const JsonValue& parameters)
{
    return {kExtension, kEventRequest, JsonObject{{"c", command}, {"p", parameters}}.toString()};
}

std::string Frame::encode(std::string_view key) const
{
    const std::string body = toBase64(rc4(json, key));
    // The length counts the two id bytes but not itself: a Base64 body of 8 characters gives 10,
    // and 14 bytes in all.
    return bigEndian32(static_cast<std::uint32_t>(body.size() + kIdBytes)) + static_cast<char>(controller) +
           static_cast<char>(request) + body;
}

std::optional<Frame> FrameReader::next()
{
    if (broken_ || unread_.size() < kLengthBytes)
        return std::nullopt;
    const auto byte = [this](std::size_t index) { return static_cast<unsigned char>(unread_[index]); };
    std::size_t length = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        length = length << 8 | byte(i);
    // Judged before the body arrives, so an excessive length is refused without waiting for its
    // bytes. Once set, broken_ makes every later call return early.
    broken_ = length <= kIdBytes || length > maxLength_;
    if (broken_ || unread_.size() < kLengthBytes + length)
        return std::nullopt;

    const auto cipher = fromBase64(std::string_view(unread_).substr(kLengthBytes + kIdBytes, length - kIdBytes));
    broken_ = !cipher;
    if (!cipher)
        return std::nullopt;
    Frame frame{byte(kLengthBytes), byte(kLengthBytes + 1), rc4(*cipher, key_)};
    unread_.erase(0, kLengthBytes + length);
    return frame;
}

} // namespace sandbox
