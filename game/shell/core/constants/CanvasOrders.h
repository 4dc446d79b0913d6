// The sorting orders of the overlays every screen shares: screens and their pop-ups sort below
// the fade (layouts use 0 to 40), the fade below the dialogs.
#pragma once

namespace Tarvik {

// The common level (header, back button) sorts over the screens (0) and under the pop-ups (20).
inline constexpr int kCommonSortingOrder = 10;
inline constexpr int kFadeSortingOrder = 50;
// The first dialog's blocker sorts at this + 1, the dialog at this + 2, the next at + 4.
inline constexpr int kDialogSortingOrderBase = 100;

}  // namespace Tarvik
