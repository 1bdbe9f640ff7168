/*
 * Reads a WAV file's header once and keeps its frame count, channels and rate, so a clip's length
 * is known before any samples are loaded. Loading goes through the asset database and then Open,
 * whose kept problems decide whether the caller gets the clip or null. Clips made in code skip the
 * file and count as already opened.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/Log.h"

namespace engine {

bool AudioClip::Open() {
    if (opened_) {
        return problems_.empty();
    }
    // Set before the read, so a failed clip is not read or logged again; later calls answer from
    // problems_.
    opened_ = true;
    const std::filesystem::path path = AssetDatabase::FileOf(file);
    WavHeader header;
    std::string error;
    if (file.empty()) {
        error = "names no WAV file";
    } else if (path.empty()) {
        error = "\"" + file + "\" leaves the content folder";
    } else if (!WavHeader::ReadFile(path, header, error)) {
        error = "\"" + file + "\": " + error;
    }
    if (!error.empty()) {
        LoadError problem{this->path().empty() ? name() : this->path(), "/fields/file", error};
        Log::Error("audio clip " + problem.ToString());
        problems_.push_back(std::move(problem));
        return false;
    }
    frames_ = header.frames();
    channels_ = header.channels;
    frequency_ = header.sampleRate;
    return true;
}

float AudioClip::length() const {
    // 66150 frames at 44100 per second give 1.5; an unopened or failed clip has rate 0 and gives
    // 0.
    return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.0f;
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    // Keeps a later Open from failing on the empty file name.
    clip->opened_ = true;
    clip->frames_ = static_cast<uint32_t>(std::max(frames, 0));
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    return clip;
}

AudioClip* AudioClip::Load(std::string_view path, std::vector<LoadError>& errors) {
    Asset* asset = AssetDatabase::LoadAsset(path, errors);
    if (asset == nullptr) {
        return nullptr;
    }
    auto* clip = dynamic_cast<AudioClip*>(asset);
    if (clip == nullptr) {
        errors.push_back(LoadError{std::string(path), "/type", "expected an AudioClip asset"});
        return nullptr;
    }
    if (!clip->Open()) {
        errors.insert(errors.end(), clip->problems().begin(), clip->problems().end());
        return nullptr;
    }
    return clip;
}

} // namespace engine
