/*
 * Animates a set of pieces flying out from their parent, as sprites or as interface images. Play
 * records a start time, Update turns the elapsed time into a phase from 0 to 1, and Pose places
 * each piece for that phase through PlacingOf. A negative phase means hidden, and a negative start
 * time means not running. Pieces are the children found at first use, or are created when there
 * are none.
 */
#include "engine/effects/Burst.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace engine {

void Burst::Start() {
    GatherPieces();
}

void Burst::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void Burst::Update() {
    // With ownerPoses set, nothing here advances or ends the burst; the owner drives it by calling
    // Pose.
    if (_startedAt < 0.0 || ownerPoses) {
        return;
    }
    const float phase = Phase();
    if (phase < 0.0f) {
        Stop();
        return;
    }
    Pose(phase);
}

void Burst::Play() {
    _startedAt = App().GetTime().TotalTime();
    if (hideWhenDone && !GetGameObject().IsActiveSelf()) {
        GetGameObject().SetActive(true);
    }
    Pose(0.0f);
}

float Burst::Phase() const {
    const double age = App().GetTime().TotalTime() - _startedAt;
    // With seconds 0.5 and an age of 0.2 the phase is 0.4. At the full duration it becomes -1,
    // which makes Update stop. A duration of 0 fails the comparison, so it is never divided by.
    return _startedAt >= 0.0 && age < seconds ? static_cast<float>(age / seconds) : -1.0f;
}

void Burst::Pose(float phase, glm::vec2 shift) {
    // Gathers here as well, so a burst can be played or posed before Start has run.
    GatherPieces();
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        const Piece& piece = _pieces[i];
        if (piece.sprite != nullptr) {
            PoseSprite(*piece.sprite, i, phase, shift);
        } else if (piece.image != nullptr) {
            PoseImage(*piece.image, piece.restSize, i, phase, shift);
        }
    }
}

void Burst::Stop() {
    _startedAt = -1.0;
    // Hides the pieces one by one, which matters when the object itself stays active.
    Pose(-1.0f);
    if (hideWhenDone) {
        GetGameObject().SetActive(false);
    }
}

void Burst::GatherPieces() {
    if (_gathered) {
        return;
    }
    // Children are collected once; pieces added later are not picked up. Their order sets the
    // index that chooses direction, stagger and odd reach.
    _gathered = true;
    for (Transform* child : GetTransform().GetChildren()) {
        const GameObject& object = child->GetGameObject();
        if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
            _pieces.push_back({sprite, nullptr});
        } else if (auto* image = object.GetComponent<Image>()) {
            const auto* rect = object.GetComponent<RectTransform>();
            // The size is remembered because posing overwrites it; scaling the current size
            // instead would compound from frame to frame.
            _pieces.push_back({nullptr, image, rect != nullptr ? rect->GetSize() : glm::vec2(0.0f)});
        }
    }
    if (_pieces.empty()) {
        MakePieces();
    }
}

void Burst::MakePieces() {
    // A RectTransform on the burst's own object decides that images are made instead of sprites.
    // With an empty sprite no pieces are made.
    const bool onInterface = GetGameObject().GetComponent<RectTransform>() != nullptr;
    for (int i = 0; i < count && !sprite.empty(); ++i) {
        const std::string name = GetGameObject().GetName() + "Piece" + std::to_string(i);
        if (onInterface) {
            MakeImagePiece(name);
        } else {
            MakeSpritePiece(name);
        }
    }
}

void Burst::MakeSpritePiece(const std::string& name) {
    GameObject& object = GetGameObject().GetSceneManager().CreateObject(name, &GetTransform());
    SpriteRenderer& piece = object.AddComponent<SpriteRenderer>();
    piece.sprite = sprite;
    piece.size = pieceSize;
    piece.sortingOrder = sortingOrder;
    // Starts transparent, so the piece does not show before its first pose.
    piece.color.a = 0.0f;
    _pieces.push_back({&piece, nullptr});
}

