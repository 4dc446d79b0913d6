// The client's own layout files: each loads, carries every node its presenter binds with the
// component the field names, and passes the layout checks at every screen shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "framework/component/FieldBinding.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/assets/DownloadPresenter.h"
#include "game/client/ClientSetup.h"
#include "game/loginbonus/LoginBonusPresenter.h"
#include "game/profile/CommonUserAgreementPresenter.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/profile/OtherPresenter.h"
#include "game/shell/common/CommonHeaderPresenter.h"
#include "game/shell/common/CommonPresenter.h"
#include "game/shell/dialogs/CommonGetItemPopPresenter.h"
#include "game/shell/presenter/ClosablePopupPresenter.h"
#include "game/shell/title/CommonTitleMenuPresenter.h"
#include "game/shell/title/TitlePresenter.h"
#include "tests/game/layouts/LayoutCheck.h"
#include "tests/game/layouts/LiveLayout.h"

namespace tarvik_test {
namespace {

using engine::Node;

std::filesystem::path ClientFile(const std::string& relative) {
    return std::filesystem::path(TARVIK_CLIENT_ASSETS) / (relative + ".json");
}

class ClientLayoutsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The game's component classes, by name, for the layouts that carry them.
        TestRuntime rt;
        Tarvik::RegisterClientTypes();
    }
};

TEST_F(ClientLayoutsTest, EveryLayoutPassesTheChecksAtEveryScreenShape) {
    auto files = ClientLayoutFiles();
    files.push_back(ClientFile("AssetBundle/Loading/Loading"));
    ASSERT_FALSE(files.empty());
    for (const auto& file : files)
        for (ScreenShape shape : kScreenShapes) {
            std::vector<LayoutFinding> findings;
            try {
                LiveLayout live(file, shape);
                findings = LayoutCheck().Run(live.Root());
            } catch (const std::exception& e) {
                ADD_FAILURE() << file.filename() << " does not load: " << e.what();
                break;
            }
            EXPECT_TRUE(findings.empty()) << file.filename() << " at " << shape.name << ":\n"
                                          << Describe(findings);
        }
}

// The texts the presenters put into labels at run time fit them too.
TEST_F(ClientLayoutsTest, TheTextsGivenAtRunTimeFitTheirLabels) {
    struct Case {
        const char* file;
        LayoutCheck::LabelTexts texts;
    };
    const Case cases[] = {
        {"Layouts/DonwloadPop",
         {{"window/title_text", {"データロード"}},
          {"window/message_text",
           {"初回ゲームデータをダウンロードします\nWi-Fiに接続してダウンロードすることをお勧めいた"
            "します\n\n123.45MB"}}}},
        {"Layouts/Title",
         {{"version_label", {"Ver 1.23.456 (7890)"}}, {"user_id_label", {"ID: 123456789"}}}},
        {"Layouts/Common",
         {{"user_currency_text", {"9,999,999"}},
          {"user_stamina_text", {"999/999"}},
          {"user_exp_text", {"9,999,999"}},
          {"user_rank_text", {"999"}},
          {"title_name", {"ログインボーナス", "その他"}}}},
        {"CanvasPopup/00_Canvas_Popup",
         {{"window/title_text", {"確 認"}},
          {"window/message_text",
           {"タイトルへ戻ります\n\nよろしいですか？",
            "追加データをダウンロードします。\nよろしいですか？"}}}},
        {"Layouts/OtherWebView", {{"window/title_text", {"利用規約確認", "ガチャ詳細"}}}},
    };
    for (const Case& c : cases) {
        LiveLayout live(ClientFile(c.file), kScreenShapes[2]);
        auto findings = LayoutCheck().Run(live.Root(), c.texts);
        EXPECT_TRUE(findings.empty()) << c.file << ":\n" << Describe(findings);
    }
}

