// The player profile "UserInfo": name, rank, gender, birthday, gems, favourite and symbol, each
// read again every frame; the gender is changed here, the rest on the screens it opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

class PlayerInfoPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(PlayerInfoPresenter)
public:
    static constexpr const char* kGenderTitle = "性別の変更";
    static constexpr const char* kMale = "男性";
    static constexpr const char* kFemale = "女性";
    // What symbol 0 shows.
    static constexpr std::int64_t kDefaultSymbol = 60101;

    engine::Ref<engine::Button> playerNameChangeButton;
    engine::Ref<engine::Button> genderChangeButton;
    engine::Ref<engine::Button> symbolChangeButton;
    engine::Ref<engine::Button> favouriteCharacterChangeButton;
    engine::Ref<engine::Button> itemListButton;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Text> genderText;
    engine::Ref<engine::Text> birthdayText;
    engine::Ref<engine::Text> paidGemText;
    engine::Ref<engine::Text> freeGemText;
    engine::Ref<engine::Text> totalGemText;
    // The player character's stand pictures: the first for sex 1, the second for any other.
    engine::Ref<engine::Node> characterStandImageObject0;
    engine::Ref<engine::Node> characterStandImageObject1;
    engine::Ref<engine::Image> favouriteCharacterIcon;
    engine::Ref<engine::Image> favouriteCharacterClassIcon;
    engine::Ref<engine::Image> symbolImageIcon;

    engine::Task ViewDidLoad() override;
    engine::Task ViewWillUnload() override;

    // Writes the birthday once and reads the other values anew from each frame on.
    void ApplyUserData();
    void ChangeCharacterStandImageForSex();
    void ChangeFavouriteCharacterIcon(std::int64_t favouriteCharacterId);
    void ChangeSymbolImageIcon(std::int64_t symbolId);

    engine::Task WaitForClickOfPlayerNameChange();
    engine::Task WaitForClickOfGenderChange();
    engine::Task WaitForClickOfSymbolChange();
    engine::Task WaitForClickOfFavouriteCharacterChange();
    engine::Task WaitForClickOfItemList();

    // The gender a click offers for the gender now shown, and the sex value it sends.
    static std::string OfferedGender(const std::string& shownGender);
    static int OfferedSex(const std::string& shownGender);
    static std::string GenderQuestion(const std::string& newGender);

    VORNEX_PRESENTER_FIELDS(PlayerInfoPresenter, playerNameChangeButton, genderChangeButton,
                            symbolChangeButton, favouriteCharacterChangeButton, itemListButton,
                            playerNameText, rankText, genderText, birthdayText, paidGemText,
                            freeGemText, totalGemText, characterStandImageObject0,
                            characterStandImageObject1, favouriteCharacterIcon,
                            favouriteCharacterClassIcon, symbolImageIcon)

protected:
    // The per-frame observation: a label or picture changes only when its value did.
    void Update() override;

private:
    using Self = engine::Ref<PlayerInfoPresenter>;
    static engine::Task PushMain(Self self, engine::Button* button, SoundNameEnum sound,
                                 LevelState level, bool itemEvent);
    static engine::Task NameChange(Self self);
    static engine::Task GenderChange(Self self);

    struct Shown {
        std::optional<std::string> name;
        std::optional<std::int32_t> rank;
        std::optional<std::string> gender;
        std::optional<std::int64_t> paid, free, total;
        std::optional<std::int64_t> favourite, symbol;
    };
    Shown shown_;
    bool observing_ = false;
};

}  // namespace Tarvik
