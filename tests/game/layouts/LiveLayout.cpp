#include "tests/game/layouts/LiveLayout.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"

namespace tarvik_test {

LiveLayout::LiveLayout(const std::filesystem::path& file, ScreenShape shape)
    : previousRoot_(engine::Resources::Root()) {
    engine::Resources::SetRoot(TARVIK_CLIENT_ASSETS);
    engine::Screen::SetResolution(shape.width, shape.height);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    asset_ = engine::LayoutAsset::Parse(file.stem().string(), text.str());
    root_ = asset_->Instantiate();
    // Open animations and fades settle within a second; layout groups rebuild on the way.
    rt_.StepFrames(90);
}

LiveLayout::~LiveLayout() {
    engine::Resources::SetRoot(previousRoot_);
}

std::vector<std::filesystem::path> ClientLayoutFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"Layouts", "CanvasPopup"}) {
        const auto dir = std::filesystem::path(TARVIK_CLIENT_ASSETS) / folder;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace tarvik_test
