/*
 * Wraps the present box rows of each tab in shared view objects, one per row and in the
 * repository's order.
 */
#include "game/home/PresentboxData.h"

#include "game/data/user/UserPresentBoxRepository.h"

namespace Tarvik {

namespace {
// A missing list stays missing, while a list that is present but empty comes back as an empty
// list.
std::optional<PresentboxData::List> ToData(
    const std::optional<UserPresentBoxRepository::RowList>& rows) {
    if (!rows) return std::nullopt;
    PresentboxData::List out;
    for (const auto& row : *rows) out.push_back(std::make_shared<PresentboxData>(row));
    return out;
}
}  // namespace

std::optional<PresentboxData::List> PresentboxData::FindAllReceivable() {
    return ToData(UserPresentBoxRepository::FindListTab());
}

std::optional<PresentboxData::List> PresentboxData::FindAllHasReceived() {
    return ToData(UserPresentBoxRepository::FindHistoryTab());
}

}  // namespace Tarvik
