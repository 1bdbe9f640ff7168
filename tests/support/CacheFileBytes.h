#pragma once

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/CacheFile.h"

// Reading, editing and forging the files the caches keep, for tests of how damage is caught.
namespace testing_support {

using Bytes = std::vector<unsigned char>;

constexpr size_t kEnvelope = sizeof(engine::CacheFile::Envelope);
constexpr size_t kFormatAt = offsetof(engine::CacheFile::Envelope, format);
constexpr size_t kKeyAt = offsetof(engine::CacheFile::Envelope, key);

inline Bytes ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

template <class T> void Poke(Bytes& bytes, size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

template <class T> T Peek(const Bytes& bytes, size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof(value));
    return value;
}

// Seals edited contents again, as someone forging a file would.
inline void Reseal(Bytes& bytes) {
    Poke(bytes, offsetof(engine::CacheFile::Envelope, checksum),
         engine::ContentHash::Of(bytes.data() + kEnvelope, bytes.size() - kEnvelope));
}

} // namespace testing_support
