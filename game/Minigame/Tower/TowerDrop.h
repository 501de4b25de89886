#pragma once

namespace game {

// What dropping the sliding block did to the tower.
struct TowerDrop {
    enum class Kind {
        Perfect, // within the tolerance: full width, snapped onto the top block
        Trimmed, // landed; the overhang is cut off and falls away
        Fell,    // missed, or would have been left too narrow: the run ends
    };

    Kind kind = Kind::Fell;
    // The landed block (Perfect, Trimmed): its x and its picture width.
    float x = 0.0f;
    float pictureWidth = 0.0f;
    // The cut-off (Trimmed): where its middle starts, its picture width, and the side it hangs
    // over (+1 right, −1 left).
    float cutOffX = 0.0f;
    float cutOffPictureWidth = 0.0f;
    float overhangSide = 0.0f;
    // After the drop.
    int perfectStreak = 0;
    bool earnedCone = false;

    bool Landed() const { return kind != Kind::Fell; }
};

} // namespace game
