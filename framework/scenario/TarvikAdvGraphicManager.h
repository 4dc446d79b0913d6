// The stage: the background, one character per named layer, the speaker's highlight, faces,
// removal and the background's covered swap.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "framework/scenario/AdvCharacterStand.h"
#include "framework/scenario/AdvCommandData.h"
#include "framework/scenario/AdvStageComponent.h"
#include "framework/scenario/IAdvMessageReciever.h"

namespace Vornex::Scenario {

class TarvikAdvGraphicManager : public AdvStageComponent {
    ENGINE_COMPONENT(TarvikAdvGraphicManager)
public:
    // Scene settings: the background picture and the full-screen cover of its transition.
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> fadeTexture;

    // Layer name to its row, in key order (a later row of a name replaces the earlier in place).
    std::vector<std::pair<std::string, AdvCharacterLayerData>> CharacterLayerDataDic;
    // Layer name to its node.
    std::vector<std::pair<std::string, engine::Ref<engine::Node>>> CharacterLayerDic;

    // Places the listed (layer, characterName) pairs, shown, then sets the background.
    void Initialize(const AdvArgs& argsList, const std::string& background);
    // False when the character or the layer is unknown, or the layer holds someone already.
    bool AddCharacter(const std::string& characterName, const std::string& layerName, bool visible);
    // An empty name takes the layer's first character; an empty layer the one that holds it.
    void RemoveCharacter(const std::string& characterName, const std::string& layerName);
    void ChangeCharacterFace(int eyeId, int mouthId, const std::string& characterName);
    void ChangeBackgroundSprite(const std::string& backgroundName);
    // Covers the stage in the colour, swaps the picture halfway and moves the engine on when
    // the cover has gone, whatever the row's wait.
    void ChangeBackgroundWithTransition(const std::string& backgroundName, float duration, float r,
                                        float g, float b);
    // Tells every shown stand whether it speaks; the speaker's layer comes in front unless kept.
    void ChangeTalkingCharacter(const std::string& speaker, bool keepLayerPlace);

    // The stand of the character of that name, or null.
    AdvCharacterStand* FindStand(const std::string& characterName);
    // Layer name to the stand in it, in key order.
    const std::vector<std::pair<std::string, engine::Ref<AdvCharacterStand>>>& Stands() const {
        return characterStandManagerDic;
    }
    const std::string& CurrentBackground() const { return background_; }
    engine::Node* FindLayer(const std::string& layerName) const;
    // The picture a background row names: "bg_story.png" is the kit's "Kit/bg_story".
    static std::string BackgroundSprite(const AdvBackgroundData& row);

private:
    void CreateCharacter(const AdvCharacterData& chara, engine::Node* parent, bool visible);
    void AddCharacterStandDictionary(const std::string& key, AdvCharacterStand* stand);
    int LayerIndex(const std::string& layerName) const;

    std::vector<std::pair<std::string, engine::Ref<AdvCharacterStand>>> characterStandManagerDic;
    std::string background_;
    std::shared_ptr<engine::Tween> transition_;
};

}  // namespace Vornex::Scenario
