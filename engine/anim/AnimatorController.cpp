/*
 * Turns JSON tables into the layers, states and transitions an animator plays, and shares loaded
 * tables between animators. LoadModel checks the name and looks for a table still in use before
 * LoadFile reads one, and both files and text in memory end in FromTable, which lets a TableReader
 * fill one layer after another. Faulty entries are left out or given fallback values, so callers
 * get a controller even when the input is unusable; it then has no layers. States are read before
 * the transitions, which refer to them by number.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/app/Application.h"
#include "engine/data/JsonFile.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Fills layers from JSON and logs problems under the table's name. It keeps references to the name
// and the log, so both have to outlive it.
class TableReader {
public:
    TableReader(const std::string& tableName, Log& log)
        : _tableName(tableName)
        , _log(log) {}

    // A member of the wrong type is said and its fallback used, never thrown.
    std::string Text(const Json& source, const char* key, const std::string& fallback) const {
        // A missing key gives the fallback silently, since most members are optional; only a value
        // of the wrong type is logged.
        const auto found = source.find(key);
        if (found == source.end()) {
            return fallback;
        }
        if (!found->is_string()) {
            Warn(std::string("\"") + key + "\" wants a text, not " + found->type_name());
            return fallback;
        }
        return found->get<std::string>();
    }

    bool Flag(const Json& source, const char* key, bool fallback) const {
        const auto found = source.find(key);
        if (found == source.end()) {
            return fallback;
        }
        // There is no conversion: the number 1 or the text "true" is logged and gives the
        // fallback.
        if (!found->is_boolean()) {
            Warn(std::string("\"") + key + "\" wants true or false, not " + found->type_name());
            return fallback;
        }
        return found->get<bool>();
    }

    void ReadLayer(const Json& source, AnimatorController::Layer& layer) const {
        // States come first because the default state and the transitions below are looked up
        // among them by name.
        if (const auto states = source.find("states"); states != source.end() && states->is_array()) {
            for (const Json& entry : *states) {
                ReadState(entry, layer);
            }
        }
        if (layer.states.empty()) {
            Warn("layer \"" + layer.name + "\" has no states");
        }
        const std::string defaultName = Text(source, "defaultState", "");
        if (!defaultName.empty()) {
            const int found = layer.FindState(defaultName);
            if (found < 0) {
                Warn("default state \"" + defaultName + "\" is not a state; the first state is used");
            }
            // FindState gives -1 for an unknown name, and the maximum turns that into 0, the first
            // state.
            layer.defaultState = std::max(found, 0);
        }
        if (const auto transitions = source.find("transitions");
            transitions != source.end() && transitions->is_array()) {
            for (const Json& entry : *transitions) {
                ReadTransition(entry, layer);
            }
        }
    }

private:
    void Warn(const std::string& what) const { _log.Write("[Animator] " + _tableName + ": " + what); }

    // Numbers beyond a float's range are held at its ends.
    static float Number(const Json& source, const char* key, float fallback) {
        const auto found = source.find(key);
        if (found == source.end() || !found->is_number()) {
            return fallback;
        }
        // Converting a double that a float cannot hold is undefined, so the clamp comes before the
        // cast: 1e300 becomes the largest float. A value that is not a number gives the fallback
        // without a log line.
        const double largest = std::numeric_limits<float>::max();
        return static_cast<float>(std::clamp(found->get<double>(), -largest, largest));
    }

    void ReadState(const Json& entry, AnimatorController::Layer& layer) const {
        // The order of these tests matters: reading a missing key of a constant JSON object is not
        // allowed, so its presence is checked before its type.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            Warn("a state without a name is left out");
            return;
        }
        AnimatorState state;
        state.name = entry["name"].get<std::string>();
        // Names have to be unique within a layer, because requests and transitions find a state by
        // name and would never reach a second one.
        if (layer.FindState(state.name) >= 0) {
            Warn("state \"" + state.name + "\" appears twice; the first is kept");
            return;
        }
        // A state that names no clip plays the one with its own name.
        state.clip = Text(entry, "clip", state.name);
        state.length = Number(entry, "length", 0.0f);
        if (state.length < 0.0f) {
            Warn("state \"" + state.name + "\" has a negative length; 0 is used");
            state.length = 0.0f;
        }
        state.loop = Flag(entry, "loop", false);
        // A negative speed is kept as written here; the animator counts it as 0 when it advances
        // the state.
        state.speed = Number(entry, "speed", 1.0f);
        if (const auto events = entry.find("events"); events != entry.end() && events->is_array()) {
            for (const Json& event : *events) {
                ReadEvent(event, state);
            }
            // The animator fires events in list order, so they are sorted by time. The stable sort
            // keeps events at the same time in the order of the file.
            std::stable_sort(state.events.begin(), state.events.end(), [](const auto& a, const auto& b) {
                return a.normalizedTime < b.normalizedTime;
            });
        }
        if (const auto motion = entry.find("motion"); motion != entry.end() && motion->is_object()) {
            ReadCurve(*motion, "position", state.name, state.position);
            ReadCurve(*motion, "rotation", state.name, state.rotation);
        }
        // The state's place in this list becomes its number, which transitions and playbacks
        // store, so states must not be reordered afterwards.
        layer.states.push_back(std::move(state));
    }

    void ReadEvent(const Json& event, AnimatorState& state) const {
        if (!event.is_object() || !event.contains("name") || !event["name"].is_string()) {
            Warn("an event of \"" + state.name + "\" without a name is left out");
            return;
        }
        // Event times are fractions of the clip: 1.2 is held at 1, and a missing time means the
        // start.
        const float time = std::clamp(Number(event, "time", 0.0f), 0.0f, 1.0f);
        state.events.push_back({time, event["name"].get<std::string>()});
    }

    void ReadCurve(const Json& motion, const char* key, const std::string& stateName,
                   MotionCurve& curve) const {
        const auto keys = motion.find(key);
        if (keys == motion.end()) {
            return;
        }
        if (!keys->is_array()) {
            Warn(std::string("the ") + key + " of \"" + stateName + "\" is not a list of keys");
            return;
        }
        for (const Json& entry : *keys) {
            // An entry that is not an object gets its own end iterator, so the first test below
            // rejects it. The array and size tests come before the elements are read, and a bad
            // key is skipped without losing the others.
            const auto value = entry.is_object() ? entry.find("value") : entry.end();
            if (value == entry.end() || !value->is_array() || value->size() != 3 ||
                !std::all_of(value->begin(), value->end(), [](const Json& v) { return v.is_number(); })) {
                Warn(std::string("a ") + key + " key of \"" + stateName +
                     "\" is not {time, value: [x, y, z]}");
                continue;
            }
            curve.AddKey(Number(entry, "time", 0.0f),
                         {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()});
        }
    }

    void ReadTransition(const Json& entry, AnimatorController::Layer& layer) const {
        if (!entry.is_object()) {
            Warn("a transition that is not an object is left out");
            return;
        }
        // A transition that does not say where it starts applies from any state, just as "*" does.
        const std::string fromName = Text(entry, "from", "*");
        const std::string toName = Text(entry, "to", "");
        AnimatorTransition transition;
        transition.from = fromName == "*" ? AnimatorTransition::AnyState : layer.FindState(fromName);
        transition.to = layer.FindState(toName);
        // The name is tested along with the number, so that "*" passes whatever value stands for
        // any state, while an unknown name, which gives -1, is refused.
        if ((fromName != "*" && transition.from < 0) || transition.to < 0) {
            Warn("the transition " + fromName + " -> " + toName + " names an unknown state; left out");
            return;
        }
        transition.trigger = Text(entry, "trigger", "");
        if (const auto exitTime = entry.find("exitTime"); exitTime != entry.end() && exitTime->is_number()) {
            transition.exitTime = Number(entry, "exitTime", 0.0f);
        }
        // With no condition at all, the transition would be taken as soon as its source state was
        // entered and had advanced once.
        if (transition.trigger.empty() && !transition.exitTime) {
            Warn("the transition " + fromName + " -> " + toName +
                 " has neither trigger nor exitTime; left out");
            return;
        }
        // The fade is a fraction of the length of the state being left; negative values become 0,
        // which makes the change immediate.
        transition.fade = std::max(Number(entry, "fade", 0.0f), 0.0f);
        transition.canTransitionToSelf = Flag(entry, "canTransitionToSelf", false);
        layer.transitions.push_back(std::move(transition));
    }

    const std::string& _tableName;
    Log& _log;
};

// Only letters, digits, '_', '-' and '.' are accepted. Without path separators the name stays a
// single file name inside the anim folder.
bool IsPlainModelName(std::string_view model) {
    return !model.empty() && model != "." && model != ".." &&
           std::all_of(model.begin(), model.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-' || c == '.';
           });
}

} // namespace

// Compares names exactly, in list order, and gives the state's number or -1. Callers have to check
// for -1 before they use it as an index.
int AnimatorController::Layer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view jsonText,
                                                                    std::string name, Log& log) {
    // With exceptions turned off, text that cannot be parsed gives a discarded value. That is not
    // an object either, so one test covers bad JSON and a valid list or number.
    const Json parsed = Json::parse(jsonText, nullptr, false);
    if (!parsed.is_object()) {
        log.Write("[Animator] " + name + ": the table is not a JSON object; it has no states");
        return std::make_shared<AnimatorController>(std::move(name));
    }
    return FromTable(parsed, std::move(name), log);
}

std::shared_ptr<const AnimatorController> AnimatorController::FromTable(const nlohmann::json& table,
                                                                        std::string name, Log& log) {
    auto controller = std::make_shared<AnimatorController>(std::move(name));
    // The name was moved into the controller above, so the reader takes it from there.
    const TableReader reader(controller->GetName(), log);
    // A table with a "layers" list gets one layer for each object in it, and an empty list gives
    // none. Otherwise the table itself is read as a single layer, so simple tables need no list.
    if (const auto layers = table.find("layers"); layers != table.end() && layers->is_array()) {
        for (const Json& source : *layers) {
            if (source.is_object()) {
                // The reference from AddLayer is good only until the next layer is added, so each
                // layer is filled completely before the loop goes on.
                reader.ReadLayer(source, controller->AddLayer(reader.Text(source, "name", "Base Layer")));
            }
        }
    } else {
        reader.ReadLayer(table, controller->AddLayer("Base Layer"));
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& file,
                                                                       Log& log) {
    // The name is the file name without its last extension: "a.b.json" gives "a.b".
    std::string name = file.stem().string();
    const std::optional<Json> table = JsonFile::Read(file, log, "[Animator] no states for " + name + ": ");
    if (!table) {
        return std::make_shared<AnimatorController>(std::move(name));
    }
    return FromTable(*table, std::move(name), log);
}

// Gives the shared table of a model. A refused name is logged and gets a new empty controller on
// each call, outside the cache.
std::shared_ptr<const AnimatorController> AnimatorController::LoadModel(std::string_view model, Log& log) {
    if (!IsPlainModelName(model)) {
        log.Write("[Animator] \"" + std::string(model) +
                  "\" is not a model name; the animator has no states");
        return std::make_shared<AnimatorController>(std::string(model));
    }
    const std::filesystem::path file =
        Application::AssetPath(std::filesystem::path("anim") / (std::string(model) + ".json"));
    // Every animator of a model shares its table while any of them holds it: a home builds a
    // dozen from the same few files.
    static std::map<std::filesystem::path, std::weak_ptr<const AnimatorController>> loaded;
    // The first request for a file creates an empty entry, whose lock gives null, so the file is
    // read. The entry holds no ownership: when the last animator lets go, the table is freed and
    // the next request reads the file again. A table that failed to load is shared in the same way
    // while it is held.
    std::weak_ptr<const AnimatorController>& cached = loaded[file];
    if (std::shared_ptr<const AnimatorController> table = cached.lock()) {
        return table;
    }
    std::shared_ptr<const AnimatorController> table = LoadFile(file, log);
    cached = table;
    return table;
}

AnimatorController::Layer& AnimatorController::AddLayer(std::string layerName) {
    _layers.push_back(Layer{std::move(layerName), 0, {}, {}});
    return _layers.back();
}

// Several states may play the same clip with different lengths; the first in layer and state order
// is the one found. The pointer is valid as long as the controller lives.
const AnimatorState* AnimatorController::FindClip(std::string_view clipName) const {
    for (const Layer& layer : _layers) {
        for (const AnimatorState& state : layer.states) {
            if (state.clip == clipName) {
                return &state;
            }
        }
    }
    return nullptr;
}

// Searches the transitions of all layers, since triggers belong to the whole animator and not to
// one layer.
bool AnimatorController::UsesTrigger(std::string_view trigger) const {
    for (const Layer& layer : _layers) {
        for (const AnimatorTransition& transition : layer.transitions) {
            if (transition.trigger == trigger) {
                return true;
            }
        }
    }
    return false;
}

} // namespace engine
