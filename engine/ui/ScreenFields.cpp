/*
 * Reads typed fields out of one JSON object and gathers problems in a report, so that one bad
 * field does not stop the others. The readers go through Find, which notes the key as asked for,
 * and return nothing when the field is absent or, after a Fault, when it has the wrong form.
 * LinkTo and LinkEach only queue target names and callbacks in the shared context. ReportUnread
 * must come after the other reads, since it reports the keys not noted by then.
 */
#include "engine/ui/ScreenFields.h"

#include <array>
#include <cctype>

#include "engine/ui/ScreenReport.h"

namespace engine {
namespace {

struct NamedPoint {
    const char* name;
    glm::vec2 point;
};

// Fractions of a rectangle with y up, so "top" has y 1.
constexpr NamedPoint NamedPoints[] = {
    {"centre", {0.5f, 0.5f}},   {"top", {0.5f, 1.0f}},        {"bottom", {0.5f, 0.0f}},
    {"left", {0.0f, 0.5f}},     {"right", {1.0f, 0.5f}},      {"topLeft", {0.0f, 1.0f}},
    {"topRight", {1.0f, 1.0f}}, {"bottomLeft", {0.0f, 0.0f}}, {"bottomRight", {1.0f, 0.0f}},
};

bool IsHexColour(const std::string& text) {
    // A '#' with six digits, or with eight when alpha is given.
    if (text.size() != 7 && text.size() != 9) {
        return false;
    }
    if (text[0] != '#') {
        return false;
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        // The cast matters: a negative char passed to isxdigit is undefined behaviour.
        if (std::isxdigit(static_cast<unsigned char>(text[i])) == 0) {
            return false;
        }
    }
    return true;
}

// Up to `count` numbers from an array of exactly that many.
template <std::size_t Count> std::optional<std::array<float, Count>> Numbers(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != Count) {
        return std::nullopt;
    }
    std::array<float, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        // One element of another type rejects the whole array, so callers don't get a half-filled
        // one.
        if (!value[i].is_number()) {
            return std::nullopt;
        }
        numbers[i] = value[i].get<float>();
    }
    return numbers;
}

} // namespace

// The object and the context are kept by reference and must outlive this reader.
ScreenFields::ScreenFields(const nlohmann::json& object, Context& context, std::string path)
    : _object(object)
    , _context(context)
    , _path(std::move(path)) {}

const nlohmann::json* ScreenFields::Find(std::string_view key) {
    // Noted before the lookup and whatever the type, so a field with a wrong value is not reported
    // a second time as unknown.
    _read.emplace(key);
    // On JSON that is not an object, find returns end(), so its fields read as absent.
    const auto found = _object.find(key);
    return found != _object.end() ? &*found : nullptr;
}

void ScreenFields::Fault(const std::string& key, const std::string& message) {
    _context.report.Add(_path, "\"" + key + "\": " + message);
}

// `is` points to the json type check that must pass before get<T>, which would throw on a
// mismatched type. A field written as null counts as present and is reported.
template <class T>
std::optional<T> ScreenFields::Scalar(std::string_view key, bool (nlohmann::json::*is)() const noexcept,
                                      const char* wants) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!(value->*is)()) {
        Fault(std::string(key), std::string("wants ") + wants);
        return std::nullopt;
    }
    return value->get<T>();
}

std::optional<bool> ScreenFields::Bool(std::string_view key) {
    return Scalar<bool>(key, &nlohmann::json::is_boolean, "true or false");
}

std::optional<int> ScreenFields::Int(std::string_view key) {
    // A number written as 3.0 is parsed as floating point and is refused here.
    return Scalar<int>(key, &nlohmann::json::is_number_integer, "a whole number");
}

std::optional<float> ScreenFields::Float(std::string_view key) {
    // Whole numbers pass as well, so 3 reads as 3.0f.
    return Scalar<float>(key, &nlohmann::json::is_number, "a number");
}

std::optional<std::string> ScreenFields::String(std::string_view key) {
    return Scalar<std::string>(key, &nlohmann::json::is_string, "a text");
}

