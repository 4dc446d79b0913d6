// Where the sound manager fetches clips that are not built in: the asset bundle store's sound
// categories ("SE", "BGM", "Voice"), each clip in the bundle named by the MD5 of its name.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Tarvik {

class SoundBundleSource {
public:
    virtual ~SoundBundleSource() = default;
    // Null when the bundle or the asset is missing.
    virtual std::shared_ptr<engine::AudioClip> GetAssetWithMD5(std::string_view clipName,
                                                               std::string_view category) = 0;
    // Closes every open bundle of the category, with all assets loaded from them if asked.
    virtual void UnloadAllByCategoryAssetBundle(std::string_view category,
                                                bool unloadAllLoadedObjects) = 0;
};

}  // namespace Tarvik
