// The lobby's page of a gacha drawn with gems or tickets: end date, draw buttons with their
// prices, held gems, the step-up step, and the checks, confirmation and draw request.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/api/ApiCallWait.h"
#include "game/data/master/MasterGachaEntity.h"
#include "game/gacha/GachaResultInformation.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// Initialize must come first: it fills the scene fields and sets the gacha that the setters and
// the Confirm methods read without a null check. Subscribe is separate and takes effect once. The
// state from a confirmed draw is kept until the next one overwrites it.
class GachaRarePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(GachaRarePresenter)
public:
    static constexpr const char* kClosedMessage = "指定されたガチャは終了しています";
    static constexpr const char* kStorageFullMessage = "貯蔵庫がいっぱいです\n\n整理してください";
    // Places are filled in the order cost, draw count, total gems, paid gems, free gems.
    // kPaidGemMessage takes the same five values, so a change of order has to be made in both.
    static constexpr const char* kGemMessage =
        "幻金石を{0}個使用して{1}回ガチャを引きます\nガチャを引きますか？\n"
        "幻金石は無償入手分から先に消費されます\n\n所持幻金石：{2}個\n（有償：{3}個 無償：{4}個）";
    static constexpr const char* kPaidGemMessage =
        "有償幻金石を{0}個使用して{1}回ガチャを引きます\nガチャを引きますか？\n\n"
        "所持幻金石：{2}個\n（有償：{3}個 無償：{4}個）";
    // The one ticket and the ten draws are fixed words here; only the number of tickets held is
    // filled in.
    static constexpr const char* kTenTicketMessage =
        "10連神刀ガチャチケを1枚使用して10回ガチャを引きます\nガチャを引きますか？\n\n"
        "所持チケット：{0}枚";
    static constexpr const char* kOnceTicketMessage =
        "神刀ガチャチケを1枚使用してガチャを1回引きます\nガチャを引きますか？\n\n所持チケット：{0}"
        "枚";
    static constexpr const char* kBonusMessage = "{0} x {1}\nがプレゼントに送られました";
    // Item ids of the tickets for one draw and for ten. The ticket pictures below end in the same
    // numbers, so changing an id means changing its picture too.
    static constexpr std::int64_t kTicketUnit = 30201;
    static constexpr std::int64_t kTicketTenUnit = 30202;

    // The pictures the buttons and price icons change between.
    std::string freeCurrencyGachaButtonSprite = "Kit/button_orange";
    std::string paidCurrencyGachaButtonSprite = "Kit/button_red";
    std::string currencySprite = "Kit/icon_gem";
    std::string ticketSprite = "Icon/item_30201";
    std::string ticketTenTimesSprite = "Icon/item_30202";

    // Hidden by Initialize and shown only during the gacha's display time.
    engine::Ref<engine::Node> expiredDate;
    engine::Ref<engine::Text> expiredDateText;
    // The name of this button's node is what makes a tap a single draw.
    engine::Ref<engine::Button> gachaOnceButton;
    engine::Ref<engine::Image> gachaOnceIcon;
    engine::Ref<engine::Text> gachaOnceQuantity;
    engine::Ref<engine::Button> gachaTenTimesButton;
    engine::Ref<engine::Image> gachaTenTimesIcon;
    engine::Ref<engine::Text> gachaTenTimesQuantity;
    engine::Ref<engine::Text> heldFreeCurrencyText;
    engine::Ref<engine::Text> heldPaidCurrencyText;
    // For gachas that are not single. Despite the name it also serves those that take free gems,
    // then without the paid prefix on its price.
    engine::Ref<engine::Button> onlyPaidGemTenTimesButton;
    engine::Ref<engine::Text> onlyPaidGemTenTimesQuantityText;
    engine::Ref<engine::Button> stepGachaButton;
    engine::Ref<engine::Text> stepGachaQuantity;
    engine::Ref<engine::Text> stepCountText;
    engine::Ref<engine::Button> detailButton;
    // Leads to the ticket exchange and sends no draw request.
    engine::Ref<engine::Button> ticketButton;
    // The gacha's name over its picture.
    engine::Ref<engine::Text> gachaNameText;

    void Initialize(std::shared_ptr<MasterGachaEntity> masterGacha);
    void Subscribe();
    // Needs Initialize to have run, and does nothing while there is no gacha. It can be repeated,
    // but it restarts the ticket button's wait and leaves the detail button as it is.
    void RefreshGachas();
    // The held gems written again.
    void RefreshHeldGems();
    static std::int64_t nGachaTickets(int count);
    // Asks nothing and spends nothing: it returns the question's text, or no text and whether a
    // full storage is the reason.
    std::pair<std::optional<std::string>, bool> ConfirmGachaWithGem(int drawCount) const;
    std::pair<std::optional<std::string>, bool> ConfirmGachaWithTicket(int drawCount) const;

    // Null until Initialize has been given a gacha.
    const std::shared_ptr<MasterGachaEntity>& MasterGacha() const { return masterGacha; }
    const GachaResultInformation::StorageRows& BeforeUserStorageList() const {
        return beforeUserStorageList;
    }
    // Whether the detail button takes touches (not from a confirmed draw to the next set-up).
    bool DetailButtonEnabled() const;
    // Ticket-button waits started and still running (one at most).
    int RunningTicketButtonTasks() const;

    // Lists the fields that are bound to scene nodes; a new field has to be added here as well as
    // declared.
    VORNEX_PRESENTER_FIELDS(GachaRarePresenter, expiredDate, expiredDateText, gachaOnceButton,
                            gachaOnceIcon, gachaOnceQuantity, gachaTenTimesButton,
                            gachaTenTimesIcon, gachaTenTimesQuantity, heldFreeCurrencyText,
                            heldPaidCurrencyText, onlyPaidGemTenTimesButton,
                            onlyPaidGemTenTimesQuantityText, stepGachaButton, stepGachaQuantity,
                            stepCountText, detailButton, ticketButton, gachaNameText)

