/*
 * Decodes little-endian values from a byte string loaded once at construction. The typed reads go
 * through ReadLittleEndian, and raw data through ReadBytes; both ask Take before touching bytes_.
 * Nothing resets failed_, so one refused read makes Take refuse all later ones.
 */
#include "engine/platform/BinaryReader.h"

#include <bit>
#include <utility>

#include "engine/platform/File.h"

namespace engine {

BinaryReader::BinaryReader(const std::filesystem::path& path) {
    // A missing file leaves open_ false, so every read fails in Take. An empty file still opens,
    // with nothing remaining.
    if (std::optional<std::string> bytes = File::ReadAllText(path)) {
        bytes_ = std::move(*bytes);
        open_ = true;
    }
}

bool BinaryReader::Take(std::size_t count) {
    // Comparing count with what is left, instead of adding it to position_, cannot overflow on a
    // huge length. With 10 bytes loaded and position_ at 8, a count of 4 exceeds the remaining 2
    // and fails.
    if (!ok() || count > remaining()) {
        failed_ = true;
        return false;
    }
    return true;
}

std::optional<std::uint64_t> BinaryReader::ReadLittleEndian(int byteCount) {
    if (!Take(static_cast<std::size_t>(byteCount))) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (int i = 0; i < byteCount; ++i) {
        // Going through unsigned char stops a byte of 0x80 or more from sign-extending over the
        // higher bits. Bytes 34 12 give 0x34 | (0x12 << 8) = 0x1234.
        value |= static_cast<std::uint64_t>(
                     static_cast<unsigned char>(bytes_[position_ + static_cast<std::size_t>(i)]))
                 << (8 * i);
    }
    position_ += static_cast<std::size_t>(byteCount);
    return value;
}

std::optional<bool> BinaryReader::ReadBool() {
    const std::optional<std::uint64_t> value = ReadLittleEndian(1);
    // Any nonzero byte reads as true, not just the 1 that WriteBool stores.
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

std::optional<std::uint8_t> BinaryReader::ReadUInt8() {
    const std::optional<std::uint64_t> value = ReadLittleEndian(1);
    return value ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*value)) : std::nullopt;
}

std::optional<std::int32_t> BinaryReader::ReadInt32() {
    const std::optional<std::uint64_t> value = ReadLittleEndian(4);
    // The bits are taken as two's complement: FF FF FF FF reads as -1.
    return value ? std::optional<std::int32_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(*value)))
                 : std::nullopt;
}

std::optional<std::uint32_t> BinaryReader::ReadUInt32() {
    const std::optional<std::uint64_t> value = ReadLittleEndian(4);
    return value ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*value)) : std::nullopt;
}

std::optional<std::int64_t> BinaryReader::ReadInt64() {
    const std::optional<std::uint64_t> value = ReadLittleEndian(8);
    return value ? std::optional<std::int64_t>(static_cast<std::int64_t>(*value)) : std::nullopt;
}

std::optional<float> BinaryReader::ReadFloat() {
    const std::optional<std::uint64_t> value = ReadLittleEndian(4);
    // Reinterprets the bits rather than converting the number: 0x3F800000 becomes 1.0f.
    return value ? std::optional<float>(std::bit_cast<float>(static_cast<std::uint32_t>(*value)))
                 : std::nullopt;
}

std::optional<double> BinaryReader::ReadDouble() {
    const std::optional<std::uint64_t> value = ReadLittleEndian(8);
    return value ? std::optional<double>(std::bit_cast<double>(*value)) : std::nullopt;
}

std::optional<std::string> BinaryReader::ReadString() {
    // The prefix stays consumed only when the whole string is there.
    const std::size_t start = position_;
    const std::optional<std::uint32_t> length = ReadUInt32();
    if (!length) {
        return std::nullopt;
    }
    std::optional<std::string> text = ReadBytes(*length);
    if (!text) {
        position_ = start;
    }
    return text;
}

std::optional<std::string> BinaryReader::ReadBytes(std::size_t count) {
    if (!Take(count)) {
        return std::nullopt;
    }
    std::string bytes = bytes_.substr(position_, count);
    position_ += count;
    return bytes;
}

} // namespace engine
