// The master and user rows the gameplay clients' counted events look up, apart from the
// fixture so that its file instantiates none of their tables.
#pragma once

namespace api_test {

void InsertGameplayEventRows();

}  // namespace api_test
