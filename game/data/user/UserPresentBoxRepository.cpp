#include "game/data/user/UserPresentBoxRepository.h"

#include "framework/time/ServerTime.h"

namespace Tarvik {

bool UserPresentBoxEntity::IsExpired() const {
    return !(Vornex::ServerTime::Now() < ExpireDate());
}

std::optional<UserPresentBoxRepository::RowList> UserPresentBoxRepository::FindAllReceivable() {
    return FindAllBy(
        [](const UserPresentBoxEntity& row) { return !row.IsReceived() && !row.IsExpired(); });
}

bool UserPresentBoxRepository::HasNewBatch() {
    auto rows = FindAllReceivable();
    return rows && !rows->empty();
}

void UserPresentBoxRepository::SetForceReceived(std::int64_t presentId) {
    engine::AssertMainThread("SetForceReceived");
    auto row = FindById(presentId);
    if (!row) return;
    row->SetReceived();
    SaveSync(true);
}

}  // namespace Tarvik
