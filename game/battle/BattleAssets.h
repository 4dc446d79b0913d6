// The battle's named assets as the asset store hands them over: scene-node templates and
// sprite names. Per runtime; the battle screen fills it when it loads a battle.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Node;
class Runtime;
}  // namespace engine

namespace Tarvik {

class MasterSpellEntity;

class BattleAssets {
public:
    explicit BattleAssets(engine::Runtime&) {}
    static BattleAssets& Of(engine::Runtime& runtime);

    void AddTemplate(const std::string& name, engine::Node* templateNode);
    void AddSprite(const std::string& name) { sprites.insert(name); }
    // Null when there is no such template (or it was destroyed).
    engine::Node* Template(const std::string& name) const;
    bool HasSprite(const std::string& name) const { return sprites.count(name) != 0; }

    // The spell's assets: "ba_spell_{id}", "ba_spell_eff_{id}", "ba_spell_eff_{id}_a" / "_b".
    static std::string IconName(const MasterSpellEntity& spell);
    engine::Node* LoadBattleEffectTemplate(const MasterSpellEntity& spell) const;
    engine::Node* LoadSpritBattleEffectTemplate(const MasterSpellEntity& spell, bool before) const;

private:
    std::map<std::string, engine::Ref<engine::Node>> templates;
    std::set<std::string> sprites;
};

}  // namespace Tarvik
