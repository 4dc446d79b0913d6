/*
 * Adapts the sound manager's clip requests to the asset bundle store by passing them straight to
 * AssetBundleRepository. The class holds no state, so Install simply creates one shared instance
 * and hands it to SoundManager.
 */
#include "game/assets/BundleSoundSource.h"

#include <string>

#include "framework/assets/AssetBundleRepository.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

// Both views are copied into strings for the repository, so the caller's text need only stay valid
// during the call.
std::shared_ptr<engine::AudioClip> BundleSoundSource::GetAssetWithMD5(std::string_view clipName,
                                                                      std::string_view category) {
    return Vornex::AssetBundleRepository::GetAssetWithMD5<engine::AudioClip>(std::string(clipName),
                                                                             std::string(category));
}

void BundleSoundSource::UnloadAllByCategoryAssetBundle(std::string_view category,
                                                       bool unloadAllLoadedObjects) {
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle(std::string(category),
                                                                  unloadAllLoadedObjects);
}

void BundleSoundSource::Install() {
    SoundManager::SetBundleSource(std::make_shared<BundleSoundSource>());
}

}  // namespace Tarvik
