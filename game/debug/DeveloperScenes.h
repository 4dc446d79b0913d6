// The developers' scenes (the skeleton and effect checkers, the design battle) and the way in
// and out of them: the screen stack stands aside while one runs, and its back button returns
// to the main scene with the stack as it was.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/component/ComponentBase.h"

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Tarvik {

class DeveloperScenes {
public:
    DeveloperScenes() = delete;
    static constexpr std::array<std::string_view, 3> kNames{"SkeletonAnimationChecker",
                                                            "EffectChecker", "DesignTarvikBattle"};

    static void BuildSkeletonAnimationChecker(engine::Scene& scene);
    static void BuildEffectChecker(engine::Scene& scene);
    static void BuildDesignTarvikBattle(engine::Scene& scene);

    // Loads the scene alone with the screen stack hidden; back returns to the main scene.
    static engine::Task Open(std::string name);
    static engine::Task Back();
    // A developer scene is the active one.
    static bool Running(engine::Runtime& runtime);
};

// The back button of a developer scene.
class DeveloperSceneBackButton : public Vornex::ComponentBase {
    ENGINE_COMPONENT(DeveloperSceneBackButton)
protected:
    void Start() override;

private:
    static engine::Task Loop(engine::Ref<DeveloperSceneBackButton> self);
};

}  // namespace Tarvik
