/*
 * Rewrites the local version rows of up to four bundles to one revision below the server list's,
 * loading that list from its stored file first if memory holds none.
 */
#include "game/assets/DownloadScreenSamples.h"

#include <cstddef>
#include <string>

#include <exception>

#include "engine/core/Log.h"
#include "framework/assets/AssetVersionRepository.h"
#include "framework/assets/LocalAssetVersionRepository.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExIO.h"

namespace Tarvik::DownloadScreenSamples {

namespace {
constexpr std::size_t kBundlesPassedBy = 4;
}

void PassAnUpdateBy(engine::Runtime&) {
    using Vornex::AssetVersionRepository;
    using Vornex::LocalAssetVersionRepository;
    // The title forgets the server's list in memory; the device keeps the one it fetched, and
    // the pop-up reads that list as the download does.
    if (AssetVersionRepository::IsNullOrEmpty()) {
        try {
            AssetVersionRepository::DecryptAddRepository(
                Vornex::ExIO::ReadAllBytes(Vornex::SaveLocationConstants::AssetBundle(),
                                           AssetVersionRepository::GetLoadFileName()));
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("download pop-up sample: no stored list: ") +
                                 e.what());
            // Nothing has been changed yet, so a missing or unreadable list leaves the local
            // version table as it was.
            return;
        }
    }
    std::size_t aged = 0;
    const auto& server = AssetVersionRepository::EntityList();
    // Walks from the list's end; skipped rows don't count towards the four, so a short list or few
    // held bundles may age fewer.
    for (auto it = server.rbegin(); it != server.rend() && aged < kBundlesPassedBy; ++it) {
        const auto& row = *it;
        if (!row || row->FolderName() == "MasterDataFiles") continue;
        auto held = LocalAssetVersionRepository::FindByAssetFileName(row->Name());
        if (!held) continue;
        // Computed from the server's row, not the held one: listed revision 7 is stored as 6, and
        // a repeated call stores 6 again.
        LocalAssetVersionRepository::SetValue(held->AssetFileName(), row->MajorVersion(),
                                              row->Revision() - 1);
        ++aged;
    }
}

}  // namespace Tarvik::DownloadScreenSamples
