// The store stand-in of every run of the client: it sells the packs the gem shop lists, as a
// store would on a device.
#pragma once

namespace tarvik_app {

void StockStoreStandIn();

}  // namespace tarvik_app
