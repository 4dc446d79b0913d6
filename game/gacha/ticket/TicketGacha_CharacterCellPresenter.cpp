/*
 * Fills one cell of the exchange's character list from its ticket row and turns a tap on it into
 * the current choice. The selection screen clones the cell and calls Initialize, which keeps the
 * row and a reference back to that screen. On a tap the cell hands its row to the screen, moves
 * the screen's single shared cursor onto itself and has the details redrawn.
 */
#include "game/gacha/ticket/TicketGacha_CharacterCellPresenter.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/gacha/ticket/TicketGacha_CharacterSelectPresenter.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/shell/ui/views/unit/UnitIcons.h"

namespace Tarvik {

void TicketGacha_CharacterCellPresenter::Initialize(
    std::shared_ptr<MasterExchangeTicketEntity> row,
    engine::Ref<TicketGacha_CharacterSelectPresenter> owner) {
    SetFieldsFromSceneNodes();
    // The cell is cloned from a source that the selection screen has switched off, so the copy has
    // to be switched on here.
    GetNode()->SetActive(true);
    masterExchangeTicket = std::move(row);
    characterSelectPresenter = owner;
    auto character = masterExchangeTicket ? masterExchangeTicket->MasterCharacter() : nullptr;
    if (characterIconImage && masterExchangeTicket)
        characterIconImage->SetSprite("Icon/chara_" +
                                      std::to_string(masterExchangeTicket->CharacterId()));
    if (attackStyleIconImage && character)
        attackStyleIconImage->SetSprite(UnitIcons::DrawnSpriteName(
            character->AttackStyleIconSprite(), UnitGridRowCellView::kStyleDiscSprite));
    // A missing character gives rarity 0, which matches no mark, so all of them go dark. Rarity 3
    // lights index 2, since 2 + 1 == 3.
    const int rarity = character ? static_cast<int>(character->RarityId()) : 0;
    for (std::size_t i = 0; i < rarityImageList.size(); ++i)
        if (engine::Node* mark = rarityImageList[i].Get())
            mark->SetActive(static_cast<int>(i) + 1 == rarity);
    ArmTap();
}

engine::Task TicketGacha_CharacterCellPresenter::OnTap() {
    auto* owner = characterSelectPresenter.Get();
    if (!owner) return {};
    owner->SetCurrentSelectTicket(masterExchangeTicket);
    if (engine::Node* cursor = owner->SelectedCursor()) {
        // The cursor is one node moved from cell to cell, so marking this cell also unmarks the
        // previous one. Its position and scale are reset after the move so that it sits at this
        // cell's origin at normal size.
        cursor->SetParent(GetNode(), false);
        if (auto* rect = cursor->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, 0});
        cursor->SetLocalPosition({0, 0, 0});
        cursor->SetLocalScale({1, 1, 1});
        cursor->SetActive(true);
    }
    // Must follow SetCurrentSelectTicket, because the details are read from the owner's current
    // choice.
    owner->UpdateDetails();
    return {};
}

}  // namespace Tarvik
