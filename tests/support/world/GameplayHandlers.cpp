#include "tests/support/world/GameplayHandlers.h"

#include "engine/json/Json.h"
#include "tests/support/FakeGameServer.h"

namespace tarvik_test {

namespace {

using Reply = FakeGameServer::Reply;
using Call = FakeGameServer::Call;

engine::JsonValue Copy(const engine::JsonValue& value) {
    return engine::Json::Parse(engine::Json::Write(value));
}

// The world's list under a root key (none when absent).
engine::JsonList WorldList(const engine::JsonDict& world, const char* key) {
    if (auto* v = world.Find(key); v && v->IsList()) return *Copy(*v).AsList();
    return {};
}

Reply NoticeList(const Call&, engine::JsonDict& world) {
    Reply reply;
    reply.result = engine::JsonDict{{"noticeList", WorldList(world, "notices")}};
    return reply;
}

}  // namespace

void RegisterGameplayHandlers(FakeGameServer& server) {
    server.Handle("GetNoticeList", NoticeList);
}

}  // namespace tarvik_test
