#include "game/battle_screen/BattleSpiritController.h"

#include <string>

namespace Tarvik {

void BattleSpiritController::SetCurrentSpirit(int currentSpirit) {
    if (engine::Text* t = spiritNumerator.Get()) t->SetText(std::to_string(currentSpirit));
}

void BattleSpiritController::SetSpiritLimit(int spiritLimit) {
    if (engine::Text* t = spiritDenominator.Get()) t->SetText(std::to_string(spiritLimit));
}

void BattleSpiritController::SetSpiritLevel(int level) {
    if (engine::Text* t = spiritLevel.Get()) t->SetText(std::to_string(level));
}

void BattleSpiritController::RankUp(int rank) {
    lastRankUp = rank;
    // The engine's animators take no parameters: the symbol shows the rank by its label.
    SetSpiritLevel(rank);
}

void BattleSpiritController::SetActive(bool active) {
    if (engine::Animator* a = symbolAnimator.Get())
        a->GetNode()->SetActive(active);
    else
        GetNode()->SetActive(active);
}

}  // namespace Tarvik
