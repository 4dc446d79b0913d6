// One dress of the dress-up list: its icon, and the selection mark all cells share.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class CafeSalesDressUpItemNodePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CafeSalesDressUpItemNodePresenter)
public:
    using DressHandler = std::function<engine::Task(std::int64_t itemId)>;

    CafeSalesDressUpItemNodePresenter() = default;
    CafeSalesDressUpItemNodePresenter(const CafeSalesDressUpItemNodePresenter& o)
        : TarvikPresenter(o), button(o.button), image(o.image), cursor(o.cursor), self(o.self) {}
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(button);
        map.Remap(image);
        map.Remap(cursor);
        map.Remap(self);
    }

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    // One mark for the whole list: it moves to the chosen cell.
    engine::Ref<engine::Node> cursor;
    engine::Ref<engine::RectTransform> self;
    // Every handler runs, in the order added, on a tap of this cell.
    std::vector<DressHandler> OnClickDressUpItem;

    void Initialize(std::int64_t masterItemId);
    engine::Task OnClickButton();
    void SetCursor();
    std::int64_t ItemId() const { return itemId_; }

    VORNEX_PRESENTER_FIELDS(CafeSalesDressUpItemNodePresenter, button, image, self)

private:
    static engine::Task Click(engine::Ref<CafeSalesDressUpItemNodePresenter> cell);
    std::int64_t itemId_ = 0;
    bool looping_ = false;
};

}  // namespace Tarvik
