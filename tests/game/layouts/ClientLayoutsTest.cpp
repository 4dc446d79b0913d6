// The client's own layout files: each loads, carries every node its presenter binds with the
// component the field names, and passes the layout checks at every screen shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/component/FieldBinding.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/assets/DownloadPresenter.h"
#include "game/client/ClientSetup.h"
#include "game/loginbonus/LoginBonusPresenter.h"
#include "game/profile/CommonUserAgreementPresenter.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/profile/OtherPresenter.h"
#include "game/shell/core/constants/CanvasOrders.h"
#include "game/shell/levels/common/CommonHeaderPresenter.h"
#include "game/shell/levels/common/CommonPresenter.h"
#include "game/shell/levels/title/CommonTitleMenuPresenter.h"
#include "game/shell/levels/title/TitlePresenter.h"
#include "game/shell/ui/dialogs/CommonGetItemPopPresenter.h"
#include "game/shell/ui/presenter/ClosablePopupPresenter.h"
#include "tests/game/layouts/LayoutCheck.h"
#include "tests/game/layouts/LiveLayout.h"

namespace tarvik_test {
namespace {

using engine::Node;

// Turns a layout name as the tables below write it into the path of its file under the client
// assets: "Layouts/Shop" becomes Layouts/Shop.json below TARVIK_CLIENT_ASSETS. It does not look at
// the disk, so a misspelt name shows up only when a test tries to load the result.
std::filesystem::path ClientFile(const std::string& relative) {
    // The extension joins the string before the path is put together. Added with the slash
    // operator instead, it would become a component of its own, as in Layouts/Shop/.json. The name
    // must also stay relative, since an absolute one on the right of the slash would replace the
    // assets folder.
    return std::filesystem::path(TARVIK_CLIENT_ASSETS) / (relative + ".json");
}

// The fixture holds no state of its own. It exists for the registration below, so a test that
// loads layouts with game components belongs in a TEST_F on this class.
class ClientLayoutsTest : public ::testing::Test {
protected:
    // GoogleTest runs this once, before the first test of the suite, and not again for the others.
    // The runtime is a local and is gone before any test body starts, so what the tests need of
    // the registration has to outlast it.
    static void SetUpTestSuite() {
        // The game's component classes, by name, for the layouts that carry them.
        TestRuntime rt;
        // Runs while the local runtime is alive, so the two lines keep this order.
        Tarvik::RegisterClientTypes();
    }
};

// Loads a new live layout for each pair of file and shape, so nothing one shape did to the nodes
// carries over to the next. Failures are gathered rather than fatal: one run reports the faulty
// files together.
TEST_F(ClientLayoutsTest, EveryLayoutPassesTheChecksAtEveryScreenShape) {
    auto files = ClientLayoutFiles();
    // This layout lies under AssetBundle instead of Layouts and is added by hand. The list is a
    // local copy, so the addition reaches this test alone.
    files.push_back(ClientFile("AssetBundle/Loading/Loading"));
    ASSERT_FALSE(files.empty());
    // The order of the loops matters to the break below: with the files outside, leaving the inner
    // loop drops the remaining shapes of one file and goes on to the next file.
    for (const auto& file : files)
        for (ScreenShape shape : kScreenShapes) {
            // Declared outside the try so that the expectation after the catch can read it. The
            // layout itself is destroyed when the try block ends, so the findings have to make
            // sense without its nodes.
            std::vector<LayoutFinding> findings;
            // Without the catch, one broken file would end the whole test and hide the state of
            // the files after it. Only exceptions derived from std::exception are turned into a
            // failure for the file at hand.
            try {
                LiveLayout live(file, shape);
                findings = LayoutCheck().Run(live.Root());
            } catch (const std::exception& e) {
                // Records the failure without leaving the test, and names the file because the
                // exception's own text need not do so.
                ADD_FAILURE() << file.filename() << " does not load: " << e.what();
                // Leaves the shape loop only. The file is reported once instead of once per shape,
                // and the expectation below is skipped, where an empty list of findings would
                // otherwise read as a pass.
                break;
            }
            EXPECT_TRUE(findings.empty()) << file.filename() << " at " << shape.name << ":\n"
                                          << Describe(findings);
        }
}

// The texts the presenters put into labels at run time fit them too.
TEST_F(ClientLayoutsTest, TheTextsGivenAtRunTimeFitTheirLabels) {
    // One layout with the texts to try in it. The file is named as ClientFile takes it, without
    // extension.
    struct Case {
        const char* file;
        // Maps a label, by its slash-separated node path, to one or more texts. Several texts for
        // a label are alternatives it may show, not parts of one text: title_name in
        // Layouts/Common gets two different headings. A node renamed or moved in the layout needs
        // its path changed here too.
        LayoutCheck::LabelTexts texts;
    };
    // The values are meant to be long ones, and some follow from others: the paid and free gems of
    // Layouts/UserInfo are 9,999,999,999 each, so their total is 19,999,999,998, and ten times the
    // single gacha price of 9999 gives 99990. When a presenter's format changes, its row has to
    // change with it. Color tags and line feeds stay in the strings because the label is handed
    // them as well.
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
            "追加データをダウンロードします。\nよろしいですか？",
            // The account take-over's longest questions.
            "ID：100002007\n引継ぎ 陰陽師：陰陽師段位 48\nを引き継ぎます\nよろしいですか？\n\n"
            "※OSが異なる端末で引き継ぎを行った場合、\n有償無償を問わず幻金石は引き継げません\n"
            "※データを引き継ぐと、既にあるデータは削除されます",
            "引き継ぎID・引き継ぎパスワード入力を連続で失敗したため\n引き継ぎ機能がロックされていま"
            "す"
            "\n\nしばらく時間を置いてから、\n引き継ぎコードおよびパスワードを確認して\n再度入力して"
            "ください"}}}},
        {"Layouts/OtherWebView",
         {{"common_window_animator_controller/title", {"利用規約確認", "ガチャ詳細", "クレジット"}},
          {"common_window_animator_controller/positive_button/positive_button_title",
           {"お問い合わせ", "とじる"}}}},
        {"Layouts/UserInfo",
         {{"panel/player_name_text", {"ＷＷＷＷＷＷＷＷＷＷ"}},
          {"panel/rank_text", {"9,999"}},
          {"panel/gender_text", {"女性"}},
          {"panel/birthday_text", {"12月31日"}},
          {"panel/paid_gem_text", {"9,999,999,999"}},
          {"panel/free_gem_text", {"9,999,999,999"}},
          {"panel/total_gem_text", {"19,999,999,998"}}}},
        {"Layouts/UserInfoSymbol",
         {{"detail_panel/symbol_name_text", {"称号「見習い陰陽師」"}},
          {"detail_panel/symbol_description_text", {"第一章を踏破した陰陽師に贈られる称号"}}}},
        {"Layouts/UserInfoFavoiriteList", {{"info_plate/sort_text", {"レアリティ 昇順"}}}},
        {"Layouts/UserInfoItemList",
         {{"list_panel/user_item_list_cell_view/item_name_text", {"10連神刀ガチャチケ"}},
          {"list_panel/user_item_list_cell_view/quantity_plate/quantity_text", {"99999"}}}},
        {"Layouts/AlbumUnitChrList",
         {{"album_unit_character_icon/text_cost", {"Cost100"}},
          {"album_unit_character_icon/level_plate/text_etc", {"100<color=#009944FF>+99</color>"}}}},
        {"Layouts/AlbumCharacterSelect",
         {{"episode_cell_template/locked_object/locked_level_count_text", {" Lv50で解放"}},
          {"episode_cell_template/cell_button/episode_information_text", {"木漏れ日の午後"}},
          {"name_plate/character_name_text", {"天穿つ弓姫"}}}},
        {"Layouts/AlbumCharacterEpisodeList",
         {{"character_cell_template/level_text", {"Lv 100<color=#009944FF>+99</color>"}}}},
        {"Layouts/AlbumStorySelect", {{"story_cell_template/story_number_text", {"1-2", "序-1"}}}},
        {"Layouts/OtherInquiryPop",
         {{"window/pull_down_button/inquiry_text",
           {"ゲームデータについて", "その他のお問い合わせ"}}}},
        {"Layouts/OtherMigration02Pop",
         {{"window/migration_code_plate/migration_code_text", {"MC0001100002"}},
          {"window/migration_password_plate/migration_password_text",
           {"Ｐａｓｓｗｏｒｄ１２３４５６７８９０"}},
          {"window/expire_date_plate/expire_date_text", {"2027/12/29 07:04:55"}}}},
        {"Layouts/AlbumDetailCharacter_Unit",
         {{"album_icon_and_name_presenter/character_category_name_text", {"九尾の狐・玉藻前"}},
          {"album_icon_and_name_presenter/character_name_text", {"天羽々斬・改"}},
          {"content_panel/album_detail_status_view_presenter/album_character_status_presenter/"
           "row_2/level_text",
           {"100<color=#009944FF> + 99</color>"}},
          {"content_panel/album_detail_status_view_presenter/album_character_status_presenter/"
           "row_5/hp_text",
           {"99999<color=#009944FF> + 99999</color>"}},
          {"content_panel/album_detail_status_view_presenter/album_unit_first_skill_presenter/"
           "first_skill_name_text",
           {"天地開闢・終焉の大嵐"}},
          {"content_panel/album_detail_status_view_presenter/album_unit_first_skill_presenter/"
           "probability_row/probability_text",
           {"100.00%"}},
          {"content_panel/album_detail_profile_view_presenter/album_character_profile_presenter/"
           "row_2/birthday_text",
           {"12月　31日"}},
          {"content_panel/album_detail_profile_view_presenter/album_character_profile_presenter/"
           "row_7/like_text",
           {"金平糖と星空"}}}},
        {"Layouts/AlbumDetailCharacter_Familiar",
         {{"album_icon_and_name_presenter/character_category_name_text", {"九尾の狐・玉藻前"}},
          {"content_panel/album_detail_status_view_presenter/album_character_status_presenter/"
           "row_2/level_text",
           {"100<color=#009944FF> + 99</color>"}}}},
        {"Layouts/Unit",
         {{"unit_page_presenter/unit_character_presenter_0/cost_plate/character_level_text",
           {"100<color=#009944FF>+99</color>"}},
          {"unit_page_presenter/unit_character_presenter_0/cost_plate/character_cost_text",
           {"150"}}}},
        {"Layouts/Gacha",
         {{"gacha_page_content_presenter/gacha_rare_presenter/expired_date/expired_date_text",
           {"12/31 23:59 まで"}},
          {"gacha_page_content_presenter/gacha_rare_presenter/held_gem_panel/"
           "held_paid_currency_text",
           {"99,999"}},
          {"gacha_page_content_presenter/gacha_rare_presenter/held_gem_panel/"
           "held_free_currency_text",
           {"99,999"}},
          {"gacha_page_content_presenter/gacha_rare_presenter/gacha_name_panel/gacha_name_text",
           {"ステップアップガチャ"}},
          {"gacha_page_content_presenter/gacha_rare_presenter/gacha_once_button/"
           "gacha_once_quantity",
           {"9999"}},
          {"gacha_page_content_presenter/gacha_rare_presenter/gacha_ten_times_button/"
           "gacha_ten_times_quantity",
           {"99990"}},
          {"gacha_page_content_presenter/gacha_rare_presenter/step_gacha_button/step_count_text",
           {"10"}},
          {"gacha_page_content_presenter/gacha_rare_presenter/step_gacha_button/"
           "step_gacha_quantity",
           {"9999"}}}},
        {"Layouts/UnitCollection",
         {{"info_plate/sort_text", {"レアリティ / 降順", "プラス値 / 昇順"}},
          {"info_plate/count_text", {"2000体"}},
          {"unit_grid_data_presenter/unit_grid_cell_view/row_cell_views_0/container/level_plate/"
           "level_text",
           {"50+99"}}}},
        {"Layouts/BattleContinuePopup",
         {{"window/notice_panel/notice_text",
           {"幻金石を100個消費してコンティニューしますか？\n\n所持幻金石：9999999個\u3000\n "}}}},
        {"Layouts/BattlePausePopup",
         {{"window/quest_panel/quest_name_text", {"メインクエスト 第一章 旅立ち  小川のほとり"}}}},
        {"Layouts/BattleResult",
         {{"touch_trigger/exp_panel/acquired_exp_text", {"99999"}},
          {"touch_trigger/challenge_panel/challenge_list/challenge_template/message_text",
           {"門の体力を100%以上残してクリア", "59:59以内にクリア"}}}},
        {"Layouts/UnitFilter", {{"window/set_button/label_text", {"ON", "OFF"}}}},
        {"Layouts/GachaTicketSelect",
         {{"window/item_scroll/viewport/item_cell_root_transform/item_cell/item_name",
           {"星4交換チケット", "キャラ交換チケット"}},
          {"window/item_scroll/viewport/item_cell_root_transform/item_cell/item_detail",
           {"星4のキャラクター1体と交換できる", "交換できるキャラクターは準備中"}},
          {"window/item_scroll/viewport/item_cell_root_transform/item_cell/item_quantity",
           {"99"}}}},
        {"Layouts/GachaTicketCharacterSelect",
         {{"detail_panel/unit_detail_presenter/name_text", {"シルバードラゴン"}},
          {"detail_panel/unit_detail_presenter/weapon_name_text", {"星詠みの巫女", "天穿つ弓姫"}},
          {"detail_panel/unit_detail_presenter/cost_text", {"100"}}}},
        {"Layouts/GachaTicketConfirmPop",
         {{"window/message_text", {"シルバードラゴン\nと交換しますか？"}}}},
        {"Layouts/GachaResultTalk",
         {{"name_plate/character_name_text", {"シルバードラゴン"}},
          {"name_plate/weapon_name_text", {"星詠みの巫女"}},
          {"message_window/talk_text",
           {"はじめまして、ソラだよ。", "風の向くまま、一緒に行こう！"}}}},
        {"Layouts/UnitStrength",
         {{"unit_strength_view/panel_window/required_exp_text",
           {"これ以上強化できません", "9,999,999"}},
          {"unit_strength_view/panel_window/held_exp_text", {"9,999,999,999"}},
          {"unit_strength_view/panel_window/sort_text", {"レアリティ / 降順"}},
          {"unit_strength_view/panel_window/level_text", {"50+12"}}}},
        {"Layouts/UnitForge",
         {{"unit_forge_view/level_text", {"50+12"}},
          {"unit_forge_view/sort_text", {"レアリティ / 降順"}},
          {"unit_forge_view/forge_material_presenter_list_0/material_button/warning_state/"
           "warning_text",
           {"あと9999"}}}},
        {"Layouts/Cafe", {{"sales_character_working/time_text", {"23時間59分59秒"}}}},
        {"Layouts/CafeSalesTop", {{"level_panel/sales_level_text", {"999"}}}},
        {"Layouts/CafeSalesSelectPlace",
         {{"window/header/category", {"6時間の\nライブだ", "3時間の\nグラビアだ"}},
          {"window/scroll_rect/viewport/content/place_node/place_name_text",
           {"商店街ホール", "海辺のスタジオ"}}}},
        {"Layouts/CafeSalesStartPopup",
         {{"window/contents_text",
           {"内容：グラビア（3時間）\n会場：海辺のスタジオ",
            "内容：握手会（1時間）\n会場：商店街ホール"}}}},
        {"Layouts/CafeSalesWorking",
         {{"window/header/title_text", {"グラビア in 海辺のスタジオ", "握手会 in 商店街ホール"}},
          {"window/time_panel/time_text", {"23時間59分59秒"}},
          {"window/short_button01/short_item01_count", {"×999"}}}},
        {"Layouts/CafeSalesResult",
         {{"reportImage/reportOverview", {"野外ステージでライブ", "撮影スタジオでグラビア"}},
          {"idleLevel/salesLevelText", {"100"}},
          {"reportImage/verticalScrollView/viewport/content/textNodeParet/textNode/timeText",
           {"13：59  "}},
          {"reportImage/verticalScrollView/viewport/content/textNodeParet/textNode/reportText",
           {"ファンの行列ができてぎおんはサイ\nンを書き続けました",
            "あおいがファンから戦時式力の欠片\n・小をもらいました<color=#009944>"
            "\n戦時式力の欠片・小×2</"
            "color>"}}}},
        {"Layouts/CafeSalesLevelUpPopup",
         {{"window/message",
           {"アイドルのレベルが100になった\n戦時式力の欠片・中×99を獲得しました"}},
          {"window/itemRootObject/itemQuantity", {"×99"}}}},
        {"Layouts/CafeAbility",
         {{"explanation_panel/explanationCommentText",
           {"キャラクターを再び召喚できるまでの時間が短くなる"}},
          {"fragments/fragment_1/fragmentLv1Text", {"9999"}},
          {"horizontalPageScrollRect/viewport/content/cafeAbilityPageContent/"
           "playerAbilityLevelText",
           {"Lv <color=#FF3C3CFF>MAX", "Lv 10"}}}},
        {"Layouts/CafeSalesDressUp",
         {{"dress_panel/dressName", {"夏祭りの浴衣"}},
          {"dress_panel/dressText",
           {"ライブのためのきらびやかな衣装", "夏祭りに着ていく涼しげな浴衣"}}}},
    };
    // There is no catch here, unlike in the test above: a layout that throws while loading ends
    // this test, and the rows after it are not run.
    for (const Case& c : cases) {
        // The texts are tried at one shape only, picked by position. The array needs at least
        // three entries, and reordering it changes the shape these texts are measured against.
        LiveLayout live(ClientFile(c.file), kScreenShapes[2]);
        // The check still covers the whole layout, so a row can also fail on a fault that has
        // nothing to do with the texts it supplies.
        auto findings = LayoutCheck().Run(live.Root(), c.texts);
        EXPECT_TRUE(findings.empty()) << c.file << ":\n" << Describe(findings);
    }
}

