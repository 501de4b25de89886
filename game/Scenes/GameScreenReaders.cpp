/*
 * Extends the screen loader with the game's palette and with readers for two components. Each
 * reader fetches or adds its component on the object and then overwrites just the fields the
 * screen file gives, so a field left out keeps the value the component already had. The palette is
 * loaded once, at registration, while the readers are handed to the loader for later use.
 */
#include "game/Scenes/GameScreenReaders.h"

#include "engine/app/Application.h"
#include "engine/data/JsonFile.h"
#include "engine/ui/ScreenLoader.h"
#include "game/Misc/Localisation/SetLocalisedText.h"
#include "game/Utils/RotateComponent.h"

namespace game {
namespace {

// The text id is optional like the rest, and the label is refreshed once at the end, after fonts,
// sizes and offsets are in place.
void ReadLocalised(engine::GameObject& object, engine::ScreenFields& fields) {
    SetLocalisedText& localised = engine::ScreenLoader::GetOrAdd<SetLocalisedText>(object);
    if (const auto id = fields.String("id")) {
        localised.ID = *id;
    }
    if (const auto updateOnEnable = fields.Bool("updateOnEnable")) {
        localised.updateOnEnable = *updateOnEnable;
    }
    if (const auto wrappingCheck = fields.Bool("doWrappingCheck")) {
        localised.doWrappingCheck = *wrappingCheck;
    }
    const auto readText = [&fields](const char* key, std::string& field) {
        if (const auto value = fields.String(key)) {
            field = *value;
        }
    };
    const auto readNumber = [&fields](const char* key, float& field) {
        if (const auto value = fields.Float(key)) {
            field = *value;
        }
    };
    readText("enFont", localised.enFont);
    readText("jpFont", localised.jpFont);
    readNumber("enSize", localised.enSize);
    readNumber("jpSize", localised.jpSize);
    readNumber("enOffsetX", localised.enOffsetX);
    readNumber("jpOffsetX", localised.jpOffsetX);
    readNumber("enLineSpacing", localised.enLineSpacing);
    readNumber("jpLineSpacing", localised.jpLineSpacing);
    // A screen built while the game runs wakes each component as it is added, before its fields
    // are read: fill the label now that the text id is known.
    localised.UpdateText();
}

void ReadRotate(engine::GameObject& object, engine::ScreenFields& fields) {
    RotateComponent& rotate = engine::ScreenLoader::GetOrAdd<RotateComponent>(object);
    if (const auto speed = fields.Vec3("speed")) {
        rotate.rotateSpeed = *speed;
    }
}

void LoadPalette(engine::ScreenLoader& loader, engine::Log& log) {
    const std::optional<nlohmann::json> palette = engine::JsonFile::Read(
        engine::Application::AssetPath("screens/palette.json"), log, "[screens] no palette: ");
    if (!palette) {
        return;
    }
    for (const auto& [name, hex] : palette->items()) {
        // One bad entry does not stop the others: with {"a": 5, "b": "#FF0000"} the first is
        // logged and the second still becomes a colour.
        if (hex.is_string()) {
            loader.SetColour(name, engine::Color::FromHex(hex.get<std::string>()));
        } else {
            log.Error("[screens] palette.json: \"" + name + "\" wants a \"#RRGGBB\" text");
        }
    }
}

} // namespace

void RegisterGameScreenReaders(engine::ScreenLoader& loader, engine::Log& log) {
    // A palette that cannot be read just makes LoadPalette return early, so both readers are
    // registered either way.
    LoadPalette(loader, log);
    loader.RegisterComponent("localised", ReadLocalised);
    loader.RegisterComponent("rotate", ReadRotate);
}

} // namespace game
