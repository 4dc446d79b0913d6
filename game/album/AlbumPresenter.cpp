#include "game/album/AlbumPresenter.h"

#include <string>

#include "engine/assets/LayoutAsset.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/ext/ExEnum.h"
#include "framework/screens/LevelManager.h"
#include "game/album/AlbumCharacterChanger.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

namespace {

void ClearChildren(engine::Node* holder) {
    while (holder->ChildCount() > 0)
        engine::DestroyImmediate(holder->GetChild(holder->ChildCount() - 1));
}

// A plain stand with the character's icon: what a holder shows when no picture came.
void PlaceStandIn(engine::Node* holder, std::int64_t characterId) {
    engine::Node* node = engine::Node::Create("chr_story_missing", holder);
    node->SetLayer(holder->Layer());
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 200});
    auto* image = node->AddComponent<engine::Image>();
    image->SetSprite(MasterCharacterRepository::FindById(characterId)
                         ? "Icon/chara_" + std::to_string(characterId)
                         : std::string("Kit/missing"));
    image->SetRaycastTarget(false);
}

}  // namespace

void AlbumPresenter::PlaceCharacterPicture(engine::Node* holder, std::int64_t characterId) {
    if (!holder) return;
    auto master = MasterCharacterRepository::FindById(characterId);
    auto figure =
        master ? master->LoadCharacterStoryTemplate(AssetBundleCategoryType::Album) : nullptr;
    engine::Node* node = figure ? figure->Instantiate(holder) : nullptr;
    if (!node) {
        PlaceStandIn(holder, characterId);
        return;
    }
    node->SetName(std::to_string(characterId));
}

engine::Task AlbumPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    AlbumCharacterChanger::SetAlbumPresenter(this);
    AlbumCharacterChanger::ChangeDefaultCharacterImage();
    SoundManager::StopAllVoice();
    PlaceCharacterPicture(characterRootB.Get(), kCharacterIdB);
    PlaceCharacterPicture(characterRootC.Get(), kCharacterIdC);
    // On the stack's manager: this level's own tasks start only once it is shown.
    Vornex::LevelManager::Get().StartCoroutine(OpenCategory(engine::Ref<AlbumPresenter>(this)));
    return {};
}

// The category page follows once the album's own push (and its fade) has ended: two stack
// sequences at once would leave the fade over the page.
engine::Task AlbumPresenter::OpenCategory(engine::Ref<AlbumPresenter> self) {
    auto settled = [] { return !Vornex::LevelManager::IsTransitioningLevel(); };
    co_await engine::WaitUntil(settled);
    // Only over the album itself: a screen pushed over it meanwhile keeps the stack.
    if (!self || !self->GetNode()->ActiveInHierarchy() ||
        Vornex::LevelManager::CurrentStateName() != "Album")
        co_return;
    co_await Vornex::LevelManager::PushSubLevelAsCoroutine(
        LevelConfigFor(LevelState::AlbumCategory), true);
}

engine::Task AlbumPresenter::ViewWillUnload() {
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle(
        Vornex::ExEnum::NameOf(AssetBundleCategoryType::Album), true);
    return {};
}

void AlbumPresenter::ChangeCharacterImage(std::int64_t characterId) {
    engine::Node* holder = characterRootA.Get();
    if (!holder) return;
    ClearChildren(holder);
    PlaceCharacterPicture(holder, characterId);
    shownCharacterId_ = characterId;
}

void AlbumPresenter::SetEnableCharacterImage(bool enable) {
    if (engine::Node* holder = characterRootA.Get()) holder->SetActive(enable);
}

}  // namespace Tarvik
