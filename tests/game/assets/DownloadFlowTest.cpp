#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <string>

#include "engine/platform/SafeFile.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "game/data/local/LocalUserRepository.h"
#include "tests/game/assets/AssetsFixture.h"
#include "tests/support/FaultInjection.h"

namespace assets_test {
namespace {

using Tarvik::DownloadPresenter;
using Vornex::AssetVersionRepository;
using Vornex::LocalAssetVersionRepository;
using Fault = tarvik_test::FakeHttpServer::Fault;
using Damage = tarvik_test::FakeHttpServer::Damage;

class DownloadFlow : public AssetsFixture {
protected:
    // Runs the file run to its completion dialog, keeping every progress text shown.
    std::vector<std::string> RunFiles(DownloadPresenter* screen) {
        std::vector<std::string> texts;
        auto note = [&] {
            if (!screen || screen->IsDestroyed()) return;
            std::string text = screen->progressText->GetText();
            if (texts.empty() || texts.back() != text) texts.push_back(text);
        };
        client.RunUntil(
            [&] {
                note();
                return client.TopDialog() != nullptr;
            },
            kPatientFrames);
        note();
        return texts;
    }
    static std::string ListName() { return AssetVersionRepository::GetLoadFileName(); }
    static std::vector<std::string> Sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DownloadFlow, AnEmptyDeviceDownloadsEverythingBehindThePopupAndContinuesOnce) {
    std::vector<std::string> names = {AddBundle("co_icon_item_1"), AddBundle("co_icon_item_2"),
                                      AddBundle("co_icon_item_3")};
    std::int64_t size = 0;
    for (auto& f : content.Files()) size += static_cast<std::int64_t>(f.bytes.size());
    StartUpdate();

    ASSERT_TRUE(client.RunUntilScreen("DonwloadPop", kPatientFrames));
    auto* pop = Find<Tarvik::DownloadPopPresenter>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->titleText->GetText(), "データロード");
    EXPECT_EQ(pop->messageText->GetText(),
              "更新データをダウンロードします\nWi-"
              "Fiに接続してダウンロードすることをお勧めいたします\n\n" +
                  std::to_string(size) + " B");
    EXPECT_EQ(content.CountFileRequests(), 0);

    Vornex::ExTrigger::OnForceClick(pop->allButton.Get());
    ASSERT_TRUE(client.RunUntilScreen("Download", kPatientFrames));
    auto* screen = Find<DownloadPresenter>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->TotalCount(), 3);
    auto texts = RunFiles(screen);
    // Files land together now, several in a frame: the label rises with the bytes, through the
    // thirds for three files of one size.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front(), "0.00%");
    EXPECT_EQ(texts.back(), "100.00%");
    for (const std::string& text : texts)
        EXPECT_TRUE(text == "0.00%" || text == "33.33%" || text == "66.67%" || text == "100.00%")
            << text;
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end(), [](const auto& x, const auto& y) {
        return std::stod(x) < std::stod(y);
    }));
    EXPECT_EQ(screen->progressImage->FillAmount(), 1.0f);
    EXPECT_EQ(engine::Screen::SleepTimeoutSetting(), engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(*continued, 0);
    AnswerCompleted();
    ASSERT_TRUE(RunUntilContinued());
    client.StepFrames(30);
    EXPECT_EQ(*continued, 1);
    EXPECT_EQ(Vornex::LevelManager::LevelCount(), 0);

    for (auto& name : names) {
        EXPECT_TRUE(OnDisk(name)) << name;
        ASSERT_NE(Record(name), nullptr) << name;
        EXPECT_EQ(Record(name)->MajorVersion(), 1);
    }
    ASSERT_NE(Record(ListName()), nullptr);
    EXPECT_EQ(Record(ListName())->Revision(), 1);
    EXPECT_FALSE(fs::exists(AssetFolder() / Tarvik::Downloader::kStagingFolder / names[0]));
    // The record reached its file.
    LocalAssetVersionRepository::DeleteAll();
    LocalAssetVersionRepository::LoadSync(true);
    EXPECT_NE(Record(names[2]), nullptr);
}

