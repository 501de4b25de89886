#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
}

namespace game {

// A ring of sparkles that flies out of an interface element, spins and fades: the burst of a
// present or of a new level. Its sparkles are made on the first play.
class UiSparkleBurst final : public engine::Component {
public:
    static constexpr float Seconds = 1.2f;

    void Play();
    void Stop();
    bool IsPlaying() const { return _elapsed < Seconds; }
    void Update() override;

    std::string sprite = "level/sparkle";
    int sparkleCount = 10;
    float reach = 260.0f;      // screen units
    float sparkleSize = 70.0f; // screen units

private:
    void MakeSparkles();
    void Place(float progress);

    std::vector<engine::Handle<engine::RectTransform>> _sparkles;
    float _elapsed = Seconds;
};

} // namespace game
