/*
 * Asks the screen capture service for a photo and handles its answer through three subscribed
 * handlers: error, success and picture. The picture handler also fills the preview and writes the
 * private file. All three end by running the callback given to TakeScreenshot.
 */
#include "game/Social/SSPreviewAndSave.h"

#include "engine/app/Application.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureFile.h"
#include "engine/ui/RawImage.h"

namespace game {

void SSPreviewAndSave::Start() {
    snapShot = &engine::ScreenCapture::For(App());
    // An enable that came before Start found no capture service and returned early, so the
    // subscription is made here.
    OnEnable();
}

void SSPreviewAndSave::OnEnable() {
    // A non-zero id marks a live subscription; a second one would deliver each result twice.
    if (snapShot == nullptr || _subscription != 0) {
        return;
    }
    _subscription = snapShot->Subscribe({
        [this](const std::string& error) { OnError(error); },
        [this](const std::string& message) { OnSuccess(message); },
        [this](const engine::Picture& picture) { OnScreenShot(picture); },
    });
}

void SSPreviewAndSave::OnDisable() {
    if (snapShot != nullptr && _subscription != 0) {
        snapShot->Unsubscribe(_subscription);
    }
    _subscription = 0;
}

void SSPreviewAndSave::TakeScreenshot(OnScreenshotTakenDelegate OnScreenshotTakenCallback) {
    callback = std::move(OnScreenshotTakenCallback);
    engine::ScreenCapture::For(App()).CaptureAndSaveToAlbum();
}

void SSPreviewAndSave::SaveScreenshot() {
    App().GetLog().Write("Data folder: " + App().GetDataFolder().string());
}

void SSPreviewAndSave::OnError(const std::string& error) {
    InvokeCallback();
    App().GetLog().Write("Error : " + error);
}

void SSPreviewAndSave::OnSuccess(const std::string& msg) {
    InvokeCallback();
    App().GetLog().Write("Success : " + msg);
}

void SSPreviewAndSave::OnScreenShot(const engine::Picture& picture) {
    App().GetLog().Write("OnScreenShot ");
    // The component keeps its own copy, which the preview then shares.
    tex = engine::Picture::Create(picture.Width(), picture.Height());
    if (tex != nullptr) {
        tex->CopyFrom(picture);
        if (rawImageForPreview != nullptr) {
            rawImageForPreview->texture = tex;
        }
        std::string error;
        const std::filesystem::path folder = App().GetDataFolder();
        // The empty folder is tested first, so no write is tried without one and the warning names
        // that cause instead of an error text.
        if (folder.empty() || !engine::PictureFile::SavePng(*tex, folder / PrivateCopyName, error)) {
            App().GetLog().Warn("The private copy of the photo was not written: " +
                                (folder.empty() ? std::string("no data folder") : error));
        }
    }
    InvokeCallback();
}

void SSPreviewAndSave::InvokeCallback() {
    // Calling an empty std::function would throw, so a result with no callback set is passed over.
    if (callback) {
        // A copy: the callback may take the next photo.
        const OnScreenshotTakenDelegate pending = callback;
        pending();
    }
}

} // namespace game
