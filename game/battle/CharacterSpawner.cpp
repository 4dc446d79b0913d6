#include "game/battle/CharacterSpawner.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/battle/BattlePoolManager.h"

namespace Tarvik {

void CharacterSpawner::SetTemplate(std::int64_t characterId, engine::Node* figureTemplate) {
    templates[characterId] = figureTemplate;
}

void CharacterSpawner::PoolCharacter(std::int64_t characterId) {
    auto it = templates.find(characterId);
    if (it == templates.end() || !it->second) return;
    BattlePoolManager::Of(GetNode()->GetRuntime()).Enqueue(*it->second, characterId);
}

engine::Node* CharacterSpawner::Spawn(std::int64_t characterId) {
    auto it = templates.find(characterId);
    if (it == templates.end() || !it->second) {
        if (reported.insert(characterId).second)
            engine::Log::Error("CharacterSpawner: no battle template of character " +
                               std::to_string(characterId));
        return nullptr;
    }
    return BattlePoolManager::Of(GetNode()->GetRuntime()).Dequeue(*it->second, characterId);
}

}  // namespace Tarvik
