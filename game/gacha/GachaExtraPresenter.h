// The lobby's page of the familiar gacha: drawn with familiar tickets, one ticket a draw, as
// one draw or as many draws as the tickets allow (ten at most).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/api/ApiCallWait.h"
#include "game/data/master/MasterGachaEntity.h"
#include "game/data/user/UserItemEntity.h"
#include "game/gacha/GachaResultInformation.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class GachaExtraPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(GachaExtraPresenter)
public:
    static constexpr std::int64_t kTicketFamiliar = 30203;
    static constexpr int kMaxDraws = 10;
    static constexpr const char* kConfirmMessage =
        "式神ガチャチケを{0}枚使用して{0}回ガチャを引きます\nガチャを引きますか？\n\n"
        "所持チケット：{1}枚";
    static constexpr const char* kShortageTitle = "アイテム不足";
    static constexpr const char* kShortageMessage =
        "式神ガチャチケが不足しています\n\n式神ガチャチケはログインボーナスや任務で\n"
        "入手することができます";
    static constexpr const char* kStorageFullMessage = "貯蔵庫がいっぱいです\n\n整理してください";

    std::string ticketSprite = "Icon/item_30203";

    engine::Ref<engine::Button> gachaOnceButton;
    engine::Ref<engine::Button> severalTimesButton;
    engine::Ref<engine::Button> detailButton;
    engine::Ref<engine::Text> heldTicketText;
    engine::Ref<engine::Text> gachaDrawText;
    engine::Ref<engine::Image> ticketImage;

    void Initialize(std::shared_ptr<MasterGachaEntity> masterGacha);
    void Subscribe();
    void UpdateUserItem();

    const std::shared_ptr<MasterGachaEntity>& MasterGacha() const { return masterGacha; }
    const GachaResultInformation::StorageRows& BeforeUserStorageList() const {
        return beforeUserStorageList;
    }
    bool DetailButtonEnabled() const;
    // Per-frame draw-count watchers running (one at most).
    int RunningDrawCountWatchers() const;

    VORNEX_PRESENTER_FIELDS(GachaExtraPresenter, gachaOnceButton, severalTimesButton, detailButton,
                            heldTicketText, gachaDrawText, ticketImage)

protected:
    // A hidden page's tasks stop: its wait starts (again) each time the page is shown.
    void OnEnable() override;

private:
    void ArmDrawCountWatcher();
    using Self = engine::Ref<GachaExtraPresenter>;
    using Call = std::shared_ptr<ApiCallWait>;

    std::int64_t HeldTickets() const { return userItem ? userItem->Quantity() : 0; }
    void SetDetailButtonEnabled(bool enabled);
    engine::Task OnClickOnceGachaButton();
    engine::Task OnClickSeveralTimesButton();
    engine::Task OnClickDetailButton();
    static engine::Task Once(Self self);
    static engine::Task SeveralTimes(Self self);
    // Confirms n draws and sends them; ends on any other answer.
    static engine::Task ConfirmAndDraw(Self self, int n);
    static engine::Task OnSuccessDrawGacha(Self self, Call call);
    static engine::Task CompletedGachaApi(Self self, engine::JsonDictPtr result,
                                          GachaResultInformation::StorageRows snapshot,
                                          bool isOnce);
    static engine::Task Detail(Self self);
    static engine::Task WatchDrawCount(Self self);

    std::shared_ptr<MasterGachaEntity> masterGacha;
    std::shared_ptr<UserItemEntity> userItem;
    GachaResultInformation::StorageRows beforeUserStorageList;
    engine::TaskHandle drawCountWatcher_;
    bool watchDrawCount_ = false;
    bool subscribed_ = false;
};

}  // namespace Tarvik
