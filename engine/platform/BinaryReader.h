#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Reads a file written by BinaryWriter. The whole file is loaded at construction. A read past the
// end (or a string prefix longer than what is left) returns nullopt, consumes nothing and marks the
// reader failed; every later read fails too, so a caller may check ok() once at the end.
class BinaryReader {
public:
    explicit BinaryReader(const std::filesystem::path& path);

    // False when the file was missing or unreadable.
    bool isOpen() const { return open_; }
    // True while the file is open and no read has failed.
    bool ok() const { return open_ && !failed_; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

    std::optional<bool> ReadBool();
    std::optional<std::uint8_t> ReadUInt8();
    std::optional<std::int32_t> ReadInt32();
    std::optional<std::uint32_t> ReadUInt32();
    std::optional<std::int64_t> ReadInt64();
    std::optional<float> ReadFloat();
    std::optional<double> ReadDouble();
    std::optional<std::string> ReadString();
    std::optional<std::string> ReadBytes(std::size_t count);

private:
    std::optional<std::uint64_t> ReadLittleEndian(int byteCount);
    bool Take(std::size_t count);

    std::string bytes_;
    std::size_t position_ = 0;
    bool open_ = false;
    bool failed_ = false;
};

} // namespace engine
