#include "game/gacha/GachaResultTopPresenter.h"

#include <string>

#include "framework/screens/LevelManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

engine::Task GachaResultTopPresenter::Initialize(GachaResultInformation information) {
    SetFieldsFromSceneNodes();
    for (auto& icon : icons_)
        if (engine::Image* image = icon.Get()) engine::Destroy(image->GetNode());
    icons_.clear();
    engine::Image* source = characterIconTemplate.Get();
    engine::Node* content = characterIconContent.Get();
    if (source && content && information.resultCharacterIdList) {
        source->GetNode()->SetActive(false);
        for (std::int64_t id : *information.resultCharacterIdList) {
            if (id <= 0) continue;  // an element that was no id
            engine::Node* node = engine::Instantiate(source->GetNode(), content);
            if (!node) continue;
            node->SetName("character_icon_" + std::to_string(id));
            node->SetActive(true);
            auto* image = node->GetComponent<engine::Image>();
            image->SetSprite("Icon/chara_" + std::to_string(id));
            icons_.emplace_back(image);
        }
    }
    information_ = std::move(information);
    return {};
}

engine::Task GachaResultTopPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    if (characterIconTemplate) characterIconTemplate->GetNode()->SetActive(false);
    if (!subscribed_) {
        subscribed_ = true;
        SubscribeButtonLoop(&GachaResultTopPresenter::OnClickBackButton);
    }
    return {};
}

engine::Task GachaResultTopPresenter::OnClickBackButton() {
    return Back(Self(this));
}

engine::Task GachaResultTopPresenter::Back(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->backButton.Get());
    if (!self || !IsTapTarget(self->backButton.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeClose001));
    co_await Vornex::LevelManager::PopLevelAsCoroutine(true);
}

}  // namespace Tarvik
