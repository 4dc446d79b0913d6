// The developers' battle panel: slides 480 units in over the battle, forces a win or a loss
// (one press between two openings), kills every soldier, drops any enemy of the master table,
// switches the soldiers' debug views and shows live figures; each action reported as a flowing
// comment. It acts only with the commands a build for developers gives it: at the product
// access point it is not registered and, placed anyway, refuses every action.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/battle/BattleManager.h"
#include "game/battle/EnemySource.h"
#include "game/debug/CommentsController.h"
#include "game/debug/DebugToggle.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class IMaintenanceCommands;

class MaintenancePanelController : public TarvikPresenter {
    ENGINE_COMPONENT(MaintenancePanelController)
public:
    static constexpr float kSlide = 480;
    static constexpr float kLerp = 0.08f;
    static constexpr const char* kBaseViewName = "BattleBaseDebugView";
    static constexpr const char* kSoldierViewName = "BattleSoldierDebugView";

    MaintenancePanelController();
    MaintenancePanelController(const MaintenancePanelController& other);
    ~MaintenancePanelController() override;

    engine::Ref<engine::Node> panel;
    engine::Ref<engine::Text> time, distance, spirit, unitCount;
    engine::Ref<engine::Image> eye;
    std::vector<std::string> imageList{"Kit/icon_notice", "Kit/icon_menu"};
    engine::Ref<engine::Button> panelButton, winButton, loseButton, crashButton, dropButton,
        genocideButton;
    engine::Ref<DebugDropdown> dropdown;
    engine::Ref<DebugToggle> debugToggle, commentToggle, appearToggle, spiritToggle, skillToggle,
        costToggle, playerNoAttackToggle, enemyNoAttackToggle, playerGateNoDamageToggle,
        enemyGateNoDamageToggle;
    // Whole seconds of the battle clock, read each frame the panel is open (a battle in the
    // scene); the layout's value otherwise.
    int ElapsedTime = 0;
    int StageDistance = 0;
    int SpiritAdd = 0;

    VORNEX_BIND_FIELDS(MaintenancePanelController, panel, time, distance, spirit, unitCount, eye,
                       panelButton, winButton, loseButton, crashButton, dropButton, genocideButton,
                       dropdown, debugToggle, commentToggle, appearToggle, spiritToggle,
                       skillToggle, costToggle, playerNoAttackToggle, enemyNoAttackToggle,
                       playerGateNoDamageToggle, enemyGateNoDamageToggle)
public:
    // What the panel may do to the battle; none (the product build) refuses every action.
    std::shared_ptr<IMaintenanceCommands> commands;

    void CommentPlay(const std::string& message);
    void CommentPlay(const std::string& message, engine::Color col);
    void CommentAllClear();
    void AddBattleSoldierDebugView();
    void RemoveBattleSoldierDebugView();
    void Open();
    void Close();

    bool IsAppearStop = false, IsSpiritStop = false, IsSkill = false, IsLowCost = false,
         IsPlayerNoAttack = false, IsEnemyNoAttack = false, IsPlayerGateNoDamage = false,
         IsEnemyGateNoDamage = false;

    bool Visible() const { return visible; }
    bool IsTap() const { return isTap; }
    bool IsDebugVisible() const { return isDebugVisible; }
    bool IsCommentVisible() const { return isCommentVisible; }
    const std::vector<std::string>& EnemyIdList() const { return enemyIdList; }
    EnemySource* DropSource() const { return enemySource.get(); }
    engine::Vector2 HomePosition() const { return homePosition; }
    engine::Vector2 OutPosition() const { return outPosition; }

    // The button actions (each loop waits for a click, then runs one).
    void PanelAction();
    void WinAction();
    void LoseAction();
    void GenocideAction();
    void DropAction();
    void CrashAction();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    using Self = engine::Ref<MaintenancePanelController>;
    static engine::Task ButtonLoop(Self self, engine::Ref<engine::Button> button,
                                   void (MaintenancePanelController::*action)());
    void BindToggles();
    void FillDropdown();
    engine::Vector2 PanelPosition() const;
    void SetPanelPosition(engine::Vector2 p);
    bool HasBattleScreen() const;

    engine::Ref<Vornex::BattleManager> battleManager;
    engine::Ref<CommentsController> commentsController;
    bool visible = false;
    bool isDebugVisible = false;
    bool isCommentVisible = false;
    engine::Vector2 homePosition{}, outPosition{};
    std::vector<std::string> enemyIdList;
    std::unique_ptr<EnemySource> enemySource;
    bool isTap = false;
};

}  // namespace Tarvik
