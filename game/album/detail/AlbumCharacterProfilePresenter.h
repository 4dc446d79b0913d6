// The profile block of a unit: age and gender, height, birthday, weight, blood type, sizes,
// hobby, likes, dislikes and voice actor.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class UserCharacterGroupEntity;

class AlbumCharacterProfilePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumCharacterProfilePresenter)
public:
    engine::Ref<engine::Text> ageAndGenderText;
    engine::Ref<engine::Text> heightText;
    engine::Ref<engine::Text> birthdayText;
    engine::Ref<engine::Text> weightText;
    engine::Ref<engine::Text> bloodTypeText;
    engine::Ref<engine::Text> threeSizeText;
    engine::Ref<engine::Text> hobbyText;
    engine::Ref<engine::Text> likeText;
    engine::Ref<engine::Text> dislikeText;
    engine::Ref<engine::Text> characterVoiceText;

    // From the group's profile row; without one the labels keep what they show.
    void Initialize(const std::shared_ptr<UserCharacterGroupEntity>& group);

    VORNEX_PRESENTER_FIELDS(AlbumCharacterProfilePresenter, ageAndGenderText, heightText,
                            birthdayText, weightText, bloodTypeText, threeSizeText, hobbyText,
                            likeText, dislikeText, characterVoiceText)
};

}  // namespace Tarvik
