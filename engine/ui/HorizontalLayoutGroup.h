#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children side by side from the left, `spacing.x` apart.
class HorizontalLayoutGroup final : public LayoutGroup {
protected:
    void Arrange(const std::vector<RectTransform*>& children) override;
};

} // namespace engine
