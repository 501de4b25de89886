#pragma once

namespace engine {

// A subsystem that joins the frame loop at fixed points: physics worlds, the renderer, the
// web client, the UI event system.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;

    // Step 1, after this frame's input was fed.
    virtual void BeginFrame() {}
    // Step 2, after the components' FixedUpdate of each fixed step.
    virtual void FixedStep(float seconds) {}
    // Step 7.
    virtual void Render() {}
    // Step 8, after the end-of-frame routines.
    virtual void EndFrame() {}
    // When the application quits, after the components heard of it.
    virtual void OnQuit() {}
};

} // namespace engine
