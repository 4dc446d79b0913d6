// The scenario screen's buttons: open and close the backlog, skip, and skip after a synopsis.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"

namespace Vornex::Scenario {

class TarvikAdvEngine;

// Each button component listens to the button on its own node once it starts.
class OpenBackLog : public engine::Component {
    ENGINE_COMPONENT(OpenBackLog)
public:
    engine::Ref<engine::Node> backLogObject;
    engine::Ref<TarvikAdvEngine> engine;
    void OnClick();

protected:
    void Start() override;
};

class Close : public engine::Component {
    ENGINE_COMPONENT(Close)
public:
    engine::Ref<engine::Node> targetObject;
    engine::Ref<TarvikAdvEngine> engine;
    void OnClick();

protected:
    void Start() override;
};

class AdvScenarioSkip : public engine::Component {
    ENGINE_COMPONENT(AdvScenarioSkip)
public:
    engine::Ref<TarvikAdvEngine> engine;
    engine::Ref<engine::Node> scenarioSkipRootObject;
    void OnClick();

protected:
    void Start() override;
};

// Asks with the scenario's synopsis before it skips; runs its click cycle until destroyed.
class OpenSkipComfirmation : public engine::Component {
    ENGINE_COMPONENT(OpenSkipComfirmation)
public:
    engine::Ref<TarvikAdvEngine> engine;

protected:
    void Start() override;

private:
    static engine::Task Cycles(engine::Ref<OpenSkipComfirmation> self);
    static engine::Task Cycle(engine::Ref<OpenSkipComfirmation> self);
};

}  // namespace Vornex::Scenario
