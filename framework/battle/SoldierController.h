// The registry of the soldiers on the battle field and the combat step: movement, target
// search, attack resolution, deaths and each soldier's per-step call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/battle/AttackData.h"
#include "framework/battle/SortedFronts.h"

namespace Vornex {

class BattleManager;
class Soldier;

class SoldierController {
public:
    explicit SoldierController(BattleManager* owner = nullptr);
    ~SoldierController();
    SoldierController(const SoldierController&) = delete;
    SoldierController& operator=(const SoldierController&) = delete;

    BattleManager* Owner() const { return owner; }

    // Initializes the soldier and adds it last; registering it again subscribes once only.
    void Register(Soldier* soldier);
    void Deregister(Soldier* soldier);
    void OnAttackDataCreated(const AttackData& attack);
    // The same for an attack nobody else holds: moved in, not copied.
    void Queue(AttackData&& attack);
    void Update(float deltaTime);

    bool ExistsSoldierWidthTag(std::string_view tag) const;
    // Registered soldiers with the tag, bases left out (spell walls included).
    std::vector<Soldier*> GetSoldierListWidthTag(std::string_view tag) const;
    // The same count without building the list.
    int CountSoldierWidthTag(std::string_view tag) const;
    std::vector<Soldier*> GetGateListWidthTag(std::string_view tag) const;
    // Registered soldiers other than bases and spell walls.
    std::vector<Soldier*> GetSoldierList() const;
    Soldier* GetPlayerBase() const;
    Soldier* GetEnemyBase() const;

    // In registration order.
    const std::vector<Soldier*>& RegisteredSoldiers() const {
        Settle();
        return registeredSoldiers;
    }
    // The soldiers under a tag in registration order; empty for a tag never carried.
    const std::vector<Soldier*>& TaggedSoldiers(std::string_view tag) const;
    const std::vector<AttackData>& AttackDataList() const { return attackDataList; }
    const std::vector<engine::Ref<Soldier>>& DyingSoldiers() const { return dyingSoldiers; }

    // The phases of the step, open for the game's own callers and for tests.
    std::vector<Soldier*> MergeTaggedSoldiers(const std::vector<std::string>& tags);
    bool FindTarget(Soldier& soldier, const std::vector<Soldier*>& targets) const;
    static bool HitAttack(const Soldier& soldier, const AttackData& attack);
    void ResolveSoldiersAttack();
    void DieSoldiers();
    // The merged list cached under a key in this step; null when none was built.
    const std::vector<Soldier*>* CachedTargets(const std::string& key) const;

private:
    struct TagSet {
        std::string tag;
        std::vector<Soldier*> soldiers;
    };
    struct MergedTargets {
        std::string key;
        std::uint32_t keyId = 0;
        std::vector<Soldier*> soldiers;
        // The order of the list built in this place last step, reused while it holds.
        SortedFronts sorted;
        // What the list was merged from: the tag list and the registry's version. While both
        // stand, the merge would give the same soldiers in the same order.
        const std::vector<std::string>* tags = nullptr;
        std::uint64_t membership = 0;
    };

    TagSet* FindTagSet(std::string_view tag);
    const TagSet* FindTagSet(std::string_view tag) const;
    void MergeInto(const std::vector<std::string>& tags, std::vector<Soldier*>& out,
                   SortedFronts* sorted = nullptr);
    const std::vector<Soldier*>* CachedTargets(std::uint32_t keyId) const;
    const std::vector<Soldier*>& CachedOrMerged(const Soldier& soldier);
    static bool Unchanged(const MergedTargets& entry);
    void UpdateSoldiersPosition(float deltaTime);
    void FindSoldierTargets(float deltaTime);
    void ForgetInStep(Soldier* soldier);

    // Soldiers that left outside the step are taken off the lists in one pass, before the
    // lists are next read: a whole field torn down costs one pass, not one per soldier.
    void Settle() const {
        if (!leaving.empty()) SettleLeaving();
    }
    void SettleLeaving() const;
    void DeregisterNow(Soldier* soldier);
    // Inside the step (and its phases) a soldier leaves at once, as callbacks expect.
    struct InStep {
        explicit InStep(SoldierController& c) : c(c) {
            c.Settle();
            ++c.stepDepth;
        }
        ~InStep() { --c.stepDepth; }
        InStep(const InStep&) = delete;
        InStep& operator=(const InStep&) = delete;
        SoldierController& c;
    };

    BattleManager* owner;
    int stepDepth = 0;
    // Soldiers waiting to leave, each with the tag sets (by index) it leaves.
    mutable std::unordered_map<Soldier*, std::vector<std::size_t>> leaving;
    // The registry in registration order: the set and its snapshot are one list.
    mutable std::vector<Soldier*> registeredSoldiers;
    // Tag sets in the order tags were first seen, each in registration order.
    mutable std::vector<TagSet> taggedSoldiers;
    // This step's merged lists; entries past mergedCount are kept for their storage.
    mutable std::vector<MergedTargets> margedTargetSoldiers;
    std::size_t mergedCount = 0;
    // This step's merged entry of each key id, found without a search: an entry's place is
    // valid only while its stamp is this step's.
    struct KeySlot {
        std::uint64_t step = 0;
        std::uint32_t entry = 0;
    };
    std::vector<KeySlot> keySlots;
    std::uint64_t mergeStep = 1;
    const MergedTargets* EntryOf(std::uint32_t keyId) const {
        if (keyId >= keySlots.size() || keySlots[keyId].step != mergeStep) return nullptr;
        return &margedTargetSoldiers[keySlots[keyId].entry];
    }
    std::vector<engine::Ref<Soldier>> dyingSoldiers;
    std::vector<engine::Ref<Soldier>> dyingScratch;
    std::vector<AttackData> attackDataList;
    std::uint64_t mergeGeneration = 0;
    // Bumped by every change of the tag sets' members.
    mutable std::uint64_t membership = 1;
};

}  // namespace Vornex
