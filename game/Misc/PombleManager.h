#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/GameData/Config/PombleConfig.h"
#include "game/GameData/Config/PombleVoice.h"
#include "game/Utils/Catalogue.h"

namespace game {

// The pets: their catalogue, the ownership keys, locks by level, the shop's new-pet count, and
// the pet's voice.
class PombleManager final : public engine::Component {
public:
    static constexpr const char* CatalogueFile = "catalogue/pets.json";
    static constexpr int StarterPomble = 1;
    static constexpr int GiftedPomble = 8; // owned from the start, never counted as new

    PombleManager();
    void Awake() override;

    void InitialisePombleKeys();

    // Fields of the pet with that id; empty (or 0) for an id the catalogue lacks.
    const std::string& GetName(int id) const { return Pombles.FieldOf(id, &PombleConfig::PombleName); }
    const std::string& GePombleType(int id) const {
        return Pombles.FieldOf(id, &PombleConfig::PombleShopType);
    }
    int GetPrice(int id) const { return Pombles.FieldOf(id, &PombleConfig::Price); }
    const std::string& GetPombleTemplate(int id) const {
        return Pombles.FieldOf(id, &PombleConfig::PombleTemplate);
    }
    // The pet's picture: the shop's tiles, the level screen, the home's shop button.
    static std::string GetPombleSprite(int id) { return "home/pets/icon_" + std::to_string(id); }
    const std::vector<int>& GetCompatibleCostumes(int id) const {
        return Pombles.FieldOf(id, &PombleConfig::CompatibleCostumes);
    }
    std::string GetDescription(int id) const;

    int GetEquippedPomble() const;
    bool IsEquipped(int id) const;
    bool IsOwned(int id) const;
    bool CheckIfPombleIsOwned(int sID) const;
    bool CheckIfPombleIsLocked(int sID) const;
    std::string GetPombleUnlockLevel(int sID) const;
    bool CheckIfAllPomblesAreOwned() const;
    int GetNumberOfNewPombles() const;
    int GetNumberOfSeries() const;
    int GetNumberOfPomblesInSeries(int series) const;
    std::vector<PombleConfig> GetPomblesFromSeries(int series) const;
    const PombleConfig& GetPombleConfig(int id) const;
    std::vector<std::string> GetPombleUnlockKeys() const;

    // One clip of a sound category in the equipped pet's voice, after `delay` seconds if above 0.
    void PlaySound(std::string_view type, float delay);
    void StopSquishLoop();

    const engine::AudioSource& GetSoundSource() const { return *aS; }
    const engine::AudioSource& GetSquishLoopSource() const { return *squishLoopAS; }

    Catalogue<PombleConfig> Pombles;
    std::map<int, std::string> descriptions;
    std::map<std::string, PombleVoice, std::less<>> voices; // by voice family

private:
    static std::string DescriptionKey(const std::string& name);
    const PombleVoice* EquippedVoice() const;

    engine::Handle<engine::AudioSource> aS;
    engine::Handle<engine::AudioSource> squishLoopAS;
    int lastSoundI = -2;
};

} // namespace game