const Node* FindBelow(const Node& node, const std::string& name) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const Node* child = node.GetChild(i);
        if (child->Name() == name) return child;
        if (const Node* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// Each bound field of a presenter, as its synthesized view names it: a descendant of the same
// name (in lower camel case) with a component of the field's type.
void ExpectBindable(const Node& layout, void (*synthesize)(Node&), const std::string& what) {
    Node* scratch = Node::Create("Expected");
    synthesize(*scratch);
    for (std::size_t i = 0; i < scratch->ChildCount(); ++i) {
        const Node* field = scratch->GetChild(i);
        const Node* found = nullptr;
        std::vector<const Node*> stack{&layout};
        while (!stack.empty() && !found) {
            const Node* n = stack.back();
            stack.pop_back();
            if (n != &layout &&
                Vornex::EqualsIgnoreCase(Vornex::BindingCamelName(n->Name()), field->Name()))
                found = n;
            for (std::size_t k = 0; k < n->ChildCount(); ++k) stack.push_back(n->GetChild(k));
        }
        if (!found) {
            ADD_FAILURE() << what << ": no node for the field " << field->Name();
            continue;
        }
        for (const engine::Component* wanted : field->Components()) {
            if (wanted->TypeName() == std::string_view("Transform")) continue;
            EXPECT_NE(found->GetComponent(wanted->TypeName()), nullptr)
                << what << ": the node " << found->Name() << " lacks " << wanted->TypeName();
        }
    }
    engine::DestroyImmediate(scratch);
}

TEST_F(ClientLayoutsTest, EveryBoundFieldHasItsNode) {
    struct Case {
        const char* file;
        const char* below;  // the node the presenter sits on; empty: the root
        void (*synthesize)(Node&);
    };
    const Case cases[] = {
        {"Layouts/Title", "", &Tarvik::TitlePresenter::SynthesizeViewFields},
        {"Layouts/CommonTitleMenuPop", "", &Tarvik::CommonTitleMenuPresenter::SynthesizeViewFields},
        {"Layouts/Common", "", &Tarvik::CommonPresenter::SynthesizeViewFields},
        {"Layouts/Common", "header_presenter",
         &Tarvik::CommonHeaderPresenter::SynthesizeViewFields},
        {"Layouts/Download", "", &Tarvik::DownloadPresenter::SynthesizeViewFields},
        {"Layouts/DonwloadPop", "", &Tarvik::DownloadPopPresenter::SynthesizeViewFields},
        {"Layouts/CommonUserAgreementPop", "",
         &Tarvik::CommonUserAgreementPresenter::SynthesizeViewFields},
        {"Layouts/LoginBonus", "", &Tarvik::LoginBonusPresenter::SynthesizeViewFields},
        {"Layouts/Other", "", &Tarvik::OtherPresenter::SynthesizeViewFields},
        {"Layouts/OtherWebView", "", &Tarvik::CommonWebviewPopupPresenter::SynthesizeViewFields},
        {"Layouts/CommonGetItemPop", "", &Tarvik::CommonGetItemPopPresenter::SynthesizeViewFields},
        {"Layouts/TutorialFastPopup", "", &Tarvik::ClosablePopupPresenter::SynthesizeViewFields},
        {"Layouts/CommonGem", "", &Tarvik::ClosablePopupPresenter::SynthesizeViewFields},
        {"Layouts/CommonAgeGroupPopup", "", &Tarvik::ClosablePopupPresenter::SynthesizeViewFields},
        {"Layouts/CommonStaminaPop", "", &Tarvik::ClosablePopupPresenter::SynthesizeViewFields},
        {"Layouts/OtherSoundPop", "", &Tarvik::ClosablePopupPresenter::SynthesizeViewFields},
        {"Layouts/OtherBattlePop", "", &Tarvik::ClosablePopupPresenter::SynthesizeViewFields},
        {"Layouts/OtherNoticcePop", "", &Tarvik::ClosablePopupPresenter::SynthesizeViewFields},
        {"Layouts/OtherMigration01Pop", "", &Tarvik::ClosablePopupPresenter::SynthesizeViewFields},
        {"Layouts/OtherInquiryPop", "", &Tarvik::ClosablePopupPresenter::SynthesizeViewFields},
        {"Layouts/CommonTitleMigrationPop", "",
         &Tarvik::ClosablePopupPresenter::SynthesizeViewFields},
    };
    for (const Case& c : cases) {
        LiveLayout live(ClientFile(c.file), kScreenShapes[0]);
        const Node* host = *c.below ? FindBelow(live.Root(), c.below) : &live.Root();
        ASSERT_NE(host, nullptr) << c.file << " has no " << c.below;
        ExpectBindable(*host, c.synthesize, c.file);
    }
}

}  // namespace
}  // namespace tarvik_test
