/*
 * Loads a chapter's stage points and walks the figure between them. Initialize fills the point and
 * background lists, which share one index per stage, and lays out the visible markers.
 * MoveToTargetPoint takes such an index, queues scroll, turn and walk as delayed tweens, and on
 * arrival calls ChangeBackgroundObject with the same index. That method switches the background
 * set after a short delay. Running tweens are kept in members, so that a new move or a stop call
 * can kill them.
 */
#include "game/quest/QuestCharacterMoveController.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/ext/ExSceneNode.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterStageMapRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/quest/QuestMapCharacterMoveTrigger.h"
#include "game/quest/QuestMiniCharacter.h"
#include "game/quest/QuestStageMapChangeAnimator.h"

namespace Tarvik {

void QuestCharacterMoveController::Bind() {
    SetFieldsFromSceneNodes();
}

void QuestCharacterMoveController::Initialize(std::int64_t chapterId) {
    // Stays in force for chapter 0 and for a chapter id that has no master row.
    std::int64_t figure = kDefaultCharacterId;
    auto chapter = chapterId == 0 ? nullptr : MasterChapterRepository::FindById(chapterId);
    if (chapter) figure = chapter->MiniCharacterId();
    QuestMiniCharacter::Show(figure, skeletonGraphicPlayer.Get(), characterImage.Get());
    // Chapter 0 leaves here with the previous points, background types and markers untouched.
    if (chapterId == 0) return;
    targetCoordinatePointList.clear();
    backgroundTypeList.clear();
    std::vector<std::string> placeNames;
    if (auto stages = MasterStageRepository::FindAllByChapterId(chapterId)) {
        for (const auto& stage : *stages) {
            if (!stage) continue;
            auto point = MasterStageMapRepository::FindById(stage->PointId());
            // The three lists grow together, one entry for each non-null stage, so an index means
            // the same stage in all of them. A skipped push would shift every later stage.
            targetCoordinatePointList.push_back(
                point ? engine::Vector3{static_cast<float>(point->XPoint()),
                                        static_cast<float>(point->YPoint()), 0}
                      : engine::Vector3{});
            backgroundTypeList.push_back(point ? point->BgID() : 1);
            placeNames.push_back(point ? point->PlaceName().value_or("") : "");
        }
    }
    PlaceStagePoints(placeNames);
}

void QuestCharacterMoveController::PlaceStagePoints(const std::vector<std::string>& placeNames) {
    // The old markers go before the early return below, so they disappear even when there is no
    // root or template to make new ones.
    for (auto& shown : stagePoints)
        if (shown) engine::Destroy(shown.Get());
    stagePoints.clear();
    engine::Node* root = stagePointRoot ? stagePointRoot->GetNode() : nullptr;
    if (!root || !stagePoint) return;
    stagePoint->SetActive(false);
    for (std::size_t i = 0; i < targetCoordinatePointList.size(); ++i) {
        engine::Node* copy = engine::Instantiate(stagePoint.Get(), root);
        copy->SetName("stage_point_" + std::to_string(i + 1));
        // Under the figure's feet when it stands on the stage (the figure is centred on it).
        const engine::Vector3 at = targetCoordinatePointList[i];
        // The lift is negative, so a map point at y 100 puts its marker at 100 - 68 = 32.
        if (auto* rect = copy->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({at.x, at.y + kStagePointLift});
        for (engine::Text* label : copy->GetComponentsInChildren<engine::Text>(true)) {
            if (label->GetNode()->Name() == "number_text") label->SetText(std::to_string(i + 1));
            if (label->GetNode()->Name() == "place_name_text") label->SetText(placeNames[i]);
        }
        copy->SetActive(true);
        stagePoints.emplace_back(copy);
    }
}

void QuestCharacterMoveController::MoveToTargetPoint(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= targetCoordinatePointList.size()) return;
    StopCurrentPlayTweenAnimation();
    engine::Node* background =
        backgroundRectTransform ? backgroundRectTransform->GetNode() : nullptr;
    engine::Node* character =
        movableCharacterObjectRT ? movableCharacterObjectRT->GetNode() : nullptr;
    if (!background || !character) return;
    const engine::Vector3 t = targetCoordinatePointList[static_cast<std::size_t>(index)];
    const engine::Vector3 centre = cameraCenterRectTransform
                                       ? cameraCenterRectTransform->GetNode()->LocalPosition()
                                       : engine::Vector3{};
    const engine::Vector3 start = background->LocalPosition();
    // The map moves so that the point lands on the centre. With the centre at x 0, the map at -100
    // and the point at 300, the point now lies at 200; delta.x is -200, the map ends at -300, and
    // -300 + 300 gives 0.
    const engine::Vector3 delta{centre.x - (start.x + t.x), centre.y - (start.y + t.y), 0};
    auto scroll = engine::Tweens::LocalMove(
        background, {start.x + delta.x, start.y + delta.y, start.z}, kCameraMoveDuration);
    scroll->SetEase(engine::Ease::OutSine).SetTarget(background);
    const engine::Vector3 scale = character->LocalScale();
    // The scroll direction decides the facing: a negative delta.x means the point lies right of
    // the centre and gives x scale 1, while zero or a positive one gives -1.
    auto turn = engine::Tweens::Scale(character, {delta.x < 0 ? 1.0f : -1.0f, scale.y, scale.z},
                                      kTurnDuration);
    turn->SetDelay(kCameraMoveDuration).SetTarget(character);
    // The delays chain the three tweens: scroll from 0 to 0.5 s, turn from 0.5 to 0.7 s, walk from
    // 0.7 to 1.7 s. Changing one duration shifts the steps after it.
    auto walk = engine::Tweens::LocalMove(character, {t.x, t.y, character->LocalPosition().z},
                                          kCharacterMoveDuration);
    walk->SetDelay(kCameraMoveDuration + kTurnDuration).SetEase(engine::Ease::Linear);
    walk->SetTarget(character);
    // The callbacks run later, when the controller may be gone, so they hold a Ref and test it
    // instead of using this.
    engine::Ref<QuestCharacterMoveController> self(this);
    walk->OnStart([self] {
        if (self) self->PlayFigure(kWalkAnimation);
    });
    walk->OnComplete([self, index] {
        if (!self) return;
        self->PlayFigure(kStandAnimation);
        self->ChangeBackgroundObject(index);
    });
    currentPlayTweenAnim = {scroll, turn, walk};
}

void QuestCharacterMoveController::ChangeBackgroundObject(int index) {
    // Runs before the range check, so even an index outside the list cancels a pending switch.
    StopCurrentPlayMapChangeAnimation();
    if (index < 0 || static_cast<std::size_t>(index) >= backgroundTypeList.size()) return;
    const int type = backgroundTypeList[static_cast<std::size_t>(index)];
    // A move on to another set opens the stage list forward at once; a way back to the first
    // set opens it backward once the set has switched.
    bool isReturn = false;
    if (type != currentMapType) {
        // Going from set 1 to 2 plays the forward opening here; going from 2 to 1 only sets
        // isReturn, which the delayed call reads after it has shown the set.
        if (auto* animator = QuestMapCharacterMoveTrigger::GetStageMapChangeAnimator()) {
            isReturn = type == 1;
            if (type == 2) animator->Play(QuestStageMapChangeAnimator::kForwardOpen);
        }
        // Updated at once, although the visible set follows 0.4 s later. The delayed call is made
        // for an unchanged type too, so a switch cancelled above is still carried out by the next
        // call with a valid index.
        currentMapType = type;
    }
    engine::Ref<QuestCharacterMoveController> self(this);
    auto delay = engine::Tweens::DelayedCall(
        kBackgroundChangeDelay,
        [self, type, isReturn] {
            if (!self) return;
            self->ShowBackgroundSet(type);
            if (!isReturn) return;
            if (auto* animator = QuestMapCharacterMoveTrigger::GetStageMapChangeAnimator())
                animator->Play(QuestStageMapChangeAnimator::kReturnOpen);
        },
        true);
    delay->SetTarget(this);
    currentMapChangeTweenAnim = delay;
}

void QuestCharacterMoveController::PlayFigure(const char* animation) {
    // Until the player reports itself initialised no motion is requested; the walk tween moves the
    // node all the same.
    if (skeletonGraphicPlayer && skeletonGraphicPlayer->IsInitialize())
        skeletonGraphicPlayer->PlayAnimation(animation, true, 0);
}

void QuestCharacterMoveController::ShowBackgroundSet(int type) {
    if (type < 1 || type > 3) return;
    engine::Node* sets[] = {backGroundObject1.Get(), backGroundObject2.Get(),
                            backGroundObject3.Get()};
    // Types count from 1 and the array from 0: type 2 turns on sets[1] and turns the other two
    // off. A type outside 1 to 3 has already returned, leaving the sets as they were.
    for (int i = 0; i < 3; ++i) Vornex::ExSceneNode::SafeSetActive(sets[i], i == type - 1);
}

void QuestCharacterMoveController::StopCurrentPlayTweenAnimation() {
    for (auto& tween : currentPlayTweenAnim)
        if (tween) tween->Kill();
    currentPlayTweenAnim.clear();
}

void QuestCharacterMoveController::StopCurrentPlayMapChangeAnimation() {
    if (currentMapChangeTweenAnim) currentMapChangeTweenAnim->Kill();
    currentMapChangeTweenAnim.reset();
}

void QuestCharacterMoveController::StopAllTweenAnimation() {
    // The walk is stopped first, as its completion is what schedules a background change.
    StopCurrentPlayTweenAnimation();
    StopCurrentPlayMapChangeAnimation();
}

}  // namespace Tarvik
