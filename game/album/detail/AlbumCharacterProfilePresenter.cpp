/*
 * Binds the scene nodes and copies a character's profile row into the text labels of the profile
 * block.
 */
#include "game/album/detail/AlbumCharacterProfilePresenter.h"

#include "game/album/detail/AlbumDetailTexts.h"
#include "game/data/master/MasterCharacterProfileEntity.h"
#include "game/data/user/UserCharacterEntity.h"

namespace Tarvik {

namespace Texts = AlbumDetailTexts;

void AlbumCharacterProfilePresenter::Initialize(
    const std::shared_ptr<UserCharacterGroupEntity>& group) {
    SetFieldsFromSceneNodes();
    // A null group and a group without a profile row end the same way. The return comes before the
    // first Set, so the labels are never left with a mix of two characters.
    auto profile = group ? group->MasterCharacterProfile() : nullptr;
    if (!profile) return;
    Texts::Set(ageAndGenderText, profile->AgeAndGenderToString());
    Texts::Set(heightText, profile->Height());
    Texts::Set(birthdayText, profile->BirthDayToString());
    Texts::Set(weightText, profile->Weight());
    Texts::Set(bloodTypeText, profile->BloodType());
    Texts::Set(threeSizeText, profile->Measurements());
    Texts::Set(hobbyText, profile->Hobby());
    Texts::Set(likeText, profile->FavoriteThings());
    Texts::Set(dislikeText, profile->UnfavoriteThings());
    Texts::Set(characterVoiceText, profile->CharacterVoice());
}

}  // namespace Tarvik
