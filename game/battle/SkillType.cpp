#include "game/battle/SkillType.h"

#include <array>
#include <utility>

namespace Tarvik {

namespace {
constexpr std::array<std::pair<SkillType, std::string_view>, 15> kNames{{
    {SkillType::PinchAttackPower, "PinchAttackPower"},
    {SkillType::SpiritPower, "SpiritPower"},
    {SkillType::GateAttack, "GateAttack"},
    {SkillType::SpecialAttack, "SpecialAttack"},
    {SkillType::DamageCut, "DamageCut"},
    {SkillType::Critical, "Critical"},
    {SkillType::Blow, "Blow"},
    {SkillType::Stop, "Stop"},
    {SkillType::Slow, "Slow"},
    {SkillType::AttackDown, "AttackDown"},
    {SkillType::Annul, "Annul"},
    {SkillType::GrantAnnul, "GrantAnnul"},
    {SkillType::AttackUp, "AttackUp"},
    {SkillType::Heal, "Heal"},
    {SkillType::Clear, "Clear"},
}};
}  // namespace

std::string ExSkillType::Name(SkillType type) {
    for (auto& [t, n] : kNames)
        if (t == type) return std::string(n);
    return "0";
}

SkillType ExSkillType::StringToSkillType(std::string_view name) {
    for (auto& [t, n] : kNames)
        if (n == name) return t;
    return SkillType::None;
}

}  // namespace Tarvik
