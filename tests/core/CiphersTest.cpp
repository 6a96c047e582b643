/*
 * Checks the ciphers, encodings and digests against fixed expected values, so a change in a single
 * output byte fails a test. Most cases are rows of a table run through a loop; file digests and
 * web values need a temporary home and are checked one by one.
 */
#include "core/util/Ciphers.h"
#include "core/Settings.h"
#include "core/util/CoreUtils.h"
#include "fixtures/TemporaryHome.h"

#include <gtest/gtest.h>

using namespace Z708::Core;

namespace {

TEST(Ciphers, Rc4MatchesThePublishedVectors)
{
    // Eight zero bytes as text make the result the bare keystream, since XOR with zero changes
    // nothing.
    const struct {
        std::string key, text, cipher;
    } cases[] = {
        {"Key", "Plaintext", "BBF316E8D940AF0AD3"},
        {"Wiki", "pedia", "1021BF0420"},
        {"Secret", "Attack at dawn", "459448701A190F4FA514250A38D4"},
        {"\x01\x02\x03\x04\x05", std::string(8, '\0'), "B2396305F03DC027"}, // RFC 6229
        {"\x83\x32\x22\x77\x2a", std::string(8, '\0'), "80AD97BDC973DF8A"}, // RFC 6229
        {"", "AB", "4142"},
    };
    for (const auto& [key, text, cipher] : cases)
        EXPECT_EQ(vault::swap::ARC4(text, key), CoreUtils::hex_to_str(cipher)) << cipher;
}

TEST(Ciphers, Base64MatchesRfc4648AndStopsAtForeignCharacters)
{
    // The bytes FB FF BF split into the six-bit values 62, 63, 62, 63, which covers the last two
    // characters of the alphabet.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    EXPECT_EQ(base64_decode("Zm9v\nYmFy"), "foo");
    // Padding may be missing: two leftover characters still give one byte, while a single one
    // carries six bits, too few for a byte, and is dropped.
    EXPECT_EQ(base64_decode("Zm9vYg"), "foob");
    EXPECT_EQ(base64_decode("Zm9vY"), "foo");
}

TEST(Ciphers, Md5MatchesRfc1321)
{
    // The 62-byte text leaves no room for the length in its first 64-byte block, so padding spills
    // into a second.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [bytes, digest] : cases)
        EXPECT_EQ(CoreUtils::MD5String(bytes), digest) << bytes;

    const TemporaryHome home;
    const std::string large(2500, 'x');
    EXPECT_EQ(CoreUtils::MD5File(home.write("large", large)), CoreUtils::MD5String(large));
    EXPECT_EQ(CoreUtils::MD5File(home.path() / "absent"), std::nullopt);
    // The letters describe the values to join; x adds nothing and takes no value, so three values
    // serve four letters.
    EXPECT_EQ(CoreUtils::makeSign("sxdc", "a", 12, 'z'), CoreUtils::MD5String("a12z"));
}

TEST(Ciphers, WebValuesKeepTheServersOddCipherUnderTheKeyOfTheSettings)
{
    const TemporaryHome home;
    EXPECT_EQ(CoreUtils::encrypt("hello"), "de78ca6872");
    // Long enough to meet the zeroing swap, and a character that equals its mask.
    EXPECT_EQ(CoreUtils::MD5String(CoreUtils::encrypt(std::string(2000, 'a'))), "f0d7a5183441493f93aff1820bb5aefa");
    // The key is changed after a first call, so a key remembered from that call would fail here.
    Settings::getInstance()->set("webValueKey", "other");
    EXPECT_NE(CoreUtils::encrypt("hello"), "de78ca6872");
}

} // namespace
