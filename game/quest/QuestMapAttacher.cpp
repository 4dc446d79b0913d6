/*
 * Derives an asset name from each map image's node name, fetches that texture from the bundle
 * repository and puts it on the image. Initialize has to bind the image list before it can walk
 * it. A refused name or a missing texture ends the load before the image is touched, which is how
 * the built-in picture survives.
 */
#include "game/quest/QuestMapAttacher.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/crypto/Encrypt.h"

namespace Tarvik {

void QuestMapAttacher::Initialize() {
    SetFieldsFromSceneNodes();
    for (auto& image : mapImageList)
        if (image) LoadQuestBackSprite(*image, image->GetNode()->Name());
}

std::string QuestMapAttacher::QuestBackAssetName(const std::string& mapObjectName) {
    // For example "map01" becomes "qu_bg_solbrae_map01", while "a/b" or ".." gives an empty
    // string, which the loader treats as not found.
    const bool plain = !mapObjectName.empty() && mapObjectName != "." && mapObjectName != ".." &&
                       std::none_of(mapObjectName.begin(), mapObjectName.end(), [](char c) {
                           return c == '/' || c == '\\' || c == ':' || c == '\0';
                       });
    if (!plain) return {};
    return "qu_bg_solbrae_" + mapObjectName;
}

bool QuestMapAttacher::LoadQuestBackSprite(engine::Image& image, const std::string& mapObjectName) {
    const std::string assetName = QuestBackAssetName(mapObjectName);
    if (assetName.empty()) return false;
    auto texture = Vornex::AssetBundleRepository::GetAsset<engine::Texture2D>(
        assetName, Vornex::Encrypt::MD5ToString(assetName), "");
    if (!texture) return false;
    image.SetSprite(assetName,
                    {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
    return true;
}

}  // namespace Tarvik
