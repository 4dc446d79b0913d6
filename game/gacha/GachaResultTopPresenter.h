// "GachaResultTop": the drawn characters' icons in draw order and a way back to the lobby.
#pragma once

#include <optional>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/screens/PresenterFields.h"
#include "game/gacha/GachaResultInformation.h"
#include "game/shell/presenter/TarvikPresenter.h"

namespace Tarvik {

class GachaResultTopPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(GachaResultTopPresenter)
public:
    engine::Ref<engine::Node> characterIconContent;
    engine::Ref<engine::Image> characterIconTemplate;
    engine::Ref<engine::Button> backButton;

    // Shows one icon per drawn character that has an id; ends at once.
    engine::Task Initialize(GachaResultInformation information);
    engine::Task ViewDidLoad() override;

    const std::optional<GachaResultInformation>& Information() const { return information_; }
    // The icons shown, in draw order.
    const std::vector<engine::Ref<engine::Image>>& Icons() const { return icons_; }

    VORNEX_PRESENTER_FIELDS(GachaResultTopPresenter, characterIconContent, characterIconTemplate,
                            backButton)

private:
    using Self = engine::Ref<GachaResultTopPresenter>;
    engine::Task OnClickBackButton();
    static engine::Task Back(Self self);

    std::optional<GachaResultInformation> information_;
    std::vector<engine::Ref<engine::Image>> icons_;
    bool subscribed_ = false;
};

}  // namespace Tarvik
