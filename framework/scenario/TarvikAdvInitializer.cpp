/*
 * Prepares a scenario and sets it going. Initialize reads the rows, hands them to the engine's
 * data manager and builds one node per character layer; DelayedStart then waits and calls
 * StartSequence, which runs the first row and removes this component. A format error takes the
 * same path with an empty scenario, so control still returns to the screen that started it.
 */
#include "framework/scenario/TarvikAdvInitializer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/scenario/TarvikAdvDataManager.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvGraphicManager.h"
#include "framework/scenario/TarvikAdvScenarioPlayer.h"
#include "framework/screens/LevelManager.h"

namespace Vornex::Scenario {

namespace {

// The catalog of a scene set up without one: no scenario is known.
class EmptyCatalog : public IAdvScenarioCatalog {
public:
    std::optional<AdvScenarioInfo> FindById(std::int64_t) const override { return std::nullopt; }
    std::vector<AdvScenarioInfo> FindAllByReleaseId(std::int64_t) const override { return {}; }
    std::optional<std::int64_t> LastBattleStageId() const override { return std::nullopt; }
};

}  // namespace

std::vector<std::pair<std::string, AdvCharacterLayerData>>
TarvikAdvInitializer::ParseToCharacterLayerDictionary(
    const std::vector<AdvCharacterLayerData>& rows) {
    std::vector<std::pair<std::string, AdvCharacterLayerData>> dic;
    for (const auto& row : rows) {
        // Replacing in place keeps the first position of a name: rows A, B, A give A with the
        // third row's data, then B.
        auto it = std::find_if(dic.begin(), dic.end(),
                               [&](const auto& entry) { return entry.first == row.layerName; });
        if (it != dic.end())
            it->second = row;
        else
            dic.emplace_back(row.layerName, row);
    }
    return dic;
}

void TarvikAdvInitializer::CreateCharacterLayer(
    const std::vector<std::pair<std::string, AdvCharacterLayerData>>& characterLayerDataDic,
    TarvikAdvGraphicManager& graphicManager) {
    // Cleared before the root is tested, so without a root the dictionary ends up empty instead of
    // keeping nodes of an earlier call.
    graphicManager.CharacterLayerDic.clear();
    engine::Node* root = layerRootRectTransform.Get();
    if (!root) return;
    for (const auto& [name, data] : characterLayerDataDic) {
        engine::Node* layer = engine::Node::Create(name);
        layer->AddComponent<engine::RectTransform>();
        layer->SetParent(root, false);
        layer->SetLocalPosition(data.Position());
        layer->SetLocalScale({1, 1, 1});
        graphicManager.CharacterLayerDic.emplace_back(name, layer);
        // The cast drops the fraction, so a posZ of 1.8 becomes 1. The child count already
        // includes this layer: with three children the last index is 2, and a posZ of 5 is held to
        // 2, a negative one to 0.
        const int index = static_cast<int>(data.posZ);
        const int last = static_cast<int>(root->ChildCount()) - 1;
        layer->SetSiblingIndex(index < 0 ? 0 : index > last ? last : index);
    }
}

bool TarvikAdvInitializer::Initialize(TarvikAdvEngine& e) {
    engine = &e;
    static const EmptyCatalog kEmpty;
    // The reader takes a reference, so a missing catalog is stood in for by a static object that
    // outlives the call.
    const IAdvScenarioCatalog& scenarios = catalog ? *catalog : kEmpty;
    bool read = false;
    try {
        ReadJsonForTarvikAdvData reader(textAssets, prefs ? *prefs : LevelManager::Prefs(),
                                        scenarios);
        // An empty list is logged but is no failure: the rest is still set up and the method
        // returns true.
        if (reader.CommandDataList().empty())
            engine::Log::Error("scenario: nothing to play (" + reader.NothingReadReason() +
                               "); the scene hands back at once");
        e.DataManager()->SetScenario(reader.CommandDataList());
        e.DataManager()->SetCharacters(reader.CharacterDataList());
        e.DataManager()->SetBackgrounds(reader.BackgroundDataList());
        auto dic = ParseToCharacterLayerDictionary(reader.CharacterLayerDataList());
        if (auto* graphics = e.GraphicManager()) {
            // The nodes are built from dic before it is moved into the graphic manager on the next
            // line.
            CreateCharacterLayer(dic, *graphics);
            graphics->CharacterLayerDataDic = std::move(dic);
        }
        e.SetCurrentMasterScenario(reader.MasterScenario());
        read = true;
    } catch (const AdvDataError& error) {
        // The screen that started the scenario still gets control back: as if it had ended.
        engine::Log::Error(std::string(error.what()) +
                           "; the scenario does not play and the scene hands back");
        // Replaces whatever rows were set before the error, so the delayed start finds none to
        // play.
        e.DataManager()->SetScenario({});
    }
    // Started on both paths; after an error this is what lets the engine hand the scene back.
    StartCoroutine(DelayedStart(engine::Ref<TarvikAdvInitializer>(this)));
    return read;
}

// The Ref is held by value in the coroutine and tested after the wait, because the component may
// be destroyed in the meantime.
engine::Task TarvikAdvInitializer::DelayedStart(engine::Ref<TarvikAdvInitializer> self) {
    co_await engine::WaitForSecondsRealtime(kStartDelaySeconds);
    if (self) self->StartSequence();
}

void TarvikAdvInitializer::StartSequence() {
    TarvikAdvEngine* e = engine.Get();
    if (!e) return;
    e->SetNext();
    if (auto* player = e->ScenarioPlayer()) player->SetIsActive(true);
    // Starting is a one-time job, so the component removes itself once the engine has moved to the
    // first row.
    engine::Destroy(this);
}

}  // namespace Vornex::Scenario
