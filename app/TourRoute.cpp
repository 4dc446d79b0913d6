#include "app/TourRoute.h"

#include <iostream>

#include "app/RunWatcher.h"

#include "app/TourBattleSteps.h"
#include "app/TourCafeSteps.h"
#include "app/TourHomeSteps.h"
#include "app/TourModeSteps.h"
#include "app/TourMoves.h"
#include "app/TourTutorialSteps.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/BillingService.h"
#include "framework/battle/BattleManager.h"
#include "framework/purchase/Purchaser.h"
#include "framework/screens/LevelManager.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle_screen/BattleIconController.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/battle_screen/result/BattleResultPresenter.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/data/master/MasterGemShopRepository.h"
#include "game/data/master/MasterStageEntity.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/gacha/GachaPageContentPresenter.h"
#include "game/gacha/GachaPresenter.h"
#include "game/gacha/GachaRarePresenter.h"
#include "game/gacha/GachaResultTopPresenter.h"
#include "game/home/HomePresenter.h"
#include "game/home/NoticePresenter.h"
#include "game/loginbonus/LoginBonusPresenter.h"
#include "game/quest/QuestDetailItemButtonController.h"
#include "game/quest/QuestDetailPresenter.h"
#include "game/quest/QuestPresenter.h"
#include "game/quest/QuestTopPresenter.h"
#include "game/shell/core/enums/ItemType.h"
#include "game/shell/levels/common/CommonHeaderPresenter.h"
#include "game/shell/levels/common/CommonPresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "game/shop/CommonAgeGroupPopupPresenter.h"
#include "game/shop/CommonGemPresenter.h"
#include "game/shop/GemProductCellView.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopItemCellPresenter.h"
#include "game/shop/ShopItemListPresenter.h"
#include "game/shop/ShopPresenter.h"

