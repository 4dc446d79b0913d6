#include "framework/scenario/TarvikAdvAnimationManager.h"

#include <cstdio>

#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvGraphicManager.h"

namespace Vornex::Scenario {

namespace {

std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

std::string Timing(float duration, float delay, const std::string& ease) {
    return " over " + Number(duration) + " s after " + Number(delay) + " s" +
           (ease.empty() ? std::string() : " " + ease);
}

float& Axis(engine::Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

void TarvikAdvAnimationManager::Animate(const std::string& target, const std::string& what,
                                        float duration, float delay, const std::string& ease,
                                        std::function<void(AdvCharacterStand&)> apply) {
    TarvikAdvEngine* engine = Engine();
    TarvikAdvGraphicManager* graphics = engine ? engine->GraphicManager() : nullptr;
    if (!graphics || !graphics->FindStand(target)) return;  // not on the stage: no tween
    Record(what + " " + target + Timing(duration, delay, ease));
    engine::Ref<TarvikAdvGraphicManager> g(graphics);
    std::string name = target;
    StartTimedForCurrentRow(delay + duration, [g, name, apply = std::move(apply)] {
        if (!g) return;
        if (AdvCharacterStand* stand = g->FindStand(name)) apply(*stand);
    });
}

void TarvikAdvAnimationManager::MoveTo(const std::string& target, engine::Vector3 to,
                                       float duration, float delay, const std::string& ease) {
    Animate(target, "MoveTo (" + Number(to.x) + ", " + Number(to.y) + ", " + Number(to.z) + ")",
            duration, delay, ease, [to](AdvCharacterStand& s) { s.position = to; });
}

void TarvikAdvAnimationManager::MoveBy(const std::string& target, engine::Vector3 by,
                                       float duration, float delay, const std::string& ease) {
    Animate(target, "MoveBy (" + Number(by.x) + ", " + Number(by.y) + ", " + Number(by.z) + ")",
            duration, delay, ease, [by](AdvCharacterStand& s) {
                s.position = {s.position.x + by.x, s.position.y + by.y, s.position.z + by.z};
            });
}

void TarvikAdvAnimationManager::MoveAxisTo(const std::string& target, int axis, float value,
                                           float duration, float delay, const std::string& ease) {
    Animate(target, std::string("Move") + "XYZ"[axis] + "To " + Number(value), duration, delay,
            ease, [axis, value](AdvCharacterStand& s) { Axis(s.position, axis) = value; });
}

void TarvikAdvAnimationManager::MoveAxisBy(const std::string& target, int axis, float value,
                                           float duration, float delay, const std::string& ease) {
    Animate(target, std::string("Move") + "XYZ"[axis] + "By " + Number(value), duration, delay,
            ease, [axis, value](AdvCharacterStand& s) { Axis(s.position, axis) += value; });
}

void TarvikAdvAnimationManager::Jump(const std::string& target, float strength, float duration,
                                     float delay, const std::string& ease) {
    Animate(target, "Jump " + Number(strength), duration, delay, ease, [](AdvCharacterStand&) {});
}

void TarvikAdvAnimationManager::ScaleTo(const std::string& target, float scale, float duration,
                                        float delay, const std::string& ease) {
    Animate(target, "ScaleTo " + Number(scale), duration, delay, ease,
            [scale](AdvCharacterStand& s) { s.scale = scale; });
}

void TarvikAdvAnimationManager::ScaleBy(const std::string& target, float scale, float duration,
                                        float delay, const std::string& ease) {
    Animate(target, "ScaleBy " + Number(scale), duration, delay, ease,
            [scale](AdvCharacterStand& s) { s.scale += scale; });
}

void TarvikAdvAnimationManager::RotateZTo(const std::string& target, float angle, float duration,
                                          float delay, const std::string& ease) {
    Animate(target, "RotateTo " + Number(angle), duration, delay, ease,
            [angle](AdvCharacterStand& s) { s.rotation = angle; });
}

void TarvikAdvAnimationManager::RotateZBy(const std::string& target, float angle, float duration,
                                          float delay, const std::string& ease) {
    Animate(target, "RotateBy " + Number(angle), duration, delay, ease,
            [angle](AdvCharacterStand& s) { s.rotation += angle; });
}

void TarvikAdvAnimationManager::FadeTo(const std::string& target, float alpha, float duration,
                                       float delay, const std::string& ease) {
    Animate(target, "FadeTo " + Number(alpha), duration, delay, ease,
            [alpha](AdvCharacterStand& s) { s.alpha = alpha; });
}

void TarvikAdvAnimationManager::FadeBy(const std::string& target, float alpha, float duration,
                                       float delay, const std::string& ease) {
    Animate(target, "FadeBy " + Number(alpha), duration, delay, ease,
            [alpha](AdvCharacterStand& s) { s.alpha += alpha; });
}

void TarvikAdvAnimationManager::FadeIn(const std::string& target, float duration, float delay,
                                       const std::string& ease) {
    if (TarvikAdvEngine* e = Engine())
        if (auto* g = e->GraphicManager())
            if (AdvCharacterStand* stand = g->FindStand(target)) stand->alpha = 0;
    Animate(target, "FadeIn", duration, delay, ease, [](AdvCharacterStand& s) { s.alpha = 1; });
}

void TarvikAdvAnimationManager::FadeOut(const std::string& target, float duration, float delay,
                                        const std::string& ease, std::function<void()> atEnd) {
    Animate(target, "FadeOut", duration, delay, ease,
            [atEnd = std::move(atEnd)](AdvCharacterStand& s) {
                s.alpha = 0;
                if (atEnd) atEnd();
            });
}

void TarvikAdvAnimationManager::Show(const std::string& target) {
    TarvikAdvEngine* e = Engine();
    AdvCharacterStand* stand =
        e && e->GraphicManager() ? e->GraphicManager()->FindStand(target) : nullptr;
    if (!stand) return;
    stand->visible = true;
    if (stand->node) stand->node->SetActive(true);
    Record("Show " + target);
}

void TarvikAdvAnimationManager::Hide(const std::string& target) {
    TarvikAdvEngine* e = Engine();
    AdvCharacterStand* stand =
        e && e->GraphicManager() ? e->GraphicManager()->FindStand(target) : nullptr;
    if (!stand) return;
    stand->visible = false;
    if (stand->node) stand->node->SetActive(false);
    Record("Hide " + target);
}

void TarvikAdvAnimationManager::Wait(float seconds) {
    Record("Wait " + Number(seconds) + " s");
    StartTimedForCurrentRow(seconds, {});
}

}  // namespace Vornex::Scenario
