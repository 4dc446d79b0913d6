// One attack: a hit window on the x axis, power, target count, target tags and parameters.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "framework/battle/SoldierTagsStringBuilder.h"

namespace Vornex {

class Soldier;

class AttackData {
public:
    using ParameterArray = std::array<std::string, 2>;

    // The parameter array an attack shares with its copies. Counted without atomic operations:
    // attacks live on the main thread only, and every strike and hit copies one.
    class SharedParameters {
    public:
        SharedParameters();
        SharedParameters(const SharedParameters& other) noexcept : block(other.block) {
            if (block) ++block->refs;
        }
        SharedParameters(SharedParameters&& other) noexcept : block(other.block) {
            other.block = nullptr;
        }
        SharedParameters& operator=(SharedParameters other) noexcept {
            std::swap(block, other.block);
            return *this;
        }
        ~SharedParameters() {
            if (block && --block->refs == 0) Release(block);
        }
        ParameterArray& Values() const { return block->values; }

    private:
        struct Block {
            ParameterArray values;
            std::uint32_t refs = 1;
        };
        static void Release(Block* block) noexcept;
        Block* block;
    };

    // Copies the tags; both parameters start empty.
    AttackData(engine::Vector3 position, float width, int power, int count,
               const std::vector<std::string>& targetTags);
    // Shares a soldier's tag array.
    AttackData(engine::Vector3 position, float width, int power, int count,
               SoldierTagList targetTags);
    // Copy of values; the tag and parameter arrays stay shared with the original.
    AttackData(const AttackData& other) = default;
    AttackData& operator=(const AttackData& other) = default;
    // Only for an attack nobody reads again: the moved-from one holds no arrays.
    AttackData(AttackData&& other) noexcept = default;
    AttackData& operator=(AttackData&& other) noexcept = default;

    // Window from the soldier's position to its range ahead.
    static AttackData CreateForFrontAttack(const Soldier& soldier, int power, int count);
    // Window between the soldier's non-attack range and its attack range ahead.
    static AttackData CreateForRangeAttack(const Soldier& soldier, int power, int count);

    engine::Vector3 Position() const { return position; }
    void SetPosition(engine::Vector3 p) { position = p; }
    float Width() const { return width; }
    void SetWidth(float w) { width = w; }
    int Count() const { return count; }
    void SetCount(int c) { count = c; }
    int Power() const { return power; }
    void SetPower(int p) { power = p; }
    const std::vector<std::string>& TargetSoldierTags() const { return *targetSoldierTags; }
    const std::string& TargetSoldierTagsString() const { return *targetSoldierTagsString; }
    std::uint32_t TargetSoldierTagsKeyId() const { return targetKeyId; }
    // [0] attacker id as decimal text, [1] skill type name or "0".
    ParameterArray& Parameters() const { return parameters.Values(); }

private:
    // Shares the soldier's tag array and takes its key as built: no key is sorted and joined
    // again for each attack.
    AttackData(engine::Vector3 position, float width, int power, int count, const Soldier& from);

    engine::Vector3 position;
    float width = 0;
    int count = 0;
    int power = 0;
    // A soldier's target tags are kept for the whole run (SoldierTagsStringBuilder::InternList)
    // and shared by pointer; a list handed in from elsewhere is held as well.
    const std::vector<std::string>* targetSoldierTags = nullptr;
    SoldierTagList heldTags;
    // The interned key: read only, so copies may share it.
    const std::string* targetSoldierTagsString = nullptr;
    std::uint32_t targetKeyId = 0;
    SharedParameters parameters;
};

}  // namespace Vornex
