#pragma once

namespace engine {

// Something that has moved an object on without writing its new local position and rotation yet
// (an animator, whose pose nothing may read for many frames headless). The object's transform asks
// for the pose the first time it is read or written.
class PendingPose {
public:
    virtual void WritePose() = 0;

protected:
    ~PendingPose() = default;
};

} // namespace engine
