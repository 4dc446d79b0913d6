// Keeps the soldier figures of one battle for reuse, per master character id: made once,
// kept hidden under a pool root far off screen, handed out shown, handed back hidden.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Node;
class Runtime;
}  // namespace engine

namespace Tarvik {

class BattlePoolManager {
public:
    // Paths of the shared images fitted to every new figure.
    static constexpr const char* kContainerSprite = "data/04_Battle/Texture_battle/chr_damage_01";
    static constexpr const char* kShadowMaterial = "data/04_Battle/Texture_battle/chr_shadow";
    static constexpr const char* kDamageMaterial = "data/04_Battle/Texture_battle/chr_damage";

    explicit BattlePoolManager(engine::Runtime&) {}
    // The pool of the runtime's battle.
    static BattlePoolManager& Of(engine::Runtime& runtime);

    // The first free (hidden) figure of the character in creation order, shown; a new one
    // when none is free. A destroyed figure is never handed out.
    engine::Node* Dequeue(const engine::Node& figureTemplate, std::int64_t characterId);
    // A new hidden figure of the character, added to its pool.
    engine::Node* Enqueue(const engine::Node& figureTemplate, std::int64_t characterId);
    // Free again: under the pool root at (0, 0, 0), hidden.
    void DeleteCharacter(engine::Node* figure);
    // Fits a figure with the shadow and damage-mark attachments of its skeleton slots.
    void CreateAssociation(engine::Node& figure);
    // Forgets every figure; destroys nothing.
    void ClearCache();

    // The pool root, made on first use and again when it no longer exists.
    engine::Node* Parent();
    std::vector<engine::Node*> Figures(std::int64_t characterId) const;

private:
    engine::Ref<engine::Node> parent;
    std::map<std::int64_t, std::vector<engine::Ref<engine::Node>>> charactersList;
};

}  // namespace Tarvik
