#include "game/data/user/UserCharacterRepository.h"

#include "game/data/master/MasterCharacterRepository.h"
#include "game/unit/CharacterData.h"

namespace Tarvik {

namespace {
// Master character kinds.
constexpr std::int32_t kUnit = 1;
constexpr std::int32_t kArtifact = 2;
constexpr std::int32_t kFamiliar = 3;

template <class Test>
std::optional<UserCharacterGroupRepository::RowList> GroupsWhoseMaster(Test test) {
    return UserCharacterGroupRepository::FindAllBy([&](const UserCharacterGroupEntity& group) {
        auto master = group.MasterCharacter();
        return master && test(*master);
    });
}
}  // namespace

std::optional<UserCharacterGroupRepository::RowList> UserCharacterGroupRepository::FindAllUnit() {
    return GroupsWhoseMaster([](const MasterCharacterEntity& m) { return m.TypeId() == kUnit; });
}
std::optional<UserCharacterGroupRepository::RowList>
UserCharacterGroupRepository::FindAllArtifact() {
    return GroupsWhoseMaster(
        [](const MasterCharacterEntity& m) { return m.TypeId() == kArtifact; });
}
std::optional<UserCharacterGroupRepository::RowList>
UserCharacterGroupRepository::FindAllFamiliar() {
    return GroupsWhoseMaster(
        [](const MasterCharacterEntity& m) { return m.TypeId() == kFamiliar; });
}
std::optional<UserCharacterGroupRepository::RowList>
UserCharacterGroupRepository::FindAllFamiliarAndArtifact() {
    return GroupsWhoseMaster([](const MasterCharacterEntity& m) {
        return m.TypeId() == kFamiliar || m.TypeId() == kArtifact;
    });
}
std::optional<UserCharacterGroupRepository::RowList>
UserCharacterGroupRepository::FindAllByCharacterCategoryId(std::int64_t categoryId) {
    return GroupsWhoseMaster([categoryId](const MasterCharacterEntity& m) {
        return m.CharacterCategoryId() == categoryId;
    });
}
std::optional<std::vector<CharacterData>> UserCharacterGroupRepository::ToUserCharacterData() {
    auto& rows = EntityList();
    if (rows.empty()) return std::nullopt;
    std::vector<CharacterData> out;
    out.reserve(rows.size());
    for (auto& row : rows) out.emplace_back(row);
    return out;
}

void UserStorageRepository::DeleteAndSaveById(std::int64_t storageId) {
    DeleteById(storageId);
    SaveSync(true);
}

}  // namespace Tarvik
