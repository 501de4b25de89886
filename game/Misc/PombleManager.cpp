/*
 * Keeps track of which pets exist, which the player owns and which is equipped, and plays the
 * equipped pet's sounds. The constructor loads the catalogue and Awake the voices.
 * InitialisePombleKeys then gives each pet its keys in the store, and the ownership queries read
 * those keys afresh on each call, so the store and not this object holds the player's progress.
 * Locks come from the level manager. PlaySound goes from the equipped id through the catalogue to
 * a voice family and then to a random clip.
 */
#include "game/Misc/PombleManager.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/CollectionUnlocks.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

// Pets 0 to 7 have a description; pet 8 an empty one; the others none.
constexpr int DescribedPombles = 8;

// Builds the store key of one pet, the prefix followed by the id in decimal. Stored progress hangs
// on this form, so changing it would orphan existing saves.
std::string Key(const char* prefix, int id) {
    return prefix + std::to_string(id);
}

} // namespace

// Loading here rather than in Awake lets names, prices and series be read before Awake has run;
// only the sounds have to wait for it.
PombleManager::PombleManager() {
    engine::Application& app = engine::Application::Current();
    Pombles = LoadPombleCatalogue(engine::Application::AssetPath(CatalogueFile), app.GetLog());
}

void PombleManager::Awake() {
    engine::Application& app = App();
    // Two sources are needed because a squish clip and the loop that follows it have separate
    // timing, and other clips may play while the loop goes on.
    aS = &GetGameObject().AddComponent<engine::AudioSource>();
    squishLoopAS = &GetGameObject().AddComponent<engine::AudioSource>();
    squishLoopAS->SetLoop(true);
    voices = PombleVoice::LoadFamilies(UISoundsPlayer::SoundTableFile, app.GetAudio(), app.GetLog());
}

// "Captain Puff" -> "desc-captain-puff"
std::string PombleManager::DescriptionKey(const std::string& name) {
    std::string key = "desc-";
    for (const char c : name) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold for bytes outside ASCII.
        key += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

void PombleManager::InitialisePombleKeys() {
    // Emptied first so that a repeated call rebuilds the texts.
    descriptions.clear();
    for (const PombleConfig& pet : Pombles) {
        if (pet.Id < DescribedPombles) {
            descriptions[pet.Id] = AppManager::instance->Localise(DescriptionKey(pet.PombleName));
        } else if (pet.Id == GiftedPomble) {
            descriptions[pet.Id] = "";
        }
    }
    engine::Store& store = App().GetStore();
    for (const PombleConfig& pet : Pombles) {
        const std::string owned = Key(Constants::POMBLE_PREFIX, pet.Id);
        // A key that exists is left alone, so a later call never takes away a bought pet. A pet
        // newly added to the catalogue has no key yet and gets its defaults on the next call.
        if (store.HasKey(owned)) {
            continue;
        }
        if (pet.Id == StarterPomble) {
            store.SetInt(owned, 1);
            // Marked as viewed because the player has this pet from the beginning.
            store.SetInt(Key(Constants::POMBLE_VIEWED_PREFIX, pet.Id), 1);
            store.SetInt(Constants::EQUIPPED_POMBLE, StarterPomble);
        } else if (pet.Id == GiftedPomble) {
            // No viewed key is written: GetNumberOfNewPombles leaves out owned pets before it
            // looks at that key.
            store.SetInt(owned, 1);
        } else {
            store.SetInt(owned, 0);
            store.SetInt(Key(Constants::POMBLE_VIEWED_PREFIX, pet.Id), 0);
        }
    }
    // Must follow the loop, which is what writes the equipped id into a fresh store.
    Pombles.CheckStoredId(store, Constants::EQUIPPED_POMBLE, StarterPomble, App().GetLog());
}

// Pets without a description read empty rather than fail: the shop may ask for any pet.
std::string PombleManager::GetDescription(int id) const {
    const auto found = descriptions.find(id);
    return found != descriptions.end() ? found->second : std::string();
}

int PombleManager::GetEquippedPomble() const {
    return App().GetStore().GetInt(Constants::EQUIPPED_POMBLE);
}

bool PombleManager::IsEquipped(int id) const {
    return id == GetEquippedPomble();
}

bool PombleManager::IsOwned(int id) const {
    const engine::Store& store = App().GetStore();
    const std::string key = Key(Constants::POMBLE_PREFIX, id);
    // A pet without a key counts as not owned, whatever the store would return for a missing
    // number.
    return store.HasKey(key) && store.GetInt(key) == 1;
}

bool PombleManager::CheckIfPombleIsOwned(int sID) const {
    return App().GetStore().GetInt(Key(Constants::POMBLE_PREFIX, sID)) == 1;
}

bool PombleManager::CheckIfPombleIsLocked(int sID) const {
    const LevelManager& levels = AppManager::instance->GetLevelManager();
    return IsLockedByLevel(levels.GetPombleUnlockInfo(), sID, levels.GetCurrentPlayerLevel());
}

std::string PombleManager::GetPombleUnlockLevel(int sID) const {
    return std::to_string(
        FindUnlockLevel(AppManager::instance->GetLevelManager().GetPombleUnlockInfo(), sID));
}

bool PombleManager::CheckIfAllPomblesAreOwned() const {
    // Positions are used as ids here, in GetNumberOfNewPombles and in GetPombleUnlockKeys, so the
    // catalogue's ids must run from 0 to Size() - 1 without a gap.
    for (std::size_t i = 0; i < Pombles.Size(); ++i) {
        if (!CheckIfPombleIsOwned(static_cast<int>(i))) {
            return false;
        }
    }
    return true;
}

int PombleManager::GetNumberOfNewPombles() const {
    const engine::Store& store = App().GetStore();
    int count = 0;
    for (std::size_t i = 0; i < Pombles.Size(); ++i) {
        const int id = static_cast<int>(i);
        // New means unlocked by level, not yet owned and not yet viewed. An unlocked pet with
        // owned 0 and viewed 0 counts; once its viewed key is 1 it no longer does, even if it was
        // not bought.
        if (!CheckIfPombleIsLocked(id) && store.GetInt(Key(Constants::POMBLE_PREFIX, id)) != 1 &&
            store.GetInt(Key(Constants::POMBLE_VIEWED_PREFIX, id)) == 0) {
            ++count;
        }
    }
    return count;
}

int PombleManager::GetNumberOfSeries() const {
    // The highest series number stands for the count, which relies on series being numbered from 1
    // without gaps. An empty catalogue gives 0.
    int largest = 0;
    for (const PombleConfig& pet : Pombles) {
        largest = std::max(largest, pet.Series);
    }
    return largest;
}

int PombleManager::GetNumberOfPomblesInSeries(int series) const {
    return static_cast<int>(std::count_if(
        Pombles.begin(), Pombles.end(), [series](const PombleConfig& pet) { return pet.Series == series; }));
}

std::vector<PombleConfig> PombleManager::GetPomblesFromSeries(int series) const {
    // These are copies; changing them does not change the catalogue.
    std::vector<PombleConfig> found;
    std::copy_if(Pombles.begin(), Pombles.end(), std::back_inserter(found),
                 [series](const PombleConfig& pet) { return pet.Series == series; });
    return found;
}

const PombleConfig& PombleManager::GetPombleConfig(int id) const {
    return Pombles.FindOrFirst(id);
}

std::vector<std::string> PombleManager::GetPombleUnlockKeys() const {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < Pombles.Size(); ++i) {
        keys.push_back(Key(Constants::POMBLE_PREFIX, static_cast<int>(i)));
    }
    return keys;
}

