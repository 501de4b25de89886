/*
 * Turns a sprite name into a shared Sprite, opening the picture file only the first time a name is
 * asked for. Find answers from the map when it can; otherwise it opens the file and records the
 * outcome under the name, a failure included.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/app/Application.h"

namespace engine {

SpriteLibrary& SpriteLibrary::Shared() {
    static SpriteLibrary library;
    return library;
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    if (const auto found = _sprites.find(name); found != _sprites.end()) {
        return found->second.get();
    }
    const std::filesystem::path file = Application::AssetPath("art/" + std::string(name) + ".png");
    // Art is measured now and decoded when first drawn: most of it is not on screen yet.
    std::unique_ptr<Picture> picture = Picture::Open(file);
    std::unique_ptr<Sprite> sprite;
    if (picture) {
        sprite = std::make_unique<Sprite>(Sprite{std::string(name), std::move(picture)});
    } else if (Application::HasCurrent()) {
        Application::Current().GetLog().Error("[render] no sprite " + std::string(name) + " at " +
                                              file.string());
    }
    // Taken before the move empties `sprite`. The pointer stays good because the map owns the
    // sprite on the heap and nothing here erases an entry.
    const Sprite* result = sprite.get();
    _sprites.emplace(std::string(name), std::move(sprite));
    return result;
}

} // namespace engine
