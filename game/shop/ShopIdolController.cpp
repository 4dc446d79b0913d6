#include "game/shop/ShopIdolController.h"

#include "framework/scenario/AdvStoryCharacter.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void ShopIdolController::Initialize() {
    SetFieldsFromSceneNodes();
    engine::Node* holder = parent.Get();
    if (!holder) return;
    for (std::size_t i = holder->ChildCount(); i-- > 0;) engine::Destroy(holder->GetChild(i));
    holder->SetActive(false);
    auto master = MasterCharacterRepository::FindById(kIdolCharacterId);
    if (!master) return;
    auto storyTemplate = master->LoadCharacterStoryTemplate(AssetBundleCategoryType::Cafe);
    Vornex::Scenario::AdvStoryCharacter::Instantiate(kIdolCharacterId, holder, storyTemplate.get());
}

void ShopIdolController::PlayAnimation() {
    engine::Node* holder = parent.Get();
    if (!holder || holder->ChildCount() == 0) return;
    holder->SetActive(true);
}

void ShopIdolController::PlayVoice() {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::CvIdol1022Nshop));
}

}  // namespace Tarvik
