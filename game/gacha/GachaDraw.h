// Steps both gacha pages share: the storage check, the hand-over of a draw to its result
// level, and the gacha's detail page.
#pragma once

#include "game/data/master/MasterGachaEntity.h"
#include "game/gacha/GachaResultInformation.h"

namespace Tarvik {

class GachaDraw {
public:
    GachaDraw() = delete;

    // The storage cannot take drawCount more characters.
    static bool IsStorageFull(int drawCount);
    // Pushes "GachaResultTop" with a fade; its creation hook hands it the information.
    static void PushResult(GachaResultInformation information);
    // "ガチャ詳細": the gacha's detail page in the web page pop-up.
    static void PushDetail(const MasterGachaEntity& gacha);
};

}  // namespace Tarvik
