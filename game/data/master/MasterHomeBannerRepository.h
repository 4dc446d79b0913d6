// The master table of HomeBanner rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterHomeBannerEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterHomeBannerRepository final
    : public MasterRepositoryBase<MasterHomeBannerEntity, MasterHomeBannerRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_HOME_BANNER_COLUMNS)

    // The banners strictly inside their window, higher priority first and, among equal
    // priorities, smaller id first; null when none is.
    static std::optional<RowList> CurrentBannerList();
};

}  // namespace Tarvik
