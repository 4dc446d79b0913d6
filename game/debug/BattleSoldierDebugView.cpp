/*
 * Shows the live values of the BattleSoldier on the parent node as a line and a text label. Start
 * finds that soldier and a label below the view, and sets up the line on the view's own node;
 * Update reads the soldier again and rewrites both. Without a soldier on the parent, both Update
 * methods return at once.
 */
#include "game/debug/BattleSoldierDebugView.h"

#include <sstream>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"

namespace Tarvik {

namespace {

// Reuses a line renderer already on the node. All points start at zero, so the line has no length
// until Update places them.
engine::LineRenderer* MakeLine(engine::Node& node, int points, float width) {
    auto* line = node.GetComponent<engine::LineRenderer>();
    if (!line) line = node.AddComponent<engine::LineRenderer>();
    line->SetPositionCount(points);
    for (int i = 0; i < points; ++i) line->SetPosition(i, {0, 0, 0});
    line->startWidth = line->endWidth = width;
    line->startColor = line->endColor = engine::Color::Green();
    line->useWorldSpace = false;
    line->sortingOrder = 100;
    return line;
}

// Takes the first label among the descendants, or null when there is none; the views then go
// without text.
engine::WorldLabel* FindLabel(engine::Node& node) {
    for (engine::Node* n : node.Descendants(true))
        if (auto* label = n->GetComponent<engine::WorldLabel>()) return label;
    return nullptr;
}

// A state outside the four cases gives an empty string, so the label starts with a blank line.
const char* StateLetter(Vornex::Soldier::StateEnum state) {
    switch (state) {
        case Vornex::Soldier::StateEnum::Waiting:
            return "W";
        case Vornex::Soldier::StateEnum::Moving:
            return "M";
        case Vornex::Soldier::StateEnum::Attacking:
            return "A";
        case Vornex::Soldier::StateEnum::KnockBacking:
            return "K";
    }
    return "";
}

}  // namespace

std::string BattleSoldierDebugView::StatusText(const Vornex::Soldier& s) {
    // The stream leaves out trailing zeros: a speed of 1.5 prints as 1.5, where std::to_string
    // would give 1.500000.
    std::ostringstream speed;
    speed << s.MoveSpeedPerSeconds();
    return std::string(StateLetter(s.GetState())) + "\nHP:" + std::to_string(s.Hp()) +
           "\nAT:" + std::to_string(s.AttackPower()) + "\nSP:" + speed.str() + "\n";
}

void BattleSoldierDebugView::Start() {
    engine::Node* parent = GetNode()->Parent();
    soldier = parent ? parent->GetComponent<BattleSoldier>() : nullptr;
    label = FindLabel(*GetNode());
    if (BattleSoldier* s = soldier.Get()) {
        GetNode()->SetLocalScale(s->GetNode()->LocalScale());
        line = MakeLine(*GetNode(), 4, kWidth);
    }
}

engine::Bone* BattleSoldierDebugView::FindBone(const char* name) const {
    BattleSoldier* s = soldier.Get();
    engine::SkeletonAnimation* rig = s ? s->Skeleton() : nullptr;
    engine::Skeleton* skeleton = rig ? rig->GetSkeleton() : nullptr;
    return skeleton ? skeleton->FindBone(name) : nullptr;
}

void BattleSoldierDebugView::Update() {
    BattleSoldier* s = soldier.Get();
    if (!s) return;
    // The view hangs under the soldier's node, so the two scales multiply: an x scale of -1 on
    // both gives 1, and the text is not mirrored. The bone positions below need the factor d for
    // the same reason.
    GetNode()->SetLocalScale(s->GetNode()->LocalScale());
    const float d = s->MoveDirectionX();
    engine::Bone* collision = FindBone("null_collision");
    engine::Bone* attack = FindBone("null_attack");
    if (engine::LineRenderer* l = line.Get(); l && collision && attack) {
        // With d = -1, attack x 2 and collision x 0.5 the strip runs (-2, 0.2), (-0.5, 0.2),
        // (-0.5, 1), (-0.5, 0): the reach first, then the hit line.
        l->SetPosition(0, {d * attack->X(), 0.2f, kZ});
        l->SetPosition(1, {d * collision->X(), 0.2f, kZ});
        l->SetPosition(2, {d * collision->X(), 1, kZ});
        l->SetPosition(3, {d * collision->X(), 0, kZ});
    }
    engine::WorldLabel* text = label.Get();
    if (!text) return;
    // A rig without its top marker keeps the label where it stands.
    if (engine::Bone* top = FindBone("null_top")) {
        text->GetNode()->SetLocalPosition({d * top->X(), top->Y(), kZ});
        text->GetNode()->SetLocalScale({0.1f, 0.1f, 1});
    }
    // Outside the marker check, so the values stay current on a rig without that bone.
    text->SetText(StatusText(*s));
}

void BattleBaseDebugView::Start() {
    engine::Node* parent = GetNode()->Parent();
    base = parent ? parent->GetComponent<BattleSoldier>() : nullptr;
    label = FindLabel(*GetNode());
    line = MakeLine(*GetNode(), 2, kWidth);
}

void BattleBaseDebugView::Update() {
    BattleSoldier* b = base.Get();
    if (!b) return;
    const float x = b->DamagePositionX() * b->MoveDirectionX();
    if (engine::LineRenderer* l = line.Get()) {
        l->SetPosition(0, {x, 4, kZ});
        l->SetPosition(1, {x, -1, kZ});
    }
    if (engine::WorldLabel* text = label.Get()) {
        text->GetNode()->SetLocalPosition({0, -1.75f, kZ});
        text->GetNode()->SetLocalScale({0.14f, 0.14f, 1});
        text->SetText("HP:" + std::to_string(b->Hp()) + "\n");
    }
}

}  // namespace Tarvik
