// A layout file instantiated in a test runtime at one screen size, laid out and past its
// opening animations, for the layout checks.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/LayoutAsset.h"
#include "tests/game/layouts/LayoutCheck.h"
#include "tests/support/TestRuntime.h"

namespace tarvik_test {

class LiveLayout {
public:
    // Throws what the layout's parse throws.
    LiveLayout(const std::filesystem::path& file, ScreenShape shape);
    ~LiveLayout();
    LiveLayout(const LiveLayout&) = delete;
    LiveLayout& operator=(const LiveLayout&) = delete;

    engine::Node& Root() const { return *root_; }
    TestRuntime& Runtime() { return rt_; }

    // Fills a list as its screen does: copies of a cell template (kept out of sight in the
    // file) shown in the list's content, then laid out. Paths below the root; throws when one
    // names no node.
    void FillList(const std::string& cellTemplate, const std::string& content, int copies = 1);

private:
    TestRuntime rt_;
    std::shared_ptr<engine::LayoutAsset> asset_;
    engine::Node* root_ = nullptr;
};

// Every layout file of the client: assets/Layouts/*.json and assets/CanvasPopup/*.json.
std::vector<std::filesystem::path> ClientLayoutFiles();

}  // namespace tarvik_test