TEST_F(DownloadFlow, AnUpToDateDeviceRequestsNoFileAfterTheList) {
    AddBundle("co_icon_item_1");
    StartUpdate();
    ASSERT_NE(AcceptPopup(), nullptr);
    AnswerCompleted();
    ASSERT_TRUE(RunUntilContinued());
    int requests = content.Http().Received().size();

    StartUpdate();
    ASSERT_TRUE(RunUntilContinued(2));
    auto received = content.Http().Received();
    ASSERT_EQ(received.size(), static_cast<std::size_t>(requests + 1));
    EXPECT_EQ(received.back().path, content.ListPath());
    EXPECT_EQ(Vornex::LevelManager::LevelCount(), 0);
}

TEST_F(DownloadFlow, TheFirstTimeFlagFetchesTheFirstTimeFilesAndShowsTheWholeSize) {
    std::string first = AddBundle("first", 1, 1, true);
    std::string later = AddBundle("later", 1, 1, false);
    std::int64_t size = 0;
    for (auto& f : content.Files()) size += static_cast<std::int64_t>(f.bytes.size());
    StartUpdate(true);
    ASSERT_TRUE(client.RunUntilScreen("DonwloadPop", kPatientFrames));
    auto* pop = Find<Tarvik::DownloadPopPresenter>();
    EXPECT_EQ(pop->messageText->GetText(), Tarvik::DownloadPopPresenter::MessageFor(true, size));
    EXPECT_NE(pop->messageText->GetText().find("初回ゲームデータ"), std::string::npos);
    auto* screen = AcceptPopup();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->TotalCount(), 1);
    RunFiles(screen);
    AnswerCompleted();
    ASSERT_TRUE(RunUntilContinued());
    EXPECT_TRUE(OnDisk(first));
    EXPECT_FALSE(OnDisk(later));
    EXPECT_EQ(content.CountRequests(later), 0);

    // Only later files left: the flag goes straight on.
    StartUpdate(true);
    ASSERT_TRUE(RunUntilContinued(2));
    EXPECT_EQ(content.CountRequests(later), 0);
}

TEST_F(DownloadFlow, CancelReturnsToTheTitleAndFetchesNothing) {
    // A device that has its account id: the title asks the game server nothing before its
    // start tap.
    Tarvik::LocalUserRepository::SaveUUId(std::string("device-uuid-0001"));
    AddBundle("co_icon_item_1");
    StartUpdate();
    ASSERT_TRUE(client.RunUntilScreen("DonwloadPop", kPatientFrames));
    Vornex::ExTrigger::OnForceClick(Find<Tarvik::DownloadPopPresenter>()->cancelButton.Get());
    ASSERT_TRUE(client.RunUntilScreen("Title", kPatientFrames));
    client.StepFrames(30);
    EXPECT_EQ(content.CountFileRequests(), 0);
    EXPECT_EQ(*continued, 0);
    // A new update from the title asks again.
    StartUpdate();
    EXPECT_TRUE(client.RunUntilScreen("DonwloadPop", kPatientFrames));
}

struct FileFault {
    const char* what;
    Fault fault;
    std::string hash;    // listed hash ("" the right one)
    bool damagedBundle;  // the served bundle does not open
    bool held = false;   // never answered until the test releases it
};

