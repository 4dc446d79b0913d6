// The small character views: the party slot, the detail panel, the skill and element rows, and
// the forging material kinds.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/shell/core/enums/ItemForgeMaterialType.h"
#include "game/shell/ui/views/unit/UnitCharacterPresenter.h"
#include "game/shell/ui/views/unit/UnitDetailPresenter.h"
#include "game/shell/ui/views/unit/UnitSkillIconPresenter.h"
#include "game/shell/ui/views/unit/UnitTargetIconPresenter.h"
#include "tests/game/unit/UnitTablesFixture.h"

namespace unit_test {
namespace {

// Builds small node trees by hand, puts a presenter on top and checks which images are active and
// which texts they carry after a master or an owned character is handed in. The node names matter:
// nothing else in the tests ties a leaf to the presenter field that is read later, and the leaves
// are made before the presenter is added. Master, category, element and skill rows go into the
// shared repositories, from which the presenters take what the handed-in row does not hold itself.
// The last test needs no nodes and checks the forging material kinds directly.
class CharacterViews : public UnitTables {
protected:
    // Without a parent the node is the root of its own tree, as for the slot, panel and row of the
    // tests.
    engine::Node* Node(const std::string& name, engine::Node* parent = nullptr) {
        engine::Node* n = engine::Node::Create(name, parent);
        n->AddComponent<engine::RectTransform>();
        return n;
    }
    // Returns the component and not its node; the tests mostly drop it, since they reach the
    // component through the presenter's fields.
    template <class C>
    C* Leaf(const std::string& name, engine::Node* parent) {
        return Node(name, parent)->AddComponent<C>();
    }
    // The id is that of the linking row and the element has its own number, so one character gets
    // several elements through rows with different ids.
    static void AddElement(std::int64_t id, std::int64_t characterId, int element) {
        MasterCharacterElementRepository::UpdateById(
            Parse("{\"id\":" + std::to_string(id) + ",\"characterId\":" +
                  std::to_string(characterId) + ",\"elementId\":" + std::to_string(element) + "}")
                .AsDict());
    }
    // Adds up the active flags as 0 or 1. The result tells how many images are shown, not which
    // ones or with what picture.
    static int Shown(const std::vector<engine::Ref<engine::Image>>& images) {
        int n = 0;
        for (auto& image : images) n += image->GetNode()->ActiveSelf();
        return n;
    }
};

TEST_F(CharacterViews, AnEmptySlotShowsTheBlankOfItsPositionAndAFilledOneItsCharacter) {
    engine::Node* slot = Node("slot");
    Leaf<engine::Button>("character_button", slot);
    Leaf<engine::Image>("unit_image", slot);
    Leaf<engine::Image>("attack_style_image", slot);
    engine::Node* plate = Node("cost_plate", slot);
    Leaf<engine::Text>("character_level_text", plate);
    Leaf<engine::Text>("character_cost_text", plate);
    auto* view = slot->AddComponent<UnitCharacterPresenter>();
    struct Case {
        int position;
        std::string picture;
    };
    // Positions count from 0, so 4 is the last unit slot and 5 the first familiar slot: the two
    // sides of the border where the blank picture changes.
    for (const Case& c :
         {Case{4, view->blankPartyCharacterSprite}, Case{5, view->blankPartyFamiliarSprite}}) {
        view->Initialize(nullptr, c.position);
        EXPECT_EQ(view->unitImage->Sprite(), c.picture) << c.position;
        // Nothing to caption: no style mark, no "Lv" or cost plate.
        EXPECT_FALSE(view->attackStyleImage->GetNode()->ActiveSelf()) << c.position;
        EXPECT_FALSE(plate->ActiveSelf()) << c.position;
        // The texts are emptied as well as hidden with their plate, so no old caption is left in
        // them.
        EXPECT_EQ(view->characterLevelText->GetText(), "");
        EXPECT_EQ(view->characterCostText->GetText(), "");
    }

    AddMaster({.id = 42, .type = kUnit, .cost = 7});
    AddMaster({.id = 43, .type = kFamiliar});
    auto unit = AddOwned(1, 42, 12, 3);
    view->UpdateCharacter(unit);
    EXPECT_TRUE(view->attackStyleImage->GetNode()->ActiveSelf());
    EXPECT_TRUE(plate->ActiveSelf());
    // The level 12 is followed by the 3 points as a coloured "+3" in the same text.
    EXPECT_EQ(view->characterLevelText->GetText(), "12<color=#009944FF>+3</color>");
    EXPECT_EQ(view->characterCostText->GetText(), "7");
    EXPECT_EQ(view->unitImage->Sprite(), "Icon/chara_42");  // no downloaded picture here
    view->UpdateCharacter(nullptr);  // a member removed: its marks go with it
    EXPECT_FALSE(view->attackStyleImage->GetNode()->ActiveSelf());
    EXPECT_FALSE(plate->ActiveSelf());
    // The name has "a" for a unit and "b" for a familiar, then the master id filled up with zeros
    // to six digits, so 42 becomes 000042.
    EXPECT_EQ(UnitCharacterPresenter::PictureAssetName(*unit), "chr_icon_a_000042");
    EXPECT_EQ(UnitCharacterPresenter::PictureAssetName(*AddOwned(2, 43, 1)), "chr_icon_b_000043");
}

TEST_F(CharacterViews, DetailPanelNamesWeaponsOnlyAndShowsAsManyElementsAsItHasImages) {
    engine::Node* panel = Node("panel");
    Leaf<engine::Text>("name_text", panel);
    Leaf<engine::Text>("weapon_name_text", panel);
    Leaf<engine::Text>("cost_text", panel);
    Leaf<engine::Image>("attack_style_image", panel);
    // Two images against the three element rows added below, so the panel has to stop at its own
    // image count and not run past the list.
    for (int i = 0; i < 2; ++i)
        Leaf<engine::Image>("character_element_image_list_" + std::to_string(i), panel);
    for (int i = 0; i < 4; ++i) Node("rarity_image_object_list_" + std::to_string(i), panel);
    auto* detail = panel->AddComponent<UnitDetailPresenter>();
    AddCategory(5, "リオ");
    AddMaster({.id = 199999, .rarity = 3, .category = 5, .cost = 11});
    AddMaster({.id = 200001, .rarity = 1, .category = 5});
    for (int e = 1; e <= 3; ++e) AddElement(e, 199999, e);

    detail->SetUnitDetail(MasterCharacterRepository::FindById(199999).get());
    // The name comes from category 5, which both masters share, while the weapon name comes from
    // the master itself.
    EXPECT_EQ(detail->nameText->GetText(), "リオ");
    EXPECT_EQ(detail->weaponNameText->GetText(), "master199999");
    EXPECT_EQ(detail->costText->GetText(), "11");
    EXPECT_EQ(Shown(detail->characterElementImageList), 2);  // three elements, two images
    // Rarity 3 lights the object at index 2, rarity minus one. Index 0 stays dark, so the objects
    // are alternatives and do not add up like a row of stars.
    EXPECT_TRUE(detail->rarityImageObjectList[2]->ActiveSelf());
    EXPECT_FALSE(detail->rarityImageObjectList[0]->ActiveSelf());

    detail->SetUnitDetail(MasterCharacterRepository::FindById(200001).get());
    // Both masters leave their type at the default and share the category, yet the second has no
    // weapon name. The text must be emptied here, or the first master's name would stay.
    EXPECT_EQ(detail->weaponNameText->GetText(), "");
    // This master has no element rows, so the two images shown for the former one are hidden
    // again.
    EXPECT_EQ(Shown(detail->characterElementImageList), 0);
    detail->SetUnitDetail(nullptr);  // nothing changes
    // The "1" is the cost of the second master, still there after the null call.
    EXPECT_EQ(detail->costText->GetText(), "1");
}

TEST_F(CharacterViews, IconRowsShowNoMoreThanTheirImagesOrTheirRows) {
    engine::Node* row = Node("row");
    for (int i = 0; i < 3; ++i)
        Leaf<engine::Image>("icon_element_image_list_" + std::to_string(i), row);
    for (int i = 0; i < 2; ++i)
        Leaf<engine::Image>("icon_skill_image_list_" + std::to_string(i), row);
    // Both presenters sit on the same node and pick their images by the different list names.
    auto* targets = row->AddComponent<UnitTargetIconPresenter>();
    auto* skills = row->AddComponent<UnitSkillIconPresenter>();
    AddMaster({.id = 42});
    AddElement(1, 42, 1);
    AddElement(2, 42, 2);
    // Given a master, the row follows the character's element rows: two rows and three images
    // leave the third image hidden.
    targets->SetElementIconList(MasterCharacterRepository::FindById(42).get());
    EXPECT_EQ(Shown(targets->iconElementImageList), 2);

    // A skill whose element list is empty hides every target image.
    MasterSkillRepository::UpdateById(Parse(R"({"id":9,"elementIds":""})").AsDict());
    // Three links to the same skill 9. They count as three skills: if equal ones were merged, one
    // skill image would be shown at the end instead of two.
    MasterCharacterSkillRepository::UpdateById(
        Parse(R"({"id":1,"characterId":42,"skillId":9})").AsDict());
    MasterCharacterSkillRepository::UpdateById(
        Parse(R"({"id":2,"characterId":42,"skillId":9})").AsDict());
    MasterCharacterSkillRepository::UpdateById(
        Parse(R"({"id":3,"characterId":42,"skillId":9})").AsDict());
    // Character 42 still has its two element rows, so a count of 0 shows that for an owned
    // character the skill's elements decide.
    targets->SetElementIconList(AddOwned(1, 42, 1).get());
    EXPECT_EQ(Shown(targets->iconElementImageList), 0);
    skills->SetSkillIconList(MasterCharacterRepository::FindById(42).get());
    EXPECT_EQ(Shown(skills->iconSkillImageList), 2);  // three skills, two images
}

TEST_F(CharacterViews, ForgeMaterialKinds) {
    using T = ItemForgeMaterialType;
    using X = ItemForgeMaterialTypeExtensions;
    EXPECT_TRUE(X::IsFamiliar(T::Familiar));
    EXPECT_TRUE(X::IsNature(T::Nature));
    EXPECT_TRUE(X::IsProcessing(T::Processing));
    EXPECT_TRUE(X::IsFire(T::Fire));
    EXPECT_FALSE(X::IsFire(T::Nature));
    // The number is pinned too, so an enumerator put in before Fire that shifts it makes this
    // fail.
    EXPECT_EQ(static_cast<int>(T::Fire), 9);
}

}  // namespace
}  // namespace unit_test
