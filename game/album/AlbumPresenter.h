// The album top "Album"; a least screen that the common header leads back from.
#pragma once

#include "game/shell/presenter/TarvikPresenter.h"

namespace Tarvik {

class AlbumPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumPresenter)
};

}  // namespace Tarvik
