// The party's spell choice: the owned spells by item id, the party's own marked, OK writes the
// chosen spell into the shown party of the editing copy.
#pragma once

#include <functional>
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

namespace Tarvik {

// Only declared here: the shared_ptr members and parameters below need no full definition of the
// entity.
class MasterSpellEntity;
class UnitPartySpellPresenter;

// One cell of the spell grid. Its Callback receives the spell with shared ownership but the cell
// as a raw pointer, so the receiver does not own the cell and needs a Ref to it across any wait.
class UnitPartySpellCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(UnitPartySpellCellPresenter)
public:
    using Callback = std::function<engine::Task(std::shared_ptr<MasterSpellEntity>,
                                                UnitPartySpellCellPresenter*)>;
    engine::Ref<engine::Button> spellButton;
    engine::Ref<engine::Node> setMarkImage;

    void Initialize(std::shared_ptr<MasterSpellEntity> masterSpell, bool isSet, Callback callback);
    // The reference points into the cell; copy the shared_ptr to keep the spell after the cell is
    // gone.
    const std::shared_ptr<MasterSpellEntity>& Spell() const { return spell_; }

    // Lists the scene references by member name, so renaming one means changing it here too.
    VORNEX_PRESENTER_FIELDS(UnitPartySpellCellPresenter, spellButton, setMarkImage)

private:
    engine::Task OnClickSpellButton();
    std::shared_ptr<MasterSpellEntity> spell_;
    Callback callback_;
    bool looping_ = false;
};

class UnitPartySpellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(UnitPartySpellPresenter)
public:
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Node> gridContainer;
    engine::Ref<UnitPartySpellCellPresenter> spellCellTemplate;
    engine::Ref<engine::Node> selectionMarker;
    engine::Ref<engine::Image> effectImage;
    engine::Ref<engine::Text> spellNameText;
    engine::Ref<engine::Text> spellDescriptionText;

    // Takes no party number, unlike UnitPresenter::Initialize: which party is shown has to come
    // from the shared editing copy.
    engine::Task Initialize();
    engine::Task ViewDidLoad() override;
    engine::Task ViewDidActive() override;
    // Has the parameters of the cell's Callback, so a tap can be passed on unchanged.
    engine::Task OnClickSpellButton(std::shared_ptr<MasterSpellEntity> masterSpell,
                                    UnitPartySpellCellPresenter* cell);
    // Null until a spell has been assigned, so test it before use.
    const std::shared_ptr<MasterSpellEntity>& ChosenSpell() const { return masterSpell_; }
    const std::vector<engine::Ref<UnitPartySpellCellPresenter>>& Cells() const { return cells_; }

    VORNEX_PRESENTER_FIELDS(UnitPartySpellPresenter, okButton, gridContainer, spellCellTemplate,
                            selectionMarker, effectImage, spellNameText, spellDescriptionText)

private:
    engine::Task OnClickOkButton();
    std::shared_ptr<MasterSpellEntity> masterSpell_;
    // These are Refs, which test false once their cell is destroyed; check each entry before use.
    std::vector<engine::Ref<UnitPartySpellCellPresenter>> cells_;
    bool initialized_ = false;
};

}  // namespace Tarvik
