/*
 * Holds the sound master rows and finds them by clip name through a hash index, built on demand
 * and again when the row storage changes. FindByAudioClip also leaves the clip in the row it
 * finds, while the unload methods walk the rows directly.
 */
#include "game/sound/SoundDataRepository.h"

namespace Tarvik {

void SoundDataRepository::Insert(const engine::JsonListPtr& list) {
    engine::AssertMainThread("Insert");
    RowList rows;
    if (list) {
        rows.reserve(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto row = std::make_shared<SoundData>();
            if (const auto& dict = (*list)[i].AsDict()) row->FillFromMaster(*dict, i);
            rows.push_back(std::move(row));
        }
    }
    RepositoryBase::Insert(rows);
    // Clearing the mark forces a rebuild even if the new rows land at the old address with the old
    // count.
    Get().indexedData_ = nullptr;
}

const std::unordered_map<std::string, SoundDataRepository::EntityPtr, SoundDataRepository::NameHash,
                         std::equal_to<>>&
SoundDataRepository::Index() {
    auto& rows = EntityList();
    if (indexedData_ != rows.data() || indexedSize_ != rows.size()) {
        index_.clear();
        for (auto& row : rows) index_.try_emplace(row->ClipName(), row);  // the first one wins
        indexedData_ = rows.data();
        indexedSize_ = rows.size();
    }
    return index_;
}

SoundDataRepository::EntityPtr SoundDataRepository::FindByName(std::string_view audioClipName) {
    auto& index = Get().Index();
    // The transparent hash lets the view be looked up without making a std::string.
    auto it = index.find(audioClipName);
    return it == index.end() ? nullptr : it->second;
}

SoundDataRepository::EntityPtr SoundDataRepository::FindByAudioClip(
    const std::shared_ptr<engine::AudioClip>& audioClip) {
    if (!audioClip) return nullptr;
    auto row = FindByName(audioClip->Name());
    // A row that already holds a clip keeps it, so the row's clip can differ from the one passed
    // in.
    if (row) row->SetAudioClip(audioClip);
    return row;
}

void SoundDataRepository::UnloadAllOfType(SoundType type) {
    for (auto& row : EntityList())
        if (row->Type() == type) row->UnloadAudioClip();
}

void SoundDataRepository::UnloadAllAudioClip() {
    for (auto& row : EntityList()) row->UnloadAudioClip();
}

}  // namespace Tarvik
