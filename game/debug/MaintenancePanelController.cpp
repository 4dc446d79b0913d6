/*
 * Runs a sliding panel that acts on a running battle and shows its figures. Start fills the widget
 * references, finds the battle manager and the comments controller, and gives every button its own
 * coroutine, which waits for a click and then calls one member action. Actions that change the
 * battle go through the commands object that Awake fills when it is empty, and report through
 * CommentPlay. Toggles write flags on the controller through callbacks. Update slides the panel
 * towards its open or closed position and, only while it is open, refreshes the texts and advances
 * the dropped enemy's source.
 */
#include "game/debug/MaintenancePanelController.h"

#include <cmath>
#include <string>

#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/battle/SoldierController.h"
#include "framework/ext/ExNumber.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterEnemyRepository.h"
#include "game/debug/DeveloperTools.h"
#include "game/debug/MaintenanceCommands.h"
#include "game/shell/ui/presenter/IBattlePresenter.h"

namespace Tarvik {

namespace {

constexpr engine::Color kCyan{0, 1, 1, 1};
constexpr engine::Color kMagenta{1, 0, 1, 1};
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
constexpr const char* kSoldierViewTemplate = "Maintenance/BattleSoldierDebugView";
constexpr const char* kBaseViewTemplate = "Maintenance/BattleBaseDebugView";

// Looks at direct children only and returns the first match, or null. The debug views are found
// again by this name, so a view must keep the name ShowView gave it.
engine::Node* ChildNamed(engine::Node& node, const std::string& name) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (node.GetChild(i)->Name() == name) return node.GetChild(i);
    return nullptr;
}

// The view under the soldier's node: the one it has, activated, or a new copy of the template.
void ShowView(engine::Node& soldier, const char* name, const char* templatePath) {
    if (engine::Node* view = ChildNamed(soldier, name)) {
        view->SetActive(true);
        return;
    }
    // Without the layout an empty node stands in, so the soldier still gets a child that HideView
    // can find.
    auto layout = engine::Resources::Load<engine::LayoutAsset>(templatePath);
    engine::Node* view = layout ? layout->Instantiate(nullptr) : engine::Node::Create(name);
    // The template's root may carry another name. Without this the next ShowView would miss the
    // view and add a second one.
    view->SetName(name);
    view->SetParent(&soldier, false);
    view->SetPosition(soldier.Position());
    view->SetActive(true);
}

// Hides the view instead of destroying it, so that the next ShowView reuses it. A soldier without
// a view is left alone.
void HideView(engine::Node& soldier, const char* name) {
    if (engine::Node* view = ChildNamed(soldier, name)) view->SetActive(false);
}

}  // namespace

MaintenancePanelController::MaintenancePanelController() = default;
// Written out because enemySource is a unique_ptr, which rules out an implicit copy. The copy
// takes the layout's values and shares the commands object. The widget references, the switches
// and the dropped source begin at their defaults, and Start finds the copy's own widgets.
MaintenancePanelController::MaintenancePanelController(const MaintenancePanelController& other)
    : TarvikPresenter(other),
      imageList(other.imageList),
      ElapsedTime(other.ElapsedTime),
      StageDistance(other.StageDistance),
      SpiritAdd(other.SpiritAdd),
      commands(other.commands) {}
MaintenancePanelController::~MaintenancePanelController() = default;

// Commands that were set beforehand, by a copy or by a caller, are kept.
void MaintenancePanelController::Awake() {
    // Only a build for developers carries the commands; the product build's panel has none.
    if (!commands) commands = DeveloperCommands<DeveloperTools::kCompiledIn>();
}

