/*
 * Plays the battle's damage numbers in two ways. The pooled number takes its text, place and style
 * in PlayEffect; Motion then calls StepMotion once a frame, which samples the curves at rate, and
 * at the end gives the node to an EffectManager or hides it. PlayEffect and the running Motion
 * task share rate, which is how a second hit restarts a number without a second task. The
 * screen-space number runs by itself from Start and destroys its own node.
 */
#include "game/battle/DamageLabelControllerTest.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/WorldLabel.h"
#include "framework/ext/ExColor.h"
#include "game/battle/BattleLookup.h"
#include "game/battle/EffectManager.h"

namespace Tarvik {

namespace {

struct Style {
    float fontSize;
    const char* top;
    const char* bottom;
    std::vector<std::pair<float, float>> move, scale, alpha;
};

engine::AnimationCurve Curve(const std::vector<std::pair<float, float>>& keys) {
    std::vector<engine::Keyframe> frames;
    for (auto [t, v] : keys) frames.push_back({t, v, 0, 0});
    return engine::AnimationCurve(std::move(frames));
}

constexpr float k11 = 0.183333f, k14 = 0.233333f, k23 = 0.666667f;

// Hands out references to function statics, so a style keeps one address for the whole run.
// SetAnimationToSkillType relies on that: the address is both the key of its cache and the mark of
// the style last applied. An unlisted type, such as 7, gets white.
const Style& StyleOf(int skillTypeId) {
    static const std::vector<std::pair<float, float>> hitMove{
        {0, -0.47f}, {k11, 0.11f}, {0.35f, 0.018f}, {0.4f, 0.078f}, {k23, 0.078f}, {1, 0.078f}};
    static const std::vector<std::pair<float, float>> popScale{
        {0, 0.8f}, {k11, 1}, {0.25f, 1.1f}, {0.35f, 1}, {0.4f, 1}, {k23, 1}, {1, 1}};
    static const std::vector<std::pair<float, float>> flat{{0, 1}, {k23, 1}, {1, 1}};
    static const Style red{35, "FFC1C1FF", "FF6B6BFF", hitMove, popScale, flat};
    static const Style blue{20,
                            "C3F1FFFF",
                            "64DBFFFF",
                            {{0, -0.47f}, {k11, 0.11f}, {0.4f, 0.078f}, {k23, 0.078f}, {1, 0.078f}},
                            {{0, 0.8f}, {k11, 1}, {0.4f, 1}, {k23, 1}, {1, 1}},
                            flat};
    static const Style gold{35, "FFED87FF", "FFA300FF", hitMove, popScale, flat};
    static const Style green{20,
                             "83FFBAFF",
                             "45E58CFF",
                             {{0, -0.47f}, {0.35f, 0.054f}, {k23, 0.21f}, {1, 0.21f}},
                             {{0, 1}, {k23, 0}, {1, 0}},
                             {{0, 0}, {k14, 1}, {0.4f, 1}, {k23, 0}, {1, 0}}};
    static const Style grey{20, "E3E3E3FF", "909090FF", hitMove, flat, flat};
    static const Style white{25, "FFFFFFFF", "FFFFFFFF", hitMove, flat, flat};
    switch (skillTypeId) {
        case 3:
        case 4:
            return red;
        case 5:
            return blue;
        case 6:
            return gold;
        case 14:
            return green;
        case DamageLabelControllerTest::kSteelBodyStyle:
            return grey;
        default:
            return white;
    }
}

}  // namespace

// The label found on the own node is kept in text, so later calls skip the lookup. A node without
// one gives null, which each caller tests for.
engine::WorldLabel* DamageLabelControllerTest::Text() {
    if (!text && GetNode()) text = GetNode()->GetComponent<engine::WorldLabel>();
    return text.Get();
}

void DamageLabelControllerTest::SetAnimationToSkillType(int skillTypeId) {
    const Style& style = StyleOf(skillTypeId);
    // Built once per style: every hit of a crowded battle asks for one.
    struct Built {
        engine::Color top, bottom;
        engine::AnimationCurve move, scale, alpha;
    };
    static std::map<const Style*, Built> built;
    auto it = built.find(&style);
    if (it == built.end())
        it = built
                 .emplace(&style, Built{Vornex::ExColor::HexToColor(style.top),
                                        Vornex::ExColor::HexToColor(style.bottom),
                                        Curve(style.move), Curve(style.scale), Curve(style.alpha)})
                 .first;
    // Size and gradient are set before the early return below, so a repeated style skips nothing
    // but the curve copies.
    if (engine::WorldLabel* label = Text()) {
        label->SetFontSize(style.fontSize);
        label->SetGradient(it->second.top, it->second.bottom);
    }
    // A number hit again in the same style keeps its curves: copying them is three
    // allocations a hit.
    if (appliedStyle == &style) return;
    moveCurve = it->second.move;
    scaleCurve = it->second.scale;
    alphaCurve = it->second.alpha;
    appliedStyle = &style;
}

void DamageLabelControllerTest::PlayEffect(int damage, engine::Vector3 position, int skillTypeId) {
    engine::Node* node = GetNode();
    // A number still rising starts over where it stands: hiding and showing it again would
    // cost a walk over its components and a new task for every hit on a crowded soldier.
    const bool replay = node->ActiveInHierarchy() && motion.IsRunning();
    if (!replay) node->SetActive(false);
    if (engine::WorldLabel* label = Text()) label->SetText(std::to_string(damage));
    cardinalPointY = position.y;
    node->SetLocalPosition(position);
    // The facing is read back from the sign of the x scale, into which StepMotion writes
    // direction.
    direction = node->LocalScale().x < 0 ? -1 : 1;
    if (engine::WorldLabel* label = Text()) label->SetAlpha(1);
    SetAnimationToSkillType(skillTypeId);
    // The task already running carries on from the new rate; a second one would advance rate twice
    // a frame.
    if (replay) {
        rate = 0;
        StepMotion();
        return;
    }
    node->SetActive(true);
    if (node->ActiveInHierarchy()) motion = StartCoroutine(Motion());
}

// Heights are offsets from cardinalPointY, not from the current position, so steps do not add up.
// In the red style at rate 0 the number sits 0.47 below that height at a scale of 0.8 * 0.1 =
// 0.08, and x is -0.08 when direction is -1.
void DamageLabelControllerTest::StepMotion() {
    engine::Node* node = GetNode();
    engine::Vector3 p = node->LocalPosition();
    node->SetLocalPosition({p.x, cardinalPointY + moveCurve.Evaluate(rate), p.z});
    const float s = scaleCurve.Evaluate(rate) * 0.1f;
    node->SetLocalScale({s * static_cast<float>(direction), s, s});
    if (engine::WorldLabel* label = Text()) label->SetAlpha(alphaCurve.Evaluate(rate));
    rate += kStep;
}

engine::Task DamageLabelControllerTest::Motion() {
    rate = 0;
    // StepMotion advances rate, not this loop, so a replay that puts rate back to 0 gives the
    // number its full length again.
    while (rate <= 1) {
        StepMotion();
        co_await engine::NextFrame();
    }
    // Its own pool spares a walk over the scene's components at the end of every number.
    EffectManager* owner =
        pool && pool->IsActiveAndEnabled() ? pool.Get() : FindInScene<EffectManager>(*GetNode());
    if (owner)
        owner->DeleteEffect(GetNode());
    else
        GetNode()->SetActive(false);
}

void DamageLabelControllerTest::SetPool(EffectManager* owner) {
    pool = owner;
}

void DamageLabelController::Start() {
    StartCoroutine(Rise());
}

engine::Task DamageLabelController::Rise() {
    const engine::Vector3 start = GetNode()->LocalPosition();
    float y = start.y;
    const float top = y + 40;
    float a = 1;
    // The height is tested before drawing: from y = 100 the number is drawn at 100 through 140 and
    // destroyed on the next pass. Alpha loses 4% a pass while the font grows from 14 to about 26
    // at the last drawn step, where alpha is about 0.195.
    while (true) {
        co_await engine::WaitForEndOfFrame();
        if (y > top) {
            engine::Destroy(GetNode());
            co_return;
        }
        GetNode()->SetLocalPosition({start.x, y, 0});
        if (engine::WorldLabel* label = number.Get()) {
            label->SetAlpha(a);
            label->SetFontSize((1 - a) * 15 + 14);
        }
        y += 1;
        a *= 0.96f;
    }
}

}  // namespace Tarvik
