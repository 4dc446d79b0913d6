// The present box's tab: the presents to receive, or those received.
#pragma once

namespace Tarvik {

enum class PresentboxViewType { List = 0, History = 1 };

}  // namespace Tarvik
