// A loopback content server for tests and manual runs: the enciphered version list and the
// versioned files at the addresses the client asks for, with faults per file or list.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/FakeHttpServer.h"

namespace tarvik_test {

class FakeContentServer {
public:
    static constexpr const char* kPlatform = "Android";

    struct File {
        std::string folderName = "Bundles";  // "MasterDataFiles" for master files
        std::string name;                    // as listed and saved
        std::vector<std::uint8_t> bytes;
        int majorVersion = 1;
        int revision = 1;
        bool isFirstTime = false;
        std::string originalName;
        // The listed hash; empty: the SHA-256 of the bytes. "-": no hash field in the row.
        std::string hash;
    };

    FakeContentServer();
    ~FakeContentServer();
    FakeContentServer(const FakeContentServer&) = delete;
    FakeContentServer& operator=(const FakeContentServer&) = delete;

    // Serves a content tree built by WriteContent (or scripts/build-fake-content) in place of
    // the files added so far.
    void LoadContent(const std::string& directory);

    void Start();
    void Stop();
    // "http://127.0.0.1:<port>/assets/": what AppConfig::SetContentUrl takes.
    std::string BaseUrl() const;
    FakeHttpServer& Http() { return http_; }

    // Adds or replaces (by name) a listed file and republishes the list.
    void AddFile(File file);
    // A bundle named by the MD5 of the asset name, holding that one asset.
    void AddBundle(const std::string& assetName, const std::string& extension,
                   std::vector<std::uint8_t> assetBytes, int majorVersion = 1, int revision = 1,
                   bool isFirstTime = false);
    void RemoveFile(const std::string& name);
    // Lists rows exactly as given (JSON of the "data" array), enciphered; for odd lists.
    void SetListRows(const std::string& rowsJson);
    // The list file's bytes as they stand, for damaged lists.
    void SetListBytes(std::vector<std::uint8_t> bytes);
    void SetListMissing();

    // URL paths (below the host) of the list and of a file by its listed name.
    std::string ListPath() const;
    std::string FilePath(const std::string& name) const;
    void SetFileFault(const std::string& name, FakeHttpServer::Fault fault);
    void SetListFault(FakeHttpServer::Fault fault);
    // Every answer for the file (or the list) waits until the test releases it, so a test
    // decides when the file arrives, however loaded the machine. ClearFaults, Release and
    // Stop release every hold.
    void HoldFile(const std::string& name);
    void HoldList();
    void Release();
    // Requests waiting at a hold now.
    int CountHeld() const;
    void ClearFaults();
    int CountFileRequests() const;  // every request but the list's
    int CountRequests(const std::string& name) const;

    const std::vector<File>& Files() const { return files_; }
    // The list's JSON text as published.
    std::string ListJson() const;

    // The content tree of these files below directory/assets, the list included.
    static void WriteContent(const std::vector<File>& files, const std::string& directory);
    // The content of the fixture world: one icon bundle per item of the fixture account and
    // every master file of masterDirectory (as scripts/gen-master-tables writes them).
    static std::vector<File> WorldContent(const std::string& worldFile,
                                          const std::string& masterDirectory);

private:
    static std::string PathOf(const File& file);
    static std::string RowsJson(const std::vector<File>& files);
    void Publish();
    // Serves body at path, waiting at the path's hold first.
    void Serve(const std::string& path, std::string body);
    void WaitAtHold(const std::string& path);

    FakeHttpServer http_;
    std::vector<File> files_;
    std::map<std::string, std::string> routed_;  // name -> path
    mutable std::mutex holdMutex_;
    std::condition_variable released_;
    std::set<std::string> held_;  // URL paths
    int waiting_ = 0;
};

}  // namespace tarvik_test
