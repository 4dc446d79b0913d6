/*
 * Selects the tips whose window holds the current server time; the isShow column plays no part in
 * the test.
 */
#include "game/data/master/MasterTipsEntity.h"

#include "game/data/master/MasterTipsRepository.h"

namespace Tarvik {

std::optional<MasterTipsRepository::RowList> MasterTipsRepository::FindAllOpenTips() {
    auto now = Vornex::ServerTime::Now();
    return FindAllBy([&now](const MasterTipsEntity& row) { return row.InWindowAt(now); });
}

}  // namespace Tarvik
