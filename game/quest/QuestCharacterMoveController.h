// The quest map's walking figure: the points of the chapter's stages, the walk of the figure
// to a stage with the map scrolling under it, and the switch between background sets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/component/ComponentBase.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"

namespace Tarvik {

class QuestCharacterMoveController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestCharacterMoveController)
public:
    static constexpr float kCharacterMoveDuration = 1.0f;
    static constexpr float kCameraMoveDuration = 0.5f;
    static constexpr float kTurnDuration = 0.2f;
    static constexpr float kBackgroundChangeDelay = 0.4f;
    static constexpr std::int64_t kDefaultCharacterId = 100901;
    // The figure's motions: walking to a stage, standing on it.
    static constexpr const char* kWalkAnimation = "move";
    static constexpr const char* kStandAnimation = "wait";
    // A stage point lies this far below the stage's map point, just under the feet of the
    // figure standing there (the figure is centred on the point).
    static constexpr float kStagePointLift = -68;

    engine::Ref<engine::RectTransform> movableCharacterObjectRT;
    engine::Ref<engine::RectTransform> backgroundRectTransform;
    engine::Ref<engine::RectTransform> cameraCenterRectTransform;
    // The walker: the chapter's mini character's figure, or its icon while the figure's
    // bundle is missing.
    engine::Ref<SkeletonGraphicPlayer> skeletonGraphicPlayer;
    engine::Ref<engine::Image> characterImage;
    // Background sets 1, 2 and 3, by their node names.
    engine::Ref<engine::Node> backGroundObject1;
    engine::Ref<engine::Node> backGroundObject2;
    engine::Ref<engine::Node> backGroundObject3;
    // The chapter's stage points on the map, one copy of the hidden template per stage
    // (numbered in the chapter's order, with its place's name), laid under the figure.
    engine::Ref<engine::RectTransform> stagePointRoot;
    engine::Ref<engine::Node> stagePoint;

    void Bind();
    // Chapter 0 shows the default figure only; another chapter its mini character and the
    // points of its stages (a stage without its map row stands at the map's origin, set 1).
    void Initialize(std::int64_t chapterId);
    // Nothing for an index past the points.
    void MoveToTargetPoint(int index);
    void ChangeBackgroundObject(int index);
    void StopCurrentPlayTweenAnimation();
    void StopCurrentPlayMapChangeAnimation();
    void StopAllTweenAnimation();

    const std::vector<engine::Vector3>& TargetCoordinatePointList() const {
        return targetCoordinatePointList;
    }
    const std::vector<int>& BackgroundTypeList() const { return backgroundTypeList; }
    // The stage points shown now, in the chapter's stage order.
    const std::vector<engine::Ref<engine::Node>>& StagePoints() const { return stagePoints; }
    int CurrentMapType() const { return currentMapType; }

    VORNEX_BIND_FIELDS(QuestCharacterMoveController, movableCharacterObjectRT,
                       backgroundRectTransform, cameraCenterRectTransform, skeletonGraphicPlayer,
                       characterImage, backGroundObject1, backGroundObject2, backGroundObject3,
                       stagePointRoot, stagePoint)
    VORNEX_OPTIONAL_FIELDS(QuestCharacterMoveController, stagePointRoot, stagePoint)

private:
    void ShowBackgroundSet(int type);
    void PlaceStagePoints(const std::vector<std::string>& placeNames);
    void PlayFigure(const char* animation);

    std::vector<engine::Vector3> targetCoordinatePointList;
    std::vector<int> backgroundTypeList;
    std::vector<engine::Ref<engine::Node>> stagePoints;
    std::vector<std::shared_ptr<engine::Tween>> currentPlayTweenAnim;
    std::shared_ptr<engine::Tween> currentMapChangeTweenAnim;
    int currentMapType = 1;
};

}  // namespace Tarvik
