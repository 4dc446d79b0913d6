// Every layout file of the client passes the layout checks at every screen shape.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/game/layouts/LayoutCheck.h"
#include "tests/game/layouts/LiveLayout.h"

namespace tarvik_test {
namespace {

// The longest texts the client puts into each layout's labels at run time, by layout file and
// node path (or its last parts).
const std::map<std::string, LayoutCheck::LabelTexts>& RunTimeTexts() {
    static const std::map<std::string, LayoutCheck::LabelTexts> texts{
        {"00_Canvas_Popup",
         {{"title_text", {"バージョンアップ", "日付変更", "確 認"}},
          {"message_text",
           {"新しいバージョンがあります\nGoogle Play ストアから\nバージョンアップを行ってください"
            "\n\nアプリを削除するとセーブデータが削除されます\n必ずストアから更新を行ってください",
            "引き継ぎパスワードは6桁～20桁の半角英数で入力してください",
            "追加データをダウンロードします。\nよろしいですか？",
            "通信に失敗しました\nネットワーク環境を確認してください"}},
          {"label_text", {"とじる", "は\u3000い", "いいえ", "ストアへ"}}}},
    };
    return texts;
}

TEST(ClientLayoutsTest, EveryLayoutLoadsAndPassesTheChecks) {
    const auto files = ClientLayoutFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files)
        for (ScreenShape shape : kScreenShapes) {
            std::vector<LayoutFinding> findings;
            try {
                LiveLayout live(file, shape);
                auto texts = RunTimeTexts().find(file.stem().string());
                findings = LayoutCheck().Run(live.Root(), texts == RunTimeTexts().end()
                                                              ? LayoutCheck::LabelTexts{}
                                                              : texts->second);
            } catch (const std::exception& e) {
                ADD_FAILURE() << file.filename() << " does not load: " << e.what();
                break;
            }
            EXPECT_TRUE(findings.empty()) << file.filename().string() << " at " << shape.name
                                          << " (" << shape.width << "x" << shape.height << "):\n"
                                          << Describe(findings);
        }
}

}  // namespace
}  // namespace tarvik_test
