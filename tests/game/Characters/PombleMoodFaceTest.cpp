#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteMesh.h"
#include "game/Characters/PombleRig.h"
#include "game/Characters/PombleState.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Misc/AppManager.h"
#include "game/UI/UIManager.h"
#include "support/HomeHarness.h"

namespace {

using game::PombleState;
using testing_support::HomeHarness;

// What a resting mood shows over a whole loop of its animation. The pet stands in the disco room
// and sits in the kitchen.
struct MoodCase {
    const char* what;
    std::vector<std::string> needs; // store lines
    const char* room;
    PombleState state;
    std::set<std::string> eyes;
    std::set<std::string> mouths;
    bool tummyRumbles;
};

const std::string Pets = "home/pets/";

// Tired reads sleepy (heavy lids, a slack mouth, a yawn), hungry licks its lips while its tummy
// rumbles: neither shows the wide eyes or the open eyes and open mouth of surprise.
const std::vector<MoodCase> Moods{
    {"content",
     {},
     "BestieScreenButton",
     PombleState::Idle,
     {"eyes_open", "eyes_closed"},
     {"mouth_smile"},
     false},
    {"tired",
     {"store set SleepMeter int 15"},
     "BestieScreenButton",
     PombleState::Tired,
     {"eyes_tired", "eyes_closed"},
     {"mouth_drowsy", "mouth_open"},
     false},
    {"tired, sitting",
     {"store set SleepMeter int 15"},
     "HungerScreenButton",
     PombleState::TiredSit,
     {"eyes_tired", "eyes_closed"},
     {"mouth_drowsy", "mouth_open"},
     false},
    {"hungry",
     {"store set HungerMeter int 10"},
     "BestieScreenButton",
     PombleState::Hungry,
     {"eyes_open"},
     {"mouth_lick"},
     true},
    {"hungry, sitting",
     {"store set HungerMeter int 10"},
     "HungerScreenButton",
     PombleState::HungrySit,
     {"eyes_open"},
     {"mouth_lick"},
     true},
    {"sad",
     {"store set HappyMeter int 5"},
     "BestieScreenButton",
     PombleState::UnhappyLoop,
     {"eyes_sad"},
     {"mouth_frown"},
     false},
};

std::vector<std::string> WithNeeds(const std::vector<std::string>& needs) {
    std::vector<std::string> lines{"store set SleepMeter int 80", "store set HungerMeter int 80",
                                   "store set HappyMeter int 80"};
    lines.insert(lines.end(), needs.begin(), needs.end());
    return lines;
}

TEST(PombleMoodFace, EachRestingMoodShowsItsOwnFace) {
    for (const MoodCase& mood : Moods) {
        SCOPED_TRACE(mood.what);
        HomeHarness game(WithNeeds(mood.needs));
        game.Command(std::string("click ") + mood.room);
        game.Wait(1.0);
        game::PombleWibbet& pet = *game::AppManager::instance->GetUIManager()->GetPombleWibbet();
        ASSERT_EQ(pet.state, mood.state);
        const game::PombleRig& rig = *pet.pombleModel->GetComponent<game::PombleRig>();
        std::set<std::string> eyes;
        std::set<std::string> mouths;
        float rumble = 0.0f;
        for (int sample = 0; sample < 80; ++sample) { // a little over the longest loop, 3.2 s
            game.RunFrames(3);
            game.Command("rect PombleWibbet"); // the rig poses the face as it is drawn
            eyes.insert(rig.eyes->sprite.substr(Pets.size()));
            mouths.insert(rig.mouth->sprite.substr(Pets.size()));
            rumble = std::max(rumble, rig.tummy->color.a);
        }
        EXPECT_EQ(eyes, mood.eyes);
        EXPECT_EQ(mouths, mood.mouths);
        EXPECT_EQ(rumble > 0.5f, mood.tummyRumbles) << rumble;
    }
}

} // namespace