// Each fault on the second of three files: the first is kept and recorded, the failed one
// neither written nor recorded, and the retry lists only what is left.
TEST_F(DownloadFlow, EachFileFaultEndsInTheRetryDialogAndTheRetryFetchesOnlyWhatIsLeft) {
    const std::vector<FileFault> cases = {
        {"500", {0, 500, Damage::None}, "", false},
        {"dropped", {0, 0, Damage::DropConnection}, "", false},
        {"truncated", {0, 0, Damage::TruncateBody}, "", false},
        {"hash mismatch", {}, "", true},
        {"bundle that does not open", {}, "-", true},
        {"slow past the timeout", {}, "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        content.ClearFaults();
        for (auto& f : std::vector<tarvik_test::FakeContentServer::File>(content.Files()))
            content.RemoveFile(f.name);
        LocalAssetVersionRepository::DeleteAll();
        fs::remove_all(AssetFolder());
        std::string tag = std::string(c.what);
        std::string a = AddBundle(tag + "-a");
        tarvik_test::FakeContentServer::File bad;
        bad.name = Vornex::Encrypt::MD5ToString(tag + "-b");
        engine::AssetBundleWriter writer(bad.name);
        writer.AddText(tag + "-b", ".txt", "b");
        bad.bytes = writer.Build();
        // Listed with the good copy's hash (or none), served damaged.
        bad.hash = c.hash.empty()
                       ? Vornex::Encrypt::SHA256ToString(bad.bytes.data(), bad.bytes.size())
                       : c.hash;
        if (c.damagedBundle) bad.bytes.back() ^= 0x5a;
        content.AddFile(bad);
        std::string cName = AddBundle(tag + "-c");
        if (c.fault.status || c.fault.damage != Damage::None)
            content.SetFileFault(bad.name, c.fault);
        if (c.held) content.HoldFile(bad.name);

        int before = *continued;
        StartUpdate();
        auto* screen = AcceptPopup();
        ASSERT_NE(screen, nullptr);
        auto texts = RunFiles(screen);
        // The first file's share of the bytes.
        EXPECT_EQ(texts.back(), LabelAfter({a}));
        Vornex::AlertDialog* dialog = WaitForDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(tarvik_test::ClientHarness::TitleOf(*dialog), "通信エラー");
        EXPECT_TRUE(OnDisk(a));
        EXPECT_NE(Record(a), nullptr);
        EXPECT_FALSE(OnDisk(bad.name));
        EXPECT_EQ(Record(bad.name), nullptr);
        // c may have arrived beside b, but nothing after a failure is recorded.
        EXPECT_EQ(Record(cName), nullptr);
        auto listing = Listing();
        std::erase(listing, cName);
        EXPECT_EQ(listing, Sorted({a, ListName()}));
        for (auto& file : Listing()) EXPECT_EQ(file.find(".."), std::string::npos) << file;
        EXPECT_EQ(engine::Screen::SleepTimeoutSetting(), engine::SleepTimeout::SystemSetting);

        // Mended: the retry fetches b and c only. A held answer is let go into its closed
        // connection.
        content.ClearFaults();
        if (c.damagedBundle) {
            bad.bytes = writer.Build();
            content.AddFile(bad);
        }
        Settle();
        int aRequests = content.CountRequests(a);
        AnswerRetry();
        texts = RunFiles(screen);
        EXPECT_EQ(texts.back(), "100.00%");
        AnswerCompleted();
        ASSERT_TRUE(RunUntilContinued(before + 1));
        EXPECT_EQ(content.CountRequests(a), aRequests);
        EXPECT_TRUE(OnDisk(bad.name));
        EXPECT_TRUE(OnDisk(cName));
        EXPECT_NE(Record(cName), nullptr);
    }
}

// A run that misses a file says so; missing again after the retry, the file is logged and left
// out, the player goes on, and the next update asks for it again.
// A list that carries hashes checks every file: an empty or malformed hash fails its file
// instead of turning the check off; only a row without the hash field is not checked.
TEST_F(DownloadFlow, AnEmptyOrMalformedListedHashFailsTheFile) {
    struct Case {
        std::string asset, listedHash;  // listedHash: "" the right one, "-" no field
        bool saved;
    };
    const std::vector<Case> cases = {
        {"right", "", true},        {"no field", "-", true},
        {"empty", "\"\"", false},   {"malformed", "not-a-sha-256", false},
        {"short", "abc123", false},
    };
    std::string rows = "[";
    std::vector<std::string> names;
    for (const Case& c : cases) {
        tarvik_test::FakeContentServer::File f;
        f.name = Vornex::Encrypt::MD5ToString(c.asset);
        engine::AssetBundleWriter writer(f.name);
        writer.AddText(c.asset, ".txt", "text of " + c.asset);
        f.bytes = writer.Build();
        f.hash = c.listedHash == "\"\"" ? "-" : c.listedHash;
        content.AddFile(f);
        names.push_back(f.name);
    }
    // The empty hash is written into the published rows as it would arrive.
    std::string list = content.ListJson();
    list = list.substr(8, list.size() - 9);
    const std::string emptyRow = "{\"majorVersion\":1,\"revision\":1,\"name\":\"" + names[2];
    ASSERT_NE(list.find(emptyRow), std::string::npos);
    list.replace(list.find(emptyRow), 1, "{\"hash\":\"\",");
    content.SetListRows(list);

    StartUpdate();
    auto* screen = AcceptPopup();
    ASSERT_NE(screen, nullptr);
    RunFiles(screen);
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tarvik_test::ClientHarness::TitleOf(*dialog), "通信エラー");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].asset);
        EXPECT_EQ(OnDisk(names[i]), cases[i].saved);
        EXPECT_EQ(Record(names[i]) != nullptr, cases[i].saved);
    }
}

