// Makes and hands out the soldier figures of characters through the battle's pools, from
// each character's battle skeleton template.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "engine/core/Ref.h"
#include "framework/battle/BattleComponent.h"

namespace Tarvik {

class CharacterSpawner : public Vornex::BattleComponent {
    ENGINE_COMPONENT(CharacterSpawner)
public:
    CharacterSpawner() = default;
    CharacterSpawner(const CharacterSpawner&) = delete;

    // The battle skeleton template of a character, as the battle's assets give it.
    void SetTemplate(std::int64_t characterId, engine::Node* figureTemplate);
    // One more hidden figure in the character's pool; nothing without a template.
    void PoolCharacter(std::int64_t characterId);
    // A shown figure of the character, free or new; null (reported) without a template.
    engine::Node* Spawn(std::int64_t characterId);

private:
    std::map<std::int64_t, engine::Ref<engine::Node>> templates;
    std::set<std::int64_t> reported;
};

}  // namespace Tarvik
