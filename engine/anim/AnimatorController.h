#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

class Log;

// The animation table of one model: per layer its states (clip, length, loop, events, motion) and
// the transitions between them. Tables live in assets/anim/<model>.json:
//
//   {
//     "defaultState": "idle",                  first state when absent
//     "states": [
//       { "name": "idle", "length": 2.0, "loop": true },
//       { "name": "eat", "clip": "eat_01", "length": 1.5, "speed": 1.0,
//         "events": [ { "time": 0.2, "name": "TongueOut" }, { "time": 0.8, "name": "TongueIn" } ] },
//       { "name": "hop", "length": 1.0,
//         "motion": { "position": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [2, 0, 1] } ],
//                     "rotation": [ { "time": 0, "value": [0, 90, 0] } ] } }
//     ],
//     "transitions": [
//       { "from": "idle", "to": "warning", "trigger": "StartWarning", "fade": 0.1 },
//       { "from": "*", "to": "idle", "trigger": "Deactivate" },
//       { "from": "eat", "to": "idle", "exitTime": 1.0, "fade": 0.25 }
//     ]
//   }
//
// "length" is in seconds; event and key times are normalised (0 = start, 1 = end of the clip);
// "fade" is a fraction of the source state's length; "from": "*" is any state (add
// "canTransitionToSelf": true to let it restart its own target). Motion keys are local positions
// and Euler angles (degrees) of the animator's object. A file with several layers holds
// "layers": [ { "name": ..., "defaultState": ..., "states": [...], "transitions": [...] }, ... ].
class AnimatorController {
public:
    struct Layer {
        std::string name;
        int defaultState = 0;
        std::vector<AnimatorState> states;
        std::vector<AnimatorTransition> transitions;

        // -1 when no state has that name.
        int FindState(std::string_view stateName) const;
    };

    explicit AnimatorController(std::string name)
        : _name(std::move(name)) {}

    // A table from JSON text; what cannot be read is logged and left out, so a damaged table
    // gives a controller with fewer (or no) states, never a crash.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view jsonText, std::string name,
                                                           Log& log);
    static std::shared_ptr<const AnimatorController> LoadFile(const std::filesystem::path& file, Log& log);
    // assets/anim/<model>.json
    static std::shared_ptr<const AnimatorController> LoadModel(std::string_view model, Log& log);

    const std::string& GetName() const { return _name; }
    const std::deque<Layer>& GetLayers() const { return _layers; }
    Layer& AddLayer(std::string layerName);

    // The first state (of any layer) that plays the clip of that name.
    const AnimatorState* FindClip(std::string_view clipName) const;
    bool UsesTrigger(std::string_view trigger) const;

private:
    static std::shared_ptr<const AnimatorController> FromTable(const nlohmann::json& table, std::string name,
                                                               Log& log);

    std::string _name;
    std::deque<Layer> _layers; // layers stay where they are as layers are added
};

} // namespace engine