TEST_F(DownloadFlow, AFileTheServerLacksIsLoggedNotRecordedAndAskedForAgain) {
    std::string a = AddBundle("a");
    std::string missing = AddBundle("missing");
    content.SetFileFault(missing, {0, 404, Damage::None});
    StartUpdate();
    auto* screen = AcceptPopup();
    ASSERT_NE(screen, nullptr);
    auto texts = RunFiles(screen);
    EXPECT_EQ(texts.back(), LabelAfter({a}));
    EXPECT_EQ(*continued, 0);
    AnswerRetry();
    texts = RunFiles(screen);
    EXPECT_EQ(texts.back(), "100.00%");
    EXPECT_EQ(content.CountRequests(missing), 2);
    AnswerCompleted();
    ASSERT_TRUE(RunUntilContinued());
    EXPECT_TRUE(OnDisk(a));
    EXPECT_FALSE(OnDisk(missing));
    EXPECT_EQ(Record(missing), nullptr);
    bool logged = false;
    for (auto& w : client.log.Warnings()) logged |= w.find(missing) != std::string::npos;
    EXPECT_TRUE(logged);

    content.ClearFaults();
    StartUpdate();
    screen = AcceptPopup();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->TotalCount(), 1);
    RunFiles(screen);
    AnswerCompleted();
    ASSERT_TRUE(RunUntilContinued(2));
    EXPECT_TRUE(OnDisk(missing));
}

TEST_F(DownloadFlow, NamesThatCouldLeaveTheFolderAreSkippedAndWriteNothing) {
    std::string good = AddBundle("good");
    auto rows = content.ListJson();
    // The good row plus rows whose names or folders reach outside.
    std::string list = rows.substr(8, rows.size() - 9);  // the array of {"data":[...]}
    list.pop_back();
    // Percent-encoded forms too: they decode to a path outside the folder.
    for (const char* evil : {"../evil", "sub/evil", "..", "a\\\\b", "", "%2e%2e%2fevil", "%2E%2E",
                             "sub%2Fevil", "%252e%252e%252fevil", "a%5cb"})
        list += ",{\"majorVersion\":1,\"revision\":1,\"name\":\"" + std::string(evil) +
                "\",\"folderName\":\"Bundles\",\"size\":1}";
    list += ",{\"majorVersion\":1,\"revision\":1,\"name\":\"x\",\"folderName\":\"../../up\"}";
    list += ",{\"majorVersion\":1,\"revision\":1,\"name\":\"y\",\"folderName\":\"%2e%2e/up\"}]";
    content.SetListRows(list);
    StartUpdate();
    auto* screen = AcceptPopup();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->TotalCount(), 1);
    RunFiles(screen);
    AnswerCompleted();
    ASSERT_TRUE(RunUntilContinued());
    EXPECT_EQ(Listing(), Sorted({good, ListName()}));
    EXPECT_FALSE(fs::exists(AssetFolder().parent_path() / "evil"));
    EXPECT_EQ(content.CountFileRequests(), 1);
    EXPECT_EQ(AssetVersionRepository::Count(), 1);
}

