/*
 * Loads the home's layout from JSON over built-in defaults and turns room pixels into world
 * positions. Read fills a layout field by field through LayoutReader, and Get keeps one such
 * result for the whole run. The geometry rests on CameraDistance: each camera sits that far before
 * the backdrop, towards smaller z, and points or scales at other depths are projected along its
 * view.
 */
#include "game/Scenes/HomeLayout.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/app/Application.h"
#include "engine/data/JsonFile.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// Reads the fields of the layout file by type; a field of the wrong type is logged and skipped.
class LayoutReader {
public:
    // Keeps references to the JSON and the log, so both must outlive the reader.
    LayoutReader(const nlohmann::json& data, std::string file, engine::Log& log)
        : _data(data)
        , _file(std::move(file))
        , _log(log) {}

    void Number(const char* key, float& field) const {
        if (const nlohmann::json* value = Find(key, "a number", &nlohmann::json::is_number)) {
            field = value->get<float>();
        }
    }
    // Takes integers only: 14 is accepted, while 14.0 is a floating-point number in JSON and is
    // reported as a fault.
    void Whole(const char* key, int& field) const {
        if (const nlohmann::json* value = Find(key, "a whole number", &nlohmann::json::is_number_integer)) {
            field = value->get<int>();
        }
    }
    void Colour(const char* key, engine::Color& field) const {
        if (const nlohmann::json* value = Find(key, "a \"#RRGGBB\" text", &nlohmann::json::is_string)) {
            field = engine::Color::FromHex(value->get<std::string>());
        }
    }
    void Point(const char* key, glm::vec2& field) const {
        if (const nlohmann::json* value = Find(key, "[x, y]", &nlohmann::json::is_array)) {
            ToPoint(*value, key, field);
        }
    }
    // A list of the wrong length is refused as a whole, but in a list of the right length each
    // point stands alone: a damaged second entry is logged and keeps its default while the others
    // are read.
    template <std::size_t Count> void Points(const char* key, std::array<glm::vec2, Count>& field) const {
        const nlohmann::json* value = Find(key, "a list of [x, y]", &nlohmann::json::is_array);
        if (value == nullptr) {
            return;
        }
        if (value->size() != Count) {
            Fault(key, "wants " + std::to_string(Count) + " points");
            return;
        }
        for (std::size_t i = 0; i < Count; ++i) {
            ToPoint((*value)[i], key, field[i]);
        }
    }

private:
    // Returns null both for an absent key, which is silent because each field is optional, and for
    // a value that fails the type test `is`, which is logged. If the file's top level is not an
    // object, find matches nothing and every default stays.
    const nlohmann::json* Find(const char* key, const char* wants,
                               bool (nlohmann::json::*is)() const noexcept) const {
        const auto found = _data.find(key);
        if (found == _data.end()) {
            return nullptr;
        }
        if (!((*found).*is)()) {
            Fault(key, std::string("wants ") + wants);
            return nullptr;
        }
        return &*found;
    }
    void ToPoint(const nlohmann::json& value, const char* key, glm::vec2& point) const {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
            Fault(key, "wants [x, y]");
            return;
        }
        point = {value[0].get<float>(), value[1].get<float>()};
    }
    void Fault(const char* key, const std::string& message) const {
        _log.Error("[data] " + _file + ": \"" + key + "\" " + message);
    }

    const nlohmann::json& _data;
    std::string _file;
    engine::Log& _log;
};

} // namespace

const HomeLayout& HomeLayout::Get() {
    // Initialised on the first call only. A layout read before the application starts therefore
    // stays in use afterwards, and later edits to the file are not picked up.
    static const HomeLayout layout = [] {
        constexpr const char* File = "home/layout.json";
        if (engine::Application::HasCurrent()) {
            return Read(File, engine::Application::Current().GetLog());
        }
        // Read before any application runs (a test's setup): faults still reach the terminal.
        engine::Log log;
        log.SetTerminalLevel(engine::LogLevel::Warning);
        return Read(File, log);
    }();
    return layout;
}

