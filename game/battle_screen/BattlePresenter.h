// The battle screen's presenter as the battle field sees it: the kind of battle, its music,
// the enemy gate's stopper and the spirit gauge. The screen itself grows around this.
#pragma once

#include <functional>

#include "framework/component/ComponentBase.h"
#include "game/shell/presenter/IBattlePresenter.h"

namespace Tarvik {

class BattlePresenter : public Vornex::ComponentBase, public IBattlePresenter {
    ENGINE_COMPONENT(BattlePresenter)
public:
    BattlePresenter() = default;
    BattlePresenter(const BattlePresenter&) = delete;

    BattleSceneType battleScene = BattleSceneType::Normal;
    // The player's spirit-gain ability value in ten-thousandths.
    int spiritGainEfficiency = 10000;
    // Sets the enemy gate's stopper; the screen binds it when it places the gate.
    std::function<void(bool)> onHpStopper;

    BattleSceneType BattleScene() const override { return battleScene; }
    bool PlayingBossBgm() const override { return playingBossBgm; }
    void ChageBgm(bool isBossBgm) override;
    void HpStopper(bool isOn) override;
    // Adds the whole part of spirit × ability ÷ 10000, in exact integer arithmetic.
    void SpiritCharge(int spirit) override;
    long long Spirit() const { return spirit; }

private:
    bool playingBossBgm = false;
    long long spirit = 0;
};

}  // namespace Tarvik
