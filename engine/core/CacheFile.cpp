/*
 * Wraps cached data in a checked envelope and manages the files holding it. A writer calls Begin,
 * appends its contents, then calls Seal and WriteAtomically; a reader calls Read and then Unseal,
 * which refuses bytes that don't match the expected kind, key, length or checksum. Failures come
 * back as return values, so a caller can treat a bad file as a missing one.
 */
#include "engine/core/CacheFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace engine::CacheFile {

std::vector<unsigned char> Begin() {
    return std::vector<unsigned char>(sizeof(Envelope));
}

// The vector must have come from Begin, because the first 40 bytes are overwritten and the rest
// counts as payload: 100 bytes in all give a payloadSize of 60. Call it last, as anything appended
// or changed later no longer matches the size and checksum.
void Seal(std::vector<unsigned char>& bytes, const Kind& kind, uint64_t key) {
    Envelope envelope{};
    std::memcpy(envelope.magic, kind.magic, sizeof(envelope.magic));
    envelope.format = kind.format;
    envelope.variant = kind.variant;
    envelope.key = key;
    envelope.payloadSize = bytes.size() - sizeof(Envelope);
    envelope.checksum = ContentHash::Of(bytes.data() + sizeof(Envelope), bytes.size() - sizeof(Envelope));
    std::memcpy(bytes.data(), &envelope, sizeof(envelope));
}

// The checks run from identity to content, so the reason names the most basic mismatch, and the
// checksum, which has to read the whole payload, comes last. The returned view is valid only while
// the caller keeps the vector alive and unchanged.
std::optional<std::span<const unsigned char>> Unseal(const std::vector<unsigned char>& bytes, const Kind& kind,
                                                 uint64_t key, std::string& why) {
    const auto reject = [&why](std::string reason) -> std::optional<std::span<const unsigned char>> {
        why = std::move(reason);
        return std::nullopt;
    };
    if (bytes.size() < sizeof(Envelope)) {
        return reject("truncated (" + std::to_string(bytes.size()) + " bytes)");
    }
    Envelope envelope{};
    // Copied out instead of cast in place, which avoids reading the byte buffer through an
    // unrelated type.
    std::memcpy(&envelope, bytes.data(), sizeof(envelope));
    if (std::memcmp(envelope.magic, kind.magic, sizeof(envelope.magic)) != 0) {
        return reject(std::string("not a ") + kind.what + " file");
    }
    if (envelope.format != kind.format || envelope.variant != kind.variant) {
        return reject("of another version");
    }
    if (envelope.key != key) {
        return reject(std::string("for other ") + kind.inputs + " (its key is " + Hex(envelope.key) + ")");
    }
    const size_t payload = bytes.size() - sizeof(Envelope);
    if (envelope.payloadSize != payload) {
        return reject(payload < envelope.payloadSize ? "truncated" : "longer than it says");
    }
    if (ContentHash::Of(bytes.data() + sizeof(Envelope), payload) != envelope.checksum) {
        return reject("damaged (its checksum does not match)");
    }
    return std::span<const unsigned char>(bytes).subspan(sizeof(Envelope));
}

std::optional<std::vector<unsigned char>> Read(const std::filesystem::path& file) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    // Fails if the file has shrunk since its size was taken. An empty file gives an empty vector,
    // not nullopt, and Unseal then reports it as truncated.
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteAtomically(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::error_code error;
    // The error is not checked here: if the folder is still missing, the stream below fails to
    // open and written stays false.
    std::filesystem::create_directories(file.parent_path(), error);
    // For process 123, a.bin is written as a.bin.123.tmp. Being in the same folder keeps the
    // rename within one file system, and the .tmp ending keeps KeepNewest from counting it.
    const std::filesystem::path temporary = file.string() + "." + std::to_string(getpid()) + ".tmp";
    bool written = false;
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing here brings out write errors such as a full disk before the rename; the end of
        // the scope then closes the file.
        written = static_cast<bool>(stream.flush());
    }
    if (written) {
        std::filesystem::rename(temporary, file, error);
        written = !error;
    }
    if (!written) {
        std::filesystem::remove(temporary, error);
    }
    return written;
}

void KeepNewest(const std::filesystem::path& folder, const std::string& prefix, size_t count) {
    std::error_code error;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    // Uses the error-code forms, so a missing folder yields no files and no exception.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0 && it->path().extension() == ".bin") {
            files.emplace_back(std::filesystem::last_write_time(it->path(), error), it->path());
        }
    }
    if (files.size() <= count) {
        return;
    }
    // Newest first, so everything from index count on is surplus: with five files and a count of
    // 2, indexes 2, 3 and 4 are removed.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = count; i < files.size(); ++i) {
        std::filesystem::remove(files[i].second, error);
    }
}

// Fills the digits from the right, four bits at a time, and keeps leading zeros: 0x2f becomes
// 000000000000002f.
std::string Hex(uint64_t value) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<size_t>(i)] = kDigits[value & 15u];
        value >>= 4;
    }
    return text;
}

} // namespace engine::CacheFile
