#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Builds a little-endian binary file in memory and replaces the target atomically on Close()
// (or on destruction if Close() was not called). Strings carry a uint32 byte-count prefix.
class BinaryWriter {
public:
    explicit BinaryWriter(std::filesystem::path path);
    ~BinaryWriter();
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;

    void WriteBool(bool value);
    void WriteUInt8(std::uint8_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt64(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view value);
    void WriteBytes(std::string_view bytes);

    // Writes the file (File::WriteAllText); false when that failed. Later writes are ignored.
    bool Close();
    std::size_t size() const { return buffer_.size(); }

private:
    void WriteLittleEndian(std::uint64_t value, int byteCount);

    std::filesystem::path path_;
    std::string buffer_;
    bool closed_ = false;
};

} // namespace engine
