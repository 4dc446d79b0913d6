/*
 * Builds the rows of one mission panel from a list of mission data. Initialize and RefreshScroll
 * both go through Build, which binds the scene fields on first use, filters and sorts the list
 * with ForDisplay, destroys the old rows and copies the template row under the scroll content for
 * each shown mission. The sorted list is kept in the panel, and row i is set up from its entry i.
 */
#include "game/home/mission/MissionListPresenter.h"

#include <algorithm>

namespace Tarvik {

void MissionListPresenter::Bind() {
    if (bound_) return;
    SetFieldsFromSceneNodes();
    bound_ = true;
    // The template stays unbound: a copy binds its own nodes, not the template's.
    if (auto* original = missionListCellPresenter.Get()) original->GetNode()->SetActive(false);
}

MissionCellLists::CellList MissionListPresenter::ForDisplay(MissionCellLists::CellList list) {
    struct Keyed {
        bool received;
        bool full;
        std::int32_t priority;
        MissionListCellData* cell;
    };
    std::vector<Keyed> keyed;
    // The keys are read once per shown cell, while the pointer leads back into list, so list must
    // not be resized until the cells are moved out.
    for (auto& cell : list)
        if (cell.IsShow())
            keyed.push_back({cell.IsUserMissionReceived(), cell.IsMaxFillAmount(),
                             cell.GetMissionPriority(), &cell});
    // A full mission of priority 1 comes before a part-filled one of priority 9, and both come
    // before a received one of priority 50.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.received != b.received) return !a.received;
        if (a.full != b.full) return a.full;
        return a.priority > b.priority;
    });
    MissionCellLists::CellList shown;
    shown.reserve(keyed.size());
    for (auto& k : keyed) shown.push_back(std::move(*k.cell));
    return shown;
}

void MissionListPresenter::Initialize(std::optional<MissionCellLists::CellList> list) {
    Build(std::move(list));
}

void MissionListPresenter::RefreshScroll(std::optional<MissionCellLists::CellList> list) {
    Build(std::move(list));
}

void MissionListPresenter::Build(std::optional<MissionCellLists::CellList> list) {
    Bind();
    // Without missions the rows and the stored list of the last build stay as they are.
    if (!list || list->empty()) return;
    missionListCellInfoList = ForDisplay(std::move(*list));
    for (auto& cell : cells_)
        if (cell) engine::DestroyImmediate(cell->GetNode());
    cells_.clear();
    MissionListCellPresenter* original = missionListCellPresenter.Get();
    engine::RectTransform* content = recyclableItemsScrollContent.Get();
    if (!original || !content) return;
    for (std::size_t i = 0; i < missionListCellInfoList.size(); ++i) {
        engine::Node* node = engine::Instantiate(original->GetNode(), content->GetNode());
        node->SetName("mission_" + std::to_string(i));
        // Bind switched the template off, so its copy has to be switched on.
        node->SetActive(true);
        auto* cell = node->GetComponent<MissionListCellPresenter>();
        cell->Initialize(missionListCellInfoList[i]);
        cells_.emplace_back(cell);
    }
    // Back to the top of the list; the horizontal position is kept.
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

std::vector<MissionListCellPresenter*> MissionListPresenter::Cells() const {
    std::vector<MissionListCellPresenter*> out;
    for (const auto& cell : cells_)
        if (cell) out.push_back(cell.Get());
    return out;
}

}  // namespace Tarvik
