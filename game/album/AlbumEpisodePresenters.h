// The album's character episodes and extra scenarios: a unit's episode page (the second
// episode locked until the rarity's level cap), the list of owned units leading to it, and
// the player's beacon scenarios.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Vornex {
class LevelData;
}

namespace Tarvik {

// Forward declarations are enough here because the entities appear only inside shared_ptr members
// and signatures. A source file that reads an entity's data needs the full definition.
class MasterCharacterEntity;
class MasterScenarioEntity;
class UserCharacterGroupEntity;

// The scene references and the master data come by separate routes: the former are listed in the
// field macro, the latter is handed over through Initialize. The click handler is private, so
// other classes can ask for the lock result but cannot trigger a tap.
class AlbumCharacterEpisodeCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumCharacterEpisodeCellPresenter)
public:
    engine::Ref<engine::Text> episodeNameText;
    engine::Ref<engine::Text> episodeInformationText;
    engine::Ref<engine::Node> newIcon;
    engine::Ref<engine::Button> cellButton;
    engine::Ref<engine::Node> lockedObject;
    engine::Ref<engine::Text> lockedEpisodeName;
    engine::Ref<engine::Text> lockedLevelCountText;
    std::shared_ptr<MasterCharacterEntity> masterCharacter;
    std::shared_ptr<MasterScenarioEntity> masterScenario;
    int episodeIndex = 0;

    void Initialize(std::shared_ptr<MasterCharacterEntity> character,
                    std::shared_ptr<MasterScenarioEntity> scenario, int index);
    // The level cap of the owned character's rarity (0 for another rarity or none owned).
    int GetMaxLevelValue() const;
    // The cap this depends on can be 0, which means that no cap applies to the character and not
    // that level 0 is the limit. Keep that case apart when changing either method.
    bool IsMaxLevel() const;
    // Returns the stored flag without working out the lock again, so it is only as fresh as the
    // last write to open_.
    bool IsOpen() const { return open_; }
    // The lock text of a cap: " Lv" + cap + "で解放".
    static std::string LockText(int cap);

    // Names the seven scene references and leaves out masterCharacter, masterScenario and
    // episodeIndex, which are data and not scene nodes.
    VORNEX_PRESENTER_FIELDS(AlbumCharacterEpisodeCellPresenter, episodeNameText,
                            episodeInformationText, newIcon, cellButton, lockedObject,
                            lockedEpisodeName, lockedLevelCountText)

private:
    std::shared_ptr<UserCharacterGroupEntity> OwnedGroup() const;
    engine::Task OnClickCell();
    // Starts false, so a cell that has not been set up yet reports itself as locked.
    bool open_ = false;
};

// One page belongs to one character: the cells made from episodeCellTemplate go with
// masterCharacter and the scenarios in masterScenarioList, and cells_ keeps references to them for
// Cells().
class AlbumCharacterSelectPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumCharacterSelectPresenter)
public:
    engine::Ref<AlbumCharacterEpisodeCellPresenter> episodeCellTemplate;
    engine::Ref<engine::Node> contentRoot;
    engine::Ref<engine::Node> characterRoot;
    engine::Ref<engine::Text> characterNameText;
    std::shared_ptr<MasterCharacterEntity> masterCharacter;
    std::vector<std::shared_ptr<MasterScenarioEntity>> masterScenarioList;

    void Initialize(std::shared_ptr<MasterCharacterEntity> character, bool fromDetail);
    void CreateContents();
    // The entrance: a master character id (the detail screens' story button).
    static engine::Task InitializeOn(Vornex::LevelData& level, std::int64_t characterId);
    // Hands out the member vector itself and not a copy. The reference is valid only while this
    // page lives, and changing the list invalidates iterators taken from it.
    const std::vector<engine::Ref<AlbumCharacterEpisodeCellPresenter>>& Cells() const {
        return cells_;
    }

    VORNEX_PRESENTER_FIELDS(AlbumCharacterSelectPresenter, episodeCellTemplate, contentRoot,
                            characterRoot, characterNameText)

private:
    std::vector<engine::Ref<AlbumCharacterEpisodeCellPresenter>> cells_;
    bool initialized_ = false;
};

class AlbumCharacterListCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumCharacterListCellPresenter)
public:
    engine::Ref<engine::Image> characterIconImage;
    engine::Ref<engine::Button> characterIconButton;
    engine::Ref<engine::Image> classIcon;
    engine::Ref<engine::Text> levelText;
    std::shared_ptr<MasterCharacterEntity> masterCharacter;

    void Initialize(std::shared_ptr<MasterCharacterEntity> character);

    VORNEX_PRESENTER_FIELDS(AlbumCharacterListCellPresenter, characterIconImage,
                            characterIconButton, classIcon, levelText)

private:
    engine::Task OnClickCell();
    bool looping_ = false;
};

// The scenario menu page opens this list and calls Initialize from a hook that runs when the
// level's view has loaded.
class AlbumCharacterEpisodeListPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumCharacterEpisodeListPresenter)
public:
    engine::Ref<AlbumCharacterListCellPresenter> characterCellTemplate;
    engine::Ref<engine::Node> contentRoot;

    // Must stay public and callable without arguments, because HookInitialize in the menu code
    // calls it as page->Initialize(). A required parameter would stop that template from compiling
    // for this page.
    void Initialize();
    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    const std::vector<engine::Ref<AlbumCharacterListCellPresenter>>& Cells() const {
        return cells_;
    }

    VORNEX_PRESENTER_FIELDS(AlbumCharacterEpisodeListPresenter, characterCellTemplate, contentRoot)

private:
    std::vector<engine::Ref<AlbumCharacterListCellPresenter>> cells_;
    bool initialized_ = false;
};

// Unlike the character episode cell, this one has no locked node and no lock state: its scene
// references cover only a number, a name, a new icon and the button.
class AlbumExtraCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumExtraCellPresenter)
public:
    engine::Ref<engine::Text> eventNumberText;
    engine::Ref<engine::Text> eventNameText;
    engine::Ref<engine::Node> newIcon;
    engine::Ref<engine::Button> cellButton;
    std::shared_ptr<MasterScenarioEntity> masterScenario;

    void Initialize(std::shared_ptr<MasterScenarioEntity> masterScenarioEntity);

    VORNEX_PRESENTER_FIELDS(AlbumExtraCellPresenter, eventNumberText, eventNameText, newIcon,
                            cellButton)

private:
    engine::Task OnClickCell();
    bool looping_ = false;
};

// The scenario menu page subscribes the button leading here only if it found a beacon scenario
// while loading, so by that route the player has at least one such row.
class AlbumExtraSelectPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumExtraSelectPresenter)
public:
    engine::Ref<AlbumExtraCellPresenter> extraCellTemplate;
    engine::Ref<engine::Node> contentRoot;

    // Also called through HookInitialize, so it has to remain public and free of required
    // parameters.
    void Initialize();
    engine::Task ViewDidLoad() override;
    // Returns a reference to the live vector, so copy it if the cells are needed after the page
    // may have gone.
    const std::vector<engine::Ref<AlbumExtraCellPresenter>>& Cells() const { return cells_; }

    VORNEX_PRESENTER_FIELDS(AlbumExtraSelectPresenter, extraCellTemplate, contentRoot)

private:
    std::vector<engine::Ref<AlbumExtraCellPresenter>> cells_;
    bool initialized_ = false;
};

}  // namespace Tarvik
