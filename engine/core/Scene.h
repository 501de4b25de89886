#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A set of objects loaded and unloaded together. It owns its objects.
class Scene {
public:
    explicit Scene(std::string name)
        : _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& GetName() const { return _name; }
    const std::vector<std::unique_ptr<GameObject>>& GetObjects() const { return _objects; }
    // Objects without a parent, in creation order.
    std::vector<GameObject*> GetRootObjects() const;

private:
    friend class SceneManager;

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _objects;
};

} // namespace engine
