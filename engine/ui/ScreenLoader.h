#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/ScreenFields.h"

namespace engine {

class Application;
class ScreenReport;
class SceneManager;
class Transform;

// Builds interface trees from screen files under assets/screens/: JSON objects with a name, a
// rectangle, a part per component ("image", "label", "button"...) and children. A node may take
// another file in its place ("include", with "params" put into that file's "{param}" texts and
// "{name}" the node's name). Faults (unknown keys, wrong types, missing files or links) are
// logged with the file, the object's path and what is wrong, and never stop the game.
class ScreenLoader final : public FrameSystem {
public:
    using ComponentReader = std::function<void(GameObject&, ScreenFields&)>;
    static constexpr int MaxIncludeDepth = 8;

    explicit ScreenLoader(Application& app);

    // Readers run in the order they were registered, whatever the order of the file's keys.
    void RegisterComponent(std::string key, ComponentReader reader);
    void SetColour(std::string name, Color colour);

    // Meant for scene builders and template factories, so that the tree wakes up whole.
    GameObject* Build(SceneManager& scenes, const std::string& file, Transform* parent);
    GameObject* Build(SceneManager& scenes, const std::string& file, Transform* parent, ScreenReport& report);
    // Reads the open screens' files again and applies their layout and looks to the objects in
    // place, so state and listeners stay; a file whose objects changed loads the scene again.
    void ReloadOpenScreens();

    // The root itself, a descendant by name, or "name/child/..." below such a descendant.
    static GameObject* FindInScreen(GameObject& root, std::string_view name);
    template <class T> static T& GetOrAdd(GameObject& object) {
        if (T* existing = object.GetComponent<T>()) {
            return *existing;
        }
        return object.AddComponent<T>();
    }

    void BeginFrame() override;

private:
    struct Reader {
        std::string key;
        ComponentReader read;
    };

    static std::filesystem::path PathOf(const std::string& file);
    std::optional<nlohmann::json> ReadDocument(const std::string& file, ScreenReport& report) const;
    // The file's document with its includes, read once until the next reload; what was wrong with
    // it goes into every report that uses it.
    const nlohmann::json* CachedDocument(const std::string& file, ScreenReport& report);
    std::optional<nlohmann::json> ReadFile(const std::string& file, ScreenReport& report) const;
    bool ExpandIncludes(nlohmann::json& node, ScreenReport& report, const std::string& path, int depth) const;
    GameObject& BuildNode(SceneManager& scenes, const nlohmann::json& node, Transform* parent,
                          ScreenFields::Context& context, const std::string& path);
    void ApplyNode(GameObject& object, const nlohmann::json& node, ScreenFields::Context& context,
                   const std::string& path);
    void ApplyRect(GameObject& object, const nlohmann::json& node, ScreenFields::Context& context,
                   const std::string& path);
    void ApplyComponents(GameObject& object, const nlohmann::json& node, ScreenFields::Context& context,
                         const std::string& path);
    bool SameShape(const GameObject& object, const nlohmann::json& node) const;
    void ReloadTree(GameObject& root, const nlohmann::json& document, ScreenReport& report);
    void ReapplyNode(GameObject& object, const nlohmann::json& node, ScreenFields::Context& context,
                     const std::string& path);
    static void MakeLinks(GameObject& root, ScreenFields::Context& context);
    ScreenFields::Context MakeContext(ScreenReport& report, std::vector<ScreenFields::Link>& links,
                                      bool reload) const;

    Application& _app;
    std::vector<Reader> _readers;
    std::map<std::string, Color, std::less<>> _colours;
    struct Cached {
        std::optional<nlohmann::json> document;
        std::vector<std::string> faults;
    };
    std::map<std::string, Cached, std::less<>> _documents;
};

} // namespace engine
