/*
 * Polls the account's worn dress each frame and rebuilds the idol's figure when it differs from
 * the one shown, so a change made on another screen reaches this figure without a message. The
 * same update watches isWait and isMove and starts a looping motion when one of them turns on.
 */
#include "game/cafe/dressup/CafeSalesCharacterController.h"

#include "game/cafe/dressup/CafeIdolSkeleton.h"
#include "game/data/user/UserBasicInfoRepository.h"

namespace Tarvik {

namespace {

std::int64_t WornDress() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    return user ? user->SelectDressId() : 0;
}

}  // namespace

void CafeSalesCharacterController::Start() {
    if (!skeletonGraphicPlayer) skeletonGraphicPlayer = GetComponent<SkeletonGraphicPlayer>();
    isWait = false;
    isMove = false;
    Dress(WornDress());
}

void CafeSalesCharacterController::Update() {
    if (const std::int64_t worn = WornDress(); worn != shownDressId_) Dress(worn);
    SkeletonGraphicPlayer* player = skeletonGraphicPlayer.Get();
    // Only the change from false to true starts the motion; replaying it on every frame the flag
    // is held would keep it at its beginning.
    if (isWait && !wasWaiting_ && player) player->PlayAnimation("wait", true, 0);
    if (isMove && !wasMoving_ && player) player->PlayAnimation("move", true, 0);
    wasWaiting_ = isWait;
    wasMoving_ = isMove;
}

void CafeSalesCharacterController::Dress(std::int64_t dressId) {
    // Recorded even when there is no player, so Update does not call Dress again until the worn
    // dress changes.
    shownDressId_ = dressId;
    SkeletonGraphicPlayer* player = skeletonGraphicPlayer.Get();
    if (!player) return;
    if (!player->skeletonGraphic)
        player->skeletonGraphic = player->GetComponent<engine::SkeletonGraphic>();
    player->Initialize(CafeIdolSkeleton::Load(idolId, dressId));
}

}  // namespace Tarvik
