#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class SquishAPombleGameMole;

// A hole a figure pops up from. Its draw order sets how figures in it are drawn and how large a
// pet is there (the back rows are further away).
class SquishAPombleGamePosition final : public engine::Component {
public:
    // Takes the figure in: it is shown under the hole until it leaves.
    void AddMole(SquishAPombleGameMole& newMole);
    // The figure goes back where it came from; the hole is free.
    void RemoveMole();
    bool IsBeingUsed() const { return mole != nullptr; }
    SquishAPombleGameMole* GetMole() const { return mole; }

    int sortingLayer = 0;

private:
    engine::Handle<SquishAPombleGameMole> mole;
    engine::Handle<engine::Transform> prevParent;
};

} // namespace game
