// What the battle field asks of the battle screen: the kind of battle, its music, the enemy
// gate's stopper, the spirit gauge and the battle talk; and the set-up its starter runs. The
// battle screen implements it.
#pragma once

#include <cstdint>

#include "engine/task/Task.h"

namespace Tarvik {

enum class BattleSceneType { Normal = 0, Arena = 1 };

class IBattlePresenter {
public:
    virtual ~IBattlePresenter() = default;
    // Run by the battle's starter before the level loads.
    virtual engine::Task Initialize() = 0;
    virtual BattleSceneType BattleScene() const = 0;
    virtual bool PlayingBossBgm() const = 0;
    virtual void ChageBgm(bool isBossBgm) = 0;
    virtual void HpStopper(bool isOn) = 0;
    virtual void SpiritCharge(int spirit) = 0;
};

class IBattleChatPresenter {
public:
    virtual ~IBattleChatPresenter() = default;
    // talkType is a CharacterTalkType value.
    virtual void RequestChat(int talkType, std::int64_t characterId) = 0;
};

}  // namespace Tarvik
