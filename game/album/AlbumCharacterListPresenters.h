// The album's three collection pages (units, familiars with artifacts, enemies): a grid of
// every character of the kind in profile order, known ones with their icon and a new mark,
// the others blank. The taps of a visit become seen marks, sent once when the page is left.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/AlbumType.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class MasterCharacterEntity;
class UserCharacterGroupEntity;
class UserEnemyAlbumEntity;

// The parts every icon has, as the shared filling steps take them.
struct AlbumIconParts {
    engine::Image* characterIconImage = nullptr;
    engine::Button* characterIconButton = nullptr;
    engine::Node* newMark = nullptr;
    engine::Image* classIcon = nullptr;
    engine::Text* textEtc = nullptr;
    engine::Text* textCost = nullptr;
    engine::Node* questionMark = nullptr;
    std::vector<engine::Node*> rarityList;
};

#define TARVIK_ALBUM_ICON_FIELDS_                    \
    engine::Ref<engine::Image> characterIconImage;   \
    engine::Ref<engine::Button> characterIconButton; \
    engine::Ref<engine::Node> newMark;               \
    engine::Ref<engine::Image> classIcon;            \
    engine::Ref<engine::Text> textEtc;               \
    engine::Ref<engine::Node> questionMark;          \
    std::vector<engine::Ref<engine::Node>> rarityList;

class AlbumUnitCharacterIconPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumUnitCharacterIconPresenter)
public:
    using ClickCell = std::function<engine::Task(std::shared_ptr<UserCharacterGroupEntity>)>;
    TARVIK_ALBUM_ICON_FIELDS_
    engine::Ref<engine::Text> textCost;
    ClickCell onClickCell;
    std::shared_ptr<UserCharacterGroupEntity> userCharacterGroup;

    // A character not owned (or missing from the master) is blank and does nothing.
    void Initialize(std::shared_ptr<MasterCharacterEntity> masterCharacter);
    bool IsKnown() const { return known_; }

    VORNEX_PRESENTER_FIELDS(AlbumUnitCharacterIconPresenter, characterIconImage,
                            characterIconButton, newMark, classIcon, textEtc, questionMark,
                            rarityList, textCost)
    VORNEX_OPTIONAL_FIELDS(AlbumUnitCharacterIconPresenter, newMark, classIcon, textEtc,
                           questionMark, textCost)

private:
    engine::Task OnClickIcon();
    bool known_ = false;
    bool looping_ = false;
};

class AlbumFamiliarCharacterIconPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumFamiliarCharacterIconPresenter)
public:
    using ClickCell = std::function<engine::Task(std::shared_ptr<UserCharacterGroupEntity>)>;
    TARVIK_ALBUM_ICON_FIELDS_
    engine::Ref<engine::Text> textCost;
    ClickCell onClickCell;
    std::shared_ptr<UserCharacterGroupEntity> userCharacterGroup;

    void Initialize(std::shared_ptr<MasterCharacterEntity> masterCharacter);
    bool IsKnown() const { return known_; }

    VORNEX_PRESENTER_FIELDS(AlbumFamiliarCharacterIconPresenter, characterIconImage,
                            characterIconButton, newMark, classIcon, textEtc, questionMark,
                            rarityList, textCost)
    VORNEX_OPTIONAL_FIELDS(AlbumFamiliarCharacterIconPresenter, newMark, classIcon, textEtc,
                           questionMark, textCost)

private:
    engine::Task OnClickIcon();
    bool known_ = false;
    bool looping_ = false;
};

class AlbumEnemyCharacterIconPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumEnemyCharacterIconPresenter)
public:
    using ClickCell = std::function<engine::Task(std::shared_ptr<UserEnemyAlbumEntity>)>;
    TARVIK_ALBUM_ICON_FIELDS_
    ClickCell onClickEnemyCell;
    std::shared_ptr<UserEnemyAlbumEntity> userEnemyAlbum;

    // Known once met: the enemy master names the character and the enemy album has its row.
    void Initialize(std::shared_ptr<MasterCharacterEntity> masterCharacter);
    bool IsKnown() const { return known_; }

    VORNEX_PRESENTER_FIELDS(AlbumEnemyCharacterIconPresenter, characterIconImage,
                            characterIconButton, newMark, classIcon, textEtc, questionMark,
                            rarityList)
    VORNEX_OPTIONAL_FIELDS(AlbumEnemyCharacterIconPresenter, newMark, classIcon, textEtc,
                           questionMark)

