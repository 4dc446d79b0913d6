/*
 * Edits an in-memory copy of the parties and builds the form it is sent in. Seed fills the table
 * and keeps the source JSON; the edits then write the ten slots through the member pointers of
 * PartySlotsOf, where 0 marks an empty slot. IsChanged compares the table with the kept JSON, so
 * its answer depends on Seed having run, and ToPartyList turns the rows into request data.
 */
#include "game/data/local/TempUserPartyNormalRepository.h"

#include "game/data/master/MasterSpellRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"

namespace Tarvik {

std::vector<std::int64_t> TempUserPartyNormalEntity::CharacterGroupIds() const {
    std::vector<std::int64_t> ids;
    for (auto slot : PartySlotsOf<TempUserPartyNormalEntity>()) ids.push_back(this->*slot);
    return ids;
}

std::int64_t TempUserPartyNormalEntity::GetCharacterGroupIdByPosition(int position) const {
    // Checked before the cast, because a negative int would turn into a huge index; 9 is the last
    // of the ten slots.
    if (position < 0 || position > 9) return 0;
    return this->*PartySlotsOf<TempUserPartyNormalEntity>()[static_cast<std::size_t>(position)];
}

std::shared_ptr<UserCharacterGroupEntity> TempUserPartyNormalEntity::UserCharacterGroupByPosition(
    int position) const {
    auto groupId = GetCharacterGroupIdByPosition(position);
    return groupId > 0 ? UserCharacterGroupRepository::FindById(groupId) : nullptr;
}

std::shared_ptr<MasterSpellEntity> TempUserPartyNormalEntity::MasterSpell() const {
    return MasterSpellRepository::FindById(spellId);
}

void TempUserPartyNormalEntity::UpdateUserCharacterGroupByPosition(
    std::int64_t userCharacterGroupId, int position) {
    if (position < 0 || position > 9) return;
    this->*PartySlotsOf<TempUserPartyNormalEntity>()[static_cast<std::size_t>(position)] =
        userCharacterGroupId;
}

// A group already placed can match itself, so clear the duplicate before writing the group to its
// new slot. With categories 5, 7 and 7 in the first slots and a group of category 7, the second
// slot alone becomes 0.
void TempUserPartyNormalEntity::DeleteDuplicationCharacterGroup(std::int64_t userCharacterGroupId) {
    auto group = UserCharacterGroupRepository::FindById(userCharacterGroupId);
    if (!group) return;
    auto category = group->MasterCharacterCategoryId();
    for (auto slot : PartySlotsOf<TempUserPartyNormalEntity>()) {
        auto placed =
            this->*slot > 0 ? UserCharacterGroupRepository::FindById(this->*slot) : nullptr;
        if (placed && placed->MasterCharacter() &&
            placed->MasterCharacterCategoryId() == category) {
            this->*slot = 0;
            return;
        }
    }
}

void TempUserPartyNormalEntity::DeleteAllUserCharacterGroup() {
    for (auto slot : PartySlotsOf<TempUserPartyNormalEntity>()) this->*slot = 0;
}

engine::JsonDict TempUserPartyNormalEntity::ToRequestForm() const {
    auto ids = std::make_shared<engine::JsonList>();
    for (auto id : CharacterGroupIds()) ids->push_back(engine::JsonValue(id));
    engine::JsonDict form;
    form.Set("PartyNumber", engine::JsonValue(partyNumber));
    form.Set("CharacterGroupIds", engine::JsonValue(ids));
    // An unset name goes out as a default JsonValue, which keeps it apart from an empty text.
    form.Set("Name", name ? engine::JsonValue(*name) : engine::JsonValue());
    form.Set("SpellId", engine::JsonValue(spellId));
    return form;
}

TempUserPartyNormalRepository::EntityPtr TempUserPartyNormalRepository::FindByPartyNumber(
    std::int32_t partyNumber) {
    return FindBy([partyNumber](const TempUserPartyNormalEntity& row) {
        return row.PartyNumber() == partyNumber;
    });
}

void TempUserPartyNormalRepository::Seed() {
    Insert(UserPartyNormalRepository::ToListObjectInUserPartyNormal());
    Get().seedJson_ = UserPartyNormalRepository::SeedJson();
}

bool TempUserPartyNormalRepository::IsChanged() {
    // Compares text, not edits: a slot changed from 8 to 0 and back to 8 counts as unchanged.
    return ToJson(false) != Get().seedJson_;
}

void TempUserPartyNormalRepository::Discard() {
    DeleteAll();
    Seed();
    SetPartyNumber(0);
}

engine::JsonList TempUserPartyNormalRepository::ToPartyList() {
    engine::JsonList list;
    for (auto& row : EntityList())
        list.push_back(engine::JsonValue(std::make_shared<engine::JsonDict>(row->ToRequestForm())));
    return list;
}

}  // namespace Tarvik
