/*
 * Checks the binary writer and reader against each other and against exact bytes on disk. Values
 * carry no type marks that the tests rely on, so they must be read in the order they were written.
 * A read gives an optional, and the first failure makes the reader refuse all later reads. The
 * writer sits in an inner scope so that the file is complete before it is opened again.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/platform/BinaryReader.h"
#include "engine/platform/BinaryWriter.h"
#include "engine/platform/File.h"

#include "tests/engine/platform/TempDataFolder.h"

namespace {

using engine::BinaryReader;
using engine::BinaryWriter;

class BinaryStreamTest : public platform_tests::TempDataFolder {};

TEST_F(BinaryStreamTest, RoundTripsEveryType) {
    const auto path = folder() / "data.zelk";
    {
        BinaryWriter writer(path);
        writer.WriteBool(true);
        // The values sit where a wrong width or sign would show: 200 does not fit a signed byte,
        // 0xDEADBEEF has its top bit set and the 64-bit number needs more than 32 bits.
        writer.WriteUInt8(200);
        writer.WriteInt32(std::numeric_limits<std::int32_t>::min());
        writer.WriteUInt32(0xDEADBEEF);
        writer.WriteInt64(-1234567890123LL);
        writer.WriteFloat(-0.5f);
        writer.WriteDouble(3.141592653589793);
        // The length of 15 is given because the text holds a nul, at which a plain C string would
        // end.
        writer.WriteString(std::string("quote\" nul\0 end", 15));
        writer.WriteBytes("raw");
        ASSERT_TRUE(writer.Close());
    }
    BinaryReader reader(path);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.ReadBool(), true);
    EXPECT_EQ(reader.ReadUInt8(), 200);
    EXPECT_EQ(reader.ReadInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reader.ReadUInt32(), 0xDEADBEEFu);
    EXPECT_EQ(reader.ReadInt64(), -1234567890123LL);
    EXPECT_EQ(reader.ReadFloat(), -0.5f);
    EXPECT_EQ(reader.ReadDouble(), 3.141592653589793);
    EXPECT_EQ(reader.ReadString(), std::string("quote\" nul\0 end", 15));
    // The caller supplies the count for raw bytes, unlike a string, which brings its own length.
    EXPECT_EQ(reader.ReadBytes(3), "raw");
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_TRUE(reader.ok());
}

TEST_F(BinaryStreamTest, LittleEndianOnDisk) {
    const auto path = folder() / "int.bin";
    {
        BinaryWriter writer(path);
        writer.WriteInt32(0x01020304);
    }
    // The lowest byte, 04, comes first. The writer was not closed by hand, so leaving its scope
    // must finish the file.
    EXPECT_EQ(engine::File::ReadAllText(path), std::string("\x04\x03\x02\x01", 4));
}

TEST_F(BinaryStreamTest, ReadingPastTheEndFailsAndStaysFailed) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The last case claims a length of 0x7FFFFFFF but has three bytes after it. Its literal is
    // split because a, b and c are hex digits and would be taken into the \x7F escape.
    const Case cases[] = {
        {"empty file", ""},
        {"truncated integer", std::string("\x01\x02", 2)},
        {"string longer than the file", std::string("\xFF\xFF\xFF\x7F"
                                                    "abc",
                                                    7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder() / "short.bin";
        ASSERT_TRUE(engine::File::WriteAllText(path, c.bytes));
        BinaryReader reader(path);
        ASSERT_TRUE(reader.isOpen());
        EXPECT_EQ(reader.ReadString(), std::nullopt);
        EXPECT_FALSE(reader.ok());
        // The position goes back to the start of the failed value, even where the length itself
        // could be read.
        EXPECT_EQ(reader.position(), 0u);
        EXPECT_EQ(reader.ReadUInt8(), std::nullopt) << "a failed reader must not resume mid-stream";
    }
}

TEST_F(BinaryStreamTest, MissingFileIsNotOpenAndEveryReadFails) {
    BinaryReader reader(folder() / "missing.bin");
    EXPECT_FALSE(reader.isOpen());
    EXPECT_EQ(reader.ReadInt32(), std::nullopt);
    EXPECT_FALSE(reader.ok());
}

} // namespace