std::optional<std::vector<std::string>> ScreenFields::Strings(std::string_view key) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    if (value->is_array()) {
        for (const nlohmann::json& item : *value) {
            if (!item.is_string()) {
                // Stopping early leaves fewer texts than items, which the size check below
                // catches: ["a", 1, "b"] yields one text for three items. An empty list passes and
                // gives an empty vector.
                break;
            }
            texts.push_back(item.get<std::string>());
        }
    }
    if (!value->is_array() || texts.size() != value->size()) {
        Fault(std::string(key), "wants a list of texts");
        return std::nullopt;
    }
    return texts;
}

std::optional<glm::vec2> ScreenFields::Vec2(std::string_view key) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    const auto numbers = Numbers<2>(*value);
    if (!numbers) {
        Fault(std::string(key), "wants [x, y]");
        return std::nullopt;
    }
    return glm::vec2((*numbers)[0], (*numbers)[1]);
}

std::optional<glm::vec3> ScreenFields::Vec3(std::string_view key) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    const auto numbers = Numbers<3>(*value);
    if (!numbers) {
        Fault(std::string(key), "wants [x, y, z]");
        return std::nullopt;
    }
    return glm::vec3((*numbers)[0], (*numbers)[1], (*numbers)[2]);
}

std::optional<glm::vec4> ScreenFields::Vec4(std::string_view key) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_number()) {
        // A single 8 becomes (8, 8, 8, 8).
        return glm::vec4(value->get<float>());
    }
    const auto numbers = Numbers<4>(*value);
    if (!numbers) {
        Fault(std::string(key), "wants a number or four numbers");
        return std::nullopt;
    }
    return glm::vec4((*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]);
}

std::optional<Color> ScreenFields::Colour(std::string_view key) {
    const std::optional<std::string> text = String(key);
    // Either the key is absent or String has already reported the wrong type.
    if (!text) {
        return std::nullopt;
    }
    // The hex form is tried first, so a palette name written like one would not be looked up.
    if (IsHexColour(*text)) {
        return Color::FromHex(*text);
    }
    if (const auto named = _context.colours.find(*text); named != _context.colours.end()) {
        return named->second;
    }
    Fault(std::string(key), "\"" + *text + "\" is neither #RRGGBB[AA] nor a palette colour");
    return std::nullopt;
}

std::optional<glm::vec2> ScreenFields::Point(std::string_view key) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_string()) {
        // The match is exact, so "topleft" is not found. An unknown name leaves the loop and, like
        // an array of the wrong form, ends at the fault below.
        for (const NamedPoint& named : NamedPoints) {
            if (value->get<std::string>() == named.name) {
                return named.point;
            }
        }
    } else if (const auto numbers = Numbers<2>(*value)) {
        return glm::vec2((*numbers)[0], (*numbers)[1]);
    }
    Fault(std::string(key), "wants [x, y] or one of centre, top, bottom, left, right, topLeft, topRight, "
                            "bottomLeft, bottomRight");
    return std::nullopt;
}

void ScreenFields::LinkTo(std::string_view key, std::function<void(GameObject&)> use) {
    if (const std::optional<std::string> target = String(key)) {
        // Nothing is looked up yet, as the target may not be built at this point. The path and key
        // go along so that a failed link can be traced to its field.
        _context.links.push_back({*target, _path + " \"" + std::string(key) + "\"", std::move(use)});
    }
}

void ScreenFields::LinkEach(std::string_view key, const std::function<void(GameObject&)>& use) {
    if (const auto targets = Strings(key)) {
        for (const std::string& target : *targets) {
            // `use` is copied here, not moved, because each target needs its own.
            _context.links.push_back({target, _path + " \"" + std::string(key) + "\"", use});
        }
    }
}

void ScreenFields::ReportUnread() {
    // Without this check an array's indexes would be reported as unknown keys.
    if (!_object.is_object()) {
        return;
    }
    for (const auto& [key, value] : _object.items()) {
        if (!_read.contains(key)) {
            _context.report.Add(_path, "unknown key \"" + key + "\"");
        }
    }
}

} // namespace engine
