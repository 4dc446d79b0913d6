#include "app/StoreStandIn.h"

#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/store/BillingService.h"
#include "game/data/master/MasterGemShopRepository.h"

namespace tarvik_app {

void StockStoreStandIn() {
    // Asked at each store initialization: the rows arrive with the masters after sign-in.
    engine::Runtime::Get().Service<engine::BillingService>().SetCatalogSource([] {
        std::vector<engine::CatalogItem> catalog;
        for (const auto& row : Tarvik::MasterGemShopRepository::FindAll())
            if (row && row->ProductId())
                catalog.push_back({*row->ProductId(), row->Name().value_or(*row->ProductId()), "",
                                   static_cast<double>(row->Price())});
        return catalog;
    });
}

}  // namespace tarvik_app