HomeLayout HomeLayout::Read(const std::string& file, engine::Log& log) {
    HomeLayout layout;
    const std::optional<nlohmann::json> data = engine::JsonFile::Read(
        engine::Application::AssetPath(file), log, "[data] the built-in home layout is used: ");
    if (!data) {
        return layout;
    }
    const LayoutReader read(*data, file, log);
    read.Number("pixelsPerUnit", layout.pixelsPerUnit);
    read.Number("roomSpacing", layout.roomSpacing);
    read.Point("backdropPixels", layout.backdropPixels);
    read.Point("backdropCentrePixels", layout.backdropCentrePixels);
    read.Number("backdropZ", layout.backdropZ);
    read.Number("characterZ", layout.characterZ);
    read.Number("cameraFieldOfView", layout.cameraFieldOfView);
    read.Colour("cameraBackground", layout.cameraBackground);
    read.Number("petScale", layout.petScale);
    read.Number("bestieScale", layout.bestieScale);
    read.Number("lightPoolScale", layout.lightPoolScale);
    read.Points("petSpotPixels", layout.petSpotPixels);
    read.Points("bestieSpotPixels", layout.bestieSpotPixels);
    read.Points("platePixels", layout.platePixels);
    read.Number("foodPixels", layout.foodPixels);
    read.Number("foodSeatPixels", layout.foodSeatPixels);
    read.Point("discoBallPixels", layout.discoBallPixels);
    read.Number("discoBallScale", layout.discoBallScale);
    read.Number("discoBallSpin", layout.discoBallSpin);
    read.Point("lampPixels", layout.lampPixels);
    read.Point("blindRailPixels", layout.blindRailPixels);
    read.Whole("blindSlats", layout.blindSlats);
    read.Number("blindSlatPixels", layout.blindSlatPixels);
    read.Point("nightPixels", layout.nightPixels);
    read.Point("nightSizePixels", layout.nightSizePixels);
    return layout;
}

float HomeLayout::CameraDistance() const {
    // Half the backdrop's height over the tangent of half the view angle. With the defaults that
    // is 9.6 / tan(25°), about 20.59 units; the view angle must lie between 0 and 180 degrees,
    // both excluded.
    return backdropPixels.y * 0.5f / pixelsPerUnit / std::tan(glm::radians(cameraFieldOfView * 0.5f));
}

glm::vec3 HomeLayout::BackdropPoint(int room, glm::vec2 roomPixel) const {
    // Pixel y grows downwards and world y upwards, hence the flip: the backdrop's bottom edge is
    // at world height 0. With the defaults, pixel (810, 430) of room 1 becomes (30, 14.9, 10).
    return {RoomCentreX(room) + (roomPixel.x - backdropPixels.x * 0.5f) / pixelsPerUnit,
            (backdropPixels.y - roomPixel.y) / pixelsPerUnit, backdropZ};
}

glm::vec3 HomeLayout::CameraPosition(int room) const {
    return {RoomCentreX(room), backdropPixels.y * 0.5f / pixelsPerUnit, backdropZ - CameraDistance()};
}

glm::vec3 HomeLayout::PointInFrontOf(int room, glm::vec2 roomPixel, float z) const {
    const glm::vec3 camera = CameraPosition(room);
    const glm::vec3 onBackdrop = BackdropPoint(room, roomPixel);
    // The share of the way from the camera to the backdrop at which the ray reaches depth z. With
    // the defaults, z = 9 gives about 0.951, so a point 8.1 units left of the room's centre moves
    // in to about 7.71.
    const float t = (z - camera.z) / (onBackdrop.z - camera.z);
    return camera + (onBackdrop - camera) * t;
}

float HomeLayout::ScaleAt(float z, float scale) const {
    // Size shrinks in proportion to the distance from the camera: with the defaults, scale 1 on
    // the backdrop becomes about 0.951 at z = 9.
    return scale * (z - (backdropZ - CameraDistance())) / CameraDistance();
}

glm::vec3 HomeLayout::PetSpot(int room) const {
    // The index is not checked, so room must be 0 to 4; RoomCount is already out of range.
    return PointInFrontOf(room, petSpotPixels[static_cast<std::size_t>(room)], characterZ);
}

glm::vec3 HomeLayout::BestieSpot(int spot) const {
    const std::size_t index = static_cast<std::size_t>(spot);
    // The bestie stands 0.1 nearer the camera than the pet's depth. The spot, 0 to 3, indexes both
    // arrays, so their orders must match: spot 2 takes the kitchen and the third point.
    return PointInFrontOf(BestieSpotRooms[index], bestieSpotPixels[index], characterZ - 0.1f);
}

} // namespace game
