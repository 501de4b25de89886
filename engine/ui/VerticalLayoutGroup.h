#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children one below the other from the top, `spacing.y` apart.
class VerticalLayoutGroup final : public LayoutGroup {
protected:
    void Arrange(const std::vector<RectTransform*>& children) override;
};

} // namespace engine
