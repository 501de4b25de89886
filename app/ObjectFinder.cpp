/*
 * Looks up scene objects by splitting the name at its slashes, testing the loaded scenes' objects
 * against the parts from last to first, and cutting the matches down to one. FindAll gathers,
 * Choose decides, and the two public lookups differ in whether inactive objects get a second
 * chance. The pointers handed out belong to the scenes.
 */
#include "app/ObjectFinder.h"

#include <algorithm>

#include "engine/core/SceneManager.h"

namespace app {
namespace {

// There is at least one part even for an empty path, which MatchesPath needs for back(). "a//b"
// gives "a", "" and "b", which is how HasEmptyName spots it. The parts are views, so the path text
// must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        names.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) {
            return names;
        }
        start = slash + 1;
    }
}

bool HasEmptyName(std::string_view path) {
    const std::vector<std::string_view> names = SplitPath(path);
    return std::ranges::any_of(names, [](std::string_view name) { return name.empty(); });
}

const engine::GameObject* ParentOf(const engine::GameObject& object) {
    const engine::Transform* parent = object.GetTransform().GetParent();
    return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

// Whether the object has the last name and its ancestors, nearest first, the others in turn.
bool MatchesPath(const engine::GameObject& object, const std::vector<std::string_view>& names) {
    if (object.GetName() != names.back()) {
        return false;
    }
    // The last name is already matched. For "a/c" and an object at r/a/b/c, b is passed over and a
    // then completes the match. Taking the nearest fit is enough, since it leaves the most
    // ancestors for the remaining names.
    auto wanted = names.rbegin() + 1;
    for (const engine::GameObject* at = ParentOf(object); at != nullptr && wanted != names.rend();
         at = ParentOf(*at)) {
        if (at->GetName() == *wanted) {
            ++wanted;
        }
    }
    return wanted == names.rend();
}

// Of several objects found, the one whose whole path from the root the name is.
engine::GameObject* FindExact(std::string_view name, const std::vector<engine::GameObject*>& found) {
    engine::GameObject* exact = nullptr;
    for (engine::GameObject* object : found) {
        if (ObjectFinder::PathOf(*object) == name) {
            // Siblings can share a name and so a whole path. Two such objects cannot be told
            // apart, so neither is chosen and Choose reports them.
            if (exact != nullptr) {
                return nullptr;
            }
            exact = object;
        }
    }
    return exact;
}

// The one object found; several are an error that lists their paths, unless the name is the
// whole path of one of them.
ObjectFinder::Match Choose(std::string_view name, const std::vector<engine::GameObject*>& found) {
    if (found.size() <= 1) {
        // Nothing found is no error at this point: the object is null and the text stays empty,
        // which callers use to tell it from an ambiguous name.
        return {found.empty() ? nullptr : found.front(), ""};
    }
    if (engine::GameObject* exact = FindExact(name, found)) {
        return {exact, ""};
    }
    std::vector<std::string> paths;
    for (const engine::GameObject* object : found) {
        paths.push_back(ObjectFinder::PathOf(*object));
    }
    // Sorting makes the message independent of the order in which the objects were created.
    std::ranges::sort(paths);
    std::string error = std::string(name) + " matches " + std::to_string(found.size()) + " objects: ";
    for (std::size_t i = 0; i < paths.size(); ++i) {
        error += (i == 0 ? "" : ", ") + paths[i];
    }
    return {nullptr, error};
}

} // namespace

std::string ObjectFinder::PathOf(const engine::GameObject& object) {
    std::string path = object.GetName();
    for (const engine::GameObject* at = ParentOf(object); at != nullptr; at = ParentOf(*at)) {
        path = at->GetName() + '/' + path;
    }
    return path;
}

std::vector<engine::GameObject*> ObjectFinder::FindAll(std::string_view name, bool includeInactive) const {
    const std::vector<std::string_view> names = SplitPath(name);
    std::vector<engine::GameObject*> found;
    for (const engine::Scene* scene : _scenes.LoadedScenes()) {
        for (const auto& object : scene->GetObjects()) {
            // Destroyed objects can still be in the scene's list and are passed over. Activity is
            // judged through the hierarchy, so an object below an inactive parent counts as
            // inactive.
            if (!object->IsDestroyed() && (includeInactive || object->IsActiveInHierarchy()) &&
                MatchesPath(*object, names)) {
                found.push_back(object.get());
            }
        }
    }
    return found;
}

ObjectFinder::Match ObjectFinder::FindActive(std::string_view name) const {
    if (HasEmptyName(name)) {
        return {nullptr, "the path " + std::string(name) + " has an empty name in it"};
    }
    return Choose(name, FindAll(name, false));
}

ObjectFinder::Match ObjectFinder::FindActiveFirst(std::string_view name) const {
    Match active = FindActive(name);
    // Several active matches are already an error and end the search. The wider one runs only when
    // no active object matched, so what it finds is inactive, and the name has passed the
    // empty-part test by then.
    if (active.object != nullptr || !active.error.empty()) {
        return active;
    }
    return Choose(name, FindAll(name, true));
}

} // namespace app
