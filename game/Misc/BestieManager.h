#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/GameData/Config/BestieConfig.h"
#include "game/Utils/Catalogue.h"

namespace game {

// The besties: their catalogue, the ownership keys, locks by level, and the bestie's call.
class BestieManager final : public engine::Component {
public:
    static constexpr const char* CatalogueFile = "catalogue/besties.json";
    static constexpr int StarterBestie = 0;

    BestieManager();
    void Awake() override;

    void InitialiseBestieKeys();

    // Fields of the bestie with that id; empty (or 0) for an id the catalogue lacks.
    const std::string& GetName(int id) const { return Besties.FieldOf(id, &BestieConfig::BestieName); }
    const std::string& GetBestieType(int id) const {
        return Besties.FieldOf(id, &BestieConfig::BestieShopType);
    }
    int GetPrice(int id) const { return Besties.FieldOf(id, &BestieConfig::Price); }
    const std::string& GetBestieTemplate(int id) const {
        return Besties.FieldOf(id, &BestieConfig::BestieTemplate);
    }

    // The bestie's picture in the shop.
    static std::string GetBestieSprite(int id) { return "home/besties/icon_" + std::to_string(id); }

    int GetEquippedBestie() const;
    bool IsEquipped(int id) const;
    bool IsOwned(int id) const;
    bool CheckIfBestieIsLocked(int id) const;
    int GetBestieUnlockLevel(int id) const;
    int GetNumberOfSeries() const;
    int GetNumberOfBestiesInSeries(int series) const;
    std::vector<BestieConfig> GetBestiesFromSeries(int series) const;
    const BestieConfig& GetBestieConfig(int id) const;
    std::vector<std::string> GetBestieUnlockKeys() const;

    // The bestie's call, a little higher or lower each time.
    void PlaySound();

    const engine::AudioSource& GetSoundSource() const { return *aS; }

    Catalogue<BestieConfig> Besties;

private:
    engine::Handle<engine::AudioSource> aS;
};

} // namespace game
