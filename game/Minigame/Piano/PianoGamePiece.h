#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class Random;
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine

namespace game {

// One pooled tile of the piano game in the scene: slides where the board puts it, and once
// tapped turns pink, plays its note and flies off under physics until the board takes it back.
class PianoGamePiece : public engine::Component {
public:
    static constexpr float LowestPitch = 0.9f;
    static constexpr float HighestPitch = 1.25f;
    static constexpr int LeastPush = 300;
    static constexpr int MostPush = 600;
    static constexpr int MostTorque = 360;

    engine::Handle<engine::AudioSource> aS;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::BoxCollider2D> coll;
    engine::Handle<engine::SpriteRenderer> mainRenderer;
    std::string restingSprite;
    std::string tappedSprite;
    int tileIndex = 0;

    // Shown on the board at its lane's local position, tappable, moved only by code.
    void Initialize(float x, float y);
    // Follows the board while it slides.
    void MoveTo(float x, float y);
    // Off it flies: pushed away from the middle and spun.
    void Click(engine::Random& random, int laneNum);
    // Hidden, back in the pool.
    void RecyclePiece();
    bool IsFlying() const { return _flying; }

private:
    bool _flying = false;
};

} // namespace game
