#pragma once

namespace engine {

// A subsystem that joins the frame loop at fixed points: physics worlds, the renderer, the
// web client, the UI event system.
class FrameSystem {
public:
    // Which of the per-frame steps a system still takes part in.
    struct Steps {
        bool beginFrame = true;
        bool fixedStep = true;
        bool render = true;
        bool endFrame = true;
    };

    virtual ~FrameSystem() = default;

    // The base versions do nothing and say so: the frame loop stops calling them.
    // Step 1, after this frame's input was fed.
    virtual void BeginFrame() { _steps.beginFrame = false; }
    // Step 2, after the components' FixedUpdate of each fixed step.
    virtual void FixedStep(float seconds) { _steps.fixedStep = false; }
    // Step 7.
    virtual void Render() { _steps.render = false; }
    // Step 8, after the end-of-frame routines.
    virtual void EndFrame() { _steps.endFrame = false; }
    // When the application quits, after the components heard of it.
    virtual void OnQuit() {}

    const Steps& GetSteps() const { return _steps; }

private:
    Steps _steps;
};

} // namespace engine
