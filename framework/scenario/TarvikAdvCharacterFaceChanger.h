// A story character's face: shows one of its eye and one of its mouth variants.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Vornex::Scenario {

class TarvikAdvCharacterFaceChanger : public engine::Component {
    ENGINE_COMPONENT(TarvikAdvCharacterFaceChanger)
public:
    // The variants under the descendants "Eye" and "Mouth"; without either the face stays.
    void Initialize();
    void ChangeFace(int eyeType, int mouthType);
    // Variant n (1 to 3) shown alone; any other n hides them all.
    void SetEyes(int eyeType);
    void SetMouth(int mouthType);

    bool IsPermitted() const { return isPermitted; }
    const std::vector<engine::Ref<engine::Node>>& CharacterEyeList() const {
        return characterEyeList;
    }
    const std::vector<engine::Ref<engine::Node>>& CharacterMouthList() const {
        return characterMouthList;
    }

    // The first descendant of that name, depth first, hidden ones included.
    static engine::Node* FindDescendant(engine::Node* root, const std::string& name);

private:
    static void Show(std::vector<engine::Ref<engine::Node>>& variants, int type);
    std::vector<engine::Ref<engine::Node>> characterEyeList;
    std::vector<engine::Ref<engine::Node>> characterMouthList;
    bool isPermitted = true;
};

}  // namespace Vornex::Scenario