private:
    engine::Task OnClickIcon();
    bool known_ = false;
    bool looping_ = false;
};

#undef TARVIK_ALBUM_ICON_FIELDS_

// What the three pages share: the seen marks of one album type and how they are sent.
class AlbumCharacterListRules {
public:
    AlbumCharacterListRules() = delete;
    // A seen mark for an owned unit or familiar; none when its album row is missing, as the
    // mark names that row.
    static void MarkCharacterSeen(AlbumType type, std::int64_t masterCharacterId);
    static void MarkEnemySeen(std::int64_t enemyId);
    // The marks of that type, in table order, for one ConfirmAlbum; none when there are none.
    static std::optional<std::vector<std::int64_t>> MarkedAlbumIds(AlbumType type);
    // Sends the visit's marks of that type (if any) and waits for the reply; every mark is
    // deleted afterwards either way.
    static engine::Task ConfirmAndClear(AlbumType type);
    // The same from a page that is going: the marks are taken at once, the call runs on the
    // screen stack's manager.
    static void ConfirmOnUnload(AlbumType type);
};

class AlbumUnitCharacterListPresenter : public TarvikPresenter, public IBackButtonHandler {
    ENGINE_COMPONENT(AlbumUnitCharacterListPresenter)
public:
    engine::Ref<AlbumUnitCharacterIconPresenter> albumUnitCharacterIcon;
    engine::Ref<engine::Node> iconGrid;

    // Fills the grid once (the category page's hook; a plain push fills it at load).
    void Initialize();
    engine::Task ViewDidLoad() override;
    engine::Task ViewWillUnload() override;
    engine::Task OnClickCharacterCell(std::shared_ptr<UserCharacterGroupEntity> group);
    engine::Task OnClickBackButton() override;
    static engine::Task OnSuccessConfirmAlbum() { return {}; }
    const std::vector<engine::Ref<AlbumUnitCharacterIconPresenter>>& Icons() const {
        return icons_;
    }

    VORNEX_PRESENTER_FIELDS(AlbumUnitCharacterListPresenter, albumUnitCharacterIcon, iconGrid)

private:
    std::vector<engine::Ref<AlbumUnitCharacterIconPresenter>> icons_;
    bool initialized_ = false;
};

class AlbumFamiliarCharacterListPresenter : public TarvikPresenter, public IBackButtonHandler {
    ENGINE_COMPONENT(AlbumFamiliarCharacterListPresenter)
public:
    engine::Ref<AlbumFamiliarCharacterIconPresenter> albumFamiliarCharacterIcon;
    engine::Ref<engine::Node> iconGrid;

    void Initialize();
    engine::Task ViewDidLoad() override;
    engine::Task ViewWillUnload() override;
    engine::Task OnClickCharacterCell(std::shared_ptr<UserCharacterGroupEntity> group);
    engine::Task OnClickBackButton() override;
    static engine::Task OnSuccessConfirmAlbum() { return {}; }
    const std::vector<engine::Ref<AlbumFamiliarCharacterIconPresenter>>& Icons() const {
        return icons_;
    }

    VORNEX_PRESENTER_FIELDS(AlbumFamiliarCharacterListPresenter, albumFamiliarCharacterIcon,
                            iconGrid)

private:
    std::vector<engine::Ref<AlbumFamiliarCharacterIconPresenter>> icons_;
    bool initialized_ = false;
};

class AlbumEnemyCharacterListPresenter : public TarvikPresenter, public IBackButtonHandler {
    ENGINE_COMPONENT(AlbumEnemyCharacterListPresenter)
public:
    engine::Ref<AlbumEnemyCharacterIconPresenter> albumEnemyCharacterIcon;
    engine::Ref<engine::Node> iconGrid;

    void Initialize();
    engine::Task ViewDidLoad() override;
    engine::Task ViewWillUnload() override;
    engine::Task OnClickEnemyCell(std::shared_ptr<UserEnemyAlbumEntity> row);
    engine::Task OnClickBackButton() override;
    static engine::Task OnSuccessConfirmAlbum() { return {}; }
    const std::vector<engine::Ref<AlbumEnemyCharacterIconPresenter>>& Icons() const {
        return icons_;
    }

    VORNEX_PRESENTER_FIELDS(AlbumEnemyCharacterListPresenter, albumEnemyCharacterIcon, iconGrid)

private:
    std::vector<engine::Ref<AlbumEnemyCharacterIconPresenter>> icons_;
    bool initialized_ = false;
};

}  // namespace Tarvik