// A list's cells are copies of a template the file keeps out of sight: filled as the screen
// fills them, no cell reaches past the list's mask on the side the list does not scroll to.
TEST_F(ClientLayoutsTest, ListCellsLieInsideTheirScrollViewports) {
    // One list to fill. A layout with several lists takes several rows, as Layouts/Shop does with
    // its default, limited and rank-up lists.
    struct Case {
        const char* file;
        // Path of the node to copy. It may lie beside the scroll view, as in Layouts/Storage, or
        // inside the content node itself, as in Layouts/Notice, and is written out in full in both
        // cases.
        const char* cellTemplate;
        // Path of the node the copies go under, written from the same starting point as the
        // template's and not relative to it.
        const char* content;
        // How many cells to ask for. The count is of template copies, so it is chosen per list: a
        // single one for the unit grids, 14 for the album's icon lists.
        int copies;
    };
    const Case cases[] = {
        {"Layouts/AlbumDetailCharacter_Unit",
         "content_panel/album_detail_voice_view_presenter/scroll_rect/content/"
         "album_voice_cell_presenter",
         "content_panel/album_detail_voice_view_presenter/scroll_rect/content", 8},
        {"Layouts/Storage", "storage_grid/storage_grid_cell_view",
         "storage_grid/scroll_view/viewport/storage_grid_scroller", 1},
        {"Layouts/UnitCollection", "unit_grid_data_presenter/unit_grid_cell_view",
         "unit_grid_data_presenter/scroll_view/viewport/scroller", 1},
        {"Layouts/UnitList", "unit_grid_data_presenter/unit_grid_cell_view",
         "unit_grid_data_presenter/scroll_view/viewport/scroller", 1},
        {"Layouts/UnitSelectCharacter", "unit_grid_data_presenter/unit_grid_cell_view",
         "unit_grid_data_presenter/scroll_view/viewport/scroller", 1},
        {"Layouts/UnitStrength", "unit_grid_data_presenter/unit_grid_cell_view",
         "unit_grid_data_presenter/scroll_view/viewport/scroller", 1},
        {"Layouts/UnitForge", "unit_grid_data_presenter/unit_grid_cell_view",
         "unit_grid_data_presenter/scroll_view/viewport/scroller", 1},
        {"Layouts/CommonGetItemPop", "common_window_animator_controller/common_get_item_cell_view",
         "common_window_animator_controller/ScrollView/viewport/scroller", 1},
        {"Layouts/CommonGem", "window/gem_product_cell_view",
         "window/ScrollView/viewport/gem_list_scroller", 3},
        {"Layouts/HomeMission", "normal_mission_presenter/mission_list_cell_presenter",
         "normal_mission_presenter/viewport/recyclable_items_scroll_content", 3},
        {"Layouts/HomePresentbox", "presentbox_list_scroller/presentbox_list_cell_view",
         "presentbox_list_scroller/viewport/content", 3},
        {"Layouts/Shop", "default_shop_item_list_presenter/shop_item_cell_presenter",
         "default_shop_item_list_presenter/viewport/content", 6},
        {"Layouts/Shop", "limited_shop_item_list_presenter/shop_item_cell_presenter",
         "limited_shop_item_list_presenter/viewport/content", 6},
        {"Layouts/Shop", "rank_up_shop_item_list_presenter/shop_item_cell_presenter",
         "rank_up_shop_item_list_presenter/viewport/content", 6},
        {"Layouts/Home", "home_banner_presenter/home_banner_scroller/content/home_banner_cell_view",
         "home_banner_presenter/home_banner_scroller/content", 2},
        {"Layouts/Notice", "window/notice_list_scroller/content/notice_list_cell_view",
         "window/notice_list_scroller/content", 3},
        {"Layouts/AlbumUnitChrList", "album_unit_character_icon",
         "icon_plate/scroll_view/viewport/icon_grid", 14},
        {"Layouts/AlbumFamiliarChrList", "album_familiar_character_icon",
         "icon_plate/scroll_view/viewport/icon_grid", 14},
        {"Layouts/AlbumEnemyChrList", "album_enemy_character_icon",
         "icon_plate/scroll_view/viewport/icon_grid", 14},
        {"Layouts/AlbumStoryTop", "chapter_cell_template",
         "chapter_plate/scroll_view/viewport/content_root", 4},
        {"Layouts/AlbumEventTop", "chapter_cell_template",
         "chapter_plate/scroll_view/viewport/content_root", 4},
        {"Layouts/AlbumStorySelect", "story_cell_template",
         "stage_plate/scroll_view/viewport/content_root", 4},
        {"Layouts/AlbumEventSelect", "event_cell_template",
         "stage_plate/scroll_view/viewport/content_root", 4},
        {"Layouts/AlbumCharacterSelect", "episode_cell_template",
         "episode_plate/scroll_view/viewport/content_root", 4},
        {"Layouts/AlbumCharacterEpisodeList", "character_cell_template",
         "unit_plate/scroll_view/viewport/content_root", 14},
        {"Layouts/AlbumExtraSelect", "extra_cell_template",
         "extra_plate/scroll_view/viewport/content_root", 4},
        {"Layouts/CafeSalesSelectPlace", "window/scroll_rect/viewport/content/place_node",
         "window/scroll_rect/viewport/content", 3},
    };
    for (const Case& c : cases)
        for (ScreenShape shape : kScreenShapes) {
            // Built anew for each shape because filling changes the node tree. A layout kept from
            // the shape before would still hold that shape's cells.
            LiveLayout live(ClientFile(c.file), shape);
            // Has to come before the check, which sees the tree as it stands at that moment. Run
            // on the unfilled layout, it would have no copied cells to judge.
            live.FillList(c.cellTemplate, c.content, c.copies);
            // Collects the one kind of fault this test is about. Other kinds are judged by the
            // first test on the layouts as they load, so they are left out here and do not fail a
            // row.
            std::vector<LayoutFinding> clipped;
            for (const LayoutFinding& f : LayoutCheck().Run(live.Root()))
                if (f.fault == LayoutFault::Clipped) clipped.push_back(f);
            // Prints the filtered list, not the full result, so the message shows just the clipped
            // nodes. The shape is named because the same cells may fit on one screen and be cut on
            // another.
            EXPECT_TRUE(clipped.empty()) << c.file << " at " << shape.name << ":\n"
                                         << Describe(clipped);
        }
}