TEST_F(DownloadFlow, AFailingWriteKeepsTheOldFileAndEveryRecord) {
    std::string a = AddBundle("a");
    StartUpdate();
    ASSERT_NE(AcceptPopup(), nullptr);
    AnswerCompleted();
    ASSERT_TRUE(RunUntilContinued());
    std::string old = tarvik_test::ReadWhole(AssetFolder() / a);

    AddBundle("a", 1, 2);  // a new revision
    StartUpdate();
    ASSERT_TRUE(client.RunUntilScreen("DonwloadPop", kPatientFrames));
    // The disk fills once the list is in.
    int failures = 0;
    tarvik_test::FaultHookScope full([&](engine::SafeFile::Call call) {
        if (call != engine::SafeFile::Call::Write) return 0;
        ++failures;
        return ENOSPC;
    });
    Vornex::ExTrigger::OnForceClick(Find<Tarvik::DownloadPopPresenter>()->allButton.Get());
    ASSERT_TRUE(client.RunUntilScreen("Download", kPatientFrames));
    auto* screen = Find<DownloadPresenter>();
    ASSERT_NE(screen, nullptr);
    RunFiles(screen);
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tarvik_test::ClientHarness::TitleOf(*dialog), "通信エラー");
    EXPECT_GE(failures, 1);
    EXPECT_EQ(tarvik_test::ReadWhole(AssetFolder() / a), old);
    EXPECT_EQ(Record(a)->Revision(), 1);
    for (auto& file : Listing()) EXPECT_EQ(file.find(".."), std::string::npos) << file;
    // The failing saves of the record were reported.
    EXPECT_TRUE(client.log.HasError("was not saved"));
}

// The renamed file lasts only once its folder is flushed: a failing open, flush or close of the
// folder fails the file like a failing write, and it is not recorded.
TEST_F(DownloadFlow, AFolderFlushThatFailsLeavesTheFileUnrecorded) {
    using Call = engine::SafeFile::Call;
    for (Call failing : {Call::OpenFolder, Call::SyncFolder, Call::CloseFolder}) {
        SCOPED_TRACE(static_cast<int>(failing));
        LocalAssetVersionRepository::DeleteAll();
        fs::remove_all(AssetFolder());
        std::string a = AddBundle("flushed-" + std::to_string(static_cast<int>(failing)));
        StartUpdate();
        ASSERT_TRUE(client.RunUntilScreen("DonwloadPop", kPatientFrames));
        {
            tarvik_test::FaultHookScope broken(
                [failing](Call call) { return call == failing ? EIO : 0; });
            Vornex::ExTrigger::OnForceClick(Find<Tarvik::DownloadPopPresenter>()->allButton.Get());
            ASSERT_TRUE(client.RunUntilScreen("Download", kPatientFrames));
            Vornex::AlertDialog* dialog = WaitForDialog();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(tarvik_test::ClientHarness::TitleOf(*dialog), "通信エラー");
            EXPECT_EQ(Record(a), nullptr);
            EXPECT_TRUE(client.log.HasError("was not saved"));
        }
        AnswerRetry();
        AnswerCompleted();
        ASSERT_TRUE(RunUntilContinued(*continued + 1));
        EXPECT_NE(Record(a), nullptr);
        client.log.Clear();
    }
}

// Files share the folder's flushes, yet none is recorded before a flush that began after its
// rename has succeeded: with every flush failing from the third rename on, at most the two files
// moved before it are recorded, and the retry records them all.
TEST_F(DownloadFlow, NoFileIsRecordedBeforeAFolderFlushAfterItsMoveSucceeds) {
    using Call = engine::SafeFile::Call;
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) names.push_back(AddBundle("batch-" + std::to_string(i)));
    StartUpdate();
    ASSERT_TRUE(client.RunUntilScreen("DonwloadPop", kPatientFrames));
    {
        std::atomic<int> renames = 0;
        tarvik_test::FaultHookScope broken([&](Call call) {
            if (call == Call::Rename) ++renames;
            return call == Call::SyncFolder && renames >= 3 ? EIO : 0;
        });
        Vornex::ExTrigger::OnForceClick(Find<Tarvik::DownloadPopPresenter>()->allButton.Get());
        ASSERT_TRUE(client.RunUntilScreen("Download", kPatientFrames));
        Vornex::AlertDialog* dialog = WaitForDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(tarvik_test::ClientHarness::TitleOf(*dialog), "通信エラー");
        int recorded = 0;
        for (auto& name : names) recorded += Record(name) != nullptr;
        EXPECT_LE(recorded, 2);
        EXPECT_TRUE(client.log.HasError("was not saved"));
    }
    AnswerRetry();
    AnswerCompleted();
    ASSERT_TRUE(RunUntilContinued());
    for (auto& name : names) EXPECT_NE(Record(name), nullptr) << name;
    client.log.Clear();
}

