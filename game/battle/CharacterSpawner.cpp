#include "game/battle/CharacterSpawner.h"

#include <string>

#include "engine/assets/LayoutAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/battle/BattlePoolManager.h"
#include "game/battle/BuiltInFigure.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterEnemyRepository.h"

namespace Tarvik {

void CharacterSpawner::SetTemplate(std::int64_t characterId, engine::Node* figureTemplate) {
    templates[characterId] = figureTemplate;
}

engine::Node* CharacterSpawner::Template(std::int64_t characterId) {
    // An entry whose node is empty or gone does not count, and the search goes on to the loaded
    // figure.
    if (auto it = templates.find(characterId); it != templates.end() && it->second)
        return it->second.Get();
    auto it = loaded.find(characterId);
    if (it == loaded.end()) {
        // A miss is kept too: the bundle is not looked for again on every summon.
        auto row = MasterCharacterRepository::FindById(characterId);
        it =
            loaded
                .emplace(characterId,
                         row ? row->LoadSkeletonTemplate(AssetBundleCategoryType::Battle) : nullptr)
                .first;
    }
    if (it->second && it->second->Root()) return it->second->Root();
    // No figure of its own: the built-in one stands in, said once per character.
    if (!MasterCharacterRepository::FindById(characterId)) return nullptr;
    engine::Log::Warning("CharacterSpawner: no battle figure of character " +
                         std::to_string(characterId) + "; the built-in figure stands in");
    if (!figureHolder) {
        figureHolder = engine::Ref<engine::Node>(engine::Node::Create("BuiltInFigures", GetNode()));
        figureHolder->SetActive(false);
    }
    // The look follows the master data, not the side that summons: a character with an enemy row
    // gets the enemy colours.
    const bool enemy = MasterEnemyRepository::FindByCharacterId(characterId) != nullptr;
    engine::Node* figure = BuiltInFigure::MakeTemplate(*figureHolder, characterId, enemy);
    // Kept among the set templates, so the next call returns at the top and the warning is not
    // repeated.
    templates[characterId] = engine::Ref<engine::Node>(figure);
    return figure;
}

void CharacterSpawner::PoolCharacter(std::int64_t characterId) {
    if (engine::Node* figure = Template(characterId))
        BattlePoolManager::Of(GetNode()->GetRuntime()).Enqueue(*figure, characterId);
}

engine::Node* CharacterSpawner::Spawn(std::int64_t characterId) {
    engine::Node* figure = Template(characterId);
    if (!figure) {
        // The insert succeeds only the first time for an id, so repeated summons log one error.
        if (reported.insert(characterId).second)
            engine::Log::Error("CharacterSpawner: no battle template of character " +
                               std::to_string(characterId));
        return nullptr;
    }
    return BattlePoolManager::Of(GetNode()->GetRuntime()).Dequeue(*figure, characterId);
}

}  // namespace Tarvik
