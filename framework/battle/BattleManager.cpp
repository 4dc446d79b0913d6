#include "framework/battle/BattleManager.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/runtime/Time.h"
#include "framework/battle/Soldier.h"
#include "framework/battle/SoldierSource.h"
#include "framework/battle/SoldierStandbyQueue.h"
#include "framework/random/ExRandom.h"

namespace Vornex {

BattleManager::BattleManager()
    : random(ExRandom::GetRandom()),
      standbyQueue(std::make_unique<SoldierStandbyQueue>()),
      timeKeeper(std::make_unique<TimeKeeper>()),
      soldierController(std::make_unique<SoldierController>(this)) {}

BattleManager::~BattleManager() = default;

void BattleManager::Initialize() {
    hasBattleStarted = false;
    hasBattleFinished = false;
}

void BattleManager::StartBattle() {
    hasBattleStarted = true;
    hasBattleFinished = false;
    accountErrorShown = false;
    timeKeeper->Reset();
}

void BattleManager::ContinueBattle() {
    hasBattleStarted = true;
    hasBattleFinished = false;
}

void BattleManager::FinishBattle() {
    timeKeeper->SetTimeScale(1);
    hasBattleFinished = true;
}

void BattleManager::Update() {
    UpdateBattle(engine::Time::DeltaTime());
}

void BattleManager::UpdateBattle(float engineDeltaTime) {
    if (!hasBattleStarted) return;
    timeKeeper->Update(engineDeltaTime);
    soldierController->Update(timeKeeper->ScaledDeltaTime());
}

void BattleManager::AddChild(engine::Node& child, engine::Vector3 localPosition,
                             engine::Vector3 localScale) {
    child.SetParent(GetNode(), false);
    child.SetLocalPosition(localPosition);
    child.SetLocalScale(localScale);
    child.SetLocalRotation(engine::Quaternion::Identity());
    timeKeeper->AddTarget(child);
}

void BattleManager::AddSoldier(Soldier* soldier, engine::Vector3 localPosition,
                               engine::Vector3 localScale) {
    if (!soldier || soldier->IsDestroyed() || !soldier->GetNode() ||
        soldier->GetNode()->IsDestroyed()) {
        engine::Log::Error("BattleManager.AddSoldier: the soldier was destroyed; not added");
        return;
    }
    AddChild(*soldier->GetNode(), localPosition, localScale);
    soldierController->Register(soldier);
}

void BattleManager::AddSoldier(const SoldierRequest& request) {
    AddSoldier(request.GetSoldier(), request.LocalPosition(), request.LocalScale());
}

void BattleManager::RemoveChild(engine::Node& child, engine::Node* newParent) {
    timeKeeper->RemoveTarget(child);
    child.SetParent(newParent);
}

void BattleManager::RemoveSoldier(Soldier& soldier, engine::Node* newParent) {
    soldierController->Deregister(&soldier);
    if (soldier.GetNode()) RemoveChild(*soldier.GetNode(), newParent);
}

void BattleManager::CountInLane(int lane, int delta) {
    int& count = laneCounts[lane];
    count += delta;
    if (count == 0) laneCounts.erase(lane);
}

int BattleManager::SoldiersInLane(int lane) const {
    auto it = laneCounts.find(lane);
    return it == laneCounts.end() ? 0 : it->second;
}

bool BattleManager::ExistsSoldierWithTag(std::string_view tag) const {
    return soldierController->ExistsSoldierWidthTag(tag);
}

void BattleManager::SetRandom(std::unique_ptr<IRandom> source) {
    if (source) random = std::move(source);
}

void BattleManager::SeedRandom(int seed) {
    random = ExRandom::GetRandom(seed);
}

void BattleManager::SetStandbyQueue(std::unique_ptr<ISoldierStandbyQueue> queue) {
    if (queue) standbyQueue = std::move(queue);
}

bool BattleManager::CheckUserBasicInfo() {
    if (!account || account->HasUserBasicInfo()) return true;
    if (!accountErrorShown) {
        accountErrorShown = true;
        account->ShowInvalidUserBasicInfo();
    }
    return false;
}

bool BattleManager::IsTutorialState() {
    return account && account->IsTutorialState();
}

}  // namespace Vornex
