/*
 * Runs a small application by hand so that UI tests can place elements, feed pointer input and
 * step time without a window or a real clock. The constructor leaves an empty scene with a canvas;
 * elements are hung under it, and each gesture is made of whole frames passed through Frame().
 * Time moves by a fixed step per frame, so the same calls give the same result on each run.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Presentation.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace testing_support {

// A bare application with the UI event system, an empty scene and one canvas: the UI toolkit
// without the game around it.
class UiTestScene {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    // The order counts: a scene has to be registered before it can be loaded by name, and the
    // canvas is created after the load so that it belongs to the loaded scene.
    UiTestScene()
        : _app(MakeConfig()) {
        engine::InstallPresentation(_app);
        Scenes().RegisterScene("ui_test", [](engine::SceneManager&) {});
        Scenes().LoadSceneNow("ui_test");
        canvas = &engine::UiFactory::CreateCanvas(Scenes(), "Canvas");
    }

    engine::Application& App() { return _app; }
    engine::SceneManager& Scenes() { return _app.GetSceneManager(); }
    engine::Input& Input() { return _app.GetInput(); }

    // An element placed with lower-left anchors and pivot at `rect` of its parent.
    engine::RectTransform& Element(const std::string& name, engine::Rect rect,
                                   engine::Transform* parent = nullptr) {
        // A null parent means the canvas.
        engine::RectTransform& element = engine::UiFactory::CreateUiObject(
            Scenes(), name, parent != nullptr ? parent : &canvas->GetTransform());
        // With lower-left anchors the span is zero, so the rectangle's corner is the anchored
        // position and its size is the sizeDelta. Under a parent at (100, 200), {0, 0, 50, 50}
        // begins at (100, 200) on the screen.
        element.Place({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, rect.Min(), rect.Size());
        return element;
    }
    // An element with an image and a button that counts its clicks.
    engine::Button& CountingButton(const std::string& name, engine::Rect rect, int& clicks,
                                   engine::Transform* parent = nullptr) {
        engine::RectTransform& element = Element(name, rect, parent);
        element.GetGameObject().AddComponent<engine::Image>();
        auto& button = element.GetGameObject().AddComponent<engine::Button>();
        // The counter is held by reference and has to outlive the button's last click.
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Input is fed between BeginFrame and RunFrame, so that the frame being run is the one that
    // sees it. Without a feed the frame just lets time pass.
    void Frame(const std::function<void(engine::Input&)>& feed = {}) {
        Input().BeginFrame();
        if (feed) {
            feed(Input());
        }
        _app.RunFrame(FrameSeconds);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    void Press(glm::vec2 at) {
        Frame([at](engine::Input& input) { input.FeedPointerDown(at); });
    }
    void Move(glm::vec2 at) {
        Frame([at](engine::Input& input) { input.FeedPointerMove(at); });
    }
    void Release(glm::vec2 at) {
        Frame([at](engine::Input& input) { input.FeedPointerUp(at); });
    }
    // Takes two frames, one with the pointer down and one with it up.
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    // Press, move in even steps, release.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            // From y 300 to 500 in 8 steps each frame moves by 25. The last step lands exactly on
            // the end, so the release adds no movement, and the whole drag takes steps + 2 frames.
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        Release(to);
    }

    // Not owned here; it points to the canvas in the test scene.
    engine::Canvas* canvas = nullptr;

private:
    // Static because it runs while _app is still being constructed. A hand-driven clock with a
    // fixed start and a fixed seed keep time and chance the same in each run.
    static engine::ApplicationConfig MakeConfig() {
        engine::ApplicationConfig config;
        config.clock = std::make_unique<engine::ManualClock>(1'767'600'000.0, 0);
        config.seed = 7;
        return config;
    }

    engine::Application _app;
};

} // namespace testing_support
