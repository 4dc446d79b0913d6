// One held symbol of the symbol screen: its icon, the mark of the symbol the account has now
// and the selection cursor; a single tap selects it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/user/UserItemEntity.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class SymbolCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(SymbolCellPresenter)
public:
    using Row = std::shared_ptr<UserItemEntity>;
    using OnClick = std::function<engine::Task(Row)>;

    engine::Ref<engine::Image> symbolImage;
    engine::Ref<engine::Button> symbolCellButton;
    engine::Ref<engine::Node> currentSetObject;
    engine::Ref<engine::Node> selectedCursor;
    engine::Ref<engine::Node> newImageObject;
    OnClick OnClickSymbolCell;

    SymbolCellPresenter() = default;
    SymbolCellPresenter(const SymbolCellPresenter& other) : TarvikPresenter(other) {}

    void Initialize(Row userItemEntity);
    void UpdateCell();
    void Selected(bool selected);
    // One synthetic tap of the cell's button.
    void OnForceClickSymbol();

    const Row& UserItem() const { return userItem_; }
    std::int64_t UserItemId() const { return userItemId_; }
    bool IsSelected() const;

    VORNEX_PRESENTER_FIELDS(SymbolCellPresenter, symbolImage, symbolCellButton, currentSetObject,
                            selectedCursor, newImageObject)

private:
    engine::Task ClickLoop();
    static engine::Task Click(engine::Ref<SymbolCellPresenter> self);
    Row userItem_;
    std::int64_t userItemId_ = 0;
    bool looping_ = false;
};

}  // namespace Tarvik
