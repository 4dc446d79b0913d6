// The café room's figures: the three idols, up to five of the player's characters at random
// places, and the walkers crossing the room.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LayoutAsset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"

namespace Tarvik {

class MasterCharacterEntity;

// One idol standing in the room while no outing is under way; a tap plays one of its voices.
class CafeTopIdolController : public Vornex::ComponentBase, public engine::LayoutPropertyReceiver {
    ENGINE_COMPONENT(CafeTopIdolController)
public:
    // Voices "cv_idol{n}_{001..012}_cafe{1..12}".
    static constexpr int kVoiceCount = 12;

    std::int32_t idolId = 0;
    engine::Ref<engine::Button> idolButton;
    engine::Ref<SkeletonGraphicPlayer> skeletonGraphicPlayer;

    void ApplyLayoutProperties(const engine::JsonDict& properties) override;

    // The idol's rig in the chosen dress; hidden while an outing is under way.
    void Initilize();
    // Starts the tap loop unless one is running: a tap plays one voice and counts once.
    void InitializeVoice();
    // The voice of draw n (1 to 12) and its tap event.
    void OnClickIdleButton();
    static std::string VoiceClipName(std::int32_t idolId, int n);
    // The fixed name the tap event carries; empty for an id that is none of the three idols.
    static std::string IdolName(std::int32_t idolId);
    static std::string RigPath(std::int32_t idolId, std::int64_t dressId);
    bool IsTapLoopRunning() const { return tapLoop_.IsRunning(); }

    VORNEX_BIND_FIELDS(CafeTopIdolController, idolButton, skeletonGraphicPlayer)
    VORNEX_OPTIONAL_FIELDS(CafeTopIdolController, idolButton, skeletonGraphicPlayer)

private:
    static engine::Task TapLoop(engine::Ref<CafeTopIdolController> self);
    engine::TaskHandle tapLoop_;
};

// One of the room's character places.
class CafeTopUnitController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(CafeTopUnitController)
public:
    engine::Ref<SkeletonGraphicPlayer> skeletonGraphicPlayer;
    engine::Ref<engine::Button> unitButton;
    // The character's picture while its rig is not at hand.
    engine::Ref<engine::Image> unitImage;
    std::shared_ptr<MasterCharacterEntity> masterCharacter;

    void Initilize(std::int64_t characterId);
    void InitializeVoice();
    void OnClickUnitButton();
    bool IsTapLoopRunning() const { return tapLoop_.IsRunning(); }

    VORNEX_BIND_FIELDS(CafeTopUnitController, skeletonGraphicPlayer, unitButton, unitImage)
    VORNEX_OPTIONAL_FIELDS(CafeTopUnitController, skeletonGraphicPlayer, unitButton, unitImage)

private:
    static engine::Task TapLoop(engine::Ref<CafeTopUnitController> self);
    engine::TaskHandle tapLoop_;
};

// A figure that walks from one point to another and back, resting five seconds at each end.
class CafeTopWalkController : public Vornex::ComponentBase, public engine::LayoutPropertyReceiver {
    ENGINE_COMPONENT(CafeTopWalkController)
public:
    static constexpr float kStepPerFrame = 0.5f;
    static constexpr double kRestSeconds = 5;

    engine::Ref<engine::Node> walkNode;
    engine::Vector2 startPosition;
    engine::Vector2 endPosition;
    engine::Ref<SkeletonGraphicPlayer> skeletonGraphicPlayer;
    std::string waitAnimationName = "wait";
    std::string moveAnimationName = "walk";
    float distance = 0;
    float rate = 0;

    void ApplyLayoutProperties(const engine::JsonDict& properties) override;
    void Initialize();

    VORNEX_BIND_FIELDS(CafeTopWalkController, walkNode, skeletonGraphicPlayer)
    VORNEX_OPTIONAL_FIELDS(CafeTopWalkController, skeletonGraphicPlayer)

private:
    static engine::Task PlayWalkAnimation(engine::Ref<CafeTopWalkController> self);
    static engine::Task Leg(engine::Ref<CafeTopWalkController> self, engine::Vector2 from,
                            engine::Vector2 to);
    void Place(engine::Vector2 at);
    void Play(const std::string& animation);
    engine::TaskHandle walk_;
};

class CafeTopCharacterPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(CafeTopCharacterPresenter)
public:
    static constexpr std::size_t kMaxCategories = 5;

    std::vector<engine::Ref<CafeTopIdolController>> idolList;
    std::vector<engine::Ref<CafeTopUnitController>> unitList;
    std::vector<engine::Ref<CafeTopWalkController>> walkList;

    // The idols, then the characters of up to five categories at shuffled places, then the
    // walkers the layout shows.
    void Initialize();
    // Hides the idols while an outing is under way, else shows each with its voice.
    void UpdateIdle();
    // The master character ids the room shows, in place order (for the shown places).
    std::vector<std::int64_t> ShownCharacterIds() const;

private:
    // The lists from the components below this node, in tree order.
    void CollectParts();
};

}  // namespace Tarvik
