#pragma once

#include <string>

#include "engine/platform/ISocialPlatform.h"
#include "engine/platform/JsonLineFile.h"

namespace engine {

// Default social platform: records {"time", "kind": "Initialise"} lines in a data-folder file.
class JsonLinesSocialPlatform : public ISocialPlatform {
public:
    static constexpr const char* kFileName = "social.jsonl";

    explicit JsonLinesSocialPlatform(std::string fileName = kFileName);

    void Initialise() override;

private:
    JsonLineFile file_;
};

} // namespace engine
