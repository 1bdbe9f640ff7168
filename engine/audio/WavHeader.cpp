/*
 * Reads the format and the position and size of the samples from a WAV file without decoding them.
 * ReadFile loads the bytes and hands them to Parse, which walks the RIFF chunks, passes the fmt
 * chunk to ReadFormat and stops at the first data chunk. The byte helpers do no bounds checks, so
 * their callers compare sizes first. On failure the output may already be partly filled and should
 * not be used.
 */
#include "engine/audio/WavHeader.h"

#include <fstream>
#include <vector>

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t U16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Little-endian: the bytes 44 AC 00 00 give 0xAC44, which is 44100. Each byte is widened to
// unsigned before its shift, so a high top byte never lands in the sign bit of an int.
uint32_t U32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

bool Tag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
    return bytes[at] == tag[0] && bytes[at + 1] == tag[1] && bytes[at + 2] == tag[2] &&
           bytes[at + 3] == tag[3];
}

bool ReadFormat(std::span<const uint8_t> chunk, WavHeader& out, std::string& error) {
    if (chunk.size() < 16) {
        error = "the fmt chunk is shorter than 16 bytes";
        return false;
    }
    uint16_t format = U16(chunk, 0);
    // Reading the code at offset 24 needs 26 bytes. A shorter extensible chunk keeps 0xFFFE as its
    // format and is refused below as unsupported.
    if (format == kFormatExtensible && chunk.size() >= 26) {
        format = U16(chunk, 24); // the sub-format GUID starts with the plain format code
    }
    out.channels = U16(chunk, 2);
    out.sampleRate = static_cast<int>(U32(chunk, 4));
    out.bitsPerSample = U16(chunk, 14);
    out.floatingPoint = format == kFormatFloat;
    const bool pcm = format == kFormatPcm && (out.bitsPerSample == 8 || out.bitsPerSample == 16 ||
                                              out.bitsPerSample == 24 || out.bitsPerSample == 32);
    const bool floats = format == kFormatFloat && out.bitsPerSample == 32;
    if (!pcm && !floats) {
        error = "unsupported sample format " + std::to_string(format) + " with " +
                std::to_string(out.bitsPerSample) + " bits (PCM 8/16/24/32 or 32-bit float expected)";
        return false;
    }
    // A rate above the int range turns negative in the cast above, so it is refused here along
    // with zero.
    if (out.channels <= 0 || out.sampleRate <= 0) {
        error = "the fmt chunk gives no channels or no sample rate";
        return false;
    }
    return true;
}

} // namespace

// A frame is one sample for each channel: 16-bit stereo takes 4 bytes, so 176400 data bytes make
// 44100 frames, or one second at 44100 per second. An incomplete last frame is dropped, and a
// header that was never filled gives 0.
uint32_t WavHeader::frames() const {
    const uint32_t frameBytes = static_cast<uint32_t>(channels) * static_cast<uint32_t>(bitsPerSample / 8);
    return frameBytes > 0 ? dataBytes / frameBytes : 0;
}

double WavHeader::seconds() const {
    return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
}

bool WavHeader::Parse(std::span<const uint8_t> bytes, WavHeader& out, std::string& error) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        error = "not a WAV file (no RIFF/WAVE header)";
        return false;
    }
    bool haveFormat = false;
    size_t at = 12;
    // Each chunk starts with a 4-byte tag and a 4-byte size. Requiring all 8 keeps those reads in
    // range and means body never exceeds the size, so the subtraction for available cannot wrap.
    while (at + 8 <= bytes.size()) {
        const uint32_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        const size_t available = bytes.size() - body;
        if (Tag(bytes, at, "fmt ")) {
            // Must precede the subspan, which is undefined when it reaches past the end.
            if (size > available) {
                error = "the file ends inside its fmt chunk";
                return false;
            }
            if (!ReadFormat(bytes.subspan(body, size), out, error)) {
                return false;
            }
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) {
                error = "the data chunk comes before the fmt chunk";
                return false;
            }
            // The claimed size becomes the clip's length, so a file cut short is refused instead
            // of reported as longer than its samples.
            if (size > available) {
                error = "truncated: the data chunk claims " + std::to_string(size) + " bytes but " +
                        std::to_string(available) + " follow";
                return false;
            }
            out.dataBytes = size;
            out.dataOffset = body;
            return true;
        }
        // A 5-byte chunk whose body starts at 20 is followed by a pad byte, so the next chunk
        // starts at 26. Chunks of other kinds are skipped this way, wherever they stand before the
        // data.
        at = body + size + (size & 1u); // chunks are padded to even sizes
    }
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return false;
}

bool WavHeader::ReadFile(const std::filesystem::path& file, WavHeader& out, std::string& error) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "the file cannot be opened";
        return false;
    }
    // In one read: clips are parsed at every scene load, headless too.
    stream.seekg(0, std::ios::end);
    const std::streamoff size = stream.tellg();
    stream.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    // An empty file gets through, as reading zero bytes succeeds; Parse then refuses it as not a
    // WAV file. A negative size means tellg failed.
    if (size < 0 || !stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "the file cannot be read";
        return false;
    }
    return Parse(bytes, out, error);
}

} // namespace engine
