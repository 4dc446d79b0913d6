/*
 * Switches a character's eye and mouth pictures by activating one child node of each group.
 * Initialize has to run first: it finds the two groups and collects their children in child order.
 * ChangeFace then passes each type to Show, which compares it with the child's position.
 */
#include "framework/scenario/TarvikAdvCharacterFaceChanger.h"

namespace Vornex::Scenario {

// Leaves the root itself out of the comparison and skips a destroyed child with its whole subtree.
engine::Node* TarvikAdvCharacterFaceChanger::FindDescendant(engine::Node* root,
                                                            const std::string& name) {
    if (!root) return nullptr;
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        engine::Node* child = root->GetChild(i);
        if (child->IsDestroyed()) continue;
        if (child->Name() == name) return child;
        if (engine::Node* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

void TarvikAdvCharacterFaceChanger::Initialize() {
    engine::Node* eye = FindDescendant(GetNode(), "Eye");
    engine::Node* mouth = FindDescendant(GetNode(), "Mouth");
    // Nothing sets the flag back to true, so a later Initialize call returns early as well.
    if (!eye || !mouth) isPermitted = false;
    if (!isPermitted) return;
    characterEyeList.clear();
    characterMouthList.clear();
    for (std::size_t i = 0; i < eye->ChildCount(); ++i)
        characterEyeList.emplace_back(eye->GetChild(i));
    for (std::size_t i = 0; i < mouth->ChildCount(); ++i)
        characterMouthList.emplace_back(mouth->GetChild(i));
}

void TarvikAdvCharacterFaceChanger::ChangeFace(int eyeType, int mouthType) {
    if (!isPermitted) return;
    SetEyes(eyeType);
    SetMouth(mouthType);
}

void TarvikAdvCharacterFaceChanger::SetEyes(int eyeType) {
    Show(characterEyeList, eyeType);
}

void TarvikAdvCharacterFaceChanger::SetMouth(int mouthType) {
    Show(characterMouthList, mouthType);
}

void TarvikAdvCharacterFaceChanger::Show(std::vector<engine::Ref<engine::Node>>& variants,
                                         int type) {
    // Only the variants the template has: one with fewer than three keeps its face whole.
    const std::size_t count = variants.size() < 3 ? variants.size() : 3;
    // List positions start at 0 and types at 1: type 2 activates variants[1] and hides the other
    // two.
    for (std::size_t i = 0; i < count; ++i)
        if (engine::Node* v = variants[i].Get()) v->SetActive(static_cast<int>(i) + 1 == type);
}

}  // namespace Vornex::Scenario
