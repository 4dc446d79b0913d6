// Sets a label's text and switches it between its selected and unselected look.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/SdfLabel.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class RichTextController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(RichTextController)
public:
    RichTextController() = default;
    RichTextController(const RichTextController& other)
        : ComponentBase(other),
          label(other.label),
          selectedButtonMaterial(other.selectedButtonMaterial),
          unselectedButtonMaterial(other.unselectedButtonMaterial) {}
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(label); }

    // The label on this node when the layout leaves it empty; without one, the node's Text
    // takes the colours.
    engine::Ref<engine::SdfLabel> label;
    std::shared_ptr<engine::Material> selectedButtonMaterial;
    std::shared_ptr<engine::Material> unselectedButtonMaterial;

    void SetText(const std::string& newText);
    void ChangeMaterialAndColor(bool selected);
    void ChangeMaterial(bool selected);

protected:
    void Awake() override;

private:
    engine::SdfLabel& Label() const;
    // The node's Text when it has no signed-distance label.
    engine::Text* PlainLabel() const;
};

}  // namespace Tarvik
