// A game-level battle scene for tests: a BattleManager field with the effect pool, a skill
// manager whose skills a test scripts, the battle screen's presenters, master rows of a few
// characters and enemies, and figures on fixture skeletons with hit events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Node.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/CharacterSpawner.h"
#include "game/battle/EffectManager.h"
#include "game/battle/SkillManager.h"
#include "game/battle_screen/BattleChatPresenter.h"
#include "game/battle_screen/BattlePresenter.h"
#include "tests/support/TestRuntime.h"

namespace tarvik_test::battle {

// The bones, slots and animations of one fixture figure.
struct FixtureSkeleton {
    float attackRange = 0.6f;
    // Below 0: no "null_attack2" bone (a front attack).
    float nonAttackRange = -1;
    float collision = 0.2f;
    float attackDuration = 0.5f;
    std::vector<float> hitTimes{0.25f};
    bool withSkill = true;
    bool withDamage = true;
    std::shared_ptr<const engine::SkeletonData> Build(const std::string& name) const;
};

// A skill manager whose choice and execution a test sets.
class ScriptedSkillManager : public Tarvik::SkillManager {
    ENGINE_COMPONENT(ScriptedSkillManager)
public:
    ScriptedSkillManager() = default;
    ScriptedSkillManager(const ScriptedSkillManager&) = delete;
    // Returns the skill for an attack, or null; may write into the soldier as the game's does.
    std::function<std::shared_ptr<Tarvik::MasterSkillEntity>(Tarvik::BattleSoldier&)> choose;
    Tarvik::SkillType executes = Tarvik::SkillType::SpecialAttack;
    int executions = 0;
    std::shared_ptr<Tarvik::MasterSkillEntity> ChoiceSkill(std::int64_t, Tarvik::BattleSoldier& s,
                                                           bool, bool) override {
        return choose ? choose(s) : nullptr;
    }
    Tarvik::SkillType ExecuteSkill(std::int64_t, Tarvik::BattleSoldier&, bool) override {
        ++executions;
        return executes;
    }
};

class GameBattleScene {
public:
    // Characters 101 (unit), 102 (slide unit), 201 (enemy figure), stage 1 of distance 1000,
    // enemy rows 2001 → character 201; knock-back type 1 with 7000 and 3000.
    // realSkills: the game's SkillManager, bound to the battle, in place of the scripted one.
    explicit GameBattleScene(bool realSkills = false);
    ~GameBattleScene();
    GameBattleScene(const GameBattleScene&) = delete;
    GameBattleScene& operator=(const GameBattleScene&) = delete;

    TestRuntime& Runtime() { return runtime; }
    Vornex::BattleManager& Manager() { return *manager; }
    Tarvik::EffectManager& Effects() { return *effects; }
    ScriptedSkillManager& Skills() { return *skills; }
    Tarvik::SkillManager& RealSkills() { return *realSkills; }
    Tarvik::CharacterSpawner& Spawner() { return *spawner; }
    Tarvik::BattlePresenter& Presenter() { return *presenter; }
    Tarvik::BattleChatPresenter& Chat() { return *chat; }

    // The figure template of a character (inactive, off the field).
    engine::Node* Template(std::int64_t characterId, const FixtureSkeleton& skeleton = {});
    // The summon bar's order: spawn, the soldier's Sortie, AddSoldier at x, activation,
    // SpawnEffect. Null when the sortie was refused.
    Tarvik::BattleSoldier* SortiePlayer(std::int64_t characterId, float x, int lane = 0,
                                        float ratio = 1);
    // The enemy dispatcher's order, put on the field at once with scale (0, 1, 1).
    Tarvik::BattleSoldier* SortieEnemy(std::int64_t characterId, std::int64_t enemyId, float x,
                                       int lane = 0, float ratio = 1);
    // The dispatcher's part only: prepared and shown, not yet on the field.
    Tarvik::BattleSoldier* PrepareEnemy(std::int64_t characterId, std::int64_t enemyId, int lane,
                                        float ratio = 1);
    // A gate base on the field at x with those hit points; the caller sets its OnDie.
    Tarvik::BattleSoldier* MakeGate(bool player, float x, int hp);
    void Start();
    void Step(int frames = 1) { runtime.StepFrames(frames); }

private:
    Tarvik::BattleSoldier* Prepare(std::int64_t characterId, std::int64_t enemyId,
                                   const std::vector<std::string>& tags, int lane, float ratio,
                                   float* z = nullptr);

    TestRuntime runtime;
    engine::Node* field = nullptr;
    engine::Node* templates = nullptr;
    Vornex::BattleManager* manager = nullptr;
    Tarvik::EffectManager* effects = nullptr;
    ScriptedSkillManager* skills = nullptr;
    Tarvik::SkillManager* realSkills = nullptr;
    Tarvik::CharacterSpawner* spawner = nullptr;
    Tarvik::BattlePresenter* presenter = nullptr;
    Tarvik::BattleChatPresenter* chat = nullptr;
    std::vector<std::pair<std::int64_t, engine::Node*>> figureTemplates;
};

}  // namespace tarvik_test::battle
