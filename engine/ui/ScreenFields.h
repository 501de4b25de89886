#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class GameObject;
class ScreenReport;

// The fields of one part of a screen file's object (its rectangle, its picture, its label...),
// read by type. A field of the wrong type is reported and reads as absent, so the object keeps
// its default; a field nobody read is reported as unknown.
class ScreenFields {
public:
    // A link to another object of the screen, made once the whole screen is built.
    struct Link {
        std::string target; // the object's name
        std::string from;   // the path and field that ask for it, for the report
        std::function<void(GameObject&)> use;
    };
    struct Context {
        ScreenReport& report;
        const std::map<std::string, Color, std::less<>>& colours;
        std::vector<Link>& links;
        bool reload = false;
    };

    ScreenFields(const nlohmann::json& object, Context& context, std::string path);

    const std::string& GetPath() const { return _path; }
    // True when the screen is read again over objects that already exist (live reload).
    bool IsReload() const { return _context.reload; }

    std::optional<bool> Bool(std::string_view key);
    std::optional<int> Int(std::string_view key);
    std::optional<float> Float(std::string_view key);
    std::optional<std::string> String(std::string_view key);
    std::optional<std::vector<std::string>> Strings(std::string_view key);
    std::optional<glm::vec2> Vec2(std::string_view key);
    std::optional<glm::vec3> Vec3(std::string_view key);
    // Four numbers, or one for all four.
    std::optional<glm::vec4> Vec4(std::string_view key);
    // "#RRGGBB", "#RRGGBBAA" or a colour of the game's palette.
    std::optional<Color> Colour(std::string_view key);
    // A named point of a rectangle ("topLeft", "centre"...) or [x, y] fractions.
    std::optional<glm::vec2> Point(std::string_view key);
    template <class E>
    std::optional<E> Choice(std::string_view key, std::initializer_list<std::pair<const char*, E>> choices) {
        const std::optional<std::string> text = String(key);
        if (!text) {
            return std::nullopt;
        }
        for (const auto& [name, value] : choices) {
            if (*text == name) {
                return value;
            }
        }
        Fault(std::string(key), "\"" + *text + "\" is none of " + ChoiceNames(choices));
        return std::nullopt;
    }
    // The object of the screen named by the field's text, handed to `use` once the whole screen
    // is built; a name that is not in the screen is reported.
    void LinkTo(std::string_view key, std::function<void(GameObject&)> use);
    // The same for each name of a list.
    void LinkEach(std::string_view key, const std::function<void(GameObject&)>& use);

    void Fault(const std::string& key, const std::string& message);
    // Reports the fields that no reader asked for.
    void ReportUnread();

private:
    const nlohmann::json* Find(std::string_view key);
    template <class T>
    std::optional<T> Scalar(std::string_view key, bool (nlohmann::json::*is)() const noexcept,
                            const char* wants);
    template <class E>
    static std::string ChoiceNames(std::initializer_list<std::pair<const char*, E>> choices) {
        std::string names;
        for (const auto& choice : choices) {
            names += (names.empty() ? "" : ", ") + std::string(choice.first);
        }
        return names;
    }

    const nlohmann::json& _object;
    Context& _context;
    std::string _path;
    std::set<std::string, std::less<>> _read;
};

} // namespace engine
