/*
 * Checks the byte codecs used by storage: Base64 text, compressed streams and the XXTEA cipher.
 * Each is compared with fixed expected output, and the readers are also given malformed input,
 * which has to yield an empty optional. Strings serve as byte buffers here, so literals with
 * embedded zeros carry the s suffix; without it they would end at the first zero.
 */
#include <gtest/gtest.h>

#include "engine/storage/Base64.h"
#include "engine/storage/Compression.h"
#include "engine/storage/Xxtea.h"

using namespace engine;
using namespace std::string_literals;

namespace {

TEST(Base64, MatchesTheVectorsOfItsStandard) {
  // The last case covers both symbols of the alphabet, plus and slash, together with a zero byte.
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"foobar", "Zm9vYmFy"},
                                                       {"\xFB\xFF\0"s, "+/8A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64Encode(bytes), text);
    EXPECT_EQ(base64Decode(text), bytes);
  }
}

TEST(Base64, ReadsWrappedTextAndRefusesOtherText) {
  // Whitespace is skipped wherever it stands, and the final group may lack its padding.
  EXPECT_EQ(base64Decode("\tZm9v\r\n Yg\n"), "foob");
  // In turn: a foreign character, data after the padding, and a lone fifth character, whose 6 bits
  // cannot make a byte.
  for (const char* text : {"Zm9v!", "Zg==Zg==", "Zm9vY"}) EXPECT_EQ(base64Decode(text), std::nullopt) << text;
}

TEST(Compression, WritesZlibStreams) {
  // Empty input still gives a complete stream, with header and checksum.
  EXPECT_EQ(compressBuffer(""), "\x78\x9C\x03\0\0\0\0\x01"s);
  const std::string bytes = "a\0b"s + std::string(100'000, 'c');
  EXPECT_EQ(inflateBuffer(compressBuffer(bytes).value()), bytes);
}

TEST(Compression, ReadsWhatGzipWrote) {
  // The same function reads the gzip wrapper, although compressBuffer() writes the zlib one.
  EXPECT_EQ(inflateBuffer(base64Decode("H4sIAAAAAAAAA8tITSzJSC1SSMxLUUjLLEpNy8lMLQYAd0XrRxUAAAA=").value()),
            "heather and fireflies");
}

TEST(Compression, RefusesDamagedAndOversizedStreams) {
  const std::string stream = compressBuffer(std::string(100'000, 'c')).value();
  EXPECT_FALSE(inflateBuffer(""));
  EXPECT_FALSE(inflateBuffer("not compressed"));
  // The missing byte belongs to the checksum at the end, so all the content is there and the
  // stream must be refused nevertheless.
  EXPECT_FALSE(inflateBuffer(stream.substr(0, stream.size() - 1)));
  // The limit is inclusive: 100,000 bytes fit a limit of 100,000 but not one of 99,999.
  EXPECT_FALSE(inflateBuffer(stream, 99'999));
  EXPECT_TRUE(inflateBuffer(stream, 100'000));
}

// The expected values of these two are the cipher's published test vectors.

TEST(Xxtea, EncryptsBlocksToTheKnownAnswers) {
  using Block = std::array<std::uint32_t, 2>;
  constexpr std::array<std::uint32_t, 4> kKey = {0x08040201, 0x80402010, 0xF8FCFEFF, 0x80C0E0F0};
  // Takes the block by value because the cipher works in place.
  const auto encrypt = [](Block block, const std::array<std::uint32_t, 4>& key) {
    xxteaEncryptBlock(block, key);
    return block;
  };
  EXPECT_EQ(encrypt({0, 0}, {}), (Block{0x053704AB, 0x575D8C80}));
  EXPECT_EQ(encrypt({0, 0}, kKey), (Block{0xE28BE7D1, 0x8A7246C7}));
  EXPECT_EQ(encrypt({0xF8FCFEFF, 0x80C0E0F0}, kKey), (Block{0xC007378C, 0xC4CC7F1C}));
}

TEST(Xxtea, EncryptsBytesWithTheirLengthToTheKnownAnswer) {
  const std::string key = "1234567890\0\0\0\0\0\0"s;
  EXPECT_EQ(base64Encode(xxteaEncrypt("Hello World! 你好，中国！", key)),
            "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6");
  // The text is filled up to whole 4-byte words and one word for its length is added: 5 bytes
  // become 8 + 4, and 8 bytes need no filling, so both give 12.
  EXPECT_EQ(xxteaEncrypt("12345", key).size(), 12u);
  EXPECT_EQ(xxteaEncrypt("12345678", key).size(), 12u);
}

}  // namespace
