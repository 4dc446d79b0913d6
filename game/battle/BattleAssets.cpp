/*
 * Keeps the battle's node templates by name and builds the names of a spell's assets from its id.
 * Templates must be added before the spell loaders can find them.
 */
#include "game/battle/BattleAssets.h"

#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "game/data/master/MasterSpellEntity.h"

namespace Tarvik {

BattleAssets& BattleAssets::Of(engine::Runtime& runtime) {
    return runtime.Service<BattleAssets>();
}

// A second template under the same name replaces the first.
void BattleAssets::AddTemplate(const std::string& name, engine::Node* templateNode) {
    templates[name] = templateNode;
}

engine::Node* BattleAssets::Template(const std::string& name) const {
    auto it = templates.find(name);
    return it == templates.end() ? nullptr : it->second.Get();
}

std::string BattleAssets::IconName(const MasterSpellEntity& spell) {
    return "ba_spell_" + std::to_string(spell.Id());
}

engine::Node* BattleAssets::LoadBattleEffectTemplate(const MasterSpellEntity& spell) const {
    return Template("ba_spell_eff_" + std::to_string(spell.Id()));
}

// For spell 12 this looks up "ba_spell_eff_12_a" when before is true and "ba_spell_eff_12_b"
// otherwise; null if that template wasn't added.
engine::Node* BattleAssets::LoadSpritBattleEffectTemplate(const MasterSpellEntity& spell,
                                                          bool before) const {
    return Template("ba_spell_eff_" + std::to_string(spell.Id()) + (before ? "_a" : "_b"));
}

}  // namespace Tarvik