// Files are staged as they land and moved by batches: a data flush or a rename failing in a batch
// fails its file like a failing write, the old copy stays and no staging file is left.
TEST_F(DownloadFlow, AFailingFlushOrRenameInABatchKeepsTheOldFileAndItsRecord) {
    using Call = engine::SafeFile::Call;
    for (Call failing : {Call::Sync, Call::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        for (auto& f : std::vector<tarvik_test::FakeContentServer::File>(content.Files()))
            content.RemoveFile(f.name);
        LocalAssetVersionRepository::DeleteAll();
        fs::remove_all(AssetFolder());
        std::string a = AddBundle("moved-" + std::to_string(static_cast<int>(failing)));
        StartUpdate();
        ASSERT_NE(AcceptPopup(), nullptr);
        AnswerCompleted();
        ASSERT_TRUE(RunUntilContinued(*continued + 1));
        std::string old = tarvik_test::ReadWhole(AssetFolder() / a);

        AddBundle("moved-" + std::to_string(static_cast<int>(failing)), 1, 2);
        StartUpdate();
        ASSERT_TRUE(client.RunUntilScreen("DonwloadPop", kPatientFrames));
        {
            tarvik_test::FaultHookScope broken(
                [failing](Call call) { return call == failing ? EIO : 0; });
            Vornex::ExTrigger::OnForceClick(Find<Tarvik::DownloadPopPresenter>()->allButton.Get());
            Vornex::AlertDialog* dialog = WaitForDialog();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(tarvik_test::ClientHarness::TitleOf(*dialog), "通信エラー");
        }
        EXPECT_EQ(tarvik_test::ReadWhole(AssetFolder() / a), old);
        EXPECT_EQ(Record(a)->Revision(), 1);
        EXPECT_EQ(Listing(), Sorted({a, ListName()}));
        EXPECT_TRUE(client.log.HasError("was not saved"));
        AnswerRetry();
        AnswerCompleted();
        ASSERT_TRUE(RunUntilContinued(*continued + 1));
        EXPECT_EQ(Record(a)->Revision(), 2);
        client.log.Clear();
    }
}

// A kill once a batch is written but before its renames: the disk holds the batch's files under
// their staging names only, none at its own name, and the run after the kill fetches them again.
TEST_F(DownloadFlow, AKillBeforeABatchIsRenamedLeavesNoFileAtItsNameAndTheNextRunFetchesIt) {
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) names.push_back(AddBundle("killed-" + std::to_string(i)));
    const fs::path atKill = fs::path(engine::Application::PersistentDataPath()) / "at-kill";
    const fs::path recordFolder = Vornex::SaveLocationConstants::AssetVersion();
    // What a kill leaves of a folder: its files as they stand at that moment.
    auto keep = [](const fs::path& from, const fs::path& to) {
        fs::remove_all(to);
        fs::create_directories(to);
        if (fs::exists(from)) fs::copy(from, to, fs::copy_options::recursive);
    };
    StartUpdate();
    ASSERT_TRUE(client.RunUntilScreen("DonwloadPop", kPatientFrames));
    {
        // A kill stops every thread at once: the batch's other renames wait for the copy.
        std::mutex killing;
        bool killed = false;
        tarvik_test::FaultHookScope kill([&](engine::SafeFile::Call call) {
            if (call != engine::SafeFile::Call::Rename) return 0;
            std::lock_guard lock(killing);
            if (!killed) {
                killed = true;
                keep(AssetFolder(), atKill / "assets");
                keep(recordFolder, atKill / "record");
            }
            return 0;
        });
        Vornex::ExTrigger::OnForceClick(Find<Tarvik::DownloadPopPresenter>()->allButton.Get());
        AnswerCompleted();
        ASSERT_TRUE(RunUntilContinued());
        std::lock_guard lock(killing);
        ASSERT_TRUE(killed);
    }
    // The device starts again on the disk the kill left: the files and the record it held.
    Settle();
    keep(atKill / "assets", AssetFolder());
    keep(atKill / "record", recordFolder);
    LocalAssetVersionRepository::DeleteAll();
    auto loaded = LocalAssetVersionRepository::LoadAsync(true).ToYieldInstruction();
    ASSERT_TRUE(client.RunUntil([&] { return loaded->IsDone(); }, kPatientFrames));
    // The batch's files, written whole, wait under their staging names.
    EXPECT_FALSE(fs::is_empty(AssetFolder() / Tarvik::Downloader::kStagingFolder));
    for (const auto& name : names) {
        EXPECT_FALSE(OnDisk(name)) << name;
        EXPECT_EQ(Record(name), nullptr) << name;
    }
    const int requests = content.CountFileRequests();
    StartUpdate();
    ASSERT_NE(AcceptPopup(), nullptr);
    AnswerCompleted();
    ASSERT_TRUE(RunUntilContinued(2));
    EXPECT_EQ(content.CountFileRequests(), requests + static_cast<int>(names.size()));
    std::vector<std::string> expected = names;
    expected.push_back(ListName());
    EXPECT_EQ(Listing(), Sorted(expected));
    for (const auto& file : content.Files()) {
        EXPECT_NE(Record(file.name), nullptr) << file.name;
        EXPECT_EQ(tarvik_test::ReadWhole(AssetFolder() / file.name),
                  std::string(file.bytes.begin(), file.bytes.end()))
            << file.name;
    }
}

