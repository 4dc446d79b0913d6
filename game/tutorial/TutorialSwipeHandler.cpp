/*
 * Turns a finished drag into a gender toggle, then updates the two pictures and plays a sound.
 */
#include "game/tutorial/TutorialSwipeHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/EventData.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void TutorialSwipeHandler::OnEndDrag(engine::PointerEventData& e) {
    Swipe(e.position - e.pressPosition);
}

bool TutorialSwipeHandler::Swipe(engine::Vector2 drag) {
    const float horizontal = std::fabs(drag.x);
    const float vertical = std::fabs(drag.y);
    // The sign is dropped, so left and right both toggle. A drag of (-120, 40) counts; (80, 0) is
    // too short and (120, 120) is not mostly horizontal.
    if (std::max(horizontal, vertical) < threshold || horizontal <= vertical) return false;
    genderId = genderId == 1 ? 2 : 1;
    Show();
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeSwipe001));
    return true;
}

void TutorialSwipeHandler::Show() {
    if (engine::Node* male = maleImage.Get()) male->SetActive(genderId == 1);
    if (engine::Node* female = femaleImage.Get()) female->SetActive(genderId == 2);
}

}  // namespace Tarvik
