/*
 * Builds a block's picture from three slices and a face, each a child object with its own
 * renderer. Show creates or wakes them through Slice, picks the sprites for the look and ends in
 * SetSize, which stores the size and has Layout arrange the parts. Remove only hides the children,
 * so a later Show reuses them. _shown guards Layout, which dereferences all four renderers and may
 * run only after Show has made them.
 */
#include "game/Minigame/Tower/TowerBlockPicture.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

std::string SliceSprite(int look, const char* part) {
    return "minigames/tower/block_" + std::to_string(look) + "_" + part;
}

} // namespace

void TowerBlockPicture::Show(int look, const glm::vec2& size, int sortingOrder) {
    // Has to be set before SetSize below, which skips Layout while nothing is shown.
    _shown = true;
    Slice(_left, "left").sprite = SliceSprite(look, "left");
    Slice(_middle, "middle").sprite = SliceSprite(look, "middle");
    Slice(_right, "right").sprite = SliceSprite(look, "right");
    Slice(_face, "face").sprite = "minigames/tower/face";
    for (engine::SpriteRenderer* slice : {_left.Get(), _middle.Get(), _right.Get()}) {
        slice->sortingOrder = sortingOrder;
    }
    _face->sortingOrder = sortingOrder + 1;
    SetSize(size);
}

void TowerBlockPicture::SetSize(const glm::vec2& size) {
    _size = size;
    if (_shown) {
        Layout();
    }
}

void TowerBlockPicture::Remove() {
    _shown = false;
    for (engine::SpriteRenderer* slice : {_left.Get(), _middle.Get(), _right.Get(), _face.Get()}) {
        if (slice != nullptr) {
            slice->GetGameObject().SetActive(false);
        }
    }
}

engine::SpriteRenderer& TowerBlockPicture::Slice(engine::Handle<engine::SpriteRenderer>& slice,
                                                 const char* name) {
    if (slice == nullptr) {
        engine::GameObject& object = GetGameObject().GetSceneManager().CreateObject(name, &GetTransform());
        slice = &object.AddComponent<engine::SpriteRenderer>();
    }
    // Wakes a part that Remove or an earlier Layout has hidden; Layout hides the middle or the
    // face again if the new size has no room for it.
    slice->GetGameObject().SetActive(true);
    return *slice;
}

void TowerBlockPicture::Layout() {
    // A block narrower than its two ends squeezes them and has no middle.
    const float cap = std::min(capWidth, _size.x / 2.0f);
    // A width of 5 gives ends of 1 and a middle of 3, with the ends centred at -2 and 2; a width
    // of 1.5 gives ends of 0.75 and a middle of 0.
    const float middle = _size.x - 2.0f * cap;
    _left->size = {cap, _size.y};
    _right->size = {cap, _size.y};
    _left->GetTransform().SetLocalPosition({-(_size.x - cap) / 2.0f, 0.0f, 0.0f});
    _right->GetTransform().SetLocalPosition({(_size.x - cap) / 2.0f, 0.0f, 0.0f});
    // A hair wider than the gap, so no seam shows between the slices.
    _middle->size = {middle + 0.04f, _size.y};
    // Tests the true gap, since the widened size would still be 0.04 where no middle is left.
    _middle->GetGameObject().SetActive(middle > 0.0f);
    _face->size = faceSize;
    _face->GetTransform().SetLocalPosition({0.0f, -0.1f, 0.0f});
    _face->GetGameObject().SetActive(_size.x >= faceMinWidth);
}

} // namespace game