// Null when no voice was loaded for the equipped pet's family. The pointer leads into the voices
// map, so it must not be kept past a change to that map.
const PombleVoice* PombleManager::EquippedVoice() const {
    const auto found = voices.find(GetPombleConfig(GetEquippedPomble()).VoiceFamily);
    return found != voices.end() ? &found->second : nullptr;
}

void PombleManager::PlaySound(std::string_view type, float delay) {
    const PombleVoice* voice = EquippedVoice();
    const std::vector<engine::AudioClipPtr>* clips = voice != nullptr ? voice->Category(type) : nullptr;
    // A pet without a voice, or a voice without this category, stays silent.
    if (clips == nullptr || clips->empty()) {
        return;
    }
    const int count = static_cast<int>(clips->size());
    engine::Random& random = App().GetRandom();
    int index = random.Range(0, count);
    // Draws again until the clip differs from the last one. Without the count check, a category
    // with a single clip would loop forever. The last index is shared by all categories, so after
    // clip 2 of one category, clip 2 of another is passed over as well. The starting value -2
    // matches no index, which leaves the first draw free.
    while (count > 1 && index == lastSoundI) {
        index = random.Range(0, count);
    }
    lastSoundI = index;
    const engine::AudioClipPtr& clip = (*clips)[index];
    aS->SetClip(clip);
    if (type == "squish") {
        squishLoopAS->SetClip(voice->squishLoop);
        // With no delay asked for, a clip of 0.8 s hands over to the loop 0.8 s after this call.
        squishLoopAS->PlayDelayed(clip->GetLength());
    }
    if (delay > 0.0f) {
        aS->PlayDelayed(delay);
    } else {
        aS->Play();
    }
}

// PlaySound never ends the loop itself, so whoever started a squish has to call this when it is
// over.
void PombleManager::StopSquishLoop() {
    if (squishLoopAS->IsPlaying()) {
        squishLoopAS->Stop();
    }
}

} // namespace game
