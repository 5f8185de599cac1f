#!/usr/bin/env bash
# Times arkivo-backup against tar | pigz, tar | zstd, zip and plain tar on
# one mixed corpus: about 120 MB of text, 40 MB of random bytes and 2000
# small files.
#
#   bench/backup_bench.sh [path/to/arkivo-backup] [work folder] [runs]
#
# With BASELINE=path/to/an/earlier/arkivo-backup that build runs beside it
# ("baseline create -1", "baseline extract"), for before-and-after figures.
#
# Each command runs `runs` times (default 5, at least 3), the commands of one
# round side by side so that a busy moment of a shared machine falls on all
# of them; the median wall time is shown with the CPU time (user + system)
# and the peak resident memory of that run. Goals: backup <= 1.0 x tar | zstd
# -1 -T2 and <= 0.5 x tar | pigz, restore <= 0.3 x unzip and <= 1.0 x zstd -d
# | tar -x, memory <= 32 MiB.
set -euo pipefail

BIN=${1:-build-release/src/backup/arkivo-backup}
WORK=${2:-$(mktemp -d /tmp/arkivo-bench.XXXXXX)}
RUNS=${3:-5}
[ "$RUNS" -ge 3 ] || RUNS=3
BIN=$(realpath "$BIN")
for tool in pigz zstd zip unzip tar /usr/bin/time awk; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps bench)" >&2; exit 1; }
done
mkdir -p "$WORK"
cd "$WORK"

make_corpus() {
    [ -f corpus/.done ] && return
    rm -rf corpus && mkdir -p corpus/text corpus/random corpus/small
    # Text: lines of words from a small vocabulary, 12 files of about 10 MB.
    for i in $(seq 1 12); do
        awk -v seed="$i" 'BEGIN {
            srand(seed);
            split("varmuuskopio arkisto tiedosto kalenteri herätys muistilappu laskin euro markka " \
                  "polttoaine kello viikko kuukausi vuosi päivä tunti minuutti the of and to in is " \
                  "that for it with as was on be at by this had not are but from or have an they " \
                  "which one you were her all she there would their we him been has when who will", w, " ");
            n = length(w); size = 0;
            while (size < 10000000) {
                line = sprintf("%06d", NR++);
                for (k = 0; k < 12; k++) line = line " " w[int(rand() * n) + 1];
                print line; size += length(line) + 1;
            }
        }' > "corpus/text/part$i.txt"
    done
    head -c 20000000 /dev/urandom > corpus/random/a.bin
    head -c 20000000 /dev/urandom > corpus/random/b.bin
    for d in $(seq 1 20); do
        mkdir -p "corpus/small/d$d"
        for f in $(seq 1 100); do
            head -c $(( (d * 131 + f * 71) % 8000 + 100 )) "corpus/text/part1.txt" > "corpus/small/d$d/f$f.txt"
        done
    done
    touch corpus/.done
}

# One job: its name, the clean-up before each run and the timed command, in
# the order of a round. Backups first: the restores read their archives.
NAMES=() CLEANUPS=() COMMANDS=()
job() { NAMES+=("$1"); CLEANUPS+=("$2"); COMMANDS+=("$3"); }
job "arkivo create -1"   "rm -f a.var"                "'$BIN' create --level 1 a.var '$WORK/corpus/* /s'"
job "tar | zstd -1 -T2"  "rm -f c.tar.zst"            "tar -cf - corpus | zstd -q -1 -T2 > c.tar.zst"
job "tar | pigz -1 -p 2" "rm -f c.tar.gz"             "tar -cf - corpus | pigz -1 -p 2 > c.tar.gz"
job "zip -1 -r"          "rm -f c.zip"                "zip -1 -r -q c.zip corpus"
job "tar (floor)"        "rm -f c.tar"                "tar -cf c.tar corpus"
job "arkivo extract"     "rm -rf out-a"               "'$BIN' extract --to out-a --full-path a.var"
job "zstd -d | tar -x"   "rm -rf out-s && mkdir out-s" "zstd -q -dc c.tar.zst | tar -xf - -C out-s"
job "pigz -d | tar -x"   "rm -rf out-t && mkdir out-t" "pigz -dc c.tar.gz | tar -xf - -C out-t"
job "unzip"              "rm -rf out-z"               "unzip -q c.zip -d out-z"
job "tar -x (floor)"     "rm -rf out-p && mkdir out-p" "tar -xf c.tar -C out-p"

