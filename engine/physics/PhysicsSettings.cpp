/*
 * Turns the JSON text of the physics settings into a PhysicsSettings value and gathers as many
 * problems as it can in one pass. Parse fills a local settings object: the layer names are read
 * first, then the remaining keys go to their readers, which look names up in that same object. The
 * readers return no status; they report to the shared LoadContext, whose Enter scopes mark where
 * in the document the current value sits. Only when that context holds no errors is the local
 * object assigned to the caller's.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadContext.h"
#include "engine/assets/Serializer.h"

namespace engine {

namespace {

// Has to match the size of PhysicsSettings::layerNames, since the loops below use it as the bound
// for indexing that array.
constexpr int kLayerCount = 32;

// A name's place in the list is its layer number, so a list of three names sets layers 0, 1 and 2
// and leaves 3 to 31 unnamed. A bad entry is reported and skipped without shifting the ones after
// it.
void ReadLayers(const Json& value, PhysicsSettings& out, LoadContext& context) {
    if (!value.is_array()) {
        context.Error("expected a list of up to 32 layer names, got " + DescribeJson(value));
        return;
    }
    if (value.size() > kLayerCount) {
        context.Error("there are only 32 layers, got " + std::to_string(value.size()) + " names");
        return;
    }
    for (size_t i = 0; i < value.size(); ++i) {
        auto scope = context.Enter(i);
        if (!value[i].is_string()) {
            context.Error("expected a layer name (a string, \"\" for an unnamed layer), got " +
                          DescribeJson(value[i]));
            continue;
        }
        const std::string name = value[i].get<std::string>();
        // Empty names are left out of the duplicate check, so that several layers can stay
        // unnamed. With the same name in slots 1, 4 and 6, slot 6 is reported twice, once for each
        // earlier holder.
        for (size_t earlier = 0; earlier < i && !name.empty(); ++earlier) {
            if (out.layerNames[earlier] == name) {
                context.Error("layer name \"" + name + "\" is already used by layer " +
                              std::to_string(earlier));
            }
        }
        out.layerNames[i] = name;
    }
}

// A layer given by name (one of the file's own layer names) or by number.
int ReadLayer(const Json& value, const PhysicsSettings& settings, LoadContext& context) {
    if (value.is_number_integer()) {
        // Read in 64 bits so that a huge number fails the range test instead of wrapping:
        // 4294967297 cut to 32 bits would pass as layer 1.
        const auto layer = value.get<long long>();
        if (layer >= 0 && layer < kLayerCount) {
            return static_cast<int>(layer);
        }
        context.Error("layer number out of range 0..31: " + value.dump());
        return -1;
    }
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        // An empty name skips the search, or it would match the first unnamed layer.
        for (int i = 0; i < kLayerCount && !name.empty(); ++i) {
            if (settings.layerNames[i] == name) {
                return i;
            }
        }
        context.Error("unknown layer \"" + name + "\" (not in \"layers\")");
        return -1;
    }
    context.Error("expected a layer name or number, got " + DescribeJson(value));
    return -1;
}

// A list of layer pairs; each pair is cleared in `matrix`.
void ReadPairs(const Json& value, PhysicsSettings& out, LayerCollisionMatrix& matrix, LoadContext& context) {
    if (!value.is_array()) {
        context.Error("expected a list of layer pairs like [\"Player\", \"Bullet\"], got " +
                      DescribeJson(value));
        return;
    }
    for (size_t i = 0; i < value.size(); ++i) {
        auto scope = context.Enter(i);
        if (!value[i].is_array() || value[i].size() != 2) {
            context.Error("expected a pair of layers like [\"Player\", \"Bullet\"], got " +
                          DescribeJson(value[i]));
            continue;
        }
        int layers[2];
        // Both sides are read even if the first one fails, so one pair can report two problems.
        for (size_t side = 0; side < 2; ++side) {
            auto sideScope = context.Enter(side);
            layers[side] = ReadLayer(value[i][side], out, context);
        }
        // ReadLayer answers -1 for a side it has already reported; such a pair must not reach the
        // matrix as an index.
        if (layers[0] >= 0 && layers[1] >= 0) {
            matrix.SetCollides(layers[0], layers[1], false);
        }
    }
}

} // namespace

bool PhysicsSettings::Parse(const std::string& text, const std::string& file, PhysicsSettings& out,
                            std::string& error) {
    Json root;
    std::vector<LoadError> problems;
    if (!ParseJsonText(text, file, root, problems)) {
        // A syntax error leaves nothing to read further, so only the first problem is returned;
        // this relies on ParseJsonText adding one whenever it fails.
        error = problems.front().ToString();
        return false;
    }
    LoadContext context(file);
    PhysicsSettings settings;
    if (!root.is_object()) {
        context.Error(
            "expected an object with \"layers\", \"ignoreCollisions\", \"touchOnly\" and \"gravity\", got " +
            DescribeJson(root));
    } else {
        // Layer names first: the pairs refer to them.
        if (root.contains("layers")) {
            auto scope = context.Enter("layers");
            ReadLayers(root["layers"], settings, context);
        }
        // This loop meets "layers" again; the last branch lets it pass because it has been read
        // above, while a misspelt key becomes an error.
        for (const auto& [key, value] : root.items()) {
            auto scope = context.Enter(key);
            if (key == "ignoreCollisions") {
                ReadPairs(value, settings, settings.matrix, context);
            } else if (key == "touchOnly") {
                ReadPairs(value, settings, settings.pushes, context);
            } else if (key == "gravity") {
                Serializer<Vector3>::Read(value, settings.gravity, context);
            } else if (key != "layers") {
                context.Error("unknown setting (expected \"layers\", \"ignoreCollisions\", \"touchOnly\" or "
                              "\"gravity\")");
            }
        }
    }
    if (!context.ok()) {
        error.clear();
        for (const LoadError& problem : context.errors()) {
            error += (error.empty() ? "" : "\n") + problem.ToString();
        }
        return false;
    }
    // Reached only without errors, so a failed parse leaves the caller's settings as they were.
    out = settings;
    return true;
}

} // namespace engine
