/*
 * Hide puts the views at rest, and Show fills them, plays the rarity's sound and returns the
 * animator state, which the caller must play itself. Missing views are skipped one by one.
 */
#include "game/shell/ui/views/CharacterReveal.h"

#include <string>

#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/shell/ui/views/CharacterRevealCues.h"

namespace Tarvik {

namespace {
void SetShown(const engine::Component* component, bool active) {
    if (component) component->GetNode()->SetActive(active);
}
}  // namespace

void CharacterReveal::Hide(const Views& views) {
    for (engine::Image* image : views.unitImages) SetShown(image, false);
    SetShown(views.familiarImage, false);
    SetShown(views.newIcon, false);
}

// Both lookups come before any view is touched, so an empty result leaves the views exactly as
// they were.
std::optional<const char*> CharacterReveal::Show(
    const Views& views, const std::shared_ptr<MasterCharacterEntity>& character, bool isNew) {
    if (!character) return std::nullopt;
    auto category = MasterCharacterCategoryRepository::FindById(character->CharacterCategoryId());
    if (!category) return std::nullopt;
    // The large name is the category's and the weapon line is the character's own. A missing name
    // writes an empty text, which clears the one from an earlier reveal.
    if (views.nameText) views.nameText->SetText(category->Name().value_or(""));
    if (views.weaponNameText) views.weaponNameText->SetText(character->Name().value_or(""));
    const std::string picture = "Icon/chara_" + std::to_string(character->Id());
    const bool unit = character->IsUnit();
    // The kind not in use is switched off as well, so views that last showed a familiar can show a
    // unit without Hide in between.
    for (engine::Image* image : views.unitImages) {
        if (!image) continue;
        if (unit) image->SetSprite(picture);
        SetShown(image, unit);
    }
    if (views.familiarImage) {
        if (!unit) views.familiarImage->SetSprite(picture);
        SetShown(views.familiarImage, !unit);
    }
    SetShown(views.newIcon, isNew);
    const CharacterRarityType rarity = character->RarityId();
    CharacterRevealCues::PlaySound(rarity);
    return CharacterRevealCues::AnimatorStateName(rarity);
}

}  // namespace Tarvik