namespace tarvik_app {

namespace {

using namespace tour;
using Tarvik::UserItemRepository;

constexpr int kYes = static_cast<int>(Vornex::AlertButtonType::Yes);
constexpr int kOk = static_cast<int>(Vornex::AlertButtonType::Ok);
constexpr std::int64_t kUnitTicket = 30201;
constexpr int kArrivalQuietFrames = 60;

std::int64_t Held(std::int64_t itemId) {
    auto row = UserItemRepository::FindByItemType(itemId);
    return row ? row->Quantity() : 0;
}
std::int64_t Stamina() {
    auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
    return user ? user->Stamina() : -1;
}
std::int64_t Collection() {
    return static_cast<std::int64_t>(Tarvik::UserStorageRepository::FindAll().size());
}

Tarvik::CommonPresenter* Common() {
    Vornex::LevelData* level = Vornex::LevelManager::CommonLevel();
    return level ? level->FindPresenter<Tarvik::CommonPresenter>() : nullptr;
}
Tarvik::CommonHeaderPresenter* Header() {
    Tarvik::CommonPresenter* common = Common();
    return common ? common->headerPresenter.Get() : nullptr;
}
TourMove Back() {
    return HeaderBack();
}

// Home's arrival: the login bonus and the notices, each answered by its one button. With
// dayBonus the day's login bonus must be among them.
TourStep Arrival(bool dayBonus = false) {
    TourStep step{dayBonus ? "arrival, the day's login bonus" : "arrival", "Home", {}, {}};
    step.moves.push_back(Until(
        "settle on Home, answering the login bonus and notices",
        [](TourContext& context, std::string& why) {
            auto* home = Front<Tarvik::HomePresenter>();
            auto open = OpenDialogs();
            if (context.phase == 1) {
                if (!context.input->IsIdle()) return MoveResult::Wait;
                context.phase = 0;
                context.frames = 0;
            }
            // Frames come fast on the virtual clock: a notice still on its way over loopback
            // arrives some frames after the last one was answered.
            if (home && home->ButtonsArmed() && open.empty() && context.input->IsIdle() &&
                !Tarvik::LoadingManager::IsShow())
                return ++context.frames > kArrivalQuietFrames ? MoveResult::Done : MoveResult::Wait;
            if (open.empty()) {
                context.frames = 0;
                // A new batch of notices opens their board: read, closed.
                if (auto* board = Front<Tarvik::NoticePresenter>();
                    board && board->closeButton && ++context.counter > 30 &&
                    TapIfReady(context, ShownNode(board->closeButton.Get()))) {
                    context.counter = 0;
                    context.noted["notices"]++;
                }
                return MoveResult::Wait;
            }
            Vornex::AlertDialog* top = open.back();
            if (top->ButtonInfoList().size() != 1) {
                why = "Home's arrival asks a question: " + Describe(*top);
                return MoveResult::Fail;
            }
            if (++context.frames < 5) return MoveResult::Wait;
            if (Describe(*top).find("ログインボーナス") != std::string::npos)
                context.noted["login bonus"]++;
            context.input->Tap(*top->ButtonInfoList()[0].Button->GetNode());
            context.noted["notices"]++;
            context.phase = 1;
            return MoveResult::Wait;
        },
        60000));
    if (dayBonus)
        step.moves.push_back(Check("the day's login bonus shown", [](TourContext& context) {
            return context.noted["login bonus"] > 0 ? std::string()
                                                    : std::string("no login bonus was shown");
        }));
    step.moves.push_back(Check("the store stand-in's shelves", [](TourContext&) {
        StockStoreStandIn();
        return std::string();
    }));
    return step;
}

// Quest -> the first chapter -> its first stage -> start with the party.
TourStep QuestStart(const char* name = "quest") {
    TourStep step{name, "Home", {}, {}};
    auto& m = step.moves;
    m.push_back(Note("stamina", Stamina));
    // Tours before may have spent every amulet: the battle's auto button does without.
    m.push_back(Note("amulets", [] {
        const std::int64_t held =
            Held(static_cast<std::int64_t>(Tarvik::ItemType::AmuletAutoFamiliar));
        if (held == 0)
            std::cout << "tour: no auto-summon amulet left, the battle's auto button instead"
                      << std::endl;
        return held;
    }));
    std::vector<TourMove> amulet;
    amulet.push_back(TapButton("the auto-summon amulet", []() -> engine::Button* {
        auto* quest = Front<Tarvik::QuestPresenter>();
        if (!quest || quest->State() != Tarvik::QuestViewStateType::Detail) return nullptr;
        auto* amulet = quest->detailPresenter->amuletAutoFamiliarButtonPresenter.Get();
        return amulet ? amulet->button.Get() : nullptr;
    }));
    amulet.push_back(Check("the amulet is chosen", [](TourContext&) {
        auto* quest = Front<Tarvik::QuestPresenter>();
        auto* amulet =
            quest ? quest->detailPresenter->amuletAutoFamiliarButtonPresenter.Get() : nullptr;
        return amulet && amulet->IsActive() ? std::string()
                                            : "the auto-summon amulet did not turn on";
    }));
    for (TourMove& move : amulet) move = When("amulets", std::move(move));
    StartStage(m, 0, std::move(amulet));
    m.push_back(StaminaSpent("the start"));
    return step;
}

// The battle on auto, a unit summoned by tap whenever one is ready, to the win.
TourStep Battle(const char* name = "battle") {
    TourStep step{name, "Battle", {}, {}};
    auto& m = step.moves;
    m.push_back(BattleStarted());
    // The amulet turns auto on at the start; else its button does.
    m.push_back(Until(
        "auto on",
        [](TourContext& context, std::string& why) {
            auto* battle = Front<Tarvik::BattlePresenter>();
            Tarvik::BattleSlotController* bar =
                battle ? battle->battleSlotController.Get() : nullptr;
            if (bar && bar->IsBotOn()) return MoveResult::Done;
            engine::Button* button = battle ? battle->buttonAuto.Get() : nullptr;
            if (!button || !button->GetNode()->ActiveInHierarchy()) {
                // Auto comes with the amulet: without one the player summons by tap alone.
                if (bar &&
                    Held(static_cast<std::int64_t>(Tarvik::ItemType::AmuletAutoFamiliar)) == 0 &&
                    ++context.frames > 60) {
                    context.noted["by tap alone"] = 1;
                    return MoveResult::Done;
                }
                why = "the auto button is not shown";
                return MoveResult::Wait;
            }
            if (context.phase == 0 && context.input->IsIdle()) {
                context.input->Tap(*button->GetNode());
                context.phase = 1;
            }
            return MoveResult::Wait;
        },
        600));
    m.push_back(Until(
        "the win, summoning by tap",
        [](TourContext& context, std::string& why) {
            auto* battle = Front<Tarvik::BattlePresenter>();
            if (!battle) {
                why = "the battle left before it was won";
                return MoveResult::Fail;
            }
            if (battle->HasEnded()) {
                if (context.counter == 0) {
                    why = "no unit was summoned by tap";
                    return MoveResult::Fail;
                }
                if (battle->EnemyBase() && battle->EnemyBase()->Hp() > 0) {
                    why = "the battle was lost";
                    return MoveResult::Fail;
                }
                return MoveResult::Done;
            }
            Tarvik::BattleSlotController* bar = battle->battleSlotController.Get();
            if (!bar || !context.input->IsIdle()) return MoveResult::Wait;
            if (context.phase == 0 && !bar->IsBotOn() && !context.noted["by tap alone"]) {
                why = "auto did not turn on";
                return MoveResult::Fail;
            }
            context.phase = 1;
            for (std::size_t i = 0; i < 2; ++i)
                if (Tarvik::BattleIconController* unit = bar->Icon(i);
                    unit && unit->GetBattleIconState() == Tarvik::BattleIconState::Ready) {
                    context.input->Tap(*unit->GetNode());
                    ++context.counter;
                    break;
                }
            return MoveResult::Wait;
        },
        60 * 60 * 5));
    // The result: its phases tapped through as a player would, then Next back to the quest.
    m.push_back(OnScreen("BattleResult"));
    m.push_back(Until(
        "the result's phases, tapped through",
        [](TourContext& context, std::string& why) {
            auto* result = Front<Tarvik::BattleResultPresenter>();
            if (!result) {
                why = "the result screen has no presenter";
                return MoveResult::Wait;
            }
            if (result->CurrentPhase() == Tarvik::BattleResultPresenter::Phase::WaitNextAction)
                return MoveResult::Done;
            engine::Button* touch = result->touchTrigger.Get();
            if (touch && context.input->IsIdle() && ++context.frames % 20 == 0)
                context.input->Tap(*touch->GetNode());
            return MoveResult::Wait;
        },
        3000));
    m.push_back(TapButton("the result's nextButton", []() -> engine::Button* {
        auto* result = Front<Tarvik::BattleResultPresenter>();
        return result ? result->nextButton.Get() : nullptr;
    }));
    m.push_back(OnScreen("Quest"));
    m.push_back(TapButton("the header's homeButton", [] {
        auto* header = Header();
        return header ? header->homeButton.Get() : nullptr;
    }));
    m.push_back(OnScreen("Home"));
    return step;
}

// Gacha: one draw, its result, back to Home. The draw's performance waits for its screen.
TourStep GachaDraw() {
    TourStep step{"gacha", "Home", {}, {}};
    auto& m = step.moves;
    m.push_back(Note("tickets", [] { return Held(kUnitTicket); }));
    m.push_back(Note("collection", Collection));
    m.push_back(Note("gems", [] { return UserItemRepository::TotalGem(); }));
    m.push_back(TapButton("gachaButton", [] {
        auto* home = Front<Tarvik::HomePresenter>();
        return home ? home->gachaButton.Get() : nullptr;
    }));
    m.push_back(OnScreen("Gacha"));
    m.push_back(TapButton("gachaOnceButton", []() -> engine::Button* {
        auto* lobby = Front<Tarvik::GachaPresenter>();
        if (!lobby || !lobby->gachaPageContentPresenter) return nullptr;
        auto* rare = lobby->gachaPageContentPresenter->gachaRarePresenter.Get();
        return rare ? rare->gachaOnceButton.Get() : nullptr;
    }));
    m.push_back(Answer("the draw's question", kYes));
    m.push_back(OnScreen("GachaResultTop"));
    m.push_back(Check(
        "one ticket spent (gems, when none is left), one unit more", [](TourContext& context) {
            std::string why =
                context.noted["tickets"] > 0
                    ? Expect("tickets", context.noted["tickets"] - 1, Held(kUnitTicket))
                : UserItemRepository::TotalGem() < context.noted["gems"]
                    ? std::string()
                    : "no ticket held and no gems spent on the draw";
            if (why.empty())
                why = Expect("collection", context.noted["collection"] + 1, Collection());
            return why;
        }));
    // The performance skipped as a player would, then the final list's Next.
    m.push_back(Until(
        "the draw's performance, skipped",
        [](TourContext& context, std::string&) {
            if (Vornex::LevelManager::CurrentStateName() == "Gacha") return MoveResult::Done;
            engine::Node* target = GachaPerformanceTarget();
            if (target && context.input->IsIdle() && ++context.frames % 10 == 0)
                context.input->Tap(*target);
            return MoveResult::Wait;
        },
        6000));
    m.push_back(OnScreen("Gacha"));
    // A look at the lobby after the draw, as long as its picture needs: however fast the draw
    // came, the tour pictures the screen it stands on.
    m.push_back(Until(
        "a look at the lobby",
        [](TourContext& context, std::string&) {
            context.frames = Settled("Gacha", context) ? context.frames + 1 : 0;
            return context.frames > 120 ? MoveResult::Done : MoveResult::Wait;
        },
        600));
    m.push_back(Back());
    m.push_back(OnScreen("Home"));
    return step;
}

// The gem shop from the header's gem button: the age asked once, one pack bought.
TourStep GemShop() {
    TourStep step{"gem shop", "Home", {}, {}};
    auto& m = step.moves;
    m.push_back(Note("paid", [] { return UserItemRepository::PaidGemQuantity(); }));
    m.push_back(TapButton("currencyAddButton", [] {
        auto* header = Header();
        return header ? header->currencyAddButton.Get() : nullptr;
    }));
    m.push_back(Until(
        "the gem shop, telling the age when asked",
        [](TourContext& context, std::string&) {
            if (Settled("CommonGem", context) && Front<Tarvik::CommonGemPresenter>())
                return ++context.frames > 5 ? MoveResult::Done : MoveResult::Wait;
            context.frames = 0;
            if (!context.input->IsIdle()) return MoveResult::Wait;
            auto open = OpenDialogs();
            if (!open.empty()) {
                // The age's confirmation: Yes.
                if (++context.counter < 5) return MoveResult::Wait;
                for (const auto& info : open.back()->ButtonInfoList())
                    if (info.Id == kYes && info.Button) {
                        context.input->Tap(*info.Button->GetNode());
                        context.counter = 0;
                    }
                return MoveResult::Wait;
            }
            context.counter = 0;
            for (auto* pop : engine::FindObjectsOfType<Tarvik::CommonAgeGroupPopupPresenter>())
                if (context.phase == 0 && pop->ageGroupButton3 &&
                    pop->ageGroupButton3->GetNode()->ActiveInHierarchy() &&
                    Vornex::LevelManager::GetActiveEventSystem() &&
                    !Vornex::LevelManager::IsTransitioningLevel()) {
                    context.input->Wait(10).Tap(*pop->ageGroupButton3->GetNode());
                    context.phase = 1;
                }
            return MoveResult::Wait;
        },
        30000));
    // A pack's tap whose payload call fails ends quietly with the shop as it was: the player
    // taps it again.
    m.push_back(Until(
        "buy the first pack",
        [](TourContext& context, std::string& why) {
            auto* shop = Front<Tarvik::CommonGemPresenter>();
            engine::Button* pack = shop && !shop->Cells().empty() && shop->Cells().front()
                                       ? shop->Cells().front()->button.Get()
                                       : nullptr;
            if (context.phase == 1) {
                for (auto* d : OpenDialogs())
                    if (!IsRetryDialog(*d)) return MoveResult::Done;
                context.frames = Settled("CommonGem", context) ? context.frames + 1 : 0;
                if (context.frames < 120) return MoveResult::Wait;
                if (++context.counter > 2) {
                    why = "the pack's tap came to nothing, three times";
                    return MoveResult::Fail;
                }
                context.phase = 0;
            }
            if (!pack || !Settled("CommonGem", context)) return MoveResult::Wait;
            context.input->Tap(*pack->GetNode());
            context.phase = 1;
            context.frames = 0;
            return MoveResult::Wait;
        },
        30000));
    m.push_back(Answer("the purchase result", kOk, Tarvik::PurchaseManager::kResultTitle));
    m.push_back(Check("the pack's paid gems", [](TourContext& context) {
        return UserItemRepository::PaidGemQuantity() > context.noted["paid"]
                   ? std::string()
                   : "paid gems " + std::to_string(UserItemRepository::PaidGemQuantity()) +
                         " after the purchase, " + std::to_string(context.noted["paid"]) +
                         " before";
    }));
    m.push_back(TapButton("closeButton", [] {
        auto* shop = Front<Tarvik::CommonGemPresenter>();
        return shop ? shop->closeButton.Get() : nullptr;
    }));
    m.push_back(OnScreen("Home"));
    return step;
}

// The item shop: one offer bought with gems. Home has no shop button; a home banner of the
// shop opens it, as this does.
TourStep ItemShop() {
    TourStep step{"item shop", "Home", {}, {}};
    auto& m = step.moves;
    m.push_back(Note("gems", [] { return UserItemRepository::TotalGem(); }));
    m.push_back(Check("open the shop", [](TourContext&) {
        Vornex::LevelManager::PushLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::Shop), true);
        return std::string();
    }));
    m.push_back(OnScreen("Shop"));
    m.push_back(TapButton("the first offer's buyButton", []() -> engine::Button* {
        auto* shop = Front<Tarvik::ShopPresenter>();
        if (!shop) return nullptr;
        for (auto category : {Tarvik::ShopCategoryType::Default, Tarvik::ShopCategoryType::Limited})
            if (auto* list = shop->ListOf(category))
                for (const auto& cell : list->Cells())
                    if (cell && cell->GetNode()->ActiveInHierarchy() && cell->buyButton)
                        return cell->buyButton.Get();
        return nullptr;
    }));
    m.push_back(Answer("the purchase's question", kYes, "購入確認"));
    m.push_back(Answer("the purchase's completion", kOk, "購入完了"));
    m.push_back(Check("the offer's price paid", [](TourContext& context) {
        return UserItemRepository::TotalGem() < context.noted["gems"]
                   ? std::string()
                   : "gems " + std::to_string(UserItemRepository::TotalGem()) +
                         " after the purchase, " + std::to_string(context.noted["gems"]) +
                         " before";
    }));
    m.push_back(TapButton("the header's homeButton", [] {
        auto* header = Header();
        return header ? header->homeButton.Get() : nullptr;
    }));
    m.push_back(OnScreen("Home"));
    return step;
}

