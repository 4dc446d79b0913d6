// The reply frame benchmark's tables 28 .. 34.
#include "bench/user_reply_tables/UserReplyBenchTables.h"

namespace reply_bench {

void AddTablesPart4(Tables& tables) {
    AddTables<4 * kTablesPerPart>(tables, std::make_integer_sequence<int, kTablesPerPart>{});
}

}  // namespace reply_bench
