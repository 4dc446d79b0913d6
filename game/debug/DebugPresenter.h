// The developers' data screen "Debug": four delete buttons that delete nothing (they only name
// the folders they would clear), with the developer clock over it.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterBase.h"
#include "framework/screens/PresenterFields.h"

namespace Tarvik {

class DebugPresenter : public Vornex::PresenterBase {
    ENGINE_COMPONENT(DebugPresenter)
public:
    engine::Ref<engine::Button> deleteUserDataButton, deleteMasterDataButton,
        deleteAssetBundleButton, deleteallDataButton;
    // The developer scenes, which nothing else opens.
    engine::Ref<engine::Button> skeletonCheckerButton, effectCheckerButton, designBattleButton;
    VORNEX_PRESENTER_FIELDS(DebugPresenter, deleteUserDataButton, deleteMasterDataButton,
                            deleteAssetBundleButton, deleteallDataButton, skeletonCheckerButton,
                            effectCheckerButton, designBattleButton)
public:
    engine::Task ViewDidLoad() override;
    engine::Task ViewDidDisplay() override;
    // Leaving with a developer scene still running brings the main scene and the stack back.
    engine::Task ViewWillUnload() override;

protected:
    // The loops end while the screen is hidden behind a developer scene; back, they run again.
    void OnEnable() override;

public:
    // The folder the last press named (nothing is deleted); counts of presses per button.
    const std::string& LastNamedFolder() const { return lastNamedFolder; }
    int Presses() const { return presses; }

private:
    using Self = engine::Ref<DebugPresenter>;
    enum class Target { UserData, MasterData, AssetBundle, AllData };
    void StartLoops();
    static engine::Task Loop(Self self, engine::Ref<engine::Button> button, Target target);
    static engine::Task SceneLoop(Self self, engine::Ref<engine::Button> button, std::string scene);

    bool started = false;
    std::string lastNamedFolder;
    int presses = 0;
};

}  // namespace Tarvik
