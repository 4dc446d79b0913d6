// Small badges the master rows name by number and the content delivers as bundles: a
// character attribute's mark ("co_element_icon_NN") and a skill kind's mark
// ("co_skill_icon_NN"), each a sign on a disc or plate of its own colour.
#pragma once

#include "tools/kit/KitCanvas.h"

namespace Kit {

inline constexpr int kBadgeSize = 64;

// An attribute's mark: the bodies in their colours, the other kinds each with a sign.
KitCanvas PaintElementBadge(int elementId);
// A skill kind's mark: a sign on a plate, one colour per kind.
KitCanvas PaintSkillBadge(int skillTypeId);

}  // namespace Kit
