#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Object;
using Json = nlohmann::json;

// One problem found while loading a file: where it is and what was expected.
struct LoadError {
    std::string file;
    std::string path; // JSON pointer into the file, "" for the whole file
    std::string message;
    std::string ToString() const;
};

// What field readers see while a file is read: the current JSON path, the error list, and the
// resolver for references to objects, assets and prefabs.
class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}
    virtual ~LoadContext() = default;

    const std::string& file() const { return file_; }
    std::string path() const;
    void Error(std::string message);
    const std::vector<LoadError>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }
    void Append(const std::vector<LoadError>& errors);

    // Scoped step into a JSON key or index, for messages.
    class Scope {
    public:
        Scope(LoadContext& context, std::string step) : context_(context) {
            context_.steps_.push_back(std::move(step));
        }
        ~Scope() { context_.steps_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LoadContext& context_;
    };
    Scope Enter(std::string_view key) { return Scope(*this, std::string(key)); }
    Scope Enter(size_t index) { return Scope(*this, std::to_string(index)); }

    // The current path, to come back to it later (fields are read in a second pass).
    std::vector<std::string> steps() const { return steps_; }
    class Revisit {
    public:
        Revisit(LoadContext& context, std::vector<std::string> steps)
            : context_(context), saved_(std::exchange(context.steps_, std::move(steps))) {}
        ~Revisit() { context_.steps_ = std::move(saved_); }
        Revisit(const Revisit&) = delete;
        Revisit& operator=(const Revisit&) = delete;

    private:
        LoadContext& context_;
        std::vector<std::string> saved_;
    };

    // Resolves {"ref": "id[/child/path]"}, {"asset": "file"} or {"prefab": "file"} to an object,
    // reporting a problem and returning null when it cannot.
    virtual Object* ResolveReference(const Json& reference);

private:
    std::string file_;
    std::vector<std::string> steps_;
    std::vector<LoadError> errors_;
};

// What field copiers see during Instantiate: references into the copied tree map to the copy.
class CloneContext {
public:
    virtual ~CloneContext() = default;
    virtual Object* Map(Object* source) const = 0;
};

// Describes a JSON value for error messages: `a string "fast"`, `an array`, ...
std::string DescribeJson(const Json& value);

} // namespace engine
