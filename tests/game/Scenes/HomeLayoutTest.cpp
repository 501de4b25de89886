/*
 * Checks by measurement that the bestie is not drawn over the pet's face. In each room the pet is
 * first stepped through its sampled poses and the face rectangles are collected; then the bestie's
 * clips for that room are played, and each sampled pose is compared with the whole collection. The
 * two are measured one after the other, so a pass holds for any pairing of the sampled poses,
 * whatever the timing. Both halves share one running game, which fixes the order: open the room,
 * collect the faces, set the bestie's meter, play the clips.
 */
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMesh.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldRenderer.h"
#include "game/Characters/Bestie.h"
#include "game/Characters/PombleRig.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Characters/Squishable.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/DanceManager.h"
#include "game/UI/UIManager.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::HomeHarness;

// Every motion the pet plays in the rooms the bestie visits, standing and sitting; it dances only
// in the disco room, and the wardrobe's turns are the wardrobe's, where the bestie hides.
const std::vector<std::string> PetAnimations{
    "idle",           "sitIdle",       "squashStruggle",  "struggleSit",  "happy",
    "happy2",         "happySit",      "happyLoopSit",    "unhappyStart", "unhappyLoop",
    "unhappySit",     "unhappyTouch",  "unhappySitTouch", "tired",        "tiredSit",
    "tiredTouch",     "tiredSitTouch", "hungry",          "hungrySit",    "hungryTouch",
    "hungrySitTouch", "eat",           "eatSit",          "full",         "awake",
    "fallingAsleep",  "sleeping",      "tongueOutSit",    "lootBox"};

// A clip is cut into 24 equal steps and both ends are sampled, giving 25 poses: 0/24 is the start,
// 12/24 the middle, 24/24 the end.
constexpr int SamplesPerClip = 24;
// The bestie's pose is read this often while a clip of its own plays.
constexpr int FramesPerBestieSample = 3;

// One room to visit: the button that opens it and what is to be played there.
struct Room {
    const char* button;
    std::vector<std::string> bestieClips; // besides "idle" and the tap jump
    bool petDances;
};

// Climbs the parent chain and compares addresses, not names. It starts at the object itself, so
// the root counts as within itself.
bool IsWithin(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::Transform* at = &object.GetTransform(); at != nullptr; at = at->GetParent()) {
        if (&at->GetGameObject() == &root) {
            return true;
        }
    }
    return false;
}

// Rectangles that merely share an edge do not count: x 0 to 10 against x 10 to 20 leaves an
// intersection of no width.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect both = a.Intersect(b);
    return both.width > 0.0f && both.height > 0.0f;
}

// Gives x, y, width and height for failure messages. The casts drop the fraction, so 12.9 is
// printed as 12.
std::string Describe(const engine::Rect& rect) {
    return std::to_string(static_cast<int>(rect.x)) + " " + std::to_string(static_cast<int>(rect.y)) + " " +
           std::to_string(static_cast<int>(rect.width)) + " " + std::to_string(static_cast<int>(rect.height));
}

// Where the pet's face showed, and in which pose.
struct Face {
    engine::Rect rect;
    // The clip and the sample, such as "happy at 12/24"; it is used only in the failure message.
    std::string pose;
};

// Holds a home whose four meters start at 80 and the two halves of the check: FacesOfEveryPose
// gathers rectangles, CheckClip compares a clip with them.
class BestieAndFaceTest : public ::testing::Test {
protected:
    BestieAndFaceTest()
        : game({"store set SleepMeter int 80", "store set HungerMeter int 80", "store set HappyMeter int 80",
                "store set BestieMeter int 80"}) {}

    // Returns the screen rectangle, seen by the main camera, of the renderers whose objects the
    // predicate picks. An empty result also stands for a missing camera or render system, so
    // callers test it before use.
    std::optional<engine::Rect> Measure(const std::function<bool(const engine::GameObject&)>& picked) {
        const engine::Camera* camera = engine::Camera::Main();
        auto* render = game.App().GetSystem<engine::RenderSystem>();
        if (camera == nullptr || render == nullptr) {
            return std::nullopt;
        }
        return render->MeasureOnScreen(*camera, [&picked](const engine::WorldRenderer& renderer) {
            return picked(renderer.GetGameObject());
        });
    }

    game::PombleWibbet& Pet() { return *game::AppManager::instance->GetUIManager()->GetPombleWibbet(); }
    engine::GameObject& BestieObject() {
        return *game.App().GetSceneManager().FindByName(game::Bestie::Name);
    }

