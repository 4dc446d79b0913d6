// One slot of a storage grid row: the stored character's icon, new mark, attack style and
// rarity mark; a tap opens the confirmation of that stored row.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/component/ComponentBase.h"
#include "game/unit/growth/StorageGridCellData.h"

namespace Tarvik {

class StorageGridRowCellView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(StorageGridRowCellView)
public:
    engine::Ref<engine::Node> container;
    engine::Ref<engine::Button> characterIconButton;
    engine::Ref<engine::Node> newIcon;
    engine::Ref<engine::Image> attackStyleImage;
    engine::Ref<engine::Image> exRareImage;
    engine::Ref<engine::Image> rareImage;
    engine::Ref<engine::Image> superRareImage;
    engine::Ref<engine::Image> ultraRareImage;

    // Starts the tap loop for the life of the slot.
    void Initialize();
    // A missing row (or one without its stored or master row) hides the slot.
    void SetData(std::shared_ptr<StorageGridCellData> row);
    const std::shared_ptr<StorageGridCellData>& Data() const { return storageGridCellData_; }

    void RemapReferences(const engine::CloneMap& map) override;

    VORNEX_BIND_FIELDS(StorageGridRowCellView, container, characterIconButton, newIcon,
                       attackStyleImage, exRareImage, rareImage, superRareImage, ultraRareImage)

protected:
    void OnEnable() override;

private:
    using Self = engine::Ref<StorageGridRowCellView>;
    static engine::Task TapLoop(Self self);
    void StartTapLoop();

    std::shared_ptr<StorageGridCellData> storageGridCellData_;
    bool initialized_ = false;
    engine::TaskHandle loop_;
};

}  // namespace Tarvik
