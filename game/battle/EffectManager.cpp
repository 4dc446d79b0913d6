#include "game/battle/EffectManager.h"

#include <string>

#include "engine/core/Node.h"

namespace Tarvik {

void EffectManager::SetTemplate(EffectType type, engine::Node* effectTemplate) {
    templates[type] = effectTemplate;
}

engine::Node* EffectManager::Dequeue(EffectType type) {
    auto& free = freeLists[type];
    while (!free.empty()) {
        engine::Ref<engine::Node> candidate = free.back();
        free.pop_back();
        engine::Node* node = candidate.Get();
        if (!node) continue;
        freeSet.erase(node);
        if (node->ActiveSelf()) continue;
        ++handOuts[node];
        return node;
    }
    engine::Node* made = nullptr;
    if (engine::Node* source = templates[type].Get()) {
        made = engine::Instantiate(source, GetNode());
    } else {
        made = engine::Node::Create("effect_" + std::to_string(static_cast<int>(type)), GetNode());
    }
    made->SetActive(false);
    auto& pool = pools[type];
    std::erase_if(pool, [](const engine::Ref<engine::Node>& n) { return !n; });
    pool.emplace_back(made);
    kinds[made] = {type, engine::Ref<engine::Node>(made)};
    ++handOuts[made];
    return made;
}

void EffectManager::DeleteEffect(engine::Node* effect) {
    if (!effect || effect->IsDestroyed()) return;
    effect->SetParent(GetNode(), false);
    effect->SetLocalPosition({0, 0, 0});
    effect->SetActive(false);
    auto kind = kinds.find(effect);
    if (kind == kinds.end()) return;
    // An entry outlived its node: the address now belongs to a node the pool never made.
    if (kind->second.second.Get() != effect) {
        kinds.erase(kind);
        freeSet.erase(effect);
        return;
    }
    if (freeSet.insert(effect).second) freeLists[kind->second.first].emplace_back(effect);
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