    // The pet's face (eyes, mouth and blush) on the screen in every pose of every clip, the pet's
    // own behaviour held still meanwhile.
    std::vector<Face> FacesOfEveryPose(bool withDances) {
        game::PombleWibbet& pet = Pet();
        engine::GameObject& model = *pet.pombleModel;
        engine::Animator& animator = *model.GetComponent<engine::Animator>();
        engine::SkinnedMesh& mesh = *model.GetComponent<engine::SkinnedMesh>();
        const std::vector<const engine::GameObject*> face{model.FindChild("eyes"), model.FindChild("mouth"),
                                                          model.FindChild("cheeks")};
        pet.SetEnabled(false);
        animator.SetSpeed(0.0f);
        std::vector<Face> faces;
        // Freezes the clip at each fraction in turn. With the speed at zero the animator stays
        // where Play put it, and one frame is run so that the pose is in place before it is
        // measured.
        const auto sample = [&](const std::string& clip) {
            for (int i = 0; i <= SamplesPerClip; ++i) {
                // The cast comes before the division; whole-number division would give 0 for each
                // sample but the last. Sample 6 plays at 0.25.
                animator.Play(clip, 0, static_cast<float>(i) / SamplesPerClip);
                game.RunFrames(1);
                const std::optional<engine::Rect> seen = Measure([&face](const engine::GameObject& object) {
                    return std::find(face.begin(), face.end(), &object) != face.end();
                });
                if (seen) { // none while a turn shows the pet edge on
                    faces.push_back(
                        {*seen, clip + " at " + std::to_string(i) + "/" + std::to_string(SamplesPerClip)});
                }
            }
        };
        for (const std::string& clip : PetAnimations) {
            sample(clip);
        }
        // Both branches have to be vectors, so an empty one stands for "no dances".
        for (const std::string& dance : withDances ? Dances() : std::vector<std::string>{}) {
            sample(dance);
        }
        // Pressed as flat as a finger can, standing and sitting.
        const auto squashed = [&](const std::string& clip, const char* shape, float weight) {
            // The weight holds for the whole clip and goes back to zero afterwards, or the next
            // clip would be measured with this shape still pressed in.
            const int index = mesh.GetBlendShapeIndex(shape);
            mesh.SetBlendShapeWeight(index, weight);
            sample(clip);
            mesh.SetBlendShapeWeight(index, 0.0f);
        };
        squashed("squashStruggle", game::PombleRig::StandingShapeName, game::Squishable::MaxStandingBlend);
        squashed("struggleSit", game::PombleRig::SittingShapeName, game::Squishable::MaxSittingBlend);
        animator.SetSpeed(1.0f);
        pet.SetEnabled(true);
        return faces;
    }

    // Plays a clip of the bestie's from its start and checks each pose against every face.
    void CheckClip(const std::string& room, const std::string& clip, const std::vector<Face>& faces) {
        engine::GameObject& root = BestieObject();
        game::Bestie& bestie = *root.GetComponent<game::Bestie>();
        engine::Animator& animator = *bestie.animator;
        bestie.timeSinceLastRoomAnimation = 0.0f; // no room animation of its own choice meanwhile
        // A failed assertion leaves only this method; the test goes on with the next clip.
        ASSERT_TRUE(animator.Play(clip, 0, 0.0f)) << clip;
        const float seconds = animator.GetCurrentStateInfo().length;
        int shown = 0;
        // Stops at the clip's length or as soon as the animator moves to another state. Each step
        // is 3/60 = 0.05 s, so a clip of one second gives about 20 samples.
        for (float t = 0.0f; t < seconds && animator.GetCurrentStateInfo().IsName(clip);
             t += FramesPerBestieSample / 60.0f) {
            game.RunFrames(FramesPerBestieSample);
            const std::optional<engine::Rect> drawn =
                Measure([&root](const engine::GameObject& object) { return IsWithin(object, root); });
            if (!drawn) {
                continue; // hidden, or out of the camera's view
            }
            ++shown;
            for (const Face& face : faces) {
                // The first overlap ends the clip, which keeps it to one failure instead of one
                // for each face and pose.
                if (Overlap(*drawn, face.rect)) {
                    ADD_FAILURE() << room << " " << clip << " at " << t << " s: bestie " << Describe(*drawn)
                                  << " over the face " << Describe(face.rect) << " of " << face.pose;
                    return;
                }
            }
        }
        // Without this, a bestie that was not drawn at all would pass.
        EXPECT_GT(shown, 0) << room << " " << clip;
    }

    // Lists the clips by dance number. Though static, it reads the running game's dance manager,
    // so a home must be up.
    static std::vector<std::string> Dances() {
        const game::DanceManager& dances = game::AppManager::instance->GetDanceManager();
        std::vector<std::string> clips;
        for (int dance = 0; dance < dances.GetNumberOfDances(); ++dance) {
            clips.push_back(dances.GetAnimation(dance));
        }
        return clips;
    }

    HomeHarness game;
};

TEST_F(BestieAndFaceTest, TheBestieNeverCoversThePetsFaceInAnyRoomOrPose) {
    const std::vector<Room> rooms{
        {"SleepScreenButton", {"bedroomJump_01", "bedroomJump_02"}, false},
        {"HungerScreenButton", {"kichenJump_01", "kichenJump_02"}, false},
        {"BestieScreenButton", Dances(), true},
        {"HappyScreenButton",
         {"livingRoomJump_sofa", "livingRoomJump_window", "livingRoomJump_wiggle"},
         false},
    };
    for (const Room& room : rooms) {
        game.Command(std::string("click ") + room.button);
        game.Wait(1.0);
        const std::vector<Face> faces = FacesOfEveryPose(room.petDances);
        // With no faces collected, CheckClip would have nothing to compare and would pass.
        ASSERT_FALSE(faces.empty()) << room.button;
        // Sad, it stands on its spot; happy, it roams with the room's clips.
        game.Command("store set BestieMeter int 10");
        for (const char* clip : {game::Bestie::IdleState, game::Bestie::TapJumpState}) {
            CheckClip(room.button, clip, faces);
        }
        // The meter also has to be back at 80 before the next room, where the faces are again
        // collected under the fixture's starting values.
        game.Command("store set BestieMeter int 80");
        for (const std::string& clip : room.bestieClips) {
            CheckClip(room.button, clip, faces);
        }
    }
}

} // namespace
