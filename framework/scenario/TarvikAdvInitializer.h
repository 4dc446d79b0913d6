// Starts a scenario: reads its data, builds the layer nodes and runs the first row 0.2 s later.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/scenario/ReadJsonForTarvikAdvData.h"

namespace Vornex {
class LevelPrefs;
}  // namespace Vornex

namespace Vornex::Scenario {

class TarvikAdvEngine;
class TarvikAdvGraphicManager;

class TarvikAdvInitializer : public engine::Component {
    ENGINE_COMPONENT(TarvikAdvInitializer)
public:
    static constexpr float kStartDelaySeconds = 0.2f;

    TarvikAdvInitializer() = default;
    TarvikAdvInitializer(const TarvikAdvInitializer&) = delete;

    // Scene settings.
    engine::Ref<engine::Node> layerRootRectTransform;
    AdvTextAssets textAssets;
    std::shared_ptr<const IAdvScenarioCatalog> catalog;
    // The values the starting screen wrote; null: the screen stack's.
    const LevelPrefs* prefs = nullptr;

    // Reads and prepares; false (with a log line) when the data broke the format.
    bool Initialize(TarvikAdvEngine& engine);
    static std::vector<std::pair<std::string, AdvCharacterLayerData>>
    ParseToCharacterLayerDictionary(const std::vector<AdvCharacterLayerData>& rows);
    void CreateCharacterLayer(
        const std::vector<std::pair<std::string, AdvCharacterLayerData>>& characterLayerDataDic,
        TarvikAdvGraphicManager& graphicManager);
    void StartSequence();

private:
    static engine::Task DelayedStart(engine::Ref<TarvikAdvInitializer> self);
    engine::Ref<TarvikAdvEngine> engine;
};

}  // namespace Vornex::Scenario
