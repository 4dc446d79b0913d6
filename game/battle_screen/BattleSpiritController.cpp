/*
 * Keeps the spirit display in step with the last values it was given. The current value and the
 * limit arrive through separate setters, in either order; each stores its value, writes its own
 * label where one is bound, and refills the gauge from both.
 */
#include "game/battle_screen/BattleSpiritController.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"

namespace Tarvik {

void BattleSpiritController::SetCurrentSpirit(int currentSpirit) {
    current = currentSpirit;
    if (engine::Text* t = spiritNumerator.Get()) t->SetText(std::to_string(currentSpirit));
    ShowFill();
}

void BattleSpiritController::SetSpiritLimit(int spiritLimit) {
    limit = spiritLimit;
    if (engine::Text* t = spiritDenominator.Get()) t->SetText("/" + std::to_string(spiritLimit));
    ShowFill();
}

void BattleSpiritController::ShowFill() {
    // The cast keeps the fraction: 30 of 120 fills 0.25, and 150 of 120 is clamped to 1. A limit
    // of 0, as before the first SetSpiritLimit, empties the gauge instead of dividing by zero.
    if (engine::Image* fill = spiritFill.Get())
        fill->SetFillAmount(limit > 0 ? std::clamp(static_cast<float>(current) / limit, 0.0f, 1.0f)
                                      : 0.0f);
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
    // With an animator bound only the symbol's node is switched, and the figures stay as they are;
    // without one the whole component's node is.
    if (engine::Animator* a = symbolAnimator.Get())
        a->GetNode()->SetActive(active);
    else
        GetNode()->SetActive(active);
}

}  // namespace Tarvik