if [ -n "${BASELINE:-}" ]; then
    BASE=$(realpath "$BASELINE")
    job "baseline create -1" "rm -f b.var"  "'$BASE' create --level 1 b.var '$WORK/corpus/* /s'"
    job "baseline extract"   "rm -rf out-b" "'$BASE' extract --to out-b --full-path b.var"
fi

declare -A SAMPLES SECONDS_OF RSS_OF
make_corpus
cat corpus/text/* corpus/random/* > /dev/null
echo "corpus: $(du -sm corpus | cut -f1) MB in $(find corpus -type f | wc -l) files; $(nproc) cores;" \
     "load $(cut -d' ' -f1-3 /proc/loadavg); $RUNS rounds"

for round in $(seq 1 "$RUNS"); do
    for i in "${!NAMES[@]}"; do
        name=${NAMES[$i]}
        eval "${CLEANUPS[$i]}"
        sync
        /usr/bin/time -f "%e %M %U %S" -o time.out bash -c "${COMMANDS[$i]}" >/dev/null
        SAMPLES[$name]+="$(cat time.out)"$'\n'
    done
done

for name in "${NAMES[@]}"; do
    median=$(printf '%s' "${SAMPLES[$name]}" | sort -n | awk '{ a[NR] = $0 } END { print a[int((NR + 1) / 2)] }')
    read -r wall rss user sys <<<"$median"
    SECONDS_OF[$name]=$wall
    RSS_OF[$name]=$rss
    cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
    all=$(printf '%s' "${SAMPLES[$name]}" | awk '{ printf "%s%s", sep, $1; sep = " " }')
    printf '%-20s %7.2f s  cpu %5.2f s  %8d KiB   (runs: %s)\n' "$name" "$wall" "$cpu" "$rss" "$all"
done

diff -r corpus "out-a$WORK/corpus" >/dev/null && echo "arkivo restore: identical to the corpus" ||
    { echo "arkivo restore DIFFERS from the corpus" >&2; exit 1; }
"$BIN" test a.var >/dev/null && echo "arkivo test: every chunk inflates"
printf 'sizes: arkivo %d KB, tar.zst %d KB, tar.gz %d KB, zip %d KB\n' \
    $(( $(stat -c %s a.var) / 1000 )) $(( $(stat -c %s c.tar.zst) / 1000 )) \
    $(( $(stat -c %s c.tar.gz) / 1000 )) $(( $(stat -c %s c.zip) / 1000 ))
[ -f b.var ] && printf 'baseline archive %d KB: arkivo / baseline size %s\n' $(( $(stat -c %s b.var) / 1000 )) \
    "$(awk -v a="$(stat -c %s a.var)" -v b="$(stat -c %s b.var)" 'BEGIN { printf "%.4f", a / b }')"
ratio() { awk -v a="${SECONDS_OF[$1]}" -v b="${SECONDS_OF[$2]}" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
echo "backup  / tar | zstd -1 -T2 : $(ratio "arkivo create -1" "tar | zstd -1 -T2") (goal <= 1.0)"
echo "backup  / tar | pigz -1 -p 2: $(ratio "arkivo create -1" "tar | pigz -1 -p 2") (goal <= 0.5)"
echo "backup  / zip -1 -r         : $(ratio "arkivo create -1" "zip -1 -r")"
echo "backup  / tar (floor)       : $(ratio "arkivo create -1" "tar (floor)")"
echo "restore / unzip             : $(ratio "arkivo extract" "unzip") (goal <= 0.3)"
echo "restore / zstd -d | tar -x  : $(ratio "arkivo extract" "zstd -d | tar -x") (goal <= 1.0)"
echo "restore / pigz -d | tar -x  : $(ratio "arkivo extract" "pigz -d | tar -x")"
echo "restore / tar -x (floor)    : $(ratio "arkivo extract" "tar -x (floor)")"
if [ -n "${BASELINE:-}" ]; then
    echo "backup  / baseline          : $(ratio "arkivo create -1" "baseline create -1")"
    echo "restore / baseline          : $(ratio "arkivo extract" "baseline extract")"
fi
mib() { awk -v k="${RSS_OF[$1]}" 'BEGIN { printf "%.1f", k / 1024 }'; }
echo "peak memory: create $(mib "arkivo create -1") MiB, extract $(mib "arkivo extract") MiB (goal <= 32)"
