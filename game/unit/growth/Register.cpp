/*
 * Registers the storage, unit list, strengthen and forge screens with their pop-ups and cell
 * types. Four pop-ups also get an entrance, a function that turns a plain number into the data the
 * pop-up needs. The entrances find the presenter in the loaded level and call its Initialize, as
 * the buttons inside the screens do. When the presenter is not found, the three that look it up
 * here return an empty task.
 */
#include "engine/core/Log.h"
#include "game/data/master/MasterForgeMaterialRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/unit/UnitScreenSamples.h"
#include "game/unit/growth/StorageConfirmationAllPresenter.h"
#include "game/unit/growth/StorageConfirmationPresenter.h"
#include "game/unit/growth/StorageFilterPresenter.h"
#include "game/unit/growth/StorageGridCellView.h"
#include "game/unit/growth/StoragePresenter.h"
#include "game/unit/growth/UnitForgeDetailPresener.h"
#include "game/unit/growth/UnitForgePresenter.h"
#include "game/unit/growth/UnitForgeView.h"
#include "game/unit/growth/UnitListPresenter.h"
#include "game/unit/growth/UnitStrengthPresenter.h"
#include "game/unit/growth/UnitStrengthView.h"

// The macro supplies the registry used throughout the body.
TARVIK_REGISTER_FEATURE(unit_growth) {
    // Neither this function nor the entrances inside it capture anything, so they may run long
    // after registration. Rows are looked up when a level opens, not when the entrance is
    // provided.
    registry.OnApply([] {
        // Opened on a stored row's id and on a forge material row's id, as a slot's and a
        // material's tap open them.
        ScreenEntrance::Provide(
            LevelState::StorageConfirm, [](Vornex::LevelData& level, std::int64_t storageId) {
                auto* confirm = level.FindPresenter<StorageConfirmationPresenter>();
                auto stored = UserStorageRepository::FindById(storageId);
                // If the stored row no longer exists, the pop-up is left without Initialize, and
                // so without button handlers from it.
                if (!confirm || !stored) return engine::Task();
                return confirm->Initialize(std::make_shared<StorageGridCellData>(stored));
            });
        // Opened on a conversion type (StorageConfirmType's value) for the rows the storage
        // under it shows, as its bulk buttons open it.
        ScreenEntrance::Provide(LevelState::StorageConfirmAll, [](Vornex::LevelData& level,
                                                                  std::int64_t type) {
            auto* confirm = level.FindPresenter<StorageConfirmationAllPresenter>();
            if (!confirm) return engine::Task();
            // The range is tested before the cast, since a cast accepts any number. A value below
            // 0 or above Ticket is logged and the pop-up is left without Initialize.
            if (type < 0 || type > static_cast<std::int64_t>(StorageConfirmType::Ticket)) {
                engine::Log::Error("StorageConfirmAll: no conversion type " + std::to_string(type));
                return engine::Task();
            }
            // The rows come from the storage on the stack and not from the number, which carries
            // only the conversion type.
            return confirm->Initialize(StoragePresenter::ShownOnTheStack(),
                                       static_cast<StorageConfirmType>(type));
        });
        // Opened over the storage on its switches, as its filter button opens it.
        ScreenEntrance::Provide(
            LevelState::StorageFilter, [](Vornex::LevelData& level, std::int64_t) {
                // The id is ignored; what the filter edits is found through the storage on the
                // stack.
                return StoragePresenter::InitializeFilter(level, StoragePresenter::OnTheStack());
            });
        ScreenEntrance::Provide(LevelState::UnitForgeItemDetailPop, [](Vornex::LevelData& level,
                                                                       std::int64_t materialRowId) {
            auto* detail = level.FindPresenter<UnitForgeDetailPresener>();
            if (!detail) return engine::Task();
            // The same Initialize a material cell's touch calls. The cell passes the row it
            // already holds, while here it is looked up by id.
            return detail->Initialize(MasterForgeMaterialRepository::FindById(materialRowId));
        });
    });
    // Main marks the screens that stand on their own, and Popup names the screen a pop-up lies
    // over. The storage pop-ups need that screen, because their entrances read its rows or
    // switches from the stack.
    registry.Screen<StoragePresenter>(LevelState::Storage).Main();
    registry.Screen<StorageFilterPresenter>(LevelState::StorageFilter)
        .Popup(LevelState::Storage)
        .Entrance(0)
        .Moment("", &UnitScreenSamples::LeaveTwoStorageFiltersOut);
    // The number is a storage row's id, as this state's entrance above expects; other pop-ups give
    // theirs in their own entrance's terms.
    registry.Screen<StorageConfirmationPresenter>(LevelState::StorageConfirm)
        .Popup(LevelState::Storage)
        .Entrance(71);
    registry.Screen<StorageConfirmationAllPresenter>(LevelState::StorageConfirmAll)
        .Popup(LevelState::Storage)
        .Entrance(2);
    registry.Screen<UnitListPresenter>(LevelState::UnitList)
        .Main()
        .AtRest("unit_button", "the tab the list opens on");
    registry.Screen<UnitStrengthPresenter>(LevelState::UnitStrength).Main();
    registry.Screen<UnitForgePresenter>(LevelState::UnitForge)
        .Main()
        .Sample(&UnitScreenSamples::ShowEveryUnit)
        .Moment("", &UnitScreenSamples::PickAUnitToForge);
    // Lies over the forge screen, whose material cells open it.
    registry.Screen<UnitForgeDetailPresener>(LevelState::UnitForgeItemDetailPop)
        .Popup(LevelState::UnitForge)
        .Entrance(2);

    // Cells and views placed inside the screens above. They are not levels, so they have no state,
    // parent screen or entrance.
    registry.Component<StorageGridCellView>();
    registry.Component<StorageGridRowCellView>();
    registry.Component<StorageconfirmCharacterPresenter>();
    registry.Component<UnitStrengthView>();
    registry.Component<UnitForgeView>();
    registry.Component<ForgeMaterialPresenter>();
}
