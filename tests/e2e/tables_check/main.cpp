// Compares a data folder's player tables with the account the fake server keeps in its state
// file: exit 0 when they agree, 1 naming the first difference. The tour's kill test runs it
// after each resumed tour, once the bot and the server have ended.
//
//   tour_tables_check --data DIR --state FILE
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/json/Json.h"
#include "engine/runtime/Runtime.h"
#include "framework/data/PathManager.h"
#include "game/client/ClientSetup.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserDataLoader.h"
#include "tests/e2e/TablesDiffer.h"

// Exit 2 is kept for a bad command line. Failures after that, such as damaged tables, an
// unreadable state file or an unknown account, give 1 just as a difference does.
int main(int argc, char** argv) {
    std::string data;
    std::string stateFile;
    // Reads flag and value in pairs; a last flag without a value is never looked at. With "--data
    // d --state", argc is 4, the loop stops at i = 3, stateFile stays empty and the usage is
    // printed.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--data") == 0) data = argv[i + 1];
        if (std::strcmp(argv[i], "--state") == 0) stateFile = argv[i + 1];
    }
    if (data.empty() || stateFile.empty()) {
        std::cerr << "usage: tour_tables_check --data DIR --state FILE\n";
        return 2;
    }
    try {
        engine::RuntimeOptions options;
        options.persistentDataPath = data;
        engine::Runtime runtime(options);
        Tarvik::SetUpClient(runtime);
        Vornex::PathManager::Initialize();
        Tarvik::LocalUserRepository::LoadSync(true);
        // The device's own uuid picks the account in the state file below.
        const std::string uuid = Tarvik::LocalUserRepository::UuId();
        // Damaged tables end the check here, so they are not reported as a mere difference from
        // the server.
        const auto damaged = Tarvik::UserDataLoader::Load();
        if (!damaged.empty()) {
            std::cerr << "tables check: " << damaged.size()
                      << " of the device's tables are damaged\n";
            return 1;
        }
        std::ifstream in(stateFile, std::ios::binary);
        if (!in) {
            std::cerr << "tables check: cannot read " << stateFile << '\n';
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        engine::JsonValue state = engine::Json::Parse(text.str());
        // accounts and account point into state, which has to stay alive until the comparison is
        // done.
        const auto* accounts = state.AsDict() ? state.AsDict()->Find("accounts") : nullptr;
        const auto* account =
            accounts && accounts->IsDict() ? accounts->AsDict()->Find(uuid) : nullptr;
        if (!account || !account->IsDict()) {
            std::cerr << "tables check: the server keeps no account " << uuid << '\n';
            return 1;
        }
        // No battle is running once the bot has ended, so the amulets are compared as well.
        if (std::string differ = tour_test::TablesDiffer(*account->AsDict(), false);
            !differ.empty()) {
            std::cerr << "tables check: " << differ << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "tables check: " << e.what() << '\n';
        return 1;
    }
    std::cout << "tables check: the device's tables are the server's\n";
    return 0;
}