// The title's login bonus board of the day: tapped, its reward's notice answered, to Home.
// A session on a day whose bonus was taken meets no board and passes the step by.
TourStep LoginBonusStep() {
    TourStep step{"login bonus", "LoginBonus", {}, [] {
                      return Vornex::LevelManager::CurrentStateName() == "Home";
                  }};
    auto& m = step.moves;
    m.push_back(OnScreen("LoginBonus"));
    m.push_back(TapButton("the board's screenButton", []() -> engine::Button* {
        auto* board = Front<Tarvik::LoginBonusPresenter>();
        return board ? board->screenButton.Get() : nullptr;
    }));
    m.push_back(Answer("the day's reward", 0, Tarvik::LoginBonusPresenter::kDialogTitle));
    m.push_back(OnScreen("Home"));
    return step;
}

// Days away fill the stamina to its cap (a player above it keeps what they hold).
TourStep StaminaRecoveredStep() {
    TourStep step{"stamina recovered", "Home", {}, {}};
    step.moves.push_back(Check("the stamina at its cap", [](TourContext&) {
        auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser();
        if (!user) return std::string("no player");
        return user->Stamina() >= user->MaxStamina()
                   ? std::string()
                   : "stamina " + std::to_string(user->Stamina()) + " of " +
                         std::to_string(user->MaxStamina()) + " after days away";
    }));
    return step;
}

}  // namespace

