/*
 * Compares the labels' texts and boxes in LateUpdate with those of the last sizing, and on a
 * difference fits them again. Resize works in two passes: it finds the smallest fitted size, then
 * pins all labels to it.
 */
#include "engine/ui/TextSizeGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

glm::vec2 BoxOf(const Text& label) {
    const RectTransform* rect = label.GetRectTransform();
    return rect != nullptr ? rect->GetSize() : glm::vec2(0.0f);
}

} // namespace

// The size range is copied now, since Resize later overwrites the label's own settings. A label
// without auto-size gets a range of one size, and the box of -1 makes the next Changed see a
// difference.
void TextSizeGroup::Add(Text& label) {
    const TextLayout::Settings& settings = label.GetSettings();
    const int minSize = settings.autoSize ? settings.minSize : settings.fontSize;
    const int maxSize = settings.autoSize ? settings.maxSize : settings.fontSize;
    _members.push_back({&label, minSize, maxSize, {}, glm::vec2(-1.0f)});
}

void TextSizeGroup::LateUpdate() {
    if (Changed()) {
        Resize();
    }
}

bool TextSizeGroup::Changed() const {
    return std::any_of(_members.begin(), _members.end(), [](const Member& member) {
        const Text* label = member.label;
        return label != nullptr && (label->GetText() != member.shownText || BoxOf(*label) != member.shownBox);
    });
}

void TextSizeGroup::Resize() {
    // Labels that are gone must leave first, as the loops below use the handles unchecked.
    std::erase_if(_members, [](const Member& member) { return member.label == nullptr; });
    int shared = 0;
    bool first = true;
    for (Member& member : _members) {
        // Restores the label's own range, which the last pass narrowed to the shared size;
        // otherwise the text could never grow again. Fitted sizes of 18, 14 and 16 give a shared
        // 14.
        member.label->SetAutoSize(true, member.minSize, member.maxSize);
        const int fitted = member.label->GetResolvedFontSize();
        shared = first ? fitted : std::min(shared, fitted);
        first = false;
    }
    for (Member& member : _members) {
        member.label->SetAutoSize(true, shared, shared);
        member.shownText = member.label->GetText();
        member.shownBox = BoxOf(*member.label);
    }
}

} // namespace engine
