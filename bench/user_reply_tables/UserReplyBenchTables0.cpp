// The reply frame benchmark's tables 0 .. 6.
#include "bench/user_reply_tables/UserReplyBenchTables.h"

namespace reply_bench {

void AddTablesPart0(Tables& tables) {
    AddTables<0 * kTablesPerPart>(tables, std::make_integer_sequence<int, kTablesPerPart>{});
}

}  // namespace reply_bench
