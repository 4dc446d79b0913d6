// A developer's tool on the battle scene: where the secondary mouse button goes down, it
// throws a test number (a copy of its template) with a value drawn from the battle's source.
#pragma once

#include "engine/core/Ref.h"
#include "framework/screens/PresenterBase.h"

namespace engine {
class Node;
}

namespace Tarvik {

class DamageLabelPresenter : public Vornex::PresenterBase {
    ENGINE_COMPONENT(DamageLabelPresenter)
public:
    DamageLabelPresenter() = default;
    DamageLabelPresenter(const DamageLabelPresenter& other)
        : PresenterBase(other), labelTemplate(other.labelTemplate) {}
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(labelTemplate); }

    engine::Ref<engine::Node> labelTemplate;
    int Thrown() const { return thrown; }

protected:
    void Update() override;

private:
    int thrown = 0;
};

}  // namespace Tarvik
