// The reply frame benchmark's tables 21 .. 27.
#include "bench/user_reply_tables/UserReplyBenchTables.h"

namespace reply_bench {

void AddTablesPart3(Tables& tables) {
    AddTables<3 * kTablesPerPart>(tables, std::make_integer_sequence<int, kTablesPerPart>{});
}

}  // namespace reply_bench
