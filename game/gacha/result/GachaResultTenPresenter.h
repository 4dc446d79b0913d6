// "GachaResult10": every drawn character in draw order, with Next while first-time scenes are
// to come, else draw again and the storage.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "game/gacha/result/GachaResultIconPresenter.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// The forward declaration is enough here, since the header names the class only as the argument of
// Ref; the .cpp includes the full definition.
class GachaStateProcessor;

class GachaResultTenPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(GachaResultTenPresenter)
public:
    engine::Ref<engine::Node> gridLayoutGroup;
    // The template for the clones; it stays hidden itself and is not part of icons_.
    engine::Ref<GachaResultIconPresenter> gachaResultIconPresenter;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> gachaButton;
    engine::Ref<engine::Button> storageButton;

    VORNEX_PRESENTER_FIELDS(GachaResultTenPresenter, gridLayoutGroup, gachaResultIconPresenter,
                            nextButton, gachaButton, storageButton)

public:
    // Call it once per view: a call with information appends clones and subscribes button loops.
    // Without a processor or its information it changes no button and adds no icon.
    engine::Task Initialize(engine::Ref<GachaStateProcessor> processor, bool needNotToReadScenario);

    const std::vector<engine::Ref<GachaResultIconPresenter>>& Icons() const { return icons_; }

protected:
    void Awake() override;
    engine::Task ViewDidLoad() override;

private:
    using Self = engine::Ref<GachaResultTenPresenter>;
    engine::Task OnClickNextButton();
    engine::Task OnClickGachaButton();
    engine::Task OnClickStorageButton();
    static engine::Task Next(Self self);
    static engine::Task Gacha(Self self);
    static engine::Task Storage(Self self);

    engine::Ref<GachaStateProcessor> gachaStateProcessor;
    // The clones in the order of the result list, without the template.
    std::vector<engine::Ref<GachaResultIconPresenter>> icons_;
    // Set once Initialize has found information; ViewDidLoad reads it to decide on the fallback
    // button.
    bool initialized_ = false;
};

}  // namespace Tarvik
