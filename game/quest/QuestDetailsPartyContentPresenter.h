// The stage detail's party panel: the spell and the ten positions of one party, each cell
// with the member's icon, sortie cost and attack style, or the empty-slot look.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class UserCharacterGroupEntity;

class QuestDetailCellPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestDetailCellPresenter)
public:
    static constexpr const char* kBlankCharacterSprite = "Kit/circle";
    static constexpr const char* kBlankClassIconSprite = "Kit/white";

    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Image> attackStyleImage;

    // A member, or the blank pictures and no cost without one.
    void Initialize(const std::shared_ptr<UserCharacterGroupEntity>& group);
    std::int64_t ShownCharacterId() const { return shownCharacterId; }

    VORNEX_BIND_FIELDS(QuestDetailCellPresenter, characterImage, costText, attackStyleImage)

private:
    bool bound = false;
    std::int64_t shownCharacterId = 0;
};

class QuestDetailsPartyContentPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestDetailsPartyContentPresenter)
public:
    engine::Ref<engine::Image> spellImage;
    // Positions 0 to 9, by the nodes "character_cell_<n>" in layout order.
    std::vector<engine::Ref<QuestDetailCellPresenter>> characterCell;

    // Shows the device's last chosen party.
    void Initialize();
    // A number without a party row shows ten empty positions.
    void UpdateView(std::int32_t partyNumber);

    VORNEX_BIND_FIELDS(QuestDetailsPartyContentPresenter, spellImage, characterCell)

private:
    bool bound = false;
};

}  // namespace Tarvik
