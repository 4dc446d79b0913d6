// The sound manager's clips from the asset bundle store: each clip in the bundle named by the
// MD5 of its name, opened under its sound type's category.
#pragma once

#include <memory>
#include <string_view>

#include "game/sound/SoundBundleSource.h"

namespace Tarvik {

class BundleSoundSource : public SoundBundleSource {
public:
    std::shared_ptr<engine::AudioClip> GetAssetWithMD5(std::string_view clipName,
                                                       std::string_view category) override;
    void UnloadAllByCategoryAssetBundle(std::string_view category,
                                        bool unloadAllLoadedObjects) override;

    // Points the runtime's sound manager at the store.
    static void Install();
};

}  // namespace Tarvik
