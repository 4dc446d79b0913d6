#include "framework/scenario/TarvikAdvGraphicManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/scenario/TarvikAdvDataManager.h"
#include "framework/scenario/TarvikAdvEngine.h"

namespace Vornex::Scenario {

namespace {
std::string Number(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

engine::Node* TarvikAdvGraphicManager::FindLayer(const std::string& layerName) const {
    for (const auto& [name, node] : CharacterLayerDic)
        if (name == layerName) return node.Get();
    return nullptr;
}

AdvCharacterStand* TarvikAdvGraphicManager::FindStand(const std::string& characterName) {
    for (auto& s : stands_)
        if (s.characterName == characterName) return &s;
    return nullptr;
}

void TarvikAdvGraphicManager::Initialize(const AdvArgs& argsList, const std::string& background) {
    for (std::size_t i = 0; i + 1 < argsList.size(); i += 2) {
        const std::string& layer = argsList[i];
        const std::string& character = argsList[i + 1];
        TarvikAdvEngine* engine = Engine();
        if (layer.empty() || !engine || !engine->DataManager() ||
            !engine->DataManager()->FindCharacter(character))
            continue;
        AddCharacter(character, layer, true);
    }
    ChangeBackgroundSprite(background);
}

bool TarvikAdvGraphicManager::AddCharacter(const std::string& characterName,
                                           const std::string& layerName, bool visible) {
    TarvikAdvEngine* engine = Engine();
    if (!engine || !engine->DataManager() || !engine->DataManager()->FindCharacter(characterName)) {
        engine::Log::Warning("scenario stage: no character \"" + characterName + "\"");
        return false;
    }
    engine::Node* layer = FindLayer(layerName);
    if (!layer) {
        engine::Log::Warning("scenario stage: no layer \"" + layerName + "\"");
        return false;
    }
    // One character per layer: a newcomer replaces whoever stood there.
    auto standing = std::find_if(stands_.begin(), stands_.end(), [&](const AdvCharacterStand& s) {
        return s.layerName == layerName;
    });
    if (standing != stands_.end()) RemoveCharacter(standing->characterName, layerName);
    AdvCharacterStand stand;
    stand.characterName = characterName;
    stand.layerName = layerName;
    stand.visible = visible;
    stand.node = engine::Node::Create(characterName, layer);
    stand.node->SetActive(visible);
    stands_.push_back(std::move(stand));
    Record("AddCharacter " + characterName + " on " + layerName + (visible ? "" : " hidden"));
    return true;
}

void TarvikAdvGraphicManager::RemoveCharacter(const std::string& characterName,
                                              const std::string& layerName) {
    auto it = std::find_if(stands_.begin(), stands_.end(), [&](const AdvCharacterStand& s) {
        if (!characterName.empty() && s.characterName != characterName) return false;
        return layerName.empty() || s.layerName == layerName;
    });
    if (it == stands_.end()) return;
    Record("RemoveCharacter " + it->characterName + " from " + it->layerName);
    if (it->node) engine::Destroy(it->node.Get());
    stands_.erase(it);
}

void TarvikAdvGraphicManager::ChangeCharacterFace(int eyeId, int mouthId,
                                                  const std::string& characterName) {
    AdvCharacterStand* stand = FindStand(characterName);
    if (!stand) return;
    stand->eyeId = eyeId;
    stand->mouthId = mouthId;
    Record("ChangeFace " + characterName + " eye " + std::to_string(eyeId) + " mouth " +
           std::to_string(mouthId));
}

void TarvikAdvGraphicManager::ChangeBackgroundSprite(const std::string& backgroundName) {
    TarvikAdvEngine* engine = Engine();
    if (!backgroundName.empty() && engine && engine->DataManager() &&
        !engine->DataManager()->FindBackground(backgroundName))
        engine::Log::Warning("scenario stage: no background \"" + backgroundName + "\"");
    background_ = backgroundName;
    Record("Background " + backgroundName);
}

void TarvikAdvGraphicManager::ChangeBackgroundWithTransition(const std::string& backgroundName,
                                                             float duration, float r, float g,
                                                             float b) {
    Record("BackgroundTransition " + backgroundName + " over " + Number(duration) + " s through (" +
           Number(r) + ", " + Number(g) + ", " + Number(b) + ")");
    engine::Ref<TarvikAdvGraphicManager> self(this);
    std::string name = backgroundName;
    StartTimed(
        duration,
        [self, name] {
            if (self) self->background_ = name;
        },
        [] { return true; });
}

void TarvikAdvGraphicManager::ChangeTalkingCharacter(const std::string& speaker,
                                                     bool keepLayerPlace) {
    for (auto& s : stands_) s.talking = s.node && s.characterName == speaker;
    if (keepLayerPlace || speaker.empty()) return;
    AdvCharacterStand* stand = FindStand(speaker);
    if (!stand) return;
    if (engine::Node* layer = FindLayer(stand->layerName)) layer->SetAsLastSibling();
}

}  // namespace Vornex::Scenario
