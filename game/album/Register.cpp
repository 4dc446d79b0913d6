/*
 * Declares the album to the feature registry: which screens accept an id on entry, which cell
 * components exist, and which presenter stands behind each level state. The entrances are provided
 * inside the OnApply callback, while components and screens are registered directly. Screens that
 * need an id to show anything also get a sample id from AlbumGallerySamples. A new album page
 * needs its screen entry here, plus an entrance if it is opened by id.
 */
#include "game/album/AlbumCharacterListPresenters.h"
#include "game/album/AlbumEpisodePresenters.h"
#include "game/album/AlbumMenuPresenters.h"
#include "game/album/AlbumPresenter.h"
#include "game/album/AlbumStoryPresenters.h"
#include "game/album/GallerySamples.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"

TARVIK_REGISTER_FEATURE(album) {
    registry.OnApply([] {
        // The detail screens' story button opens a character's episodes by master id.
        ScreenEntrance::Provide(LevelState::AlbumCharacterSelect,
                                &AlbumCharacterSelectPresenter::InitializeOn);
        // A chapter's stages by chapter id (0: the prologue).
        ScreenEntrance::Provide(LevelState::AlbumStorySelect,
                                &AlbumStorySelectPresenter::InitializeOn);
        // Also takes a chapter id, but with no prologue case for 0.
        ScreenEntrance::Provide(LevelState::AlbumEventSelect,
                                &AlbumEventSelectPresenter::InitializeOn);
    });
    // These presenters sit on icons and cells inside the pages, so they are registered as
    // components and have no level state of their own.
    registry.Component<AlbumUnitCharacterIconPresenter>();
    registry.Component<AlbumFamiliarCharacterIconPresenter>();
    registry.Component<AlbumEnemyCharacterIconPresenter>();
    registry.Component<AlbumScenarioChapterCellPresenter>();
    registry.Component<AlbumStoryCellPresenter>();
    registry.Component<AlbumEventChapterCellPresenter>();
    registry.Component<AlbumEventCellPresenter>();
    registry.Component<AlbumCharacterEpisodeCellPresenter>();
    registry.Component<AlbumCharacterListCellPresenter>();
    registry.Component<AlbumExtraCellPresenter>();

    // Every album page is a pop-up of the album top that hides the page under it, so each is
    // pictured over the top alone.
    registry.Screen<AlbumPresenter>(LevelState::Album).Main().Settle(90);
    registry.Screen<AlbumCategoryPresenter>(LevelState::AlbumCategory).Popup(LevelState::Album);
    registry.Screen<AlbumScenarioPresenter>(LevelState::AlbumScenario).Popup(LevelState::Album);
    registry.Screen<AlbumUnitCharacterListPresenter>(LevelState::AlbumUnitChrList)
        .PushedOver(LevelState::Album);
    registry.Screen<AlbumFamiliarCharacterListPresenter>(LevelState::AlbumFamiliarChrList)
        .PushedOver(LevelState::Album);
    registry.Screen<AlbumEnemyCharacterListPresenter>(LevelState::AlbumEnemyChrList)
        .PushedOver(LevelState::Album);
    registry.Screen<AlbumStoryTopPresenter>(LevelState::AlbumStoryTop).Popup(LevelState::Album);
    // The sample id arrives through the entrance provided above, so it has to be a chapter id
    // here: 1001 leads to Initialize and not to the prologue branch.
    registry.Screen<AlbumStorySelectPresenter>(LevelState::AlbumStorySelect)
        .Popup(LevelState::Album)
        .Entrance(AlbumGallerySamples::kStoryChapterId);
    registry.Screen<AlbumEventTopPresenter>(LevelState::AlbumEventTop).Popup(LevelState::Album);
    // Uses its own sample, 2001, since this page lists the stages of an event chapter.
    registry.Screen<AlbumEventSelectPresenter>(LevelState::AlbumEventSelect)
        .Popup(LevelState::Album)
        .Entrance(AlbumGallerySamples::kEventChapterId);
    // The sample is a character's master id, not a chapter id, to match what this entrance takes.
    registry.Screen<AlbumCharacterSelectPresenter>(LevelState::AlbumCharacterSelect)
        .PushedOver(LevelState::Album)
        .Entrance(AlbumGallerySamples::kEpisodeCharacterId);
    registry.Screen<AlbumCharacterEpisodeListPresenter>(LevelState::AlbumCharacterEpisodeList)
        .Popup(LevelState::Album);
    registry.Screen<AlbumExtraSelectPresenter>(LevelState::AlbumExtraSelect)
        .Popup(LevelState::Album);
}