// Names on cells keep their written lines: a long one shrinks to its cell's width rather than
// break in two (a line feed the master writes is its own).
TEST_F(ClientLayoutsTest, NamesOnCellsKeepTheirWrittenLines) {
    // One label and the names it has to carry. Unlike the table of run-time texts, a row here
    // covers a single label, since that label is also passed to the check by itself.
    struct Case {
        const char* file;
        const char* label;
        // The written line feeds count: "回復の\n秘薬" is two lines by its own text and may stay two,
        // while "限定 十連チケット" has none and must stay on one.
        std::vector<std::string> names;
    };
    // Apart from the currency title, the labels sit inside cell templates and are checked there
    // directly. No list is filled, so the paths lead through the template and not through a scroll
    // view's content.
    const Case cases[] = {
        {"Layouts/Shop",
         "shop_item_cell_presenter/item_name_text",
         {"有償限定チケット", "限定 十連チケット", "段位五十の交換券", "回復の\n秘薬"}},
        {"Layouts/CommonGem", "currency_title_text", {"初回限定 幻金石 300個", "幻金石 6000個"}},
        {"Layouts/AlbumStoryTop",
         "chapter_cell_template/chapter_button/chapter_name_text",
         {"はじまりの街", "羅城門の蜘蛛", "霧に包まれた古の森"}},
        {"Layouts/AlbumStorySelect",
         "story_cell_template/story_name_text",
         {"第一話 旅立ち（後編）", "プロローグ4 助っ人"}},
        {"Layouts/AlbumCharacterSelect",
         "episode_cell_template/cell_button/episode_name_text",
         {"森の射手の決意", "弓姫の目覚め"}},
        {"Layouts/AlbumExtraSelect",
         "extra_cell_template/cell_button/event_name_text",
         {"秘密の夜会", "月見の宴"}},
    };
    // Unlike the run-time texts, the names are tried at all the shapes, as a cell's width may
    // follow the screen's.
    for (const Case& c : cases)
        for (ScreenShape shape : kScreenShapes) {
            LiveLayout live(ClientFile(c.file), shape);
            // The label goes in twice: once as the key to its names, and once in the last
            // argument, which holds it to its written lines. Leaving that argument out, as the
            // test of run-time texts does, would check the names without this demand.
            auto findings = LayoutCheck().Run(live.Root(), {{c.label, c.names}}, {c.label});
            EXPECT_TRUE(findings.empty()) << c.file << " at " << shape.name << ":\n"
                                          << Describe(findings);
        }
}

