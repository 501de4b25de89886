#pragma once

#include <string_view>

namespace engine {

// How wide a run of text is and how far apart its lines are, at a size in pixels.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Width(std::string_view text, int size) const = 0;
    virtual float LineHeight(int size) const = 0;
};

} // namespace engine
