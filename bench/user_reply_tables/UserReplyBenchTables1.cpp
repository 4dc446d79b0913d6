// The reply frame benchmark's tables 7 .. 13.
#include "bench/user_reply_tables/UserReplyBenchTables.h"

namespace reply_bench {

void AddTablesPart1(Tables& tables) {
    AddTables<1 * kTablesPerPart>(tables, std::make_integer_sequence<int, kTablesPerPart>{});
}

}  // namespace reply_bench