// A pop-up's first node is a dark shade stretched over the whole screen.
bool IsShadedPopUp(const Node& root) {
    // Must stand before the next line, which dereferences the first child. An empty root counts as
    // no pop-up.
    if (root.ChildCount() == 0) return false;
    // Only child 0 is looked at. A layout that places another node before its shade is not
    // recognised, and the sorting test then treats it as an ordinary screen.
    const Node& first = *root.GetChild(0);
    auto* rect = first.GetComponent<engine::RectTransform>();
    auto* image = first.GetComponent<engine::Image>();
    // A first node without a rectangle or without an image cannot be a shade. The check also
    // guards the two pointers used below.
    if (!rect || !image) return false;
    const engine::Color c = image->GetColor();
    // Anchors at (0, 0) and (1, 1) tie the node to its parent's opposite corners; offsets are not
    // compared. The color must be exactly black, with an alpha of at least 0.3: black at 0.5
    // counts as a shade, while black at 0.2 or a dark grey at 0.5 does not.
    return rect->AnchorMin() == engine::Vector2{0, 0} &&
           rect->AnchorMax() == engine::Vector2{1, 1} && c.r == 0 && c.g == 0 && c.b == 0 &&
           c.a >= 0.3f;
}

// The story and the tutorial's guide stand over everything, the header included.
bool CoversTheHeader(const std::string& name) {
    // The comparison is exact and takes the file's stem, so "Story" matches but "AlbumStoryTop"
    // does not. Renaming one of these layouts means changing it here too, or the sorting test
    // stops demanding that it lie over the header on account of its name.
    return name == "Story" || name == "TutorialCommentary";
}