void MaintenancePanelController::Start() {
    // Must come first: the button loops below take their button references by value, so a
    // reference filled later would not reach them.
    SetFieldsFromSceneNodes();
    engine::Runtime& runtime = GetNode()->GetRuntime();
    battleManager = runtime.FindObjectOfType<Vornex::BattleManager>();
    commentsController = runtime.FindObjectOfType<CommentsController>();
    // The layout places the panel in its closed position. The open one lies kSlide higher: a panel
    // laid out at y = -300 opens to y = 180.
    const engine::Vector2 p = PanelPosition();
    homePosition = {p.x, p.y + kSlide};
    outPosition = p;
    Self self(this);
    StartCoroutine(ButtonLoop(self, panelButton, &MaintenancePanelController::PanelAction));
    StartCoroutine(ButtonLoop(self, winButton, &MaintenancePanelController::WinAction));
    StartCoroutine(ButtonLoop(self, loseButton, &MaintenancePanelController::LoseAction));
    StartCoroutine(ButtonLoop(self, crashButton, &MaintenancePanelController::CrashAction));
    StartCoroutine(ButtonLoop(self, dropButton, &MaintenancePanelController::DropAction));
    StartCoroutine(ButtonLoop(self, genocideButton, &MaintenancePanelController::GenocideAction));
    BindToggles();
    FillDropdown();
    isTap = false;
}

// One loop serves one button for as long as both it and the panel live. The references are held by
// value, because the coroutine outlasts the call that started it.
engine::Task MaintenancePanelController::ButtonLoop(Self self, engine::Ref<engine::Button> button,
                                                    void (MaintenancePanelController::*action)()) {
    while (self && button) {
        co_await Vornex::ExTrigger::OnClickAsCoroutine(button.Get());
        // The wait may last any number of frames, so the panel and the button are checked again
        // before the member pointer is called.
        if (!self || !button || !IsTapTarget(button.Get())) co_return;
        (self.Get()->*action)();
    }
}

void MaintenancePanelController::BindToggles() {
    // The handlers hold a reference instead of the bare pointer, so a toggle that outlives the
    // panel finds it empty and does nothing.
    Self self(this);
    auto bind = [](engine::Ref<DebugToggle>& toggle, std::function<void(bool)> handler) {
        if (DebugToggle* t = toggle.Get()) t->onValueChanged = std::move(handler);
    };
    bind(debugToggle, [self](bool on) {
        if (MaintenancePanelController* p = self.Get()) {
            // The flag is set before the call because AddBattleSoldierDebugView returns at once
            // while it is false.
            p->isDebugVisible = on;
            on ? p->AddBattleSoldierDebugView() : p->RemoveBattleSoldierDebugView();
        }
    });
    bind(commentToggle, [self](bool on) {
        if (auto* p = self.Get()) p->isCommentVisible = on;
    });
    bind(appearToggle, [self](bool on) {
        if (auto* p = self.Get()) {
            p->IsAppearStop = on;
            // The drop button is locked while this switch is on and freed when it goes off.
            if (engine::Button* drop = p->dropButton.Get()) drop->SetInteractable(!on);
        }
    });
    // Turns a pointer to a bool member into a handler that stores the toggle's value there, for
    // the switches that need no further action.
    auto flag = [self](bool MaintenancePanelController::*field) {
        return [self, field](bool on) {
            if (auto* p = self.Get()) p->*field = on;
        };
    };
    bind(spiritToggle, flag(&MaintenancePanelController::IsSpiritStop));
    bind(skillToggle, flag(&MaintenancePanelController::IsSkill));
    bind(costToggle, flag(&MaintenancePanelController::IsLowCost));
    bind(playerNoAttackToggle, flag(&MaintenancePanelController::IsPlayerNoAttack));
    bind(enemyNoAttackToggle, flag(&MaintenancePanelController::IsEnemyNoAttack));
    bind(playerGateNoDamageToggle, flag(&MaintenancePanelController::IsPlayerGateNoDamage));
    bind(enemyGateNoDamageToggle, flag(&MaintenancePanelController::IsEnemyGateNoDamage));
}

// Lists the ids of the enemy master as text, skipping null rows. DropAction turns the selected
// text back into a number, so the options must stay plain ids: a row with id 12 is listed as "12"
// and dropped as 12.
void MaintenancePanelController::FillDropdown() {
    enemyIdList.clear();
    for (const auto& row : MasterEnemyRepository::FindAll())
        if (row) enemyIdList.push_back(std::to_string(row->Id()));
    if (DebugDropdown* d = dropdown.Get()) {
        d->ClearOptions();
        d->AddOptions(enemyIdList);
        d->SetValue(0);
    }
}

