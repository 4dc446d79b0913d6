// The sound master table, filled once at start-up; rows also cache their loaded clips.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/json/JsonValue.h"
#include "framework/data/RepositoryBase.h"
#include "game/sound/SoundData.h"

namespace Tarvik {

class SoundDataRepository : public Vornex::RepositoryBase<SoundData, SoundDataRepository> {
public:
    using RepositoryBase::Insert;
    // Replaces the rows by one per element, in order; an element that is no object gives a
    // row of defaults.
    static void Insert(const engine::JsonListPtr& list);
    // The first row whose clip name equals the text exactly; null when none.
    static EntityPtr FindByName(std::string_view audioClipName);
    // The row of the clip's name, which keeps the clip if it holds none; null when none.
    static EntityPtr FindByAudioClip(const std::shared_ptr<engine::AudioClip>& audioClip);

    static void UnloadAllBGMAudioClip() { UnloadAllOfType(SoundType::BGM); }
    static void UnloadAllSEAudioClip() { UnloadAllOfType(SoundType::SE); }
    static void UnloadAllVoiceAudioClip() { UnloadAllOfType(SoundType::Voice); }
    static void UnloadAllAudioClip();

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    static void UnloadAllOfType(SoundType type);
    // Rebuilt whenever the rows were replaced or grew since it was made.
    const std::unordered_map<std::string, EntityPtr, NameHash, std::equal_to<>>& Index();

    std::unordered_map<std::string, EntityPtr, NameHash, std::equal_to<>> index_;
    const void* indexedData_ = nullptr;
    std::size_t indexedSize_ = 0;
};

}  // namespace Tarvik
