#!/usr/bin/env bash
# The coroutine check passes on the tree; on a small fixture tree it refuses each planted
# temporary inside a co_await (a capturing lambda, a braced awaiter, a conditional whose value
# may be an object, on one line or several) and lets the safe forms pass (an arithmetic
# conditional, a named value, a '?' in a comment or a string, a conditional outside co_await).
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
"$repo/scripts/check-coroutines" "$repo"
plant() { rm -rf "$work/tree"; mkdir -p "$work/tree/game"; cat > "$work/tree/game/Fixture.cpp"; }
expect_fail() {  # expected message part; the fixture on standard input
    plant
    if out="$("$repo/scripts/check-coroutines" "$work/tree" 2>&1)"; then
        echo "passed: $(cat "$work/tree/game/Fixture.cpp")"; exit 1
    fi
    grep -qF "$1" <<<"$out" || { echo "unexpected message: $out"; exit 1; }
}
expect_pass() {
    plant
    out="$("$repo/scripts/check-coroutines" "$work/tree" 2>&1)" || { echo "refused: $out"; exit 1; }
}
expect_fail "game/Fixture.cpp:2:" <<'CPP'
engine::Task F(std::shared_ptr<Reply> reply) {
    co_await Completed(self, reply ? reply->Result() : nullptr, false);
}
CPP
expect_fail "game/Fixture.cpp:3:" <<'CPP'
engine::Task F(bool ok) {
    co_await DialogWait::ShowYesNo("確 認",
                                   ok ? std::string("はい") : Message(),
                                   yes);
}
CPP
expect_fail "name the conditional" <<'CPP'
engine::Task F(bool ok) { auto x = co_await Load(ok ? name : other); }
CPP
expect_fail "name the conditional" <<'CPP'
engine::Task F(int n) { co_await Wait(n > 0 ? Step{n, 2} : Step{0, 0}, n ? 1 : 2); }
CPP
expect_fail "name the lambda or awaiter" <<'CPP'
engine::Task F() { co_await Run([self] { return 1; }); }
CPP
expect_fail "name the lambda or awaiter" <<'CPP'
engine::Task F() { co_await Awaiter{1}; }
CPP
expect_pass <<'CPP'
// co_await Load(a ? b : c) in a comment is no call.
engine::Task F(float seconds, bool fast, std::shared_ptr<Reply> reply) {
    co_await engine::WaitForSecondsRealtime(seconds > 0 ? seconds : 0);
    co_await engine::WaitForSecondsRealtime(fast ? 0.5 : 2.0);
    co_await Flag(reply ? true : false);
    auto result = reply ? reply->Result() : nullptr;
    co_await Completed(std::move(result), "Is it? Yes: it is", Vornex::Name::Value);
    /* co_await Load(a ? b : c); */
    co_await Wait(kCount);
}
CPP
echo ok
