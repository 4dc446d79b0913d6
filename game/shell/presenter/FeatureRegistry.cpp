/*
 * Keeps lists of the screens and API clients registered so far, with the folder that brought them,
 * and refuses a duplicate before it is stored. The lists grow in both modes, but only Apply passes
 * a screen on to LevelConfig, so Record runs the same duplicate checks without touching it.
 */
#include "game/shell/presenter/FeatureRegistry.h"

#include <stdexcept>

namespace Tarvik {

namespace {

std::string FolderText(const std::string& folder) {
    return folder.empty() ? std::string("an unnamed folder") : "game/" + folder;
}

}  // namespace

// The pointer goes into screens_, so a later AddScreen that makes the vector grow can leave it
// dangling.
const FeatureRegistry::ScreenEntry* FeatureRegistry::Find(LevelState state) const {
    for (const ScreenEntry& entry : screens_)
        if (entry.state == state) return &entry;
    return nullptr;
}

void FeatureRegistry::AddScreen(LevelState state, std::string identificationName,
                                Vornex::LevelConfig::PresenterFactory presenter,
                                SynthesizedLayout layout) {
    if (const ScreenEntry* earlier = Find(state))
        throw std::logic_error("screen " + std::string(ToString(state)) + " is registered by " +
                               FolderText(earlier->folder) + " and again by " +
                               FolderText(folder_));
    // The name is copied, not moved, since RegisterView below still needs it.
    screens_.push_back({state, identificationName, folder_});
    if (mode_ != Mode::Apply) return;
    const std::string name(ToString(state));
    Vornex::LevelConfig::RegisterView(name, identificationName, std::move(presenter));
    // With kNone and a dress step the second view is still registered: dress runs and the layout
    // call then returns at its range check.
    if (layout.band == SynthesizedLayout::kNone && !layout.dress) return;
    // A second step on the same screen runs after the presenter has made its fields.
    Vornex::LevelConfig::RegisterView(name, identificationName,
                                      [layout](engine::Node& root) -> engine::Component* {
                                          // Dress comes first, so buttons it adds are laid out
                                          // too.
                                          if (layout.dress) layout.dress(root);
                                          LayOutSynthesizedView(root, layout.band);
                                          return nullptr;
                                      });
}

void FeatureRegistry::AddApiClient(std::string apiName, ClientMaker make) {
    for (const ApiClientEntry& entry : apiClients_)
        if (entry.apiName == apiName)
            throw std::logic_error("API client " + apiName + " is registered by " +
                                   FolderText(entry.folder) + " and again by " +
                                   FolderText(folder_));
    apiClients_.push_back({std::move(apiName), make, folder_});
}

}  // namespace Tarvik
