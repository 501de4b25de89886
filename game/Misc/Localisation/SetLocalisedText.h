#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

// Fills the text label on its object with the text of ID in the current language, with the
// font, size, offset, line spacing and wrapping that suit the language.
class SetLocalisedText final : public engine::Component {
public:
    std::string ID;
    bool updateOnEnable = false;
    bool doWrappingCheck = false;
    std::string enFont; // fontconfig names; empty for the localisation's default font
    std::string jpFont;
    float enSize = 0.0f;
    float jpSize = 0.0f;
    float enOffsetX = 0.0f;
    float jpOffsetX = 0.0f;
    float enLineSpacing = 0.0f;
    float jpLineSpacing = 0.0f;

    void Awake() override;
    void OnEnable() override;

    void UpdateText();

private:
    // Where the label sat before its offset, so that refilling it never moves it twice.
    std::optional<float> _originalX;
    bool _shownBefore = false;
};

} // namespace game
