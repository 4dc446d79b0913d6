// "CafeSalesWorking": the running outing's countdown and working figure, shortening with the
// three shortening items and retiring; once the time has run out it hands over to the sales
// result, once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/PresenterFields.h"
#include "game/cafe/CafeSalesPresenter.h"
#include "game/shell/ui/presenter/NormalButtonChanger.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/skeleton/SkeletonPlayer.h"

namespace Tarvik {

class ApiCallWait;
class MasterCafeStaffSalesPlaceEntity;
class MasterItemEntity;
class UserBasicInfoEntity;
class UserItemEntity;

class CafeSalesWorkingPresenter : public TarvikPresenter, public CafeSalesBackRelay {
    ENGINE_COMPONENT(CafeSalesWorkingPresenter)
public:
    static constexpr const char* kConfirmTitle = "使用確認";
    static constexpr const char* kResultTitle = "結果";
    static constexpr const char* kRetireTitle = "営業中断";
    static constexpr const char* kRetireMessage =
        "営業を中断しますか？\n<color=#FF3C3C>営業を中断した場合、報酬を受け取ることは出来ません";
    static constexpr const char* kRetiredMessage = "営業を中断しました";

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> shortItem01Count;
    engine::Ref<engine::Text> shortItem02Count;
    engine::Ref<engine::Text> shortItem03Count;
    engine::Ref<engine::Image> itemIcon01;
    engine::Ref<engine::Image> itemIcon02;
    engine::Ref<engine::Image> itemIcon03;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Button> shortButton01;
    engine::Ref<engine::Button> shortButton02;
    engine::Ref<engine::Button> shortButton03;
    // The looks of the three buttons, on the buttons' own nodes.
    engine::Ref<NormalButtonChanger> shortButtonChanger01;
    engine::Ref<NormalButtonChanger> shortButtonChanger02;
    engine::Ref<NormalButtonChanger> shortButtonChanger03;
    engine::Ref<engine::Button> retireButton;
    engine::Ref<SkeletonPlayer> idleWorkingSkeletonPlayer;

    std::shared_ptr<UserBasicInfoEntity> userBasicInfo;
    std::shared_ptr<MasterCafeStaffSalesPlaceEntity> masterPlace;
    // While true the end is not handed over: a shortening or a retire is being settled.
    bool isShort = false;
    std::shared_ptr<UserItemEntity> userItem01;
    std::shared_ptr<UserItemEntity> userItem02;
    std::shared_ptr<UserItemEntity> userItem03;

    engine::Task ViewDidLoad() override;
    // Starts the countdown once the screen stands (a task needs its node shown).
    engine::Task ViewDidDisplay() override;

    void UpdateButtons();
    bool HasHandedOver() const { return handedOver_; }

    // "{item}を1個使用して\n{h}時間短縮します\nよろしいですか？\n…\n{now}　→　{after}".
    static std::string ConfirmMessage(const std::string& itemName, int hours,
                                      std::int64_t leftTicks, std::int64_t spanTicks);
    // "{item}を1個使用して\n{span}短縮しました\n\n残り時間\n{left}".
    static std::string ResultMessage(const std::string& itemName, std::int64_t spanTicks,
                                     std::int64_t leftTicks);

    VORNEX_PRESENTER_FIELDS(CafeSalesWorkingPresenter, titleText, shortItem01Count,
                            shortItem02Count, shortItem03Count, itemIcon01, itemIcon02, itemIcon03,
                            timeText, shortButton01, shortButton02, shortButton03, retireButton,
                            idleWorkingSkeletonPlayer)
    VORNEX_OPTIONAL_FIELDS(CafeSalesWorkingPresenter, idleWorkingSkeletonPlayer)

private:
    using Self = engine::Ref<CafeSalesWorkingPresenter>;
    engine::Task OnClickShortening01();
    engine::Task OnClickShortening02();
    engine::Task OnClickShortening03();
    engine::Task WaitForClickOfRetireButton();
    static engine::Task Countdown(Self self);
    static engine::Task OnClickShorteningSalesButton(Self self, int slot);
    static engine::Task OnSuccessShorteningSalesTimeApi(Self self, std::string itemName,
                                                        std::int64_t spanTicks);
    static engine::Task Retire(Self self);
    static engine::Task OnSuccessStopSalesApi(Self self);
    // Waits for a choice on the dialog, keeping its message live when asked; false when the
    // hand-over took the dialog away.
    static engine::Task WaitChoice(Self self, engine::Ref<Vornex::AlertDialog> dialog, int live,
                                   std::string itemName, int hours, std::shared_ptr<bool> yes);
    std::int64_t LeftTicks() const;
    void HandOver();
    engine::Button* ButtonOf(int slot) const;

    // The confirmation or retire dialog open now; the hand-over closes it.
    engine::Ref<Vornex::AlertDialog> openDialog_;
    bool handedOver_ = false;
    engine::TaskHandle countdown_;
    std::int64_t shortSpanTicks_ = 0;
};

}  // namespace Tarvik
