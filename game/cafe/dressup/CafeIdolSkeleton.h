// The figure of a café idol in a dress: the café's built-in rig of that idol and dress, or,
// where the build carries none, a figure of the kit's parts in the dress's colours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace Tarvik {

class CafeIdolSkeleton {
public:
    CafeIdolSkeleton() = delete;
    static constexpr std::int64_t kGion = 1311;
    static constexpr std::int64_t kAoi = 1312;
    static constexpr std::int64_t kTaimu = 1313;

    // "data/50_SkeletonTexture/Cafe/cafe_chr_{idol}_{dress}/cafe_chr_{idol}_{dress}_SkeletonData".
    static std::string Path(std::int64_t idolId, std::int64_t dressId);
    // Never null: the built-in rig, else the kit figure (read once per idol and dress).
    static std::shared_ptr<const engine::SkeletonData> Load(std::int64_t idolId,
                                                            std::int64_t dressId);
};

}  // namespace Tarvik
