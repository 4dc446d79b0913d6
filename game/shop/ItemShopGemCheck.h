// Whether the gems that may pay an item-shop offer cover its price, offering the gem shop when
// they do not.
#pragma once

namespace Tarvik {

class MasterItemShopEntity;

class ItemShopGemCheck {
public:
    ItemShopGemCheck() = delete;
    // Paid offers count only paid gems. When short, shows the offer of the gem shop and
    // answers false at once; its yes starts the gem purchase.
    static bool EnoughGems(const MasterItemShopEntity& offer);
};

}  // namespace Tarvik