// Loads the layout just to read the canvas on its root node, and hands back a plain number because
// the nodes are gone on return. Children are not searched: a canvas further down does not count.
int SortingOrderOf(const std::filesystem::path& file) {
    LiveLayout live(file, kScreenShapes[0]);
    auto* canvas = live.Root().GetComponent<engine::Canvas>();
    // Zero stands both for a missing canvas and for a canvas of order zero, so a caller that must
    // tell them apart has to look up the component itself, as the loop in the next test does.
    return canvas ? canvas->SortingOrder() : 0;
}

// Screens are made after the common level, so on equal orders they would draw over its header
// and back button; a pop-up's shade covers the header as it covers the screen.
TEST_F(ClientLayoutsTest, TheCommonHeaderSortsOverTheScreensThatShowItAndUnderPopUps) {
    // The order is read from the layout file, and the comparisons in the loop use that number
    // instead of the constant.
    const int header = SortingOrderOf(ClientFile("Layouts/Common"));
    // Ties the file to the constant in the code: changing one without the other fails here. The
    // expectation is not fatal, so the loop below still runs against the file's own number.
    EXPECT_EQ(header, Tarvik::kCommonSortingOrder);
    // Sorts the layouts into three groups: those that must lie over the header, those that must
    // lie under it, and the rest, which only need a canvas.
    for (const auto& file : ClientLayoutFiles()) {
        // The bare name without folder and extension, "Home" for Layouts/Home.json, is what the
        // checks by name take.
        const std::string name = file.stem().string();
        // Looks at the last folder only, so a file directly in Layouts is kept and one in a folder
        // below it or beside it is passed over. Common is left out because it is the header's own
        // layout and would be compared with itself.
        if (file.parent_path().filename() != "Layouts" || name == "Common") continue;
        LiveLayout live(file, kScreenShapes[0]);
        // Looked up here instead of through SortingOrderOf, since the root is needed again for the
        // shade and a missing canvas has to be an error, not a zero. The pointer leads into the
        // live layout, which therefore stays in scope to the end of the pass.
        auto* canvas = live.Root().GetComponent<engine::Canvas>();
        // Fatal because the lines below dereference the canvas. It ends the whole test, so the
        // layouts after the failing one are not compared in that run.
        ASSERT_NE(canvas, nullptr) << name;
        // Asked before the header's visibility, so a pop-up or covering layout has to lie on top
        // even if HeaderVisible also accepts its name.
        if (IsShadedPopUp(live.Root()) || CoversTheHeader(name)) {
            // Strictly greater: with the header at 10, a pop-up at 11 passes and one at 10 fails,
            // as equal orders would leave the result to the order of creation.
            EXPECT_GT(canvas->SortingOrder(), header) << name << " leaves the header uncovered";
        } else if (Tarvik::CommonPresenter::HeaderVisible(name)) {
            // Strictly less for the same reason: with the header at 10, a screen at 9 passes and
            // one at 10 fails. Layouts for which HeaderVisible is false reach neither comparison
            // and may use any order.
            EXPECT_LT(canvas->SortingOrder(), header) << name << " covers the header";
        }
    }
}

}  // namespace
}  // namespace tarvik_test
