/*
 * Tracks soldier figures in one list per character id, with the node's own active flag as the sole
 * mark of whether a figure is free. Dequeue scans the list and falls back to Enqueue, which clones
 * the template hidden and gives the clone its attachments. DeleteCharacter hides a figure again,
 * and that alone makes it available, since it never leaves its list while in use.
 */
#include "game/battle/BattlePoolManager.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"

namespace Tarvik {

namespace {
constexpr const char* kRootName = "CharactersPool";
}

BattlePoolManager& BattlePoolManager::Of(engine::Runtime& runtime) {
    return runtime.Service<BattlePoolManager>();
}

engine::Node* BattlePoolManager::Parent() {
    if (!parent) {
        // A new root means the figures of an earlier battle went with the old one.
        charactersList.clear();
        engine::Node* root = engine::Node::Create(kRootName);
        root->SetPosition({1000, 1000, 0});
        parent = root;
    }
    return parent.Get();
}

engine::Node* BattlePoolManager::Enqueue(const engine::Node& figureTemplate,
                                         std::int64_t characterId) {
    // Taken before the list reference, because Parent may clear charactersList and leave such a
    // reference dangling.
    engine::Node* root = Parent();
    auto& list = charactersList[characterId];
    engine::Node* figure = engine::Instantiate(&figureTemplate, root);
    figure->SetName(figureTemplate.Name());
    figure->SetActive(false);
    list.emplace_back(figure);
    CreateAssociation(*figure);
    return figure;
}

engine::Node* BattlePoolManager::Dequeue(const engine::Node& figureTemplate,
                                         std::int64_t characterId) {
    // Called for its side effect: if the root is gone, the stale lists are emptied before one is
    // searched.
    Parent();
    auto& list = charactersList[characterId];
    // References to destroyed nodes go first, so the loop below can dereference each entry.
    std::erase_if(list, [](const engine::Ref<engine::Node>& n) { return !n; });
    for (auto& figure : list) {
        if (figure->ActiveSelf()) continue;
        figure->SetActive(true);
        return figure.Get();
    }
    engine::Node* made = Enqueue(figureTemplate, characterId);
    made->SetActive(true);
    return made;
}

void BattlePoolManager::DeleteCharacter(engine::Node* figure) {
    if (!figure || figure->IsDestroyed()) return;
    figure->SetParent(Parent(), false);
    figure->SetLocalPosition({0, 0, 0});
    figure->SetActive(false);
}

void BattlePoolManager::CreateAssociation(engine::Node& figure) {
    auto* skeletonComponent = figure.GetComponent<engine::SkeletonAnimation>();
    if (!skeletonComponent) return;
    // The slots can only be looked up once the skeleton is built. A figure without a skeleton, or
    // without one of the slots, simply goes without those attachments.
    if (!skeletonComponent->IsValid()) skeletonComponent->Initialize(false);
    engine::Skeleton* skeleton = skeletonComponent->GetSkeleton();
    if (!skeleton) return;
    // Each figure gets attachments of its own over the shared sprite and materials.
    if (engine::Slot* shadow = skeleton->FindSlot("shadow_01"))
        shadow->SetAttachment(std::make_shared<engine::Attachment>(
            engine::Attachment{"shadow", kContainerSprite, kShadowMaterial}));
    for (const char* name : {"damage_01", "damage_02", "damage_03"})
        if (engine::Slot* slot = skeleton->FindSlot(name))
            slot->SetAttachment(std::make_shared<engine::Attachment>(
                engine::Attachment{"damage", kContainerSprite, kDamageMaterial}));
}

void BattlePoolManager::ClearCache() {
    charactersList.clear();
}

std::vector<engine::Node*> BattlePoolManager::Figures(std::int64_t characterId) const {
    std::vector<engine::Node*> out;
    auto it = charactersList.find(characterId);
    if (it == charactersList.end()) return out;
    // Destroyed figures are left out here but stay listed until the next Dequeue.
    for (auto& n : it->second)
        if (n) out.push_back(n.Get());
    return out;
}

}  // namespace Tarvik
