#!/usr/bin/env bash
# Every level's first screen as the headless harness dumps it, in Greek and in English, so a
# change that should move nothing can be shown to move nothing.
#
#   scripts/first-screens.sh record BINARY OUTDIR   # 2 dumps a level: OUTDIR/level-N.lang-L.txt
#   scripts/first-screens.sh compare DIR_A DIR_B    # every difference; exit 1 when any
#
# Each dump starts from a fresh data folder holding a save on the level (consent given, music
# and ads off, three hearts), a fixed seed and a fixed wait. Numbers in a dump are rounded to
# 0.1 (alpha to 0.01); compare takes a number that differs by one rounding step as the same,
# and leaves out the memory line's reading of the process's memory.
set -euo pipefail

LEVELS=${LEVELS:-115}
WAIT_MS=${WAIT_MS:-1500}
SEED=${SEED:-24}
JOBS=${JOBS:-6}

one() {  # BINARY OUTDIR LEVEL LANGUAGE
    local bin=$1 out=$2 n=$3 lang=$4 dir
    dir=$(mktemp -d)
    local -A v=([languagechosen]=$lang [gdprchecks]=1 [playinglevel]=$n [completedlevel]=$((n - 1))
                [coinsstored]=3 [musiconoff]=1 [soundsonoff]=0 [availad]=0 [gamegot]=0)
    for k in "${!v[@]}"; do printf '%s' "${v[$k]}" >"$dir/$k.txt"; done
    printf 'ad interstitial off\nad rewarded off\nwait %s\ndump\nquit\n' "$WAIT_MS" |
        "$bin" --headless --script - --seed "$SEED" --data-dir "$dir" \
            >"$out/level-$n.lang-$lang.txt" 2>"$dir/stderr" ||
        { echo "level $n language $lang: the game exited non-zero" >&2; cat "$dir/stderr" >&2; }
    rm -rf "$dir"
}

record() {
    local bin out
    bin=$(realpath "$1") out=$2
    mkdir -p "$out"
    export -f one
    export WAIT_MS SEED
    for n in $(seq 1 "$LEVELS"); do for lang in 1 2; do echo "$n $lang"; done; done |
        xargs -P "$JOBS" -n 2 bash -c 'one "$0" "$1" "$2" "$3"' "$bin" "$out"
    echo "$(ls "$out"/level-*.txt | wc -l) dumps in $out"
}

compare() {
    python3 - "$1" "$2" <<'EOF'
import os, re, sys
a, b = sys.argv[1], sys.argv[2]
names = sorted(set(os.listdir(a)) | set(os.listdir(b)))
num = re.compile(r'^(x|y|w|h|alpha)=(-?[0-9.]+)$')
step = {'x': 0.1, 'y': 0.1, 'w': 0.1, 'h': 0.1, 'alpha': 0.01}

memory = re.compile(r' w=[0-9.]+(.*) text="MemUsage: [^"]*"$')

def same_line(la, lb):
    # The memory line shows the process's own memory use: its number (and so its width) is
    # not the level's.
    la, lb = memory.sub(r' w=?\1 text="MemUsage: ?MB"', la), memory.sub(r' w=?\1 text="MemUsage: ?MB"', lb)
    # Fields apart from texts: a text may hold spaces, so it is compared whole.
    ta, tb = la.split(' text=', 1), lb.split(' text=', 1)
    if ta[1:] != tb[1:]: return False, False
    fa, fb = ta[0].split(), tb[0].split()
    if len(fa) != len(fb): return False, False
    rounded = False
    for x, y in zip(fa, fb):
        if x == y: continue
        mx, my = num.match(x), num.match(y)
        if not (mx and my and mx.group(1) == my.group(1)): return False, False
        if abs(float(mx.group(2)) - float(my.group(2))) > step[mx.group(1)] + 1e-6: return False, False
        rounded = True
    return True, rounded

same = rounded_files = differing = 0
for n in names:
    pa, pb = os.path.join(a, n), os.path.join(b, n)
    if not (os.path.exists(pa) and os.path.exists(pb)):
        print(f'{n}: only in {a if os.path.exists(pa) else b}'); differing += 1; continue
    la, lb = open(pa).read().splitlines(), open(pb).read().splitlines()
    bad, rounded = [], False
    if len(la) != len(lb): bad.append(f'  {len(la)} lines against {len(lb)}')
    for i, (x, y) in enumerate(zip(la, lb)):
        ok, r = same_line(x, y)
        rounded |= r
        if not ok: bad.append(f'  line {i + 1}:\n    < {x}\n    > {y}')
    if not la or la[-1] != 'dump end': bad.append(f'  {pa}: no complete dump')
    if bad:
        differing += 1
        print(f'{n}: differs'); print('\n'.join(bad))
    else:
        same += 1; rounded_files += rounded
print(f'{same}/{len(names)} the same ({rounded_files} of them within one rounding step), {differing} differ')
sys.exit(1 if differing else 0)
EOF
}

case ${1:-} in
    record) [ $# -eq 3 ] || { echo "usage: $0 record BINARY OUTDIR" >&2; exit 2; }; record "$2" "$3" ;;
    compare) [ $# -eq 3 ] || { echo "usage: $0 compare DIR_A DIR_B" >&2; exit 2; }; compare "$2" "$3" ;;
    *) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