void Burst::MakeImagePiece(const std::string& name) {
    RectTransform& rect = UiFactory::CreateUiObject(GetGameObject().GetSceneManager(), name, &GetTransform());
    rect.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, pieceSize);
    Image& piece = rect.GetGameObject().AddComponent<Image>();
    piece.sprite = sprite;
    piece.preserveAspect = true;
    piece.raycastTarget = false;
    rect.GetGameObject().SetActive(false);
    _pieces.push_back({nullptr, &piece, pieceSize});
}

// Each piece has its own moment of the burst when they are staggered; the ring's pieces share
// the way out, which starts fast (so they never pile up on what they burst from) unless told
// otherwise.
Burst::Placing Burst::PlacingOf(std::size_t index, float phase) const {
    // The remainder wraps late pieces round to the start: phase 0.5, index 3 and stagger 0.25 give
    // 1.25, so t is 0.25.
    const float t = std::fmod(phase + static_cast<float>(index) * stagger, 1.0f);
    // Easing puts a piece at 0.75 of its way when t is 0.5.
    const float out = easeOut ? 1.0f - (1.0f - t) * (1.0f - t) : t;
    glm::vec2 direction(0.0f);
    // Given flights replace the ring altogether. A piece beyond the end of that list keeps a zero
    // direction and moves only by drift and drop.
    if (index < flights.size()) {
        direction = flights[index];
    } else if (flights.empty()) {
        // The offset is counted in steps, not degrees: 8 pieces over 360 degrees stand 45 apart,
        // and an offset of 0.5 turns them all by 22.5.
        const float step = arcDegrees / static_cast<float>(_pieces.size());
        const float angle = glm::radians(step * (static_cast<float>(index) + angleOffset));
        direction = {std::cos(angle), std::sin(angle)};
    }
    // startRing is the share of reach already covered at the start: with 0.2, an eased way of 0.5
    // gives 0.6 of reach. Pieces with an odd index are then scaled by oddReach.
    const float distance =
        reach * (startRing + (1.0f - startRing) * out) * (index % 2 == 1 ? oddReach : 1.0f);
    Placing placing;
    // Drift grows evenly with t, while drop grows with its square, like a fall that gathers speed.
    placing.position = direction * distance + drift * t - glm::vec2(0.0f, drop * t * t);
    placing.scale = startScale + (endScale - startScale) * t;
    // At t 0.5 the linear fade leaves 0.5 and the remaining kind 0.75, which holds longer and goes
    // faster at the end.
    placing.alpha = fade == Fade::None ? 1.0f : fade == Fade::Linear ? 1.0f - t : 1.0f - t * t;
    return placing;
}

void Burst::PoseSprite(SpriteRenderer& piece, std::size_t index, float phase, glm::vec2 shift) const {
    if (phase < 0.0f) {
        piece.color.a = 0.0f;
        return;
    }
    const Placing placing = PlacingOf(index, phase);
    Transform& transform = piece.GetTransform();
    // Keeps the piece's own z, so only its place in the plane is animated.
    transform.SetLocalPosition({shift + placing.position, transform.GetLocalPosition().z});
    transform.SetLocalScale(glm::vec3(placing.scale));
    piece.color.a = placing.alpha;
}

void Burst::PoseImage(Image& piece, glm::vec2 restSize, std::size_t index, float phase,
                      glm::vec2 shift) const {
    // Images are hidden by deactivating their object, whereas sprites stay active with zero alpha.
    piece.GetGameObject().SetActive(phase >= 0.0f);
    if (phase < 0.0f) {
        return;
    }
    const Placing placing = PlacingOf(index, phase);
    if (auto* rect = piece.GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(shift + placing.position);
        // Scales through the rect's size, measured from the remembered rest size, and leaves the
        // transform's scale alone.
        rect->SetSize(restSize * placing.scale);
    }
    piece.color.a = placing.alpha;
}

} // namespace engine
