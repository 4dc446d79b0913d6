// The home screen "Home"; a least version until the home screen's own work.
#pragma once

#include "game/shell/presenter/TarvikPresenter.h"

namespace Tarvik {

class HomePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(HomePresenter)
};

}  // namespace Tarvik
