#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// FNV-1a, 64 bits: stable across platforms and runs, for keys over build inputs and checksums of
// state; Of for checksums over cache files. Not for anything that must resist a deliberate forger;
// cache readers check the structure of what they load as well.
class ContentHash {
public:
    void Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value_ = (value_ ^ bytes[i]) * 1099511628211ull;
        }
    }
    template <class T> void Value(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&value, sizeof(value));
    }
    template <class T> void Values(const std::vector<T>& values) {
        Value(values.size());
        Bytes(values.data(), values.size() * sizeof(T));
    }
    void Text(const std::string& text) {
        Value(text.size());
        Bytes(text.data(), text.size());
    }
    uint64_t value() const { return value_; }

    // A checksum over a whole file's contents, eight bytes a step (the font atlas is a megabyte).
    static uint64_t Of(const unsigned char* bytes, size_t size);

private:
    uint64_t value_ = 14695981039346656037ull;
};

} // namespace engine
