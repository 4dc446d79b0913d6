// The stage: backgrounds, one character per stand on the named layers, faces and the speaker.
// Until the drawing lands, each operation keeps the stage's state and records what it shows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "framework/scenario/AdvCommandData.h"
#include "framework/scenario/AdvStageComponent.h"
#include "framework/scenario/IAdvMessageReciever.h"

namespace Vornex::Scenario {

// One character on the stage; its node bears the character's name.
struct AdvCharacterStand {
    std::string characterName;
    std::string layerName;
    engine::Ref<engine::Node> node;
    bool visible = true;
    float alpha = 1;
    int eyeId = 0;
    int mouthId = 0;
    bool talking = false;
    engine::Vector3 position{};
    float scale = 1;
    float rotation = 0;
};

class TarvikAdvGraphicManager : public AdvStageComponent {
    ENGINE_COMPONENT(TarvikAdvGraphicManager)
public:
    // Layer name to its row, in key order (a later row of a name replaces the earlier in place).
    std::vector<std::pair<std::string, AdvCharacterLayerData>> CharacterLayerDataDic;
    // Layer name to its node.
    std::vector<std::pair<std::string, engine::Ref<engine::Node>>> CharacterLayerDic;

    // Places the listed (layer, characterName) pairs, shown, then sets the background.
    void Initialize(const AdvArgs& argsList, const std::string& background);
    // False when the character or the layer is unknown.
    bool AddCharacter(const std::string& characterName, const std::string& layerName, bool visible);
    // An empty name takes the layer's first character; an empty layer the one that holds it.
    void RemoveCharacter(const std::string& characterName, const std::string& layerName);
    void ChangeCharacterFace(int eyeId, int mouthId, const std::string& characterName);
    void ChangeBackgroundSprite(const std::string& backgroundName);
    // Moves the engine on when the transition ends, whatever the row's wait.
    void ChangeBackgroundWithTransition(const std::string& backgroundName, float duration, float r,
                                        float g, float b);
    // Tells every stand whether it speaks; the speaker's layer comes in front unless kept.
    void ChangeTalkingCharacter(const std::string& speaker, bool keepLayerPlace);

    AdvCharacterStand* FindStand(const std::string& characterName);
    const std::vector<AdvCharacterStand>& Stands() const { return stands_; }
    const std::string& CurrentBackground() const { return background_; }
    engine::Node* FindLayer(const std::string& layerName) const;

private:
    std::vector<AdvCharacterStand> stands_;
    std::string background_;
};

}  // namespace Vornex::Scenario
