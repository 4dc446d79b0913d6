// Makes and hands out the soldier figures of characters through the battle's pools, from
// each character's battle skeleton template as its master row loads it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Ref.h"
#include "framework/battle/BattleComponent.h"

namespace engine {
class LayoutAsset;
}

namespace Tarvik {

class CharacterSpawner : public Vornex::BattleComponent {
    ENGINE_COMPONENT(CharacterSpawner)
public:
    CharacterSpawner() = default;
    CharacterSpawner(const CharacterSpawner&) = delete;

    // A figure made in place, used before the master row's downloaded template (fixtures,
    // figures built without a bundle).
    void SetTemplate(std::int64_t characterId, engine::Node* figureTemplate);
    // One more hidden figure in the character's pool; nothing without a template.
    void PoolCharacter(std::int64_t characterId);
    // A shown figure of the character, free or new; null (reported once) without a template.
    engine::Node* Spawn(std::int64_t characterId);

private:
    // The template set in place, else the battle skeleton template of the character's master
    // row, loaded once per battle, else the built-in figure; null without a master row.
    engine::Node* Template(std::int64_t characterId);

    std::map<std::int64_t, engine::Ref<engine::Node>> templates;
    // Held so the loaded templates stay for the battle; a null entry is a known miss.
    std::map<std::int64_t, std::shared_ptr<engine::LayoutAsset>> loaded;
    std::set<std::int64_t> reported;
    // Hidden holder of the built-in figures made for characters without one.
    engine::Ref<engine::Node> figureHolder;
};

}  // namespace Tarvik
