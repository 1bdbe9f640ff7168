/*
 * Collects encoded values in buffer_ and passes them to File::WriteAllText in one go, so nothing
 * reaches the disk before Close(). Numbers pass through WriteLittleEndian and text through
 * WriteBytes, and both drop their data once closed_ is set.
 */
#include "engine/platform/BinaryWriter.h"

#include <bit>
#include <utility>

#include "engine/platform/File.h"

namespace engine {

BinaryWriter::BinaryWriter(std::filesystem::path path) : path_(std::move(path)) {
}

BinaryWriter::~BinaryWriter() {
    if (!closed_) {
        Close();
    }
}

void BinaryWriter::WriteLittleEndian(std::uint64_t value, int byteCount) {
    if (closed_) {
        return;
    }
    for (int i = 0; i < byteCount; ++i) {
        // Lowest byte first: 0x1234 with a byteCount of 2 appends 34, then 12.
        buffer_.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

void BinaryWriter::WriteBool(bool value) {
    WriteLittleEndian(value ? 1u : 0u, 1);
}
void BinaryWriter::WriteUInt8(std::uint8_t value) {
    WriteLittleEndian(value, 1);
}
void BinaryWriter::WriteInt32(std::int32_t value) {
    WriteLittleEndian(static_cast<std::uint32_t>(value), 4);
}
void BinaryWriter::WriteUInt32(std::uint32_t value) {
    WriteLittleEndian(value, 4);
}
void BinaryWriter::WriteInt64(std::int64_t value) {
    WriteLittleEndian(static_cast<std::uint64_t>(value), 8);
}
void BinaryWriter::WriteFloat(float value) {
    // Stores the bit pattern, not a rounded integer, so ReadFloat restores the same value.
    WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
}
void BinaryWriter::WriteDouble(double value) {
    WriteLittleEndian(std::bit_cast<std::uint64_t>(value), 8);
}

void BinaryWriter::WriteString(std::string_view value) {
    WriteUInt32(static_cast<std::uint32_t>(value.size()));
    WriteBytes(value);
}

void BinaryWriter::WriteBytes(std::string_view bytes) {
    if (!closed_) {
        buffer_.append(bytes);
    }
}

bool BinaryWriter::Close() {
    if (closed_) {
        return false;
    }
    // Set before the write, so after a failure neither the destructor nor a second Close() tries
    // again.
    closed_ = true;
    return File::WriteAllText(path_, buffer_);
}

} // namespace engine