protected:
    // A hidden page's tasks stop: its wait starts (again) each time the page is shown.
    void OnEnable() override;

private:
    // Starts the ticket button's wait if it is due and not yet running.
    void ArmTicketButton();
    using Self = engine::Ref<GachaRarePresenter>;
    using Call = std::shared_ptr<ApiCallWait>;

    void SetExpiredDate();
    void SetOnceButton();
    void SetTenTimesButton();
    void SetOnlyPaidGemTenTimesButton();
    void SetStepButton();
    void SetTicketButton();
    // The draw button's look for gems or for a held ticket.
    void SetDrawButton(engine::Button* button, engine::Image* icon, engine::Text* quantity,
                       std::int64_t ticketItem, const std::string& ticketIcon, int gems);
    void SetDetailButtonEnabled(bool enabled);

    engine::Task OnClickOnceButton();
    engine::Task OnClickTenTimesButton();
    engine::Task OnClickOnlyPaidGemTenTimesButton();
    engine::Task OnClickStepButton();
    engine::Task OnClickDetailButton();
    // The draw buttons share this path, and the button passed in settles the draw count.
    static engine::Task OnClickGachaButton(Self self, engine::Ref<engine::Button> button);
    static engine::Task OnSuccessDrawGacha(Self self, Call call, int drawCount);
    static engine::Task OnFailureDrawGacha(Self self, Call call, int drawCount);
    static engine::Task DisplayBonus(Self self, int drawCount);
    static engine::Task Detail(Self self);
    static engine::Task TicketButtonLoop(Self self);

    std::shared_ptr<MasterGachaEntity> masterGacha;
    // Kept from the tap until the reply, where it tells the result whether the draw was single.
    engine::Ref<engine::Button> selectedButton;
    // Copies of the rows from just before the last confirmed draw; empty until then.
    GachaResultInformation::StorageRows beforeUserStorageList;
    engine::TaskHandle ticketButtonTask_;
    // Set once the ticket button has been shown and not cleared afterwards, so each later showing
    // of the page can start the wait again.
    bool ticketButtonOffered_ = false;
    bool subscribed_ = false;
};

}  // namespace Tarvik
