/*
 * Fills a detail panel either from a master character or with placeholders. Both methods bind the
 * fields on first use and write to the same widgets, testing each one first, so a layout may lack
 * some of them.
 */
#include "game/shell/ui/views/unit/UnitDetailPresenter.h"

#include "engine/core/Node.h"
#include "game/data/master/MasterCharacterCategoryEntity.h"
#include "game/data/master/MasterCharacterElementEntity.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/shell/ui/views/unit/UnitIcons.h"

namespace Tarvik {

void UnitDetailPresenter::SetUnitDetail(const MasterCharacterEntity* master) {
    // A null master leaves the panel as it was; placeholders need SetUnknownDetail.
    if (!master) return;
    // weaponNameText tells whether binding has happened, because nameText is optional and may stay
    // empty in a bound panel.
    if (!weaponNameText) SetFieldsFromSceneNodes();
    if (engine::Text* label = nameText.Get()) {
        auto category = master->MasterCharacterCategory();
        label->SetText(category ? category->Name().value_or("") : "");
    }
    // Id 199999 shows its name; 200000 clears the text.
    if (engine::Text* label = weaponNameText.Get())
        label->SetText(master->Id() < kWeaponIdLimit ? master->Name().value_or("") : "");
    if (engine::Text* label = costText.Get()) label->SetText(std::to_string(master->SortieCost()));
    const auto elements = UnitIcons::ElementsOf(master->Id());
    // With three images and two elements, the first two images get icons and the third is hidden.
    // Elements beyond the last image are not shown.
    for (std::size_t i = 0; i < characterElementImageList.size(); ++i) {
        engine::Image* image = characterElementImageList[i].Get();
        if (!image) continue;
        if (i < elements.size())
            UnitIcons::ShowIcon(image, elements[i]->ElementIconSprite());
        else
            image->GetNode()->SetActive(false);
    }
    const int rarity = static_cast<int>(master->RarityId());
    // One mark stands for one rarity: rarity 3 shows only the mark at index 2. A rarity with no
    // matching mark hides them all.
    for (std::size_t i = 0; i < rarityImageObjectList.size(); ++i)
        if (engine::Node* mark = rarityImageObjectList[i].Get())
            mark->SetActive(static_cast<int>(i) + 1 == rarity);
    if (engine::Image* image = attackStyleImage.Get())
        image->SetSprite(UnitIcons::DrawnSpriteName(master->AttackStyleIconSprite(),
                                                    UnitGridRowCellView::kStyleDiscSprite));
}

void UnitDetailPresenter::SetUnknownDetail() {
    if (!weaponNameText) SetFieldsFromSceneNodes();
    if (engine::Text* label = nameText.Get()) label->SetText("??????????");
    if (engine::Text* label = weaponNameText.Get()) label->SetText("??????????");
    if (engine::Text* label = costText.Get()) label->SetText("????");
    for (auto& mark : rarityImageObjectList)
        if (engine::Node* n = mark.Get()) n->SetActive(false);
    for (auto& slot : characterElementImageList)
        if (engine::Image* image = slot.Get()) {
            // SetUnitDetail may have hidden this image for a character with fewer elements.
            image->GetNode()->SetActive(true);
            image->SetSprite(UnitGridRowCellView::kStyleDiscSprite);
        }
    if (engine::Image* image = attackStyleImage.Get())
        image->SetSprite(UnitGridRowCellView::kStyleDiscSprite);
}

}  // namespace Tarvik
