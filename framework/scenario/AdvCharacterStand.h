// A character on the stage: dims when another speaks, brightens when it speaks, and moves its
// layer in front or back to its place.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Vornex::Scenario {

class TarvikAdvCharacterFaceChanger;
class TarvikAdvCharacterLayersManager;

class AdvCharacterStand : public engine::Component {
    ENGINE_COMPONENT(AdvCharacterStand)
public:
    static constexpr float kTalkingSeconds = 0.25f;

    engine::Color notTalkColor{0.25f, 0.25f, 0.25f, 1};
    engine::Color isTalkingColor{1, 1, 1, 1};
    int initZOrder = 0;
    // Where it stands (the layer's name); set by the stage.
    std::string layerName;

    // The colourable images take the not-talking colour; each keeps its alpha.
    void Initialize();
    void InitializeColorableList();
    // Tweens every colourable image to the speaker's or the listener's colour; the speaker's
    // layer goes last unless the row keeps it in place (keepLayerPlace), the others to posZ.
    void TalkingAnimation(bool isTalking, bool keepLayerPlace, int layerIndex);
    // Sets the sibling index of the layer that holds the character.
    void SetZOrder(int zOrder);
    void ChangeFace(int eyes, int mouth);

    const std::vector<engine::Ref<engine::Image>>& ColorableImageList() const {
        return colorableImageList;
    }
    bool IsTalking() const { return talking_; }
    bool IsVisible() const;
    int EyeId() const { return eyeId_; }
    int MouthId() const { return mouthId_; }
    const std::string& CharacterName() const;

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Image>> colorableImageList;
    engine::Ref<TarvikAdvCharacterFaceChanger> faceChanger;
    engine::Ref<TarvikAdvCharacterLayersManager> layerManager;
    bool talking_ = false;
    int eyeId_ = 0;
    int mouthId_ = 0;
};

}  // namespace Vornex::Scenario
