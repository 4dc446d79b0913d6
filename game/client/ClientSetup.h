// The client's composition root: registers every layer's types and sets up a runtime.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik {

// The engine's, the framework's and each game feature's types; once per process, thread-safe.
void RegisterClientTypes();

// Registers the types, then the client's scenes on the runtime. The executable and the test
// harness both start here.
void SetUpClient(engine::Runtime& runtime);

}  // namespace Tarvik
