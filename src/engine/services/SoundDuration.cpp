/*
 * Works out how long a sound lasts from its raw bytes. The first four bytes choose the way: an Ogg
 * file divides the sample count of its last page by the sample rate, and other content is walked
 * as MP3, frame by frame, adding up their durations.
 */
#include "engine/services/SoundDuration.h"

#include "engine/Bytes.h"

namespace engine {

namespace {

/// The last page holds the number of samples, and the identification packet their rate.
std::optional<float> vorbisDuration(std::string_view bytes)
{
    // From the start of the match: 7 bytes of signature, 4 of version and 1 of channel count come
    // before the rate.
    constexpr std::size_t kRateOffset = 12;
    // After "OggS", a version byte and a flags byte. With a count of 441000 and a rate of 44100
    // the result is 10 s.
    constexpr std::size_t kSampleCountOffset = 6;
    const std::size_t identification = bytes.find("\x01vorbis");
    const std::size_t lastPage = bytes.rfind(std::string_view("OggS\0", 5));
    if (identification == bytes.npos || lastPage == bytes.npos)
        return std::nullopt;
    const std::uint32_t rate = littleEndian(bytes, identification + kRateOffset, 4);
    if (rate == 0)
        return std::nullopt;
    return static_cast<float>(littleEndian(bytes, lastPage + kSampleCountOffset, 4)) / static_cast<float>(rate);
}

std::size_t id3TagLength(std::string_view bytes)
{
    constexpr std::size_t kHeaderLength = 10;
    if (!bytes.starts_with("ID3"))
        return 0;
    std::size_t length = 0;
    // The size is in bytes 6 to 9, with 7 bits in each: 0, 0, 2, 1 gives 2 * 128 + 1 = 257, and
    // 267 with the header.
    for (std::size_t i = kHeaderLength - 4; i < kHeaderLength; ++i)
        length = length << 7 | (byteAt(bytes, i) & 0x7F);
    return kHeaderLength + length;
}

struct Mp3Frame {
    std::size_t length;
    double seconds;
};

std::optional<Mp3Frame> mp3FrameAt(std::string_view bytes, std::size_t offset)
{
    constexpr unsigned kKilobitsMpeg1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr unsigned kKilobitsMpeg2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr unsigned kRatesByVersion[4][4] = {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    constexpr unsigned kMpeg1 = 3;

    const unsigned format = byteAt(bytes, offset + 1);
    const unsigned speed = byteAt(bytes, offset + 2);
    // The mask checks the last three sync bits and the two layer bits together, leaving out the
    // version and the checksum bit.
    const bool isLayer3 = byteAt(bytes, offset) == 0xFF && (format & 0xE6) == 0xE2;
    const unsigned version = format >> 3 & 3;
    const unsigned rate = kRatesByVersion[version][speed >> 2 & 3];
    const unsigned kilobits = (version == kMpeg1 ? kKilobitsMpeg1 : kKilobitsMpeg2)[speed >> 4];
    // Reserved versions and rates, and the first and last bitrate indexes, are zero in the tables
    // and end up here, before the division by the rate.
    if (!isLayer3 || rate == 0 || kilobits == 0)
        return std::nullopt;
    const unsigned samples = version == kMpeg1 ? 1152 : 576;
    const unsigned padding = speed >> 1 & 1;
    // For MPEG-1 at 128 kbit/s and 44100 Hz: 144 * 128 * 1000 / 44100 = 417 bytes, plus the
    // padding, and about 0.026 s. The tables give no length below 24, so the walk moves forward.
    return Mp3Frame{samples / 8 * kilobits * 1000 / rate + padding, static_cast<double>(samples) / rate};
}

std::optional<float> mp3Duration(std::string_view bytes)
{
    double seconds = 0;
    std::size_t offset = id3TagLength(bytes);
    while (const auto frame = mp3FrameAt(bytes, offset)) {
        seconds += frame->seconds;
        offset += frame->length;
    }
    return seconds > 0 ? std::optional(static_cast<float>(seconds)) : std::nullopt;
}

} // namespace

std::optional<float> soundDuration(std::string_view bytes)
{
    return bytes.starts_with("OggS") ? vorbisDuration(bytes) : mp3Duration(bytes);
}

} // namespace engine
