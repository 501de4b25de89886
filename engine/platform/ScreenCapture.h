#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/app/FrameSystem.h"

namespace engine {

class Application;
class Picture;

// Captures the screen and saves it to the photo album as a JPG. A capture asked for during a
// frame takes that frame as it is drawn at its end, so what a caller hides first is not in it.
// Listeners hear of the captured picture, then of the success (with the file's path) or the
// error (with what failed: no pictures folder, a folder or file that cannot be written).
class ScreenCapture final : public FrameSystem {
public:
    struct Listener {
        std::function<void(const std::string& error)> onError;
        std::function<void(const std::string& message)> onSuccess;
        std::function<void(const Picture& picture)> onPicture;
    };

    explicit ScreenCapture(Application& app);
    ~ScreenCapture() override;

    static ScreenCapture& For(Application& app);

    // A key to remove the listener with.
    int Subscribe(Listener listener);
    void Unsubscribe(int key);
    void CaptureAndSaveToAlbum() { _pending = true; }

    void EndFrame() override;

private:
    void Capture();
    template <class Call> void Notify(const Call& call);
    void Fail(const std::string& error);

    Application& _app;
    std::map<int, Listener> _listeners;
    int _nextKey = 1;
    bool _pending = false;
};

} // namespace engine
