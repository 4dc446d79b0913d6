// The "ScenarioFirstTime" scene: a newly met character introduces itself in a few typed lines,
// then hands back, once, to the draw performance or to the present box that opened it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterFirstTimeScenarioEntity.h"
#include "game/shell/ui/presenter/IFirstTimeScenarioProcessor.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class ScenarioPlayerPresenter;

class FirstTimeScenarioPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(FirstTimeScenarioPresenter)
public:
    using MasterCharacter = std::shared_ptr<MasterCharacterEntity>;
    using MasterRows = std::vector<std::shared_ptr<MasterFirstTimeScenarioEntity>>;

    // The node the line player sits on.
    engine::Ref<engine::Node> scenarioPlayer;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Image> background;

    VORNEX_PRESENTER_FIELDS(FirstTimeScenarioPresenter, scenarioPlayer, skipButton, background)

public:
    // From a draw: no backdrop of its own, a skip unless the draw was a single one.
    engine::Task Initialize(MasterCharacter masterCharacter,
                            std::shared_ptr<IFirstTimeScenarioProcessor> processor);
    // From the present box: its own backdrop, no skip; onComplete runs at the end.
    engine::Task Initialize(MasterCharacter masterCharacter, std::function<void()> onComplete);

    // Hands control back; only the first call does anything.
    void EndSequence();
    void OnClickSkipButton();

    const MasterRows& MasterFirstTimeScenarioList() const { return masterFirstTimeScenarioList; }
    ScenarioPlayerPresenter* Player() const { return player_.Get(); }
    bool HasHandedBack() const { return handedBack_; }

protected:
    void Awake() override;

private:
    void LoadRows(const MasterCharacterEntity& character);
    engine::Task OnClickSkip();
    static engine::Task Skip(engine::Ref<FirstTimeScenarioPresenter> self);

    MasterRows masterFirstTimeScenarioList;
    std::shared_ptr<IFirstTimeScenarioProcessor> gachaStateProcessor;
    std::function<void()> onCompleteScenario;
    engine::Ref<ScenarioPlayerPresenter> player_;
    bool handedBack_ = false;
};

}  // namespace Tarvik
