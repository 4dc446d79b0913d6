/*
 * Collects what each folder registers into lists of screens, API clients and scenes, each entry
 * stamped with the folder named last. A screen enters through AddScreen, which in Apply mode also
 * passes its presenter factory to LevelConfig; the ScreenDeclaration for it then fills in the same
 * entry through chained calls. Declarations are not checked as they are made, so a screen may
 * stand over one registered later. DeclarationProblems therefore gives its full answer only after
 * all folders have registered.
 */
#include "game/shell/ui/presenter/FeatureRegistry.h"

#include <stdexcept>
#include <utility>

namespace Tarvik {

namespace {

// With no folder name set this gives "an unnamed folder"; "shop" gives "game/shop".
std::string FolderText(const std::string& folder) {
    return folder.empty() ? std::string("an unnamed folder") : "game/" + folder;
}

}  // namespace

const FeatureRegistry::ScreenEntry* FeatureRegistry::Find(LevelState state) const {
    for (const ScreenEntry& entry : screens_)
        if (entry.state == state) return &entry;
    return nullptr;
}

void FeatureRegistry::AddScreen(LevelState state, std::string identificationName,
                                Vornex::LevelConfig::PresenterFactory presenter) {
    // The search comes before the entry is added, so a duplicate leaves the list as it was.
    if (const ScreenEntry* earlier = Find(state))
        throw std::logic_error("screen " + std::string(ToString(state)) + " is registered by " +
                               FolderText(earlier->folder) + " and again by " +
                               FolderText(folder_));
    ScreenEntry entry;
    entry.state = state;
    // Copied, not moved, because RegisterView below needs the name again.
    entry.identificationName = identificationName;
    entry.folder = folder_;
    screens_.push_back(std::move(entry));
    // The entry is already listed here, so Record mode keeps it too and Screen can use the last
    // index in both modes.
    if (mode_ != Mode::Apply) return;
    const std::string name(ToString(state));
    Vornex::LevelConfig::RegisterView(name, identificationName, std::move(presenter));
}

FeatureRegistry::ScreenEntry& FeatureRegistry::ScreenDeclaration::Entry() {
    // Looked up by index each time, since a held reference would dangle once another screen makes
    // the vector grow.
    return registry_.screens_.at(index_);
}

FeatureRegistry::ScreenDeclaration& FeatureRegistry::ScreenDeclaration::Main() {
    Entry().opening = Opening::Main;
    // Drops the screen set by an earlier Popup or PushedOver, so the last of these calls decides.
    Entry().over.reset();
    return *this;
}

FeatureRegistry::ScreenDeclaration& FeatureRegistry::ScreenDeclaration::Popup(LevelState over) {
    Entry().opening = Opening::Popup;
    Entry().over = over;
    return *this;
}

FeatureRegistry::ScreenDeclaration& FeatureRegistry::ScreenDeclaration::PushedOver(
    LevelState over) {
    Entry().opening = Opening::PushedOver;
    Entry().over = over;
    return *this;
}

FeatureRegistry::ScreenDeclaration& FeatureRegistry::ScreenDeclaration::Entrance(
    std::int64_t argument) {
    Entry().entranceArgument = argument;
    return *this;
}

FeatureRegistry::ScreenDeclaration& FeatureRegistry::ScreenDeclaration::Sample(SampleStep step) {
    Entry().sample = step;
    return *this;
}

FeatureRegistry::ScreenDeclaration& FeatureRegistry::ScreenDeclaration::OpenedBy(OpenStep step) {
    Entry().open = step;
    return *this;
}

FeatureRegistry::ScreenDeclaration& FeatureRegistry::ScreenDeclaration::Settle(int frames) {
    Entry().settleFrames = frames;
    return *this;
}

FeatureRegistry::ScreenDeclaration& FeatureRegistry::ScreenDeclaration::NotOpenedOverHome(
    std::string reason) {
    Entry().notOpenedOverHome = std::move(reason);
    return *this;
}

FeatureRegistry::ScreenDeclaration& FeatureRegistry::ScreenDeclaration::Moment(std::string suffix,
                                                                               MomentStep step) {
    // Appends, so moments keep the order of the calls; the setters above replace the earlier value
    // instead.
    Entry().moments.push_back({std::move(suffix), step});
    return *this;
}

// Gives at most one line per screen, for the first problem found, in registration order.
std::vector<std::string> FeatureRegistry::DeclarationProblems() const {
    std::vector<std::string> problems;
    for (const ScreenEntry& entry : screens_) {
        const std::string name =
            std::string(ToString(entry.state)) + " of " + FolderText(entry.folder);
        if (!entry.opening) {
            problems.push_back(name + " does not say how it opens");
            continue;
        }
        if (*entry.opening == Opening::Main) continue;
        if (!entry.over) {
            problems.push_back(name + " stands over no screen");
            continue;
        }
        if (!Find(*entry.over)) {
            problems.push_back(name + " stands over " + std::string(ToString(*entry.over)) +
                               ", which no folder registers");
            continue;
        }
        // Walking down the screens under it must reach a main level.
        const ScreenEntry* under = Find(*entry.over);
        // The walk also ends quietly at an undeclared opening or an unregistered screen, because
        // the entry with that gap gets its own line.
        for (std::size_t steps = 0; under && under->opening && *under->opening != Opening::Main;
             ++steps) {
            // A walk without repeats visits at most screens_.size() screens, so a higher count
            // means a ring. With just two pop-ups over each other, steps 0 to 2 pass and step 3
            // reports.
            if (steps > screens_.size() || !under->over) {
                problems.push_back(name + " stands on a ring of screens over each other");
                break;
            }
            under = Find(*under->over);
        }
    }
    return problems;
}

std::vector<LevelState> FeatureRegistry::StackUnder(LevelState state) const {
    std::vector<LevelState> under;
    const ScreenEntry* entry = Find(state);
    // The size limit is what ends the walk on a ring.
    while (entry && entry->opening && *entry->opening != Opening::Main && entry->over &&
           under.size() <= screens_.size()) {
        // Inserted at the front because the walk goes downwards: for pop-up C over pop-up B over
        // main level A it adds B, then A, giving A, B.
        under.insert(under.begin(), *entry->over);
        entry = Find(*entry->over);
    }
    return under;
}

void FeatureRegistry::AddApiClient(std::string apiName, ClientMaker make) {
    for (const ApiClientEntry& entry : apiClients_)
        if (entry.apiName == apiName)
            throw std::logic_error("API client " + apiName + " is registered by " +
                                   FolderText(entry.folder) + " and again by " +
                                   FolderText(folder_));
    // Only listed, in either mode; no client is made until make is called.
    apiClients_.push_back({std::move(apiName), make, folder_});
}

void FeatureRegistry::Scene(std::string name, SceneBuilder build) {
    for (const SceneEntry& entry : scenes_)
        if (entry.name == name)
            throw std::logic_error("scene " + name + " is built by " + FolderText(entry.folder) +
                                   " and again by " + FolderText(folder_));
    scenes_.push_back({std::move(name), build, folder_});
}

}  // namespace Tarvik
