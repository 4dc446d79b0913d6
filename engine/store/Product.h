// A store product as the billing service reports it: definition, prices, open transaction.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    std::string localizedPriceString;
    double localizedPrice = 0;
};

struct Product {
    std::string definitionId;     // the generic id the catalogue was built with
    std::string storeSpecificId;  // the id in the running store
    ProductType type = ProductType::Consumable;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    std::string transactionID;  // of the open (paid, unconfirmed) transaction; empty when none
    bool hasReceipt = false;
    std::string receipt;
};

// The products an app asks the store for, with their per-store ids.
class ConfigurationBuilder {
public:
    struct Definition {
        std::string id;
        ProductType type;
        std::map<std::string, std::string> storeIds;  // store name -> id in that store
    };
    ConfigurationBuilder& AddProduct(std::string id, ProductType type,
                                     std::map<std::string, std::string> storeIds = {});
    const std::vector<Definition>& Definitions() const { return definitions_; }

private:
    std::vector<Definition> definitions_;
};

}  // namespace engine
