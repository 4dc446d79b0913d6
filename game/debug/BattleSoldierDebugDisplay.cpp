/*
 * Draws debug lines, points and labels over a soldier's rig or a base. Start builds the pieces
 * under the component's own node, from layout templates where they load and from bare nodes where
 * not, and keeps references to them. Update then reads the bones or the soldier again and moves
 * the pieces, skipping whichever piece, bone or soldier is absent.
 */
#include "game/debug/BattleSoldierDebugDisplay.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Node.h"

namespace Tarvik {

namespace {

// A copy of the template under parent, or a bare node carrying T where the template is missing.
template <class T>
T* MakeFrom(const char* path, engine::Node& parent, const char* name) {
    engine::Node* node = nullptr;
    if (auto layout = engine::Resources::Load<engine::LayoutAsset>(path))
        node = layout->Instantiate(&parent);
    // Reached when the template does not load and also when Instantiate gives no node.
    if (!node) {
        node = engine::Node::Create(name);
        node->SetParent(&parent, false);
    }
    node->SetActive(true);
    T* component = node->GetComponent<T>();
    return component ? component : node->AddComponent<T>();
}

}  // namespace

void DebugLabelController::SetText(const std::string& str, engine::Color col) {
    // The label is looked up on first use and then kept. While none is found, the text is dropped
    // and the next call searches again.
    if (!statusLabel) statusLabel = GetNode()->GetComponentInChildren<engine::WorldLabel>(true);
    if (engine::WorldLabel* label = statusLabel.Get()) {
        label->SetText(str);
        label->SetColor(col);
    }
}

engine::Renderer* DebugPointController::Picture() const {
    return GetNode()->GetComponentInChildren<engine::Renderer>(true);
}

void DebugPointController::Init() {
    if (engine::Renderer* r = Picture()) r->SetEnabled(false);
}

void DebugPointController::Draw(engine::Vector3 point) {
    GetNode()->SetLocalPosition(point);
    if (engine::Renderer* r = Picture()) r->SetEnabled(true);
}

bool DebugPointController::Shown() const {
    engine::Renderer* r = Picture();
    return r && r->Enabled();
}

void BattleSoldierDebugDisplay::Start() {
    // On a child of its own: the figure's node keeps the rig as its one renderer.
    engine::Node* holder = engine::Node::Create("DebugRigLine", GetNode());
    auto* l = holder->AddComponent<engine::LineRenderer>();
    l->SetPositionCount(4);
    l->startWidth = l->endWidth = 0.02f;
    l->startColor = l->endColor = engine::Color::Green();
    // Positions are local to the holder node, so the line follows the figure without Update adding
    // its position.
    l->useWorldSpace = false;
    l->sortingOrder = 100;
    line = l;
    for (int i = 0; i < DebugPointMax; ++i) {
        auto* point = MakeFrom<DebugPointController>(kPointTemplate, *GetNode(), "DebugPoint");
        // Without the template, a small dot of the kit marks the point.
        if (!point->GetNode()->GetComponentInChildren<engine::Renderer>(true)) {
            auto* dot = point->GetNode()->AddComponent<engine::SpriteRenderer>();
            dot->sprite = "Kit/circle";
            // Point 0 marks the node's origin and is red; the four points on marker bones are
            // yellow.
            dot->color = i == 0 ? engine::Color::Red() : engine::Color{1, 0.9f, 0.1f, 1};
            dot->size = {0.12f, 0.12f};
            dot->sortingOrder = 101;
        }
        point->GetNode()->SetLocalPosition({0, 0, 0});
        // Called after the dot is added, so a fallback dot is hidden too until Update first draws
        // the point.
        point->Init();
        points.emplace_back(point);
    }
    rig = GetNode()->GetComponentInChildren<engine::SkeletonRenderer>(true);
}

// Returns null without a rig, a skeleton or a bone of that name. Update then leaves the line as it
// was and draws only point 0.
engine::Bone* BattleSoldierDebugDisplay::FindBone(const char* name) const {
    engine::SkeletonRenderer* r = rig.Get();
    engine::Skeleton* skeleton = r ? r->GetSkeleton() : nullptr;
    return skeleton ? skeleton->FindBone(name) : nullptr;
}

void BattleSoldierDebugDisplay::Update() {
    engine::Bone* collision = FindBone("null_collision");
    engine::Bone* attack = FindBone("null_attack");
    if (engine::LineRenderer* l = line.Get(); l && collision && attack) {
        // One strip of four vertices shows both measures: the reach at height 0.2, then the hit
        // line, which goes up to 1 and back down to 0. With attack x 2 and collision x 0.5 it runs
        // (2, 0.2), (0.5, 0.2), (0.5, 1), (0.5, 0).
        l->SetPosition(0, {attack->X(), 0.2f, DrawZ});
        l->SetPosition(1, {collision->X(), 0.2f, DrawZ});
        l->SetPosition(2, {collision->X(), 1, DrawZ});
        l->SetPosition(3, {collision->X(), 0, DrawZ});
    }
    if (DebugPointController* origin = Point(0)) origin->Draw({0, 0, DrawZ});
    const char* marks[] = {"null_shadow", "null_damage_01", "null_center", "null_top"};
    // Point 0 is taken by the origin, so marks[i] uses point i + 1; one origin and four marks fill
    // DebugPointMax. Another mark needs that constant raised and this bound changed.
    for (std::size_t i = 0; i < 4; ++i)
        if (engine::Bone* bone = FindBone(marks[i]))
            if (DebugPointController* point = Point(i + 1))
                point->Draw({bone->WorldX(), bone->WorldY(), DrawZ});
}

void BaseDebugDisplay::Start() {
    soldier = GetNode()->GetComponent<BattleSoldier>();
    auto* l = MakeFrom<DebugLineController>("Maintenance/DebugLinePrefab", *GetNode(), "DebugLine");
    l->GetNode()->SetLocalPosition({0, 0, 0});
    l->Init();
    lineController = l;
    auto* label =
        MakeFrom<DebugLabelController>("Maintenance/DebugLabelPrefab", *GetNode(), "DebugLabel");
    // This height lasts only until Update runs with a soldier, which moves the label to 3.15.
    label->GetNode()->SetLocalPosition({0, 1.65f, DrawZ});
    // The local variable hides the member of the same name, hence the explicit this.
    this->label = label;
}

void BaseDebugDisplay::Update() {
    BattleSoldier* s = soldier.Get();
    if (!s) return;
    // The edge is multiplied by the direction: an edge of 1.5 with direction -1 gives x = -1.5,
    // and the line runs from (-1.5, -0.5) to (-1.5, 3).
    const float x = s->DamagePositionX() * s->MoveDirectionX();
    linePoints = {{x, -0.5f, DrawZ}, {x, 3, DrawZ}};
    if (DebugLineController* l = lineController.Get()) l->Draw(&linePoints);
    if (DebugLabelController* l = label.Get()) {
        l->SetText("HP:" + std::to_string(s->Hp()), engine::Color::Black());
        // The label's x follows the hit edge unmirrored, as it always has.
        l->GetNode()->SetLocalPosition({s->DamagePositionX(), 3.15f, DrawZ});
    }
}

}  // namespace Tarvik