// Reads the anchored position of a panel with a RectTransform, else the local position.
// SetPanelPosition makes the same choice, so what one writes the other reads back. Without a panel
// the result is zero.
engine::Vector2 MaintenancePanelController::PanelPosition() const {
    engine::Node* node = panel.Get();
    if (!node) return {};
    if (auto* rect = node->GetComponent<engine::RectTransform>()) return rect->AnchoredPosition();
    const engine::Vector3 p = node->LocalPosition();
    return {p.x, p.y};
}

void MaintenancePanelController::SetPanelPosition(engine::Vector2 p) {
    engine::Node* node = panel.Get();
    if (!node) return;
    if (auto* rect = node->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(p);
    else
        node->SetLocalPosition({p.x, p.y, node->LocalPosition().z});
}

bool MaintenancePanelController::HasBattleScreen() const {
    return GetNode()->GetRuntime().FindObjectOfType<IBattlePresenter>() != nullptr;
}

void MaintenancePanelController::Update() {
    const engine::Vector2 target = visible ? homePosition : outPosition;
    const engine::Vector2 now = PanelPosition();
    // Covers kLerp of the remaining way on each call, so the panel slows as it arrives. Opening
    // from y = 0 to 480 gives 38.4 after the first call and about 73.7 after the second.
    SetPanelPosition({now.x + (target.x - now.x) * kLerp, now.y + (target.y - now.y) * kLerp});
    // Picture 0 stands for open and 1 for closed. A list with fewer than two entries leaves the
    // picture as it is.
    if (engine::Image* picture = eye.Get(); picture && imageList.size() >= 2)
        picture->SetSprite(imageList[visible ? 0 : 1]);
    // The slide above has to go on after closing. Everything below, the dropped source included,
    // rests while the panel is closed.
    if (!visible) return;
    // Rounded down to whole seconds, so 12.9 shows as 12. Without a battle manager the former
    // value stays.
    if (Vornex::BattleManager* m = battleManager.Get())
        ElapsedTime = static_cast<int>(std::floor(m->GetTimeKeeper().ElapsedTime()));
    if (time) time->SetText("時 間：" + std::to_string(ElapsedTime) + " 秒");
    if (distance) distance->SetText("距 離：" + std::to_string(StageDistance));
    if (spirit) spirit->SetText("神力増：" + std::to_string(SpiritAdd) + " /sec");
    if (unitCount) {
        // Both counts stay 0 when there is no battle manager.
        std::size_t players = 0, enemies = 0;
        if (Vornex::BattleManager* m = battleManager.Get()) {
            players = m->GetSoldierController().GetSoldierListWidthTag("Player").size();
            enemies = m->GetSoldierController().GetSoldierListWidthTag("Enemy").size();
        }
        unitCount->SetText("出現数 味方：" + std::to_string(players) + " 敵：" +
                           std::to_string(enemies));
    }
    // The child is looked up on every open frame, so a list that appears later is caught as well.
    // Nothing happens while there is no such child.
    if (DebugDropdown* d = dropdown.Get())
        if (engine::Node* list = ChildNamed(*d->GetNode(), "Dropdown List"))
            if (auto* canvas = list->GetComponent<engine::Canvas>())
                canvas->SetOverrideSorting(false);
    if (enemySource) enemySource->Update();
}

// ---- actions ----

void MaintenancePanelController::PanelAction() {
    // Either direction, opening or closing, makes the win and lose buttons ready again.
    isTap = false;
    visible = !visible;
    if (visible)
        CommentPlay("メンテナンスパネルを開きました。", kCyan);
    else
        CommentPlay("メンテナンスパネルを閉じました。", kMagenta);
}

void MaintenancePanelController::WinAction() {
    if (isTap) return;
    // LoseAction uses the same flag, so a win press also blocks the lose button until PanelAction,
    // Open or Close clears it.
    isTap = true;
    if (!commands || !HasBattleScreen()) return;
    if (commands->ForceWin(GetNode()->GetRuntime()))
        CommentPlay("勝利しました！", engine::Color::Blue());
}

void MaintenancePanelController::LoseAction() {
    if (isTap) return;
    isTap = true;
    if (!commands || !HasBattleScreen()) return;
    if (commands->ForceLose(GetNode()->GetRuntime()))
        CommentPlay("敗北しました...", engine::Color::Blue());
}

// Does not look at isTap, so it can be pressed again and again during one opening.
void MaintenancePanelController::GenocideAction() {
    if (!commands || !HasBattleScreen()) return;
    if (commands->Genocide(GetNode()->GetRuntime()))
        CommentPlay("全滅しました...", engine::Color::Black());
}

void MaintenancePanelController::DropAction() {
    if (!commands || !HasBattleScreen()) return;
    Vornex::BattleManager* manager = battleManager.Get();
    if (!manager) return;
    const int enemyId = Vornex::ExNumber::ToInt(dropdown ? dropdown->SelectedText() : "", 0);
    // A new source replaces the last one, with its entry if that has not come out yet.
    enemySource = commands->Drop(*manager, enemyId);
    // Null means that the scene has no battle screen. The previous source has already been
    // released by the assignment.
    if (!enemySource) return;
    auto row = MasterEnemyRepository::FindById(enemyId);
    // An id without a row, or a row without a name, gives an empty name, and the comment still
    // plays.
    const std::string name = row && row->Name() ? *row->Name() : std::string();
    CommentPlay(name + " キタ━━━(゜∀゜)━━━ッ!!", kYellow);
}

void MaintenancePanelController::CrashAction() {
    // A developer's check that errors reach the log; nothing in the battle changes.
    engine::Log::Error("maintenance: crash test pressed");
}

void MaintenancePanelController::CommentPlay(const std::string& message) {
    CommentPlay(message, engine::Color::White());
}

// The comment switch starts off, so messages are dropped until commentToggle turns it on. A scene
// without a comments controller shows none either.
void MaintenancePanelController::CommentPlay(const std::string& message, engine::Color col) {
    if (!isCommentVisible) return;
    if (CommentsController* comments = commentsController.Get()) comments->Play(message, col);
}

void MaintenancePanelController::CommentAllClear() {
    if (CommentsController* comments = commentsController.Get()) comments->AllClear();
}

// Only sets the state and plays no comment, unlike PanelAction. Update does the sliding
// afterwards.
void MaintenancePanelController::Open() {
    visible = true;
    isTap = false;
}

void MaintenancePanelController::Close() {
    visible = false;
    isTap = false;
}

// Covers the soldiers on the field at the moment of the call; later arrivals get a view only when
// it runs again. Repeating it is harmless, since ShowView reuses a view that exists.
void MaintenancePanelController::AddBattleSoldierDebugView() {
    Vornex::BattleManager* manager = battleManager.Get();
    if (!isDebugVisible || !manager) return;
    auto& soldiers = manager->GetSoldierController();
    for (Vornex::Soldier* s : soldiers.GetSoldierList())
        if (s) ShowView(*s->GetNode(), kSoldierViewName, kSoldierViewTemplate);
    // The two bases have a view name and template of their own, and either base may be null.
    for (Vornex::Soldier* base : {soldiers.GetPlayerBase(), soldiers.GetEnemyBase()})
        if (base) ShowView(*base->GetNode(), kBaseViewName, kBaseViewTemplate);
}

// Does not ask for isDebugVisible, because the toggle has already cleared it by the time this
// runs.
void MaintenancePanelController::RemoveBattleSoldierDebugView() {
    Vornex::BattleManager* manager = battleManager.Get();
    if (!manager) return;
    auto& soldiers = manager->GetSoldierController();
    for (Vornex::Soldier* s : soldiers.GetSoldierList())
        if (s) HideView(*s->GetNode(), kSoldierViewName);
    for (Vornex::Soldier* base : {soldiers.GetPlayerBase(), soldiers.GetEnemyBase()})
        if (base) HideView(*base->GetNode(), kBaseViewName);
}

}  // namespace Tarvik
