// One tap-to-buy of a gem pack: the local checks, the monthly check of players under 20, the
// developer payload, the store purchase, the server's credit and the result dialog. It is the
// store's listener for its purchase and lives on its own, so a closed gem shop never leaves a
// paid purchase without its credit step.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/task/Task.h"
#include "framework/purchase/PurchaseTypes.h"
#include "game/shop/GemShopData.h"

namespace Tarvik {

class GemPurchase : public Vornex::Purchase::ProcessPurchaseListener,
                    public std::enable_shared_from_this<GemPurchase> {
public:
    static constexpr const char* kConfirmTitle = "確 認";
    static constexpr const char* kCancelledMessage = "幻金石の購入がキャンセルされました";
    static constexpr const char* kFailedTitle = "購入失敗";
    static constexpr const char* kFailedMessage = "幻金石の購入に失敗しました";
    static constexpr const char* kAlreadyReceivedMessage = "既に購入が完了済みのレシートです";
    static constexpr const char* kAwaitedMessage =
        "お支払いの完了を待っています\n完了後にショップを開くと幻金石が付与されます";
    static constexpr const char* kAgeLimitTitle = "年齢制限";
    static constexpr const char* kAgeLimitMessage =
        "お客様の登録されている年齢では\nこれ以上購入いただくことができません\n"
        "制限は毎月1日にリセットされます";

    explicit GemPurchase(GemShopData data) : data_(std::move(data)) {}

    // One pass after a tap on the pack's cell.
    static engine::Task Run(std::shared_ptr<GemPurchase> self);

    engine::Task DidProcessPurchase(Vornex::Purchase::PurchaseEvent purchase) override;
    engine::Task OnPurchaseFailed(engine::Product product,
                                  Vornex::Purchase::PurchaseErrorType type) override;
    engine::Task OnPurchaseDeferred(engine::Product product) override;

private:
    static engine::Task ExecutePurchase(std::shared_ptr<GemPurchase> self);
    static engine::Task Credit(std::shared_ptr<GemPurchase> self, engine::Product product);
    static engine::Task Failed(Vornex::Purchase::PurchaseErrorType type);
    static engine::Task OnCredited(engine::Product product, std::int64_t beforePaidGem,
                                   std::int64_t beforeFreeGem);

    GemShopData data_;
};

}  // namespace Tarvik
