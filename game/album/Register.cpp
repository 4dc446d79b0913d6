#include "game/album/AlbumPresenter.h"
#include "game/shell/presenter/FeatureRegistry.h"
#include "game/shell/presenter/ScreenEntrance.h"

TARVIK_REGISTER_FEATURE(album) {
    registry.Screen<AlbumPresenter>(LevelState::Album).Main();
}
