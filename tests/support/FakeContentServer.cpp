/*
 * Serves client content over an HTTP test server: an encrypted version list and the files it
 * names, at paths made of folder, platform and version. AddFile and RemoveFile change files_ and
 * then call Publish, which routes each file again and rebuilds the list, so that rows and routes
 * agree. The handlers run apart from the test and meet it in WaitAtHold, where holdMutex_ guards
 * the held paths and the count of waiting requests. WorldContent builds a set of files from a
 * world's data, WriteContent lays such a set out on disk, and LoadContent serves that folder.
 */
#include "tests/support/FakeContentServer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "engine/assets/AssetBundle.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/rx/Observable.h"
#include "framework/assets/AssetVersionRepository.h"
#include "framework/crypto/Encrypt.h"
#include "framework/scenario/AdvStoryCharacter.h"
#include "game/battle/BuiltInFigure.h"
#include "tests/support/world/StoryStands.h"
#include "tools/kit/KitBadges.h"
#include "tools/kit/KitIcons.h"
#include "tools/kit/KitPng.h"
#include "tools/kit/KitShow.h"

namespace tarvik_test {

namespace fs = std::filesystem;

namespace {
std::string AsText(const std::vector<std::uint8_t>& bytes) {
    // One copy of the block: the iterator form goes byte by byte in an unoptimised build.
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    // Opened at its end, so that tellg gives the file's size and the buffer can be made in one go;
    // seekg then returns to the start for the read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    // A read that yields fewer bytes than the size fails the stream and throws, so a half-filled
    // buffer is not returned. An empty file gives an empty vector.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}
}  // namespace

// Publishes at once, so the list has a route from the start and a client asking before the first
// AddFile still gets a list it can decrypt.
FakeContentServer::FakeContentServer() {
    Publish();
}

FakeContentServer::~FakeContentServer() {
    Stop();
}

void FakeContentServer::Start() {
    http_.Start();
}

void FakeContentServer::Stop() {
    // Held requests are let go first, because a handler still asleep in WaitAtHold could keep the
    // server from finishing.
    Release();
    // The check lets Stop be called again, as the destructor does after a test that has already
    // stopped the server.
    if (http_.Running()) http_.Stop();
}

// The handler keeps its own copies of path and body, so it answers with the bytes given here and
// does not read files_ while the test changes it. New bytes need another call for the same path.
void FakeContentServer::Serve(const std::string& path, std::string body) {
    // The server owns the route and ends before this object: the handler may hold this.
    http_.Route("GET", path, [this, path, body](const FakeHttpServer::Request&) {
        WaitAtHold(path);
        return FakeHttpServer::Response{200, body, "application/octet-stream", {}};
    });
}

// Runs in the handler, before the answer is made. The wait gives up the mutex while it sleeps, so
// the test can still hold, release and count in the meantime.
void FakeContentServer::WaitAtHold(const std::string& path) {
    std::unique_lock lock(holdMutex_);
    if (!held_.contains(path)) return;
    // Counted before the sleep begins, so a test can poll CountHeld until the request has arrived
    // and then act while it hangs.
    ++waiting_;
    // The condition is checked again on each waking. If the path is released and held again before
    // this handler gets the mutex, the request stays held.
    released_.wait(lock, [&] { return !held_.contains(path); });
    --waiting_;
}

// The name must be a published one, otherwise FilePath throws. The hold is on the path of the
// current version: a file held at r1 and then added again at r2 is served from its new path
// without waiting.
void FakeContentServer::HoldFile(const std::string& name) {
    std::lock_guard lock(holdMutex_);
    held_.insert(FilePath(name));
}

void FakeContentServer::HoldList() {
    std::lock_guard lock(holdMutex_);
    held_.insert(ListPath());
}

void FakeContentServer::Release() {
    {
        // The lock ends with this block, before the notification, so the woken handlers don't run
        // straight into a mutex that is still taken.
        std::lock_guard lock(holdMutex_);
        held_.clear();
    }
    released_.notify_all();
}

int FakeContentServer::CountHeld() const {
    std::lock_guard lock(holdMutex_);
    return waiting_;
}

void FakeContentServer::ClearFaults() {
    http_.ClearFaults();
    Release();
}

std::string FakeContentServer::BaseUrl() const {
    return http_.Url("/assets/");
}

// The file name comes from the client's own repository class, so the server and the client agree
// on it without a second copy here.
std::string FakeContentServer::ListPath() const {
    return "/assets/AssetBundleVersion/" + std::string(kPlatform) + "/" +
           Vornex::AssetVersionRepository::GetSaveFileName();
}

// Master data has no platform part. With major version 1 and revision 3, a master file X is at
// "/assets/MasterDataFiles/v1/r3/X", while a file of another folder has the platform between the
// folder and "v1".
std::string FakeContentServer::PathOf(const File& file) {
    std::string versions =
        "v" + std::to_string(file.majorVersion) + "/r" + std::to_string(file.revision) + "/";
    if (file.folderName == "MasterDataFiles")
        return "/assets/" + file.folderName + "/" + versions + file.name;
    return "/assets/" + file.folderName + "/" + kPlatform + "/" + versions + file.name;
}

std::string FakeContentServer::FilePath(const std::string& name) const {
    for (const File& f : files_)
        if (f.name == name) return PathOf(f);
    // Throws instead of returning an empty path, so a misspelt name in a hold, a fault or a count
    // shows up at once.
    throw std::out_of_range("no content file " + name);
}

std::string FakeContentServer::RowsJson(const std::vector<File>& files) {
    engine::JsonWriter w(false);
    w.BeginArray();
    for (const File& f : files) {
        // The file's hash field has three uses: empty means the real SHA-256 of the bytes, "-"
        // leaves the key out of the row, and other text is written as it stands, which lets a test
        // list a hash that doesn't match.
        std::string hash = f.hash.empty()
                               ? Vornex::Encrypt::SHA256ToString(f.bytes.data(), f.bytes.size())
                               : f.hash;
        w.BeginObject();
        if (f.hash != "-") w.Key("hash").String(hash);
        w.Key("majorVersion")
            .Int(f.majorVersion)
            .Key("revision")
            .Int(f.revision)
            .Key("name")
            .String(f.name)
            .Key("originalName")
            .String(f.originalName.empty() ? f.name : f.originalName)
            .Key("isFirstTime")
            .Bool(f.isFirstTime)
            .Key("size")
            .Int(static_cast<std::int64_t>(f.bytes.size()))
            .Key("folderName")
            .String(f.folderName)
            .Key("updateDate")
            .String("2026-01-01 00:00:00")
            .EndObject();
    }
    w.EndArray();
    return w.Take();
}

std::string FakeContentServer::ListJson() const {
    return "{\"data\":" + RowsJson(files_) + "}";
}

void FakeContentServer::Publish() {
    for (const File& f : files_) {
        std::string path = PathOf(f);
        Serve(path, AsText(f.bytes));
        // Remembers the path by name, because RemoveFile needs it after the file has left files_
        // and FilePath can no longer find it.
        routed_[f.name] = path;
    }
    // Replaces whatever the list route served before, so a list set by SetListRows, SetListBytes
    // or SetListMissing lasts only until the next AddFile or RemoveFile.
    SetListBytes(Vornex::AssetVersionRepository::EncryptList(ListJson()));
}

void FakeContentServer::AddFile(File file) {
    // A file of the same name is replaced, so the list keeps one row per name, with the new one at
    // the end. The erase has to come before the move below, since this test reads file.name.
    auto same = [&](const File& f) { return f.name == file.name; };
    std::erase_if(files_, same);
    files_.push_back(std::move(file));
    Publish();
}

void FakeContentServer::AddBundle(const std::string& assetName, const std::string& extension,
                                  std::vector<std::uint8_t> assetBytes, int majorVersion,
                                  int revision, bool isFirstTime) {
    // The bundle is published under the MD5 of the asset name, and the plain name stays in
    // originalName. Later calls that take a file name, such as HoldFile or CountRequests,
    // therefore need the MD5 form.
    std::string bundleName = Vornex::Encrypt::MD5ToString(assetName);
    engine::AssetBundleWriter writer(bundleName);
    writer.Add(assetName, extension, std::move(assetBytes));
    File file;
    file.name = bundleName;
    file.originalName = assetName;
    file.bytes = writer.Build();
    file.majorVersion = majorVersion;
    file.revision = revision;
    file.isFirstTime = isFirstTime;
    // The hash is left empty here, so the row gets the true one of the built bundle.
    AddFile(std::move(file));
}

void FakeContentServer::RemoveFile(const std::string& name) {
    std::erase_if(files_, [&](const File& f) { return f.name == name; });
    auto it = routed_.find(name);
    if (it != routed_.end()) {
        // Taking the file out of files_ does not touch its route, whose handler has its own copy
        // of the bytes. The path is routed anew to answer 404. A name that was never routed only
        // causes the list to be published again.
        http_.Route("GET", it->second, [](const FakeHttpServer::Request&) {
            return FakeHttpServer::Response{404, "not found", "text/plain", {}};
        });
        routed_.erase(it);
    }
    Publish();
}

void FakeContentServer::SetListRows(const std::string& rowsJson) {
    // The rows are wrapped and encrypted like a real list but not checked, so odd rows get past
    // the client's decryption and reach its reading of them.
    SetListBytes(Vornex::AssetVersionRepository::EncryptList("{\"data\":" + rowsJson + "}"));
}

void FakeContentServer::SetListBytes(std::vector<std::uint8_t> bytes) {
    // The bytes go out as given. Callers that want a readable list must encrypt it first, as
    // Publish does.
    Serve(ListPath(), AsText(bytes));
}

void FakeContentServer::SetListMissing() {
    // This handler does not pass through WaitAtHold, so HoldList has no effect on the missing
    // list.
    http_.Route("GET", ListPath(), [](const FakeHttpServer::Request&) {
        return FakeHttpServer::Response{404, "not found", "text/plain", {}};
    });
}

void FakeContentServer::SetFileFault(const std::string& name, FakeHttpServer::Fault fault) {
    http_.SetFault(FilePath(name), fault);
}

void FakeContentServer::SetListFault(FakeHttpServer::Fault fault) {
    http_.SetFault(ListPath(), fault);
}

int FakeContentServer::CountFileRequests() const {
    int count = 0;
    std::string list = ListPath();
    // Counts each received request whose path is not the list's, including those for paths that
    // have no file.
    for (const auto& r : http_.Received())
        if (r.path != list) ++count;
    return count;
}

int FakeContentServer::CountRequests(const std::string& name) const {
    return http_.CountReceived(FilePath(name));
}

void FakeContentServer::WriteContent(const std::vector<File>& files, const std::string& directory) {
    auto write = [&](const std::string& urlPath, const std::string& bytes) {
        // The leading slash is cut off because joining an absolute path to a directory discards
        // the directory. "/assets/a" has to become "assets/a" to land inside it.
        fs::path target = fs::path(directory) / urlPath.substr(1);
        fs::create_directories(target.parent_path());
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) throw std::runtime_error("cannot write " + target.string());
    };
    for (const File& f : files) write(PathOf(f), AsText(f.bytes));
    // Never started; it only lends ListPath and ListJson, which work on an object's files_. The
    // list written is thus the one a server with these files would publish.
    FakeContentServer lister;
    lister.files_ = files;
    write(lister.ListPath(),
          AsText(Vornex::AssetVersionRepository::EncryptList(lister.ListJson())));
}

// Routes what is on disk, the encrypted list included, without filling files_. Names from the
// folder are therefore unknown to FilePath, and a later Publish would replace the loaded list with
// one made from files_ alone.
void FakeContentServer::LoadContent(const std::string& directory) {
    fs::path root(directory);
    if (!fs::is_directory(root / "assets"))
        throw std::runtime_error(directory + " holds no assets folder of built content");
    for (const auto& entry : fs::recursive_directory_iterator(root / "assets")) {
        if (!entry.is_regular_file()) continue;
        // Rebuilds the URL path from the place below the root: root/assets/a/b becomes
        // "/assets/a/b". generic_string gives forward slashes on every platform, as URLs need.
        std::string path = "/" + fs::relative(entry.path(), root).generic_string();
        Serve(path, AsText(ReadFile(entry.path())));
    }
}

namespace {

// The rows of a master file the master folder holds in plain text too; none without it.
engine::JsonList PlainMasterRows(const std::string& masterDirectory, const char* fileName) {
    // A missing folder, a missing plain file and content that is no list all give an empty list,
    // so callers loop over the result without checks.
    if (masterDirectory.empty()) return {};
    const fs::path plain = fs::path(masterDirectory) / fileName;
    if (!fs::is_regular_file(plain)) return {};
    auto rows = engine::Json::Parse(AsText(ReadFile(plain)));
    // Master files hold {"data": [rows]}.
    if (const auto& dict = rows.AsDict(); dict && dict->Find("data")) {
        // Copied out before the assignment, since Find points into the very value that the next
        // line overwrites.
        engine::JsonValue data = *dict->Find("data");
        rows = std::move(data);
    }
    auto list = rows.AsList();
    return list ? *list : engine::JsonList{};
}

// A bundle named by the MD5 of the asset name, holding that one layout, downloaded with the
// first content.
FakeContentServer::File FirstTimeLayoutBundle(const std::string& assetName,
                                              const std::string& layoutJson) {
    const std::string bundleName = Vornex::Encrypt::MD5ToString(assetName);
    engine::AssetBundleWriter writer(bundleName);
    writer.AddText(assetName, ".json", layoutJson);
    FakeContentServer::File file;
    file.name = bundleName;
    file.originalName = assetName;
    file.bytes = writer.Build();
    file.isFirstTime = true;
    return file;
}

}  // namespace

// Builds the files only; nothing is routed or written here. The world file must exist and hold a
// JSON object, or this throws. The master folder is optional: without it no master files are
// added, and the parts that read its plain rows find none.
std::vector<FakeContentServer::File> FakeContentServer::WorldContent(
    const std::string& worldFile, const std::string& masterDirectory) {
    // The categories of the item master rows, when the master folder holds them in plain text
    // too: a gem's icon is the kit's gem.
    std::map<std::string, int> itemCategories;
    // Keyed by the text form of the id, the same form the icon ids below are kept in. Rows lacking
    // either value are skipped, and their items are painted with category 0.
    for (const auto& row : PlainMasterRows(masterDirectory, "MasterItemRepository.json")) {
        auto dict = row.AsDict();
        const engine::JsonValue* id = dict ? dict->Find("id") : nullptr;
        const engine::JsonValue* category = dict ? dict->Find("categoryId") : nullptr;
        auto idText = id ? id->TextForm() : std::nullopt;
        auto categoryText = category ? category->TextForm() : std::nullopt;
        if (idText && categoryText) itemCategories[*idText] = std::atoi(categoryText->c_str());
    }
    std::vector<File> files;
    // One picture in a bundle named by the MD5 of its asset name, as the client asks for it.
    auto addPicture = [&files](const std::string& assetName, const Kit::KitCanvas& canvas) {
        const std::string bundleName = Vornex::Encrypt::MD5ToString(assetName);
        engine::AssetBundleWriter writer(bundleName);
        writer.Add(assetName, ".png", Kit::EncodePng(canvas));
        File file;
        file.name = bundleName;
        file.originalName = assetName;
        file.bytes = writer.Build();
        file.isFirstTime = true;
        files.push_back(std::move(file));
    };
    auto world = engine::Json::Parse(AsText(ReadFile(worldFile))).AsDict();
    if (!world) throw std::runtime_error(worldFile + " is no JSON object");
    auto tables = world->Find("tables") ? world->Find("tables")->AsDict() : nullptr;
    // Each step down is guarded, so a world without tables or without userItem simply adds no
    // icons from here.
    const engine::JsonValue* items = tables ? tables->Find("userItem") : nullptr;
    // The account's items, and those a café outing hands out (the idols' experience among
    // them), each once.
    std::vector<std::string> iconIds;
    // Keeps the order of first appearance and drops repeats: ids 5, 7, 5 give 5, 7. A repeat would
    // otherwise put two bundles of the same name into the list.
    auto addIcon = [&iconIds](const engine::JsonValue& row) {
        auto dict = row.AsDict();
        const engine::JsonValue* id = dict ? dict->Find("itemId") : nullptr;
        auto text = id ? id->TextForm() : std::nullopt;
        if (text && std::find(iconIds.begin(), iconIds.end(), *text) == iconIds.end())
            iconIds.push_back(*text);
    };
    if (items && items->AsList())
        for (const auto& item : *items->AsList()) addIcon(item);
    // Looked for beside the world file, not in masterDirectory: "w/world.json" leads to
    // "w/masters/CafeStaffSalesReward.json".
    const fs::path rewards =
        fs::path(worldFile).parent_path() / "masters" / "CafeStaffSalesReward.json";
    if (fs::exists(rewards))
        if (auto list = engine::Json::Parse(AsText(ReadFile(rewards.string()))).AsList())
            for (const auto& row : *list) addIcon(row);
    for (const std::string& text : iconIds) {
        // The kit's icon of the item, the very picture the client has built in.
        std::int64_t itemId = std::strtoll(text.c_str(), nullptr, 10);
        auto category = itemCategories.find(text);
        addPicture(
            "co_icon_item_" + text,
            Kit::PaintItemIcon(itemId, category == itemCategories.end() ? 0 : category->second)
                .canvas);
    }
    // The attribute and skill marks the unit panels show, one bundle each as the client asks.
    auto padded = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    // The numbers are padded to at least two digits: 1 gives "01", 10 stays "10" and 101 stays
    // "101".
    for (int element : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101, 102, 103, 104, 201, 202})
        addPicture("co_element_icon_" + padded(element), Kit::PaintElementBadge(element));
    for (int skillType = 1; skillType <= 15; ++skillType)
        addPicture("co_skill_icon_" + padded(skillType), Kit::PaintSkillBadge(skillType));
    // The help pages' pictures, named by the rows of the help table.
    int page = 0;
    // The page number rises only for rows that have a picture name, as the skip comes before the
    // increment. Rows named a, nothing, b are painted as pages 0 and 1.
    for (const auto& row :
         PlainMasterRows(masterDirectory, "MasterGameExplanationRepository.json")) {
        auto fields = row.AsDict();
        const engine::JsonValue* name = fields ? fields->Find("fileName") : nullptr;
        auto text = name ? name->TextForm() : std::nullopt;
        if (!text || text->empty()) continue;
        // The picture's kind is read from its file name: with "quest" anywhere in it the page is a
        // quest page, otherwise a home page.
        const bool quest = text->find("quest") != std::string::npos;
        addPicture(*text, Kit::PaintHelpPage(page++, quest ? "quest" : "home"));
    }
    // The notices' banners (home banner rows of a window long past, so home never shows them).
    addPicture("notice_banner_2511", Kit::PaintNoticeBanner(2511, "notice"));
    addPicture("notice_banner_2512", Kit::PaintNoticeBanner(2512, "gacha"));
    // The story characters' templates, downloaded with the first content as icons are.
    for (std::int64_t id : StoryStandIds(worldFile, masterDirectory))
        files.push_back(FirstTimeLayoutBundle(Vornex::Scenario::AdvStoryCharacter::TemplateName(id),
                                              StoryStandLayoutJson(id)));
    // Every character's skeleton figure ("chr_unit_<id>": the battle's soldier, the quest map's
    // walker), the kit's body parts on the figure's bones; enemies in their own colours.
    std::set<std::int64_t> enemies;
    // Collected before the figures are built, because the loop below asks for each id whether it
    // is an enemy's. Without the plain enemy rows the set is empty, and each figure gets the
    // skeleton of a non-enemy.
    for (const auto& row : PlainMasterRows(masterDirectory, "MasterEnemyRepository.json"))
        if (auto d = row.AsDict();
            d && d->Find("characterId") && d->Find("characterId")->IsInteger())
            enemies.insert(d->Find("characterId")->AsInteger());
    std::vector<std::int64_t> figures = StoryStandIds(worldFile, masterDirectory);
    // The quest map's walker of a chapter without its own.
    figures.push_back(100901);
    // Sorted first because unique drops only neighbouring repeats. If the ids already hold 100901,
    // the one added above would otherwise make a second bundle of that name: 100901, 100201,
    // 100901 becomes 100201, 100901.
    std::sort(figures.begin(), figures.end());
    figures.erase(std::unique(figures.begin(), figures.end()), figures.end());
    for (std::int64_t id : figures) {
        const std::string assetName = "chr_unit_" + std::to_string(id);
        engine::JsonValue skeleton =
            engine::Json::Parse(Tarvik::BuiltInFigure::SkeletonJson(enemies.contains(id)));
        // The built-in skeleton is shared by many characters, so each copy is given the name of
        // its own asset.
        skeleton.AsDict()->Set("name", assetName);
        engine::JsonDict animation{
            {"type", "SkeletonAnimation"},
            {"properties",
             engine::JsonDict{{"skeleton", std::move(skeleton)}, {"animationName", "wait"}}}};
        // The layout is a single node with the asset's name, carrying the animation and the
        // BattleSoldier component. The skeleton sits inside the animation's properties as an
        // object, not as text, and is written out with the rest.
        engine::JsonDict figure{
            {"name", assetName},
            {"components",
             engine::JsonList{std::move(animation), engine::JsonDict{{"type", "BattleSoldier"}}}}};
        files.push_back(FirstTimeLayoutBundle(assetName, engine::Json::Write(figure)));
    }
    // Each gacha's banner and page art, downloaded with the first content.
    const fs::path gachaRows = fs::path(worldFile).parent_path() / "masters" / "Gacha.json";
    if (fs::is_regular_file(gachaRows))
        if (auto list = engine::Json::Parse(AsText(ReadFile(gachaRows))).AsList())
            for (const auto& row : *list) {
                auto dict = row.AsDict();
                const engine::JsonValue* id = dict ? dict->Find("id") : nullptr;
                // A row that is no object, or whose id is missing or not an integer, gets no art,
                // and the rest go on.
                if (!id || !id->IsInteger()) continue;
                // The kit gives each picture its name along with its canvas, and the bundle is
                // named by the MD5 of that name, so asset and bundle can't drift apart.
                for (Kit::KitPicture picture : {Kit::PaintGachaBanner(id->AsInteger()),
                                                Kit::PaintGachaBackground(id->AsInteger())}) {
                    const std::string bundleName = Vornex::Encrypt::MD5ToString(picture.name);
                    engine::AssetBundleWriter writer(bundleName);
                    writer.Add(picture.name, ".png", Kit::EncodePng(picture.canvas));
                    File file;
                    file.name = bundleName;
                    file.originalName = picture.name;
                    file.bytes = writer.Build();
                    file.isFirstTime = true;
                    files.push_back(std::move(file));
                }
            }
    if (!masterDirectory.empty()) {
        std::vector<fs::path> masters;
        // Only files without an extension are served as master data. "MasterItemRepository" is
        // taken, while the plain "MasterItemRepository.json" beside it is only read by
        // PlainMasterRows.
        for (const auto& entry : fs::directory_iterator(masterDirectory))
            if (entry.is_regular_file() && entry.path().extension().empty())
                masters.push_back(entry.path());
        // A directory is listed in no fixed order, so the paths are sorted to give the same rows
        // in the same order on each run.
        std::sort(masters.begin(), masters.end());
        for (const auto& path : masters) {
            File file;
            // This folder name is what makes PathOf leave out the platform. The bytes are passed
            // on just as they are on disk.
            file.folderName = "MasterDataFiles";
            file.name = path.filename().string();
            file.bytes = ReadFile(path);
            file.isFirstTime = true;
            files.push_back(std::move(file));
        }
    }
    return files;
}

}  // namespace tarvik_test
