/*
 * Turns a capture request into a saved file at the end of the frame. The request only sets a flag;
 * `EndFrame` finds the folder, has the renderer write the file, reads it back as a picture and
 * tells the listeners. Each failing step reports through `Fail` and ends the capture, so a
 * listener hears either an error or a success.
 */
#include "engine/platform/ScreenCapture.h"

#include <system_error>
#include <vector>

#include "engine/app/Application.h"
#include "engine/platform/PhotoAlbum.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"

namespace engine {

ScreenCapture::ScreenCapture(Application& app)
    : _app(app) {}

ScreenCapture::~ScreenCapture() = default;

// Gets the application's one capture system and adds it on first use, so callers need not register
// it.
ScreenCapture& ScreenCapture::For(Application& app) {
    if (auto* capture = app.GetSystem<ScreenCapture>()) {
        return *capture;
    }
    return app.AddSystem(std::make_unique<ScreenCapture>(app));
}

// Keys only count up and are not reused, so a late `Unsubscribe` cannot remove a newer listener.
int ScreenCapture::Subscribe(Listener listener) {
    const int key = _nextKey++;
    _listeners.emplace(key, std::move(listener));
    return key;
}

void ScreenCapture::Unsubscribe(int key) {
    _listeners.erase(key);
}

void ScreenCapture::EndFrame() {
    if (_pending) {
        // Cleared before capturing, so a listener that asks for another photo gets it at the end
        // of a later frame.
        _pending = false;
        Capture();
    }
}

// A listener may unsubscribe another (a scene left) while it hears the news: each is looked up
// again before it is called.
template <class Call> void ScreenCapture::Notify(const Call& call) {
    // The keys are gathered first because a listener may change the map, which could invalidate an
    // iterator held across the call.
    std::vector<int> keys;
    for (const auto& entry : _listeners) {
        keys.push_back(entry.first);
    }
    for (const int key : keys) {
        if (const auto found = _listeners.find(key); found != _listeners.end()) {
            // A copy, since a listener that unsubscribes itself would otherwise destroy the
            // function that is running.
            const Listener listener = found->second;
            call(listener);
        }
    }
}

void ScreenCapture::Fail(const std::string& error) {
    _app.GetLog().Warn("Photo not saved: " + error);
    Notify([&error](const Listener& listener) {
        if (listener.onError) {
            listener.onError(error);
        }
    });
}

void ScreenCapture::Capture() {
    const std::optional<std::filesystem::path> folder = PhotoAlbum::Folder();
    if (!folder) {
        Fail("no pictures folder (neither XDG_PICTURES_DIR nor HOME is set)");
        return;
    }
    std::error_code made;
    // A folder that already exists sets no error, so the code is tested and not the return value.
    std::filesystem::create_directories(*folder, made);
    if (made) {
        Fail("cannot make the folder " + folder->string() + ": " + made.message());
        return;
    }
    RenderSystem* render = _app.GetSystem<RenderSystem>();
    if (render == nullptr) {
        Fail("nothing draws the screen");
        return;
    }
    const std::filesystem::path file = PhotoAlbum::NewPhotoPath(*folder, _app.GetClock().NowLocal());
    std::string error;
    if (!render->Screenshot(file, error)) {
        Fail(error);
        return;
    }
    // A file that cannot be read back only skips the picture call; the save still counts as a
    // success. The picture lives just until this block ends.
    if (const std::unique_ptr<Picture> picture = Picture::Load(file)) {
        Notify([&picture](const Listener& listener) {
            if (listener.onPicture) {
                listener.onPicture(*picture);
            }
        });
    }
    Notify([&file](const Listener& listener) {
        if (listener.onSuccess) {
            listener.onSuccess(file.string());
        }
    });
}

} // namespace engine
