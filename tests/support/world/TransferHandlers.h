// The fake game server's transfer side: the transfer code looked up and executed with a
// guessing limit on the server's clock, and the support desk's relay for the inquiry form.
#pragma once

namespace tarvik_test {

class FakeGameServer;

// Registered after the account handlers, whose transfer answers these replace.
void RegisterTransferHandlers(FakeGameServer& server);

}  // namespace tarvik_test
