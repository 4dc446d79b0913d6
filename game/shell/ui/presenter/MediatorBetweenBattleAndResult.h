// The hand-over from the battle to its result screen, one per runtime: the defeated-enemy
// tally (keyed by the enemy's body character id, in order of first defeat), the result reply,
// the post-battle scenario row and the stage's clear and challenge flags from before the reply.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/json/JsonValue.h"

namespace engine {
class Runtime;
}

namespace Tarvik {

class UserScenarioEntity;

class MediatorBetweenBattleAndResult {
public:
    explicit MediatorBetweenBattleAndResult(engine::Runtime&) {}
    static MediatorBetweenBattleAndResult& Of(engine::Runtime& runtime);

    // A new tally and no reply; the scenario and the flags keep the last battle's values.
    void Init();
    void AdditionTheDefeatedEnemy(std::int64_t enemyId, int defeatedNumber);
    // The tally in insertion order: the result request's parallel lists follow it.
    const std::vector<std::pair<std::int64_t, int>>& DefeatedEnemies() const {
        return defeatedEnemies;
    }
    std::vector<std::int64_t> GetListOfDefeatedEnemyKey() const;
    std::vector<int> GetListOfDefeatedEnemyValue() const;

    void SetResultData(std::optional<engine::JsonDict> data) { jsonData = std::move(data); }
    const std::optional<engine::JsonDict>& GetResultData() const { return jsonData; }
    void SetPostScenarioData(std::shared_ptr<UserScenarioEntity> scenario) {
        userScenario = std::move(scenario);
    }
    const std::shared_ptr<UserScenarioEntity>& GetPostScenarioData() const { return userScenario; }
    void SetMasterScenarioDataIsFound(bool found) { masterScenarioIsFound = found; }
    bool GetMasterScenarioDataIsFound() const { return masterScenarioIsFound; }
    void SetIsFirstClear(bool firstClear) { isFirstClear = firstClear; }
    bool GetIsFirstClear() const { return isFirstClear; }
    void SetIsClearChallenge(bool isClear) { isClearChallenge.fill(isClear); }
    // An index outside 0 to 2 changes nothing.
    void SetIsClearChallenge(int index, bool isClear);
    const std::array<bool, 3>& GetIsClearChallenge() const { return isClearChallenge; }
    // False for an index outside 0 to 2.
    bool GetIsClearChallenge(int index) const;

private:
    std::vector<std::pair<std::int64_t, int>> defeatedEnemies;
    std::optional<engine::JsonDict> jsonData;
    std::shared_ptr<UserScenarioEntity> userScenario;
    bool masterScenarioIsFound = false;
    bool isFirstClear = false;
    std::array<bool, 3> isClearChallenge{};
};

}  // namespace Tarvik
