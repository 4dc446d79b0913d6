#include "game/shell/ui/presenter/MediatorBetweenBattleAndResult.h"

#include "engine/runtime/Runtime.h"
#include "game/data/user/UserStageEntity.h"

namespace Tarvik {

MediatorBetweenBattleAndResult& MediatorBetweenBattleAndResult::Of(engine::Runtime& runtime) {
    return runtime.Service<MediatorBetweenBattleAndResult>();
}

void MediatorBetweenBattleAndResult::Init() {
    defeatedEnemies.clear();
    jsonData.reset();
}

void MediatorBetweenBattleAndResult::AdditionTheDefeatedEnemy(std::int64_t enemyId,
                                                              int defeatedNumber) {
    for (auto& [id, n] : defeatedEnemies)
        if (id == enemyId) {
            n += defeatedNumber;
            return;
        }
    defeatedEnemies.emplace_back(enemyId, defeatedNumber);
}

std::vector<std::int64_t> MediatorBetweenBattleAndResult::GetListOfDefeatedEnemyKey() const {
    std::vector<std::int64_t> keys;
    keys.reserve(defeatedEnemies.size());
    for (const auto& entry : defeatedEnemies) keys.push_back(entry.first);
    return keys;
}

std::vector<int> MediatorBetweenBattleAndResult::GetListOfDefeatedEnemyValue() const {
    std::vector<int> values;
    values.reserve(defeatedEnemies.size());
    for (const auto& entry : defeatedEnemies) values.push_back(entry.second);
    return values;
}

void MediatorBetweenBattleAndResult::SetIsClearChallenge(int index, bool isClear) {
    if (index >= 0 && index < 3) isClearChallenge[static_cast<std::size_t>(index)] = isClear;
}

bool MediatorBetweenBattleAndResult::GetIsClearChallenge(int index) const {
    return index >= 0 && index < 3 && isClearChallenge[static_cast<std::size_t>(index)];
}

}  // namespace Tarvik
