// What the three character detail screens share: the tab row's highlighter, the motion button's
// step through the skeleton's motions, and the figure the skeleton view shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/skeleton/ISkeletonControl.h"

namespace Tarvik {

class MasterCharacterEntity;
class SkeletonGraphicPlayer;
class AlbumKnockBackMotion;

class AlbumDetailTabs {
public:
    AlbumDetailTabs() = delete;

    struct Tab {
        engine::Ref<engine::Button> button;
        std::string selectedSprite;
        std::string unselectedSprite;
    };

    // Merges the clicks of the given buttons and, from the second click on, gives the tab of
    // the click before its unselected look and the clicked tab its selected look (a tab is known
    // by its button's name); then clicks the first tab three times so it starts selected. The
    // subscription lives as long as the owner.
    static void Highlight(TarvikPresenter& owner, const std::vector<engine::Button*>& clicked,
                          std::vector<Tab> tabs);
    // A tab's image and label in its selected or unselected look.
    static void Look(const Tab& tab, bool selected);

    // The character's downloaded figure in the album's bundles, else the built-in figure the
    // character fights with, so the view never stands empty.
    static SkeletonDataAsset FigureOf(const MasterCharacterEntity& master, bool enemy);
    // Initialises the player with the figure and the knock-back preview with its rest and
    // curves. Whether the motion button has anything to play.
    static bool SetUpFigure(SkeletonGraphicPlayer* player, AlbumKnockBackMotion* knockBack,
                            const MasterCharacterEntity& master, bool enemy);
    // Ends once the button stands on screen (at once when it does): a click wait cannot begin on
    // a button a tab or the screen has hidden.
    static engine::Task UntilShown(engine::Ref<engine::Button> button);
    // Plays the motion at the index looped on track 0 and moves the index on, wrapping at the
    // end; false (and nothing played) when the player has no motion.
    static bool PlayNextMotion(SkeletonGraphicPlayer* player, int& animationIndex);
};

}  // namespace Tarvik
