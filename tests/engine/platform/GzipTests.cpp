/*
 * Checks that Compress and Decompress are inverses, that the output has the gzip wrapper, and that
 * damaged or foreign input raises GzipError. Most damage cases start from a valid stream and
 * change one spot, so a single check in the decoder has to catch each of them.
 */
#include "engine/platform/Gzip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Engine::Gzip;
using Bytes = std::vector<uint8_t>;

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Compressible but not trivially: a few hundred KiB of table-like rows, so
// the stream spans several of the implementation's buffers.
Bytes LargeTable() {
    std::string text = "[";
    for (int i = 0; i < 20000; ++i) {
        // The names repeat after 997 rows, because 997 is prime and i * 31 % 997 takes each value
        // once before that.
        text += "{\"ID\":" + std::to_string(i) + ",\"Name\":\"unit" + std::to_string(i * 31 % 997) +
                "\"},";
    }
    // The empty object follows the comma of the last row, which keeps the array valid JSON.
    text += "{}]";
    return Text(text);
}

TEST(Gzip, RoundTripsEmptySmallAndLargeData) {
    for (const Bytes& data : {Bytes{}, Text("a"), Text("{\"Unit\":[]}"), LargeTable()}) {
        Bytes packed = Compress(data);
        EXPECT_TRUE(HasGzipHeader(packed));
        EXPECT_EQ(Decompress(packed), data) << data.size();
    }
}

TEST(Gzip, WritesAGzipWrapperWithDeflate) {
    Bytes packed = Compress(Text("hello"));
    ASSERT_GE(packed.size(), 18u);  // 10-byte header + 8-byte trailer
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(packed[2], 8);  // deflate
}

TEST(Gzip, ReadsConcatenatedMembersAsGzipDoes) {
    Bytes packed = Compress(Text("first "));
    Bytes second = Compress(Text("second"));
    packed.insert(packed.end(), second.begin(), second.end());
    // One call has to go on past the first trailer and join the output of both members.
    EXPECT_EQ(Decompress(packed), Text("first second"));
}

TEST(Gzip, TruncatedStreamThrows) {
    Bytes packed = Compress(LargeTable());
    // The cuts fall inside the magic, right after it, after the 10-byte header, amid the
    // compressed data, before the length field and before the last byte.
    for (size_t keep : {size_t{1}, size_t{2}, size_t{10}, packed.size() / 2, packed.size() - 4,
                        packed.size() - 1}) {
        Bytes cut(packed.begin(), packed.begin() + static_cast<long>(keep));
        EXPECT_THROW(Decompress(cut), GzipError) << keep;
    }
}

TEST(Gzip, BrokenStreamThrows) {
    Bytes packed = Compress(Text("the quick brown fox jumps over the lazy dog, twice over"));
    // A 10-byte header and an 8-byte trailer (CRC, then length) at least.
    ASSERT_GE(packed.size(), 18u);
    const size_t trailer = packed.size() - 8;
    Bytes badMagic = packed;
    badMagic[0] = 0x1e;
    Bytes badMethod = packed;
    badMethod[2] = 7;
    Bytes badCrc = packed;
    // The first four trailer bytes hold the CRC of the uncompressed data, so the data still
    // inflates and only the checksum disagrees.
    badCrc[trailer] ^= 0xff;
    Bytes badLength = packed;
    // The length is stored low byte first in the last four bytes, so trailer + 7 is its top byte.
    // Flipping bit 0 there changes the length by 16777216.
    badLength[trailer + 7] ^= 0x01;
    Bytes trailingGarbage = packed;
    // Bytes after a complete member must start another member, and a lone 'x' does not.
    trailingGarbage.push_back('x');
    for (const Bytes& data : {Bytes{}, Text("{\"Unit\":[]}"), badMagic, badMethod, badCrc,
                              badLength, trailingGarbage}) {
        EXPECT_THROW(Decompress(data), GzipError);
    }
}

TEST(Gzip, RejectsARawZlibStream) {
    // 78 9c is a zlib header; the table format wants the gzip wrapper only.
    const Bytes zlibStream = {0x78, 0x9c, 0x4b, 0x04, 0x00, 0x00, 0x62, 0x00, 0x62};
    EXPECT_THROW(Decompress(zlibStream), GzipError);
}

TEST(Gzip, HasGzipHeaderLooksAtTheMagicOnly) {
    EXPECT_TRUE(HasGzipHeader({0x1f, 0x8b}));
    EXPECT_FALSE(HasGzipHeader({}));
    // With one byte the check must answer false without reading a second.
    EXPECT_FALSE(HasGzipHeader({0x1f}));
    EXPECT_FALSE(HasGzipHeader({0x8b, 0x1f}));
    EXPECT_FALSE(HasGzipHeader(Text("[{\"ID\":1}]")));
}

}  // namespace
