#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Image;
class SpriteRenderer;

// A short burst of pieces that fly out of the object and fade: sparkles, prizes, crumbs. Every
// piece is posed from the burst's phase alone (0 when it plays, 1 when it ends), so a moment of
// it looks the same at any frame rate. The pieces are the object's children that draw, a world
// sprite or an interface image each; an object with none gets `count` pieces of `sprite` when it
// starts or first plays, interface images under a rect transform and world sprites elsewhere. A
// hidden sprite is see-through, a hidden image inactive: the owner may pose sprites while they
// are drawn.
class Burst final : public Component {
public:
    enum class Fade { None, Linear, Square };

    float seconds = 1.0f;

    // The pieces made when the object has none.
    std::string sprite;
    int count = 8;
    glm::vec2 pieceSize{0.0f}; // world units (0: the sprite's own size), or screen units for images
    int sortingOrder = 0;      // of world sprites

    // Where they fly: evenly over `arcDegrees` anticlockwise from +x, the first piece
    // `angleOffset` of a step in, or each along its own line of `flights` when there are any.
    float arcDegrees = 360.0f;
    float angleOffset = 0.0f;
    std::vector<glm::vec2> flights;
    float reach = 1.0f;
    float startRing = 0.0f;  // of the reach, where they start from
    float oddReach = 1.0f;   // every second piece flies this share of the reach
    bool easeOut = true;     // fast at first and slowing down; else at one speed
    glm::vec2 drift{0.0f};   // moved by the end at one speed, on top of the flight
    float drop = 0.0f;       // fallen by the end, gathering speed
    float startScale = 1.0f; // of the piece's own size
    float endScale = 1.0f;
    Fade fade = Fade::Square; // None keeps the pieces opaque
    float stagger = 0.0f;     // each piece this share of a burst ahead of the one before, wrapping round

    bool playOnEnable = false;
    bool hideWhenDone = false; // the object hides itself at the end, and shows itself to play
    bool ownerPoses = false;   // Update leaves the posing to the owner's Pose calls

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void Play();
    void Stop();
    bool IsPlaying() const { return Phase() >= 0.0f; }
    // How far the burst being played has got (0..1); below 0 when none is.
    float Phase() const;
    // Places the pieces at `phase` of a burst, all moved by `shift`; a phase below 0 hides them.
    void Pose(float phase, glm::vec2 shift = glm::vec2(0.0f));

private:
    struct Piece {
        Handle<SpriteRenderer> sprite;
        Handle<Image> image;
        glm::vec2 restSize{0.0f}; // an image's
    };
    struct Placing {
        glm::vec2 position{0.0f};
        float scale = 1.0f;
        float alpha = 1.0f;
    };

    void GatherPieces();
    void MakePieces();
    void MakeSpritePiece(const std::string& name);
    void MakeImagePiece(const std::string& name);
    Placing PlacingOf(std::size_t index, float phase) const;
    void PoseSprite(SpriteRenderer& piece, std::size_t index, float phase, glm::vec2 shift) const;
    void PoseImage(Image& piece, glm::vec2 restSize, std::size_t index, float phase, glm::vec2 shift) const;

    std::vector<Piece> _pieces;
    bool _gathered = false;
    double _startedAt = -1.0;
};

} // namespace engine
