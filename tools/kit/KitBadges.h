// Small badges the master rows name by number and the content delivers as bundles: a
// character attribute's mark ("co_element_icon_NN") and a skill kind's mark
// ("co_skill_icon_NN"), each a sign on a disc or plate of its own colour; and the banner a
// notice shows beside its title.
#pragma once

#include "tools/kit/KitCanvas.h"

namespace Kit {

inline constexpr int kBadgeSize = 64;

// An attribute's mark: the bodies in their colours, the other kinds each with a sign.
KitCanvas PaintElementBadge(int elementId);
// A skill kind's mark: a sign on a plate, one colour per kind.
KitCanvas PaintSkillBadge(int skillTypeId);

inline constexpr int kNoticeBannerWidth = 300;
inline constexpr int kNoticeBannerHeight = 140;
// A notice's banner: a ribbon of the news kind's colour with its menu glyph, told apart by id.
KitCanvas PaintNoticeBanner(int id, const char* glyph);

inline constexpr int kHelpPageWidth = 620;
inline constexpr int kHelpPageHeight = 310;
// A help page's picture: a screen in small with the button the page explains picked out by a
// pointing hand, page by page a different button; the topic's glyph in the corner.
KitCanvas PaintHelpPage(int page, const char* topicGlyph);

}  // namespace Kit
