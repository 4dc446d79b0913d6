// Compiled into every program that links the game's test support: its layouts and dialog
// templates find every class of the client, as in the executable.
#include "game/client/ClientSetup.h"
#include "tests/support/TestRuntime.h"

void tarvik_test::RegisterTypesForTests() {
    Tarvik::RegisterClientTypes();
}
