#include "game/album/AlbumCharacterDetail.h"
#include "game/album/AlbumCharacterListPresenters.h"
#include "game/album/AlbumEpisodePresenters.h"
#include "game/album/AlbumMenuPresenters.h"
#include "game/album/AlbumPresenter.h"
#include "game/album/AlbumStoryPresenters.h"
#include "game/album/GallerySamples.h"
#include "game/shell/presenter/FeatureRegistry.h"
#include "game/shell/presenter/ScreenEntrance.h"

TARVIK_REGISTER_FEATURE(album) {
    registry.OnApply([] {
        // Opened by a long tap on an owned character elsewhere, with its group id.
        ScreenEntrance::Provide(LevelState::AlbumDetailCharacter_Unit,
                                &AlbumCharacterUnitDetailPresenter::InitializeOn);
        ScreenEntrance::Provide(LevelState::AlbumDetailCharacter_Familiar,
                                &AlbumCharacterFamiliarDetailPresenter::InitializeOn);
        // The detail screens' story button opens a character's episodes by master id.
        ScreenEntrance::Provide(LevelState::AlbumCharacterSelect,
                                &AlbumCharacterSelectPresenter::InitializeOn);
        // A chapter's stages by chapter id (0: the prologue).
        ScreenEntrance::Provide(LevelState::AlbumStorySelect,
                                &AlbumStorySelectPresenter::InitializeOn);
        ScreenEntrance::Provide(LevelState::AlbumEventSelect,
                                &AlbumEventSelectPresenter::InitializeOn);
    });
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

    registry.Screen<AlbumPresenter>(LevelState::Album, "図　鑑").Settle(90);
    registry.Screen<AlbumCategoryPresenter>(LevelState::AlbumCategory, "図　鑑")
        .Popup(LevelState::Album);
    registry.Screen<AlbumScenarioPresenter>(LevelState::AlbumScenario, "シナリオ")
        .Popup(LevelState::Album);
    registry.Screen<AlbumUnitCharacterListPresenter>(LevelState::AlbumUnitChrList, "ユニット")
        .PushedOver(LevelState::Album);
    registry.Screen<AlbumFamiliarCharacterListPresenter>(LevelState::AlbumFamiliarChrList, "式　神")
        .PushedOver(LevelState::Album);
    registry.Screen<AlbumEnemyCharacterListPresenter>(LevelState::AlbumEnemyChrList, "敵")
        .PushedOver(LevelState::Album);
    registry.Screen<AlbumStoryTopPresenter>(LevelState::AlbumStoryTop, "ストーリー")
        .Popup(LevelState::Album);
    registry.Screen<AlbumStorySelectPresenter>(LevelState::AlbumStorySelect, "ストーリー")
        .Popup(LevelState::Album)
        .Entrance(AlbumGallerySamples::kStoryChapterId);
    registry.Screen<AlbumEventTopPresenter>(LevelState::AlbumEventTop, "イベント")
        .Popup(LevelState::Album);
    registry.Screen<AlbumEventSelectPresenter>(LevelState::AlbumEventSelect, "イベント")
        .Popup(LevelState::Album)
        .Entrance(AlbumGallerySamples::kEventChapterId);
    registry.Screen<AlbumCharacterSelectPresenter>(LevelState::AlbumCharacterSelect, "キャラクター")
        .PushedOver(LevelState::Album)
        .Entrance(AlbumGallerySamples::kEpisodeCharacterId);
    registry
        .Screen<AlbumCharacterEpisodeListPresenter>(LevelState::AlbumCharacterEpisodeList,
                                                    "キャラクター")
        .Popup(LevelState::Album);
    registry.Screen<AlbumExtraSelectPresenter>(LevelState::AlbumExtraSelect, "エクストラ")
        .Popup(LevelState::Album);
    registry.Screen<AlbumCharacterUnitDetailPresenter>(LevelState::AlbumDetailCharacter_Unit,
                                                       "詳　細");
    registry.Screen<AlbumCharacterFamiliarDetailPresenter>(
        LevelState::AlbumDetailCharacter_Familiar, "詳　細");
}
