/*
 * Keeps the enabled layout groups in one shared list and arranges again those whose inputs
 * changed. RefreshAll sorts the list by depth and calls Refresh on each group, which gathers the
 * active children, hashes the sizes involved and calls the subclass's Arrange only when the hash
 * differs from the stored one. PlaceChild and AlignedStart are the helpers an Arrange can build
 * on.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<LayoutGroup*>& EnabledGroups() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* at = transform.GetParent(); at != nullptr; at = at->GetParent()) {
        ++depth;
    }
    return depth;
}

// One FNV-1a step, taken on 64 bits at a time. The result depends on order, so two children
// trading places change the signature too.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    return (hash ^ value) * 1099511628211ull;
}

std::uint64_t Bits(glm::vec2 v) {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::memcpy(&x, &v.x, sizeof x);
    std::memcpy(&y, &v.y, sizeof y);
    return (static_cast<std::uint64_t>(x) << 32) | y;
}

} // namespace

void LayoutGroup::RefreshAll() {
    std::vector<LayoutGroup*>& groups = EnabledGroups();
    if (groups.empty()) {
        return;
    }
    // Outer groups go first because an inner element's size can depend on its parent's through the
    // anchors.
    std::stable_sort(groups.begin(), groups.end(), [](const LayoutGroup* a, const LayoutGroup* b) {
        return Depth(a->GetTransform()) < Depth(b->GetTransform());
    });
    // Each pass settles one more level of nested groups that fit their content.
    constexpr int MaxPasses = 8;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        bool arranged = false;
        for (LayoutGroup* group : groups) {
            // Refresh stands left of the ||, so it runs even after an earlier group arranged; the
            // other way round it would be skipped.
            arranged = group->Refresh() || arranged;
        }
        if (!arranged) {
            return;
        }
    }
}

void LayoutGroup::OnEnable() {
    MarkDirty();
    EnabledGroups().push_back(this);
}

void LayoutGroup::OnDisable() {
    std::erase(EnabledGroups(), this);
}

std::uint64_t LayoutGroup::ComputeSignature(const std::vector<RectTransform*>& children) const {
    std::uint64_t hash = 1469598103934665603ull;
    if (const auto* own = GetGameObject().GetComponent<RectTransform>()) {
        hash = Mix(hash, Bits(own->GetSize()));
    }
    for (const RectTransform* child : children) {
        hash = Mix(hash, reinterpret_cast<std::uintptr_t>(child));
        hash = Mix(hash, Bits(child->GetSizeDelta()));
    }
    // Zero is the mark MarkDirty leaves, so a real hash must not equal it.
    return hash == 0 ? 1 : hash;
}

bool LayoutGroup::Refresh() {
    _children.clear();
    for (const Transform* child : GetTransform().GetChildren()) {
        GameObject& object = child->GetGameObject();
        if (!object.IsActiveSelf()) {
            continue;
        }
        if (auto* rect = object.GetComponent<RectTransform>()) {
            _children.push_back(rect);
        }
    }
    const std::uint64_t signature = ComputeSignature(_children);
    if (signature == _signature) {
        return false;
    }
    Arrange(_children);
    // Arranging may itself change sizes that go into the hash. Storing the earlier signature would
    // make the next Refresh arrange again for nothing.
    _signature = ComputeSignature(_children);
    return true;
}

void LayoutGroup::PlaceChild(RectTransform& child, glm::vec2 topLeft) {
    if (child.GetAnchorMin() != glm::vec2(0.0f, 1.0f) || child.GetAnchorMax() != glm::vec2(0.0f, 1.0f)) {
        // The size is read before the anchors change, since a stretched child's size depends on
        // them. With both anchors in one point the size delta is the size.
        const glm::vec2 size = child.GetSize();
        child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child.SetSizeDelta(size);
    }
    const glm::vec2 size = child.GetSize();
    const glm::vec2 pivot = child.GetPivot();
    // Turns y down into y up and the corner into the pivot: a 100 by 40 child with a centred pivot
    // at topLeft (10, 20) gets (60, -40).
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1.0f - pivot.y) * size.y)});
}

glm::vec2 LayoutGroup::InnerSize() const {
    const auto* own = GetGameObject().GetComponent<RectTransform>();
    const glm::vec2 size = own != nullptr ? own->GetSize() : glm::vec2(0.0f);
    return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

glm::vec2 LayoutGroup::AlignedStart(glm::vec2 used) const {
    const glm::vec2 free = InnerSize() - used;
    return {padding.left + free.x * HorizontalFraction(childAlignment),
            padding.top + free.y * (1.0f - VerticalFraction(childAlignment))};
}

} // namespace engine
