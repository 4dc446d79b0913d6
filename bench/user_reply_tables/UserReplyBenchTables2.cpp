// The reply frame benchmark's tables 14 .. 20.
#include "bench/user_reply_tables/UserReplyBenchTables.h"

namespace reply_bench {

void AddTablesPart2(Tables& tables) {
    AddTables<2 * kTablesPerPart>(tables, std::make_integer_sequence<int, kTablesPerPart>{});
}

}  // namespace reply_bench
