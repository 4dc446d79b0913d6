// The arena home: the player's arena party facing a rival's, the rival list behind the search
// button, the attack/defence toggle kept for the battle, and the start into the arena battle.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/arena/ArenaHomeCharactersController.h"
#include "game/arena/ArenaHomeDeckController.h"
#include "game/arena/ArenaMatch.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class ApiCallWait;

class ArenaHomePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(ArenaHomePresenter)
public:
    static constexpr int kRivalButtons = 5;
    static constexpr const char* kBattleSlotKey = "BattleSlot";
    static constexpr const char* kNoRivalTitle = "確 認";
    static constexpr const char* kNoRivalMessage = "対戦相手がいません";

    engine::Ref<ArenaHomeDeckController> arenaHomeDeckController;
    engine::Ref<ArenaHomeCharactersController> playerCharactersController;
    engine::Ref<ArenaHomeCharactersController> enemyCharactersController;
    engine::Ref<engine::Button> serchButton, startButton, apButton, changeButton, partyButton,
        infoButton, reportButton, shopButton;
    engine::Ref<engine::Animator> arenaAnime;
    engine::Ref<engine::Node> userList;
    engine::Ref<engine::Node> userContent;
    engine::Ref<engine::Node> userButtonTemplate;
    engine::Ref<engine::Node> buttonSerchObject;
    engine::Ref<engine::Text> changeText;
    // The chosen rival's name over the rival's row.
    engine::Ref<engine::Text> rivalNameText;

    std::vector<engine::Ref<engine::Node>> userButtonList;
    const std::array<std::string, 2> changeButtonText{"攻撃用", "守備用"};
    // 0 the attack party, 1 the defence party.
    int changeButtonType = 0;

    VORNEX_PRESENTER_FIELDS(ArenaHomePresenter, arenaHomeDeckController, playerCharactersController,
                            enemyCharactersController, serchButton, startButton, apButton,
                            changeButton, partyButton, infoButton, reportButton, shopButton,
                            arenaAnime, userList, userContent, userButtonTemplate,
                            buttonSerchObject, changeText, rivalNameText)
public:
    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    engine::Task ViewWillAppear() override;
    engine::Task ViewDidDisplay() override;

    // The rival the rows and the start button are on; none before the list has come.
    const ArenaRival* SelectedRival() const;
    std::optional<std::size_t> SelectedRivalIndex() const { return selectedRival; }
    // Both rows again: the player's party of the toggle's kind, the chosen rival's party.
    void FillRows();
    // The list's buttons named after the rivals the server sent; the others hidden.
    void ShowRivals();
    // True once the rival list has been asked for and has come (or failed).
    bool RivalsLoaded() const { return rivalsLoaded; }

    engine::Task OnClickSerchButton();
    engine::Task OnClickStartButton();
    engine::Task OnClickApButton();
    engine::Task OnClickChangeButton();
    engine::Task OnClickPartyButton();
    engine::Task OnClickInfoButton();
    engine::Task OnClickReportButton();
    engine::Task OnClickShopButton();
    engine::Task OnClickRival1();
    engine::Task OnClickRival2();
    engine::Task OnClickRival3();
    engine::Task OnClickRival4();
    engine::Task OnClickRival5();

private:
    using Self = engine::Ref<ArenaHomePresenter>;
    static engine::Task LoadRivals(Self self);
    static engine::Task Search(Self self);
    static engine::Task StartArenaBattle(Self self);
    static engine::Task Toggle(Self self);
    static engine::Task SoundOnly(Self self, engine::Button* button);
    static engine::Task Rival(Self self, std::size_t index);
    static engine::Task Depart(Self self, ArenaRival rival);
    engine::Button* RivalButton(std::size_t index) const;
    void StoreBattleSlot() const;

    std::optional<std::size_t> selectedRival;
    bool rivalsRequested = false;
    bool rivalsLoaded = false;
};

}  // namespace Tarvik
