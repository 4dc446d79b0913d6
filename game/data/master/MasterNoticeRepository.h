// The master table of Notice rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterNoticeEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterNoticeRepository final
    : public MasterRepositoryBase<MasterNoticeEntity, MasterNoticeRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_NOTICE_COLUMNS)
};

}  // namespace Tarvik
