#include "game/battle/EffectManager.h"

#include <string>

#include "engine/core/Node.h"

namespace Tarvik {

void EffectManager::SetTemplate(EffectType type, engine::Node* effectTemplate) {
    templates[type] = effectTemplate;
}

engine::Node* EffectManager::Dequeue(EffectType type) {
    auto& pool = pools[type];
    std::erase_if(pool, [](const engine::Ref<engine::Node>& n) { return !n; });
    for (auto& effect : pool)
        if (!effect->ActiveSelf()) {
            ++handOuts[effect.Get()];
            return effect.Get();
        }
    engine::Node* made = nullptr;
    if (engine::Node* source = templates[type].Get()) {
        made = engine::Instantiate(source, GetNode());
    } else {
        made = engine::Node::Create("effect_" + std::to_string(static_cast<int>(type)), GetNode());
    }
    made->SetActive(false);
    pool.emplace_back(made);
    ++handOuts[made];
    return made;
}

void EffectManager::DeleteEffect(engine::Node* effect) {
    if (!effect || effect->IsDestroyed()) return;
    effect->SetParent(GetNode(), false);
    effect->SetLocalPosition({0, 0, 0});
    effect->SetActive(false);
}

void EffectManager::DeleteEffect(engine::Node* effect, float seconds) {
    if (!GetNode() || !GetNode()->ActiveInHierarchy()) return DeleteEffect(effect);
    StartCoroutine(DeleteEffectLater(engine::Ref<engine::Node>(effect), handOuts[effect], seconds));
}

engine::Task EffectManager::DeleteEffectLater(engine::Ref<engine::Node> effect,
                                              std::uint64_t handOut, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    engine::Node* node = effect.Get();
    if (node && handOuts[node] == handOut) DeleteEffect(node);
}

std::vector<engine::Node*> EffectManager::Pooled(EffectType type) const {
    std::vector<engine::Node*> out;
    auto it = pools.find(type);
    if (it == pools.end()) return out;
    for (auto& n : it->second)
        if (n) out.push_back(n.Get());
    return out;
}

}  // namespace Tarvik
