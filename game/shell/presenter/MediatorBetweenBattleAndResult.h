// The hand-over from the battle to its result screen; per runtime. This form holds the
// defeated-enemy tally, keyed by the enemy's body character id in order of first defeat.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Runtime;
}

namespace Tarvik {

class MediatorBetweenBattleAndResult {
public:
    explicit MediatorBetweenBattleAndResult(engine::Runtime&) {}
    static MediatorBetweenBattleAndResult& Of(engine::Runtime& runtime);

    // A new tally.
    void Init() { defeatedEnemies.clear(); }
    void AdditionTheDefeatedEnemy(std::int64_t characterId, int count);
    // The tally in insertion order: the result request's lists follow it.
    const std::vector<std::pair<std::int64_t, int>>& DefeatedEnemies() const {
        return defeatedEnemies;
    }

private:
    std::vector<std::pair<std::int64_t, int>> defeatedEnemies;
};

}  // namespace Tarvik
