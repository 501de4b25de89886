#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Text;

// Labels shown at one text size, as the buttons of a popup are: each label's auto-size finds the
// size that fits its own box, and all of them take the smallest. It sizes them again only when a
// text or a box changed.
class TextSizeGroup final : public Component {
public:
    void Add(Text& label);
    void LateUpdate() override;

private:
    struct Member {
        Handle<Text> label;
        int minSize;
        int maxSize;
        std::string shownText;
        glm::vec2 shownBox{-1.0f};
    };

    bool Changed() const;
    void Resize();

    std::vector<Member> _members;
};

} // namespace engine