// A kill between a staging write and its rename leaves a file there; the next run empties it.
TEST_F(DownloadFlow, EachRunStartsFromAnEmptyStagingFolder) {
    const fs::path staging = AssetFolder() / Tarvik::Downloader::kStagingFolder;
    fs::create_directories(staging);
    std::ofstream(staging / "left-behind") << "half a file";
    std::string a = AddBundle("a");
    StartUpdate();
    ASSERT_NE(AcceptPopup(), nullptr);
    AnswerCompleted();
    ASSERT_TRUE(RunUntilContinued());
    EXPECT_FALSE(fs::exists(staging / "left-behind"));
    EXPECT_EQ(Listing(), Sorted({a, ListName()}));
}

TEST_F(DownloadFlow, AListThatDoesNotReadKeepsTheRowsAndAsksToRetry) {
    AddBundle("a");
    StartUpdate();
    ASSERT_NE(AcceptPopup(), nullptr);
    AnswerCompleted();
    ASSERT_TRUE(RunUntilContinued());
    ASSERT_EQ(AssetVersionRepository::Count(), 1);

    content.SetListBytes(Bytes("this is no enciphered list, not even whole blocks"));
    StartUpdate();
    ASSERT_NE(WaitForDialog(), nullptr);
    EXPECT_EQ(AssetVersionRepository::Count(), 1);  // the rows as they were
    // The server mends its list before the retry: the retry's fetch runs off the frame and may
    // land before the test's next line.
    AddBundle("b");
    AnswerRetry();
    ASSERT_TRUE(client.RunUntilScreen("DonwloadPop", kPatientFrames));
    EXPECT_EQ(AssetVersionRepository::Count(), 2);
}

TEST_F(DownloadFlow, AMissingListWithNoEarlierListAsksToRetry) {
    content.SetListMissing();
    StartUpdate();
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tarvik_test::ClientHarness::TitleOf(*dialog), "通信エラー");
    EXPECT_EQ(*continued, 0);
    EXPECT_EQ(Record(AssetVersionRepository::GetLoadFileName()), nullptr);
    AddBundle("a");  // publishes the list again
    ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
    EXPECT_TRUE(client.RunUntilScreen("DonwloadPop", kPatientFrames));
}

}  // namespace
}  // namespace assets_test