TourRoute FirstSessionRoute() {
    // A new player's tutorial first; a returning player passes its steps by on Home.
    TourRoute route = TutorialSteps();
    route.push_back(Arrival());
    route.push_back(QuestStart());
    route.push_back(Battle());
    route.push_back(RetireStep());
    route.push_back(LoseStep());
    route.push_back(QuestStart("quest again"));
    route.push_back(Battle("battle again"));
    route.push_back(PartyStep());
    route.push_back(StrengthenStep());
    route.push_back(GachaDraw());
    route.push_back(GemShop());
    route.push_back(ItemShop());
    route.push_back(PresentsStep());
    route.push_back(MissionStep());
    // Every other mode, then an outing left running for the next session.
    route.push_back(CafeOutingStep());
    route.push_back(CafeDressUpStep());
    route.push_back(CafeAbilityStep());
    route.push_back(AlbumStep());
    route.push_back(ProfileStep());
    route.push_back(SettingsStep());
    route.push_back(TransferStep());
    route.push_back(ArenaStep());
    route.push_back(CafeLeaveOutingStep());
    return route;
}

TourRoute SecondSessionRoute() {
    TourRoute route;
    // An event's board first, when one runs; the daily bonus is Home's own dialog.
    route.push_back(LoginBonusStep());
    route.push_back(Arrival(true));
    route.push_back(StaminaRecoveredStep());
    route.push_back(CafeCollectStep());
    // The day's first battle; its result brings the server's mission rows, the day's afresh.
    route.push_back(QuestStart("quest days later"));
    route.push_back(Battle("battle days later"));
    route.push_back(DailyMissionsStep());
    return route;
}

TourRoute TakeOverRoute(const std::string& code, const std::string& password) {
    TourRoute route;
    route.push_back(TakeOverStep(code, password));
    route.push_back(Arrival());
    return route;
}

std::string LeftPending() {
    if (Tarvik::LocalLastApiRepository::IsLastApiFailure())
        return "the last call's record is still open";
    if (!engine::Runtime::Get().Service<engine::BillingService>().OpenTransactions().empty())
        return "a store purchase is still pending";
    if (!Vornex::LevelManager::GetActiveEventSystem()) return "input is off";
    return {};
}

}  // namespace tarvik_app
