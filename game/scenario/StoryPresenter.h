// The "Story" screen: binds the scenario screen's parts by name and puts the scenario engine
// on them (the engine's node with its managers, the tap surface, the backlog and skip buttons).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/scenario/IAdvHost.h"
#include "framework/scenario/ReadJsonForTarvikAdvData.h"
#include "framework/screens/PresenterFields.h"

namespace Vornex::Scenario {
class TarvikAdvEngine;
}  // namespace Vornex::Scenario

namespace Tarvik {

class StoryPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(StoryPresenter)
public:
    StoryPresenter() = default;
    // A copy starts unbound: it binds its own view when it wakes.
    StoryPresenter(const StoryPresenter& other) : ComponentBase(other) {}

    engine::Ref<engine::Text> messageLabel;
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Node> nextObject;
    engine::Ref<engine::Node> layerRoot;
    engine::Ref<engine::Node> tapSurface;
    engine::Ref<engine::Button> backLogButton;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Node> selectionParent;
    engine::Ref<engine::Node> backLogView;
    engine::Ref<engine::Node> backLogContents;
    engine::Ref<engine::Button> backLogCloseButton;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> messageWindow;
    engine::Ref<engine::Image> fadeTexture;
    engine::Ref<engine::Image> screenEffectImage;
    engine::Ref<engine::Image> transitionCover;

    VORNEX_PRESENTER_FIELDS(StoryPresenter, messageLabel, nameLabel, nextObject, layerRoot,
                            tapSurface, backLogButton, skipButton, selectionParent, backLogView,
                            backLogContents, backLogCloseButton, background, messageWindow,
                            fadeTexture, screenEffectImage, transitionCover)

public:
    // The resource paths of the ten scenario texts, in the reader's order.
    static Vornex::Scenario::AdvTextAssets LoadTextAssets();

    // Set before the presenter wakes (tests give their own); the game's by default.
    static void SetHostFactory(std::function<std::shared_ptr<Vornex::Scenario::IAdvHost>()> f);

    Vornex::Scenario::TarvikAdvEngine* Engine() const { return engine_.Get(); }

protected:
    void Awake() override;

private:
    void RequireBound() const;
    engine::Node* Template(const std::string& path);
    engine::Ref<Vornex::Scenario::TarvikAdvEngine> engine_;
    std::vector<std::shared_ptr<engine::Asset>> layouts_;  // keeps the entry templates alive
};

}  // namespace Tarvik
