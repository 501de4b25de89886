#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class UIManager;

// Offers one candy for watching a rewarded advertisement. Its handlers are attached to the
// advertising component only from the offer's acceptance to the advertisement's outcome.
class GiftPopUp final : public engine::Component {
public:
    static constexpr const char* AdType = "Gift";

    void Start() override;

    void PlayAd();
    void OnNoGift();

private:
    void OnAdWatched();
    void OnAdNotWatched();
    void Unsubscribe();
    void Hide();

    engine::Handle<UIManager> uiManager;
};

} // namespace game
