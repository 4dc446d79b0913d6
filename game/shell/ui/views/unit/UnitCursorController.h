// The selection cursor a screen moves under the tapped character cell or slot.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class UnitCursorController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(UnitCursorController)
public:
    // The cursor's picture: shown exactly while the cursor is.
    engine::Ref<engine::Node> cursorImage;

    bool EnableCursor() const;
    void SetActiveCursor(bool active);
    // Shows the cursor, makes it a child of the target and centres it there.
    void SetCursor(engine::RectTransform* target);

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(cursorImage); }

    VORNEX_BIND_FIELDS(UnitCursorController, cursorImage)

private:
    engine::Node* Image();
};

}  // namespace Tarvik
