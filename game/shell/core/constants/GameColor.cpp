/*
 * Defines the shared colours once, from RGB numbers or hex text, so a change here reaches each
 * screen that uses them.
 */
#include "game/shell/core/constants/GameColor.h"

#include "framework/ext/ExColor.h"

namespace Tarvik {

using Vornex::ExColor;

const engine::Color GameColor::SelectedButtonColor = ExColor::RGBToColor(180, 180, 180);
const engine::Color GameColor::WarningFontColor = ExColor::HexToColor("#E84A4A");
// C8 is 200 in each channel, so a disabled button's colour is lighter than a selected one's 180.
const engine::Color GameColor::DisableButtonColor = ExColor::HexToColor("#C8C8C8");
const engine::Color GameColor::UnSelectedTextColor = ExColor::HexToColor("#503636");
const engine::Color GameColor::SelectedTextColor = ExColor::HexToColor("#FFFFFF");
const engine::Color GameColor::NormalValueTextColor = ExColor::HexToColor("#6B4D4D");

}  // namespace Tarvik
