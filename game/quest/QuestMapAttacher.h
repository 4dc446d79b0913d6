// The quest map's background pictures: each image named after its picture, loaded from the
// downloaded bundle of that name; an image keeps its built-in picture when none is there.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class QuestMapAttacher : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestMapAttacher)
public:
    std::vector<engine::Ref<engine::Image>> mapImageList;

    void Initialize();
    // "qu_bg_solbrae_<name>"; empty for a name that is no plain name (a path or a dot
    // name never reaches the bundle store).
    static std::string QuestBackAssetName(const std::string& mapObjectName);
    // Whether the downloaded picture was found and set on the image.
    static bool LoadQuestBackSprite(engine::Image& image, const std::string& mapObjectName);

    VORNEX_BIND_FIELDS(QuestMapAttacher, mapImageList)
};

}  // namespace Tarvik
