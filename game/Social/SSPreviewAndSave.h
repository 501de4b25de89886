#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Picture;
class RawImage;
class ScreenCapture;
} // namespace engine

namespace game {

using OnScreenshotTakenDelegate = std::function<void()>;

// Takes a photo of the screen into the player's photo album, shows it as a preview and keeps a
// private copy in the game's data folder, replaced by each new photo.
class SSPreviewAndSave final : public engine::Component {
public:
    static constexpr const char* PrivateCopyName = "MyScreenshot.png";

    engine::RawImage* rawImageForPreview = nullptr;
    std::shared_ptr<engine::Picture> tex;
    OnScreenshotTakenDelegate callback;
    engine::ScreenCapture* snapShot = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void TakeScreenshot(OnScreenshotTakenDelegate OnScreenshotTakenCallback);
    void SaveScreenshot();

    void OnError(const std::string& error);
    void OnSuccess(const std::string& msg);
    void OnScreenShot(const engine::Picture& picture);

private:
    void InvokeCallback();

    int _subscription = 0;
};

} // namespace game
