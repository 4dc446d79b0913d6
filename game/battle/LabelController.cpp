/*
 * Runs a floating number as a coroutine. Each Shot first calls Begin, which finds the battle
 * manager and the label and sets the text, then starts a loop that draws once per frame. The loops
 * keep their motion state in local variables, and their first pass draws the starting state before
 * anything moves. Without a label the node still moves and is still removed.
 */
#include "game/battle/LabelController.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/render/WorldLabel.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/BattleLookup.h"

namespace Tarvik {

void LabelController::Begin(int attack) {
    battleManager = FindInScene<Vornex::BattleManager>(*GetNode());
    // A label already set on richText is kept; the children are searched only when there is none.
    if (!richText) richText = GetComponentInChildren<engine::WorldLabel>(true);
    if (engine::WorldLabel* label = richText.Get()) label->SetText(std::to_string(attack));
}

float LabelController::TimeScale() const {
    return battleManager ? battleManager->GetTimeKeeper().TimeScale() : 1.0f;
}

void LabelController::Draw(float x, float y, float a, float fontSize) {
    GetNode()->SetPosition({x, y, 0});
    if (engine::WorldLabel* label = richText.Get()) {
        label->SetAlpha(a);
        label->SetFontSize(fontSize);
    }
}

void LabelController::Shot1(int attack) {
    Begin(attack);
    StartCoroutine(Loop1());
}

void LabelController::Shot2(int attack, float direction) {
    Begin(attack);
    StartCoroutine(Loop2(direction));
}

void LabelController::Shot3(int attack, float direction) {
    Begin(attack);
    StartCoroutine(Loop3(direction));
}

void LabelController::Shot4(int attack, engine::Node* obj, engine::Vector2 posi) {
    Begin(attack);
    StartCoroutine(Loop4(engine::Ref<engine::Node>(obj), posi));
}

engine::Task LabelController::Loop1() {
    // Direction 0 cancels the sideways drift, leaving a straight rise.
    return Loop2(0);
}

engine::Task LabelController::Loop2(float direction) {
    const engine::Vector3 start = GetNode()->Position();
    float x = start.x, y = start.y, a = 1;
    // At 0.02 a frame the climb of 2 takes about a hundred steps, by which time alpha is near 0.13
    // and the font size near 6.5.
    const float top = y + 2;
    for (bool first = true;; first = false) {
        if (!first) {
            y += 0.02f;
            x -= 0.04f * direction;
            a *= 0.98f;
        }
        if (y > top) {
            engine::Destroy(GetNode());
            co_return;
        }
        Draw(x, y, a, (1 - a) * 4 + 3);
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Task LabelController::Loop3(float direction) {
    const engine::Vector3 start = GetNode()->Position();
    float x = start.x, y = start.y, a = 1, sy = 0.2f;
    if (engine::WorldLabel* label = richText.Get()) label->SetAlpha(1);
    for (bool first = true;; first = false) {
        const float scale = TimeScale();
        // Paused, the label holds still rather than leaping by an infinite step.
        if (!first && scale > 0) {
            // The position step is divided by the time scale, so at scale 2 the label moves half
            // as far per frame, while the fade and the decay of sy keep their per-frame rate.
            const float s = 1 / scale;
            a *= 0.98f;
            x -= 0.018f * direction * s;
            sy *= 0.98f;
            // The label rises while sy exceeds 0.15 and then sinks: starting from 0.2 and losing
            // 2% a step, it turns after 14 steps.
            y += sy * s - 0.15f * s;
        }
        // Reached after 114 unpaused steps, since the fade alone ends this motion.
        if (a <= 0.1f) {
            engine::Destroy(GetNode());
            co_return;
        }
        Draw(x, y, a, (1 - a) * 5 + 3);
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Task LabelController::Loop4(engine::Ref<engine::Node> obj, engine::Vector2 posi) {
    float a = 1;
    for (bool first = true;; first = false) {
        // Looked up again each frame, because the followed node can disappear while the coroutine
        // waits.
        engine::Node* followed = obj.Get();
        if (!followed) co_return;  // the label stays where it is
        if (!first) a *= 0.95f;
        // At 5% a step the fade gets here after 90 steps.
        if (a <= 0.01f) {
            engine::Destroy(GetNode());
            co_return;
        }
        const engine::Vector3 p = followed->Position();
        Draw(p.x + posi.x, p.y + posi.y + 0.15f, a, (1 - a) * 4 + 3);
        co_await engine::WaitForEndOfFrame();
    }
}

}  // namespace Tarvik
