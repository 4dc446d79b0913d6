/*
 * Fills the battle master tables from JSON files, one file per table. A table counts as loaded
 * when the first row of its file can be found by id, so repeated calls do not insert it again.
 */
#include "tests/support/battle/BattleWorld.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterEnemyRepository.h"
#include "game/data/master/MasterKnockBackTypeRepository.h"
#include "game/data/master/MasterPlayerAbilityEffectivenessRepository.h"
#include "game/data/master/MasterStageEnemyRepository.h"
#include "game/data/master/MasterStageRepository.h"

namespace tarvik_test::battle {

namespace {

// Table "Enemy" is read from masters/Enemy.json beside TARVIK_FAKE_WORLD; a file that cannot be
// opened throws with its path.
engine::JsonListPtr Rows(const std::string& table) {
    const auto path =
        std::filesystem::path(TARVIK_FAKE_WORLD).parent_path() / "masters" / (table + ".json");
    std::ifstream in(path);
    if (!in) throw std::runtime_error("no master rows at " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return engine::Json::Parse(text.str()).AsList();
}

// The table's rows from its file unless the first of them is there already.
template <class Repository>
void Ensure(const std::string& table) {
    engine::JsonListPtr rows = Rows(table);
    // An empty file has no first row to test, so this return must precede front().
    if (rows->empty()) return;
    // The first row stands for the whole table and must carry an integer id.
    const auto id = rows->front().AsDict()->Find("id")->AsInteger();
    if (!Repository::FindById(id)) Repository::Insert(rows);
}

}  // namespace

void EnsureBattleMasters() {
    using namespace Tarvik;
    Ensure<MasterCharacterRepository>("Character");
    Ensure<MasterEnemyRepository>("Enemy");
    Ensure<MasterStageRepository>("Stage");
    Ensure<MasterStageEnemyRepository>("StageEnemy");
    Ensure<MasterKnockBackTypeRepository>("KnockBackType");
    Ensure<MasterPlayerAbilityEffectivenessRepository>("PlayerAbilityEffectiveness");
}

}  // namespace tarvik_test::battle
