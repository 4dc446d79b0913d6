#include "tests/game/layouts/LiveLayout.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace tarvik_test {

LiveLayout::LiveLayout(const std::filesystem::path& file, ScreenShape shape) {
    // The runtime's own resource folders: the client's assets before the generated pictures.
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

LiveLayout::~LiveLayout() = default;

void LiveLayout::FillList(const std::string& cellTemplate, const std::string& content, int copies) {
    engine::Node* cell = root_->Find(cellTemplate);
    engine::Node* list = root_->Find(content);
    if (!cell || !list)
        throw std::runtime_error(root_->Name() + " has no " + (cell ? content : cellTemplate));
    // A copy keeps the template's local position; the list places it at the anchored position
    // the template has (a recycling list's first row at 0, a layout group over it anyway).
    auto* shape = cell->GetComponent<engine::RectTransform>();
    for (int i = 0; i < copies; ++i) {
        engine::Node* copy = engine::Instantiate(cell, list);
        if (auto* rect = copy->GetComponent<engine::RectTransform>(); rect && shape)
            rect->SetAnchoredPosition(shape->AnchoredPosition());
        copy->SetActive(true);
    }
    rt_.StepFrames(3);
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
