#include "game/battle_screen/BattlePresenter.h"

namespace Tarvik {

void BattlePresenter::ChageBgm(bool isBossBgm) {
    playingBossBgm = isBossBgm && battleScene == BattleSceneType::Normal;
}

void BattlePresenter::HpStopper(bool isOn) {
    if (onHpStopper) onHpStopper(isOn);
}

void BattlePresenter::SpiritCharge(int value) {
    spirit += static_cast<long long>(value) * spiritGainEfficiency / 10000;
}

}  // namespace Tarvik
