#pragma once

#include "game/Minigame/Bubbles/BubblesContact.h"
#include "game/Minigame/Bubbles/BubblesField.h"
#include "game/Minigame/Bubbles/BubblesFlight.h"
#include "game/Minigame/Bubbles/BubblesGridLayout.h"

namespace game {

class BubblesGrid;

// A shot's flight as geometry, without a physics world: it flies straight, its horizontal
// heading turns round at a side wall, and it stops at the first grid bubble or the top wall it
// touches. Contacts are found along the whole way moved, so no step is too long to see one.
class BubblesShotPath {
public:
    static constexpr float ShotSpeed = 10.0f;

    BubblesShotPath(const BubblesField& field, const BubblesGridLayout& layout);

    // Moves the shot a finite distance along its way; stops it at a contact, which it answers.
    BubblesContact Advance(BubblesFlight& flight, float distance, const BubblesGrid& grid) const;

private:
    struct NearestBubble {
        float distance;
        BubblesCell cell;
    };

    NearestBubble FindNearestBubble(const BubblesFlight& flight, const BubblesGrid& grid) const;
    float DistanceToTopWall(const BubblesFlight& flight) const;
    float DistanceToSideWall(const BubblesFlight& flight) const;

    BubblesField _field;
    BubblesGridLayout _layout;
};

} // namespace game
