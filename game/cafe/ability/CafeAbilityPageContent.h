// One page of the ability screen: an ability's name, picture, level and the cost of its next
// level, with the strengthen button that pays it.
#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/api/ApiCallWait.h"
#include "game/cafe/ability/PlayerAbilityData.h"
#include "game/shell/ui/presenter/NormalButtonChanger.h"
#include "game/shell/ui/presenter/PageContent.h"

namespace Tarvik {

// A page that the screen clones from one template. A copy takes over the node references, which
// RemapReferences then turns to the copy's own nodes, while the ability, the callbacks and the two
// flags start empty. Each copy therefore needs its own StartSubscription, Initialize and callbacks
// before it is of use.
class CafeAbilityPageContent : public PageContent {
    ENGINE_COMPONENT(CafeAbilityPageContent)
public:
    using Callback = std::function<engine::Task(std::shared_ptr<PlayerAbilityData>)>;
    // Used only when the layout names no greyed sprite itself.
    static constexpr const char* kDisabledSprite = "Kit/button_grey";

    CafeAbilityPageContent() = default;
    // A copied subscribed_ would make StartSubscription return at once and leave the copy's button
    // dead, so the flags keep their defaults here. A new node field must be added to this list, to
    // RemapReferences and to the presenter fields below.
    CafeAbilityPageContent(const CafeAbilityPageContent& o)
        : PageContent(o),
          playerAbilityNameText(o.playerAbilityNameText),
          playerAbilityImage(o.playerAbilityImage),
          playerAbilityLevelText(o.playerAbilityLevelText),
          requiredItemImage(o.requiredItemImage),
          requiredItemNameText(o.requiredItemNameText),
          requiredItemQuantityText(o.requiredItemQuantityText),
          animator(o.animator),
          itemIconSceneNode(o.itemIconSceneNode),
          strengthText(o.strengthText),
          impossibleStrength(o.impossibleStrength),
          strengthButton(o.strengthButton),
          strengthNormalButtonChanger(o.strengthNormalButtonChanger) {}
    // A field left out here would go on pointing at the template's node, and the copy would draw
    // there.
    void RemapReferences(const engine::CloneMap& map) override {
        PageContent::RemapReferences(map);
        map.Remap(playerAbilityNameText);
        map.Remap(playerAbilityImage);
        map.Remap(playerAbilityLevelText);
        map.Remap(requiredItemImage);
        map.Remap(requiredItemNameText);
        map.Remap(requiredItemQuantityText);
        map.Remap(animator);
        map.Remap(itemIconSceneNode);
        map.Remap(strengthText);
        map.Remap(impossibleStrength);
        map.Remap(strengthButton);
        map.Remap(strengthNormalButtonChanger);
    }

    engine::Ref<engine::Text> playerAbilityNameText;
    engine::Ref<engine::Image> playerAbilityImage;
    engine::Ref<engine::Text> playerAbilityLevelText;
    engine::Ref<engine::Image> requiredItemImage;
    engine::Ref<engine::Text> requiredItemNameText;
    engine::Ref<engine::Text> requiredItemQuantityText;
    engine::Ref<engine::Animator> animator;
    // The cost of the next level, hidden once there is no next level.
    engine::Ref<engine::Node> itemIconSceneNode;
    engine::Ref<engine::Text> strengthText;
    // Shown only at the top level.
    engine::Ref<engine::Node> impossibleStrength;
    engine::Ref<engine::Button> strengthButton;
    // Greys the button when the items held don't cover the cost.
    engine::Ref<NormalButtonChanger> strengthNormalButtonChanger;

    // Set by the screen; run after a release or a strengthening with this page's ability.
    Callback DidReleasePlayerAbilityApi;
    // Awaited before input is switched back on, so a long task here holds up the player's taps.
    Callback DidStrengthPlayerAbilityApi;

    void Initialize(std::shared_ptr<PlayerAbilityData> data);
    // Redraws the level, the cost and the button's state; does nothing until Initialize has given
    // an ability.
    void SetUserData();
    // Starts the strengthen button's loop. The screen watches the fragment count for its
    // pages (a page may be filled while it is hidden, when no task of its own can start).
    void StartSubscription();
    engine::Task OnClickStrengthButton();
    // Null until Initialize, and replaced by the next one when the page is reused. Copy the
    // pointer to hold on to an ability.
    const std::shared_ptr<PlayerAbilityData>& Data() const { return data_; }

    VORNEX_PRESENTER_FIELDS(CafeAbilityPageContent, playerAbilityNameText, playerAbilityImage,
                            playerAbilityLevelText, requiredItemImage, requiredItemNameText,
                            requiredItemQuantityText, animator, itemIconSceneNode, strengthText,
                            impossibleStrength, strengthButton, strengthNormalButtonChanger)

private:
    using Self = engine::Ref<CafeAbilityPageContent>;
    // Static, with the page passed as a Ref, because the coroutine can outlast the page and a
    // plain this would then dangle.
    static engine::Task Strengthen(Self self);
    static engine::Task OnSuccessStrengthenPlayerAbilityApi(Self self,
                                                            std::shared_ptr<ApiCallWait> call);
    void Bind();

    bool bound_ = false;
    // Stays true for the page's life, so refilling it for another ability keeps the same loop.
    bool subscribed_ = false;
    std::shared_ptr<PlayerAbilityData> data_;
};

}  // namespace Tarvik
