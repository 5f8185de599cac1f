#!/usr/bin/env bash
# Times arkivo-backup against tar | zstd, tar | pigz, zip and plain tar on two
# corpora side by side, each of text, incompressible data and 2000 small
# files in 20 folders:
#
#   words  about 120 MB of lines of words from a small vocabulary, 40 MB of
#          random bytes, small files cut from the text;
#   prose  116 MB of real prose (the licences, package documents and manual
#          pages on the machine, taken in a fixed order), 39 MB of
#          incompressible bytes (AES-CTR of zeros), small files cut from it.
#
#   bench/backup_bench.sh [path/to/arkivo-backup] [work folder] [runs]
#
# With BASELINE=path/to/an/earlier/arkivo-backup that build runs beside it
# ("baseline create -1", "baseline extract"), for before-and-after figures.
#
# Each command runs `runs` times (default 5, at least 3). A round runs every
# command on both corpora, interleaved, so that a busy moment of a shared
# machine falls on all of them; the median wall time is shown with the CPU
# time (user + system) and the peak resident memory of that run. The archive
# is compared with what zlib's level 1 gives for the same 16 KiB chunks.
# Goals: backup <= 0.7 x tar | zstd -1 -T2, restore <= 0.25 x unzip and
# <= 0.8 x zstd -d | tar -x, archive <= 1.0 x zlib level 1, memory <= 32 MiB.
set -euo pipefail

BIN=${1:-build-release/src/backup/arkivo-backup}
WORK=${2:-$(mktemp -d /tmp/arkivo-bench.XXXXXX)}
RUNS=${3:-5}
[ "$RUNS" -ge 3 ] || RUNS=3
BIN=$(realpath "$BIN")
for tool in pigz zstd zip unzip tar /usr/bin/time awk perl openssl; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps bench)" >&2; exit 1; }
done
mkdir -p "$WORK"
cd "$WORK"
CORPORA=(words prose)

# 2000 small files in 20 folders, cut from a text file at varying places.
small_files() {
    local from=$1 into=$2
    for d in $(seq 1 20); do
        mkdir -p "$into/d$d"
        for f in $(seq 1 100); do
            dd if="$from" of="$into/d$d/f$f.txt" iflag=skip_bytes,count_bytes status=none \
               skip=$(( (d * 100 + f) * 4973 )) count=$(( (d * 131 + f * 71) % 8000 + 100 ))
        done
    done
}

make_words() {
    [ -f words/.done ] && return
    rm -rf words && mkdir -p words/text words/random words/small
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
        }' > "words/text/part$i.txt"
    done
    head -c 20000000 /dev/urandom > words/random/a.bin
    head -c 20000000 /dev/urandom > words/random/b.bin
    small_files words/text/part1.txt words/small
    touch words/.done
}

make_prose() {
    [ -f prose/.done ] && return
    rm -rf prose && mkdir -p prose/text prose/random prose/small
    # Text files of the machine's documentation in name order, compressed
    # ones unpacked, binary ones and blank lines left out, until 116 MB (the
    # same text again if the machine has less).
    LC_ALL=C find /usr/share/common-licenses /usr/share/doc /usr/share/man /usr/share/info -type f 2>/dev/null |
        LC_ALL=C sort | perl -MIO::Uncompress::Gunzip=gunzip -e '
            my @files = map { chomp; $_ } <STDIN>;
            my ($want, $size) = (116_000_000, 0);
            open(my $out, ">", "prose/all.txt") or die;
            for (my $pass = 0; $size < $want && $pass < 100; ++$pass) {
                for my $f (@files) {
                    my $text;
                    if ($f =~ /\.gz$/) { gunzip($f => \$text) or next; }
                    elsif (-T $f) { open(my $in, "<", $f) or next; local $/; $text = <$in>; }
                    else { next; }
                    next if $text =~ /\0/;
                    $text =~ s/^\s*\n//mg;
                    $text = substr($text, 0, $want - $size) if $size + length($text) > $want;
                    print $out $text;
                    $size += length($text);
                    last if $size >= $want;
                }
            }
            close($out);'
    split -n 12 -d -a 2 --additional-suffix=.txt prose/all.txt prose/text/part
    rm prose/all.txt
    for i in 1 2; do
        head -c 19500000 /dev/zero |
            openssl enc -aes-128-ctr -nosalt -K "000102030405060708090a0b0c0d0e0$i" -iv 00000000000000000000000000000000 > "prose/random/r$i.bin"
    done
    small_files prose/text/part03.txt prose/small
    touch prose/.done
}

# The corpus's archive as zlib's level 1 would make it: the file-ID list and
# a record per file (name, date, tag, end marker), a zlib stream per 16 KiB
# chunk, or the chunk stored where its stream is longer.
zlib1_size() {
    find "$WORK/$1" -type f ! -name .done | LC_ALL=C sort | perl -MCompress::Zlib -e '
        my ($total, $list) = (4 + 16 + 4 + 4 + 4, "");
        sub chunks {
            my ($data) = @_;
            for (my $at = 0; $at < length($data); $at += 16384) {
                my $chunk = substr($data, $at, 16384);
                my $z = compress($chunk, 1);
                $total += 4 + (length($z) <= 16384 ? length($z) : length($chunk));
            }
        }
        while (my $f = <STDIN>) {
            chomp $f;
            $total += 4 + length($f) + 4 + 4 + 4;
            my @st = stat($f);
            my @t = localtime($st[9]);
            my $dos = (($t[5] - 80) << 25) | (($t[4] + 1) << 21) | ($t[3] << 16) | ($t[2] << 11) | ($t[1] << 5) | ($t[0] >> 1);
            $list .= "$f\t$dos=$st[7]\r\n";
            open(my $in, "<:raw", $f) or die "$f";
            local $/;
            chunks(<$in> // "");
        }
        $total += 4 + 9 + 4 + 4 + 4;
        chunks($list);
        print $total;'
}

# One job: its name, the clean-up before each run and the timed command, in
# the order of a round, with @ standing for the corpus. Backups first: the
# restores read their archives.
NAMES=() CLEANUPS=() COMMANDS=()
job() { NAMES+=("$1"); CLEANUPS+=("$2"); COMMANDS+=("$3"); }
job "arkivo create -1"   "rm -f @.var"                  "'$BIN' create --level 1 @.var '$WORK/@/* /s'"
job "tar | zstd -1 -T2"  "rm -f @.tar.zst"              "tar -cf - @ | zstd -q -1 -T2 > @.tar.zst"
job "tar | pigz -1 -p 2" "rm -f @.tar.gz"               "tar -cf - @ | pigz -1 -p 2 > @.tar.gz"
job "zip -1 -r"          "rm -f @.zip"                  "zip -1 -r -q @.zip @"
job "tar (floor)"        "rm -f @.tar"                  "tar -cf @.tar @"
job "arkivo extract"     "rm -rf out-a-@"               "'$BIN' extract --to out-a-@ --full-path @.var"
job "zstd -d | tar -x"   "rm -rf out-s-@ && mkdir out-s-@" "zstd -q -dc @.tar.zst | tar -xf - -C out-s-@"
job "pigz -d | tar -x"   "rm -rf out-t-@ && mkdir out-t-@" "pigz -dc @.tar.gz | tar -xf - -C out-t-@"
job "unzip"              "rm -rf out-z-@"               "unzip -q @.zip -d out-z-@"
job "tar -x (floor)"     "rm -rf out-p-@ && mkdir out-p-@" "tar -xf @.tar -C out-p-@"
if [ -n "${BASELINE:-}" ]; then
    BASE=$(realpath "$BASELINE")
    job "baseline create -1" "rm -f @.base.var" "'$BASE' create --level 1 @.base.var '$WORK/@/* /s'"
    job "baseline extract"   "rm -rf out-b-@"   "'$BASE' extract --to out-b-@ --full-path @.base.var"
fi

declare -A SAMPLES SECONDS_OF RSS_OF CPU_OF
make_words
make_prose
for c in "${CORPORA[@]}"; do
    cat "$c"/text/* "$c"/random/* > /dev/null
    echo "$c: $(du -sm "$c" | cut -f1) MB in $(find "$c" -type f ! -name .done | wc -l) files"
done
echo "$(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg); $RUNS rounds, every command on both corpora in each"

for round in $(seq 1 "$RUNS"); do
    for i in "${!NAMES[@]}"; do
        for c in "${CORPORA[@]}"; do
            eval "${CLEANUPS[$i]//@/$c}"
            sync
            /usr/bin/time -f "%e %M %U %S" -o time.out bash -c "${COMMANDS[$i]//@/$c}" >/dev/null
            SAMPLES[$c:${NAMES[$i]}]+="$(cat time.out)"$'\n'
        done
    done
done

printf '%-20s | %-34s | %-34s\n' "" "words corpus" "prose corpus"
printf '%-20s | %8s %7s %9s %7s | %8s %7s %9s %7s\n' "command" "median" "cpu" "peak KiB" "" "median" "cpu" "peak KiB" ""
for name in "${NAMES[@]}"; do
    line=$(printf '%-20s' "$name")
    runs=""
    for c in "${CORPORA[@]}"; do
        key="$c:$name"
        median=$(printf '%s' "${SAMPLES[$key]}" | sort -n | awk '{ a[NR] = $0 } END { print a[int((NR + 1) / 2)] }')
        read -r wall rss user sys <<<"$median"
        SECONDS_OF[$key]=$wall
        RSS_OF[$key]=$rss
        CPU_OF[$key]=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
        line+=$(printf ' | %7.2fs %6.2fs %9d %7s' "$wall" "${CPU_OF[$key]}" "$rss" "")
        runs+=" $c: $(printf '%s' "${SAMPLES[$key]}" | awk '{ printf "%s%s", sep, $1; sep = " " }');"
    done
    echo "$line"
    echo "      runs:$runs"
done

ratio() { awk -v a="${SECONDS_OF[$1:$2]}" -v b="${SECONDS_OF[$1:$3]}" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
mib() { awk -v k="${RSS_OF[$1:$2]}" 'BEGIN { printf "%.1f", k / 1024 }'; }
for c in "${CORPORA[@]}"; do
    echo "== $c"
    diff -r "$c" "out-a-$c$WORK/$c" >/dev/null && echo "arkivo restore: identical to the corpus" ||
        { echo "arkivo restore DIFFERS from the corpus" >&2; exit 1; }
    "$BIN" test "$c.var" >/dev/null && echo "arkivo test: every chunk inflates"
    zlib1=$(zlib1_size "$c")
    printf 'sizes: arkivo %d KB, zlib level 1 chunks %d KB, tar.zst %d KB, tar.gz %d KB, zip %d KB\n' \
        $(( $(stat -c %s "$c.var") / 1000 )) $(( zlib1 / 1000 )) $(( $(stat -c %s "$c.tar.zst") / 1000 )) \
        $(( $(stat -c %s "$c.tar.gz") / 1000 )) $(( $(stat -c %s "$c.zip") / 1000 ))
    echo "archive / zlib level 1      : $(awk -v a="$(stat -c %s "$c.var")" -v b="$zlib1" 'BEGIN { printf "%.3f", a / b }') (goal <= 1.0)"
    [ -f "$c.base.var" ] && echo "archive / baseline archive  :" \
        "$(awk -v a="$(stat -c %s "$c.var")" -v b="$(stat -c %s "$c.base.var")" 'BEGIN { printf "%.3f", a / b }')"
    echo "backup  / tar | zstd -1 -T2 : $(ratio "$c" "arkivo create -1" "tar | zstd -1 -T2") (goal <= 0.7)"
    echo "backup  / tar | pigz -1 -p 2: $(ratio "$c" "arkivo create -1" "tar | pigz -1 -p 2")"
    echo "backup  / zip -1 -r         : $(ratio "$c" "arkivo create -1" "zip -1 -r")"
    echo "backup  / tar (floor)       : $(ratio "$c" "arkivo create -1" "tar (floor)")"
    echo "restore / unzip             : $(ratio "$c" "arkivo extract" "unzip") (goal <= 0.25)"
    echo "restore / zstd -d | tar -x  : $(ratio "$c" "arkivo extract" "zstd -d | tar -x") (goal <= 0.8)"
    echo "restore / pigz -d | tar -x  : $(ratio "$c" "arkivo extract" "pigz -d | tar -x")"
    echo "restore / tar -x (floor)    : $(ratio "$c" "arkivo extract" "tar -x (floor)")"
    if [ -n "${BASELINE:-}" ]; then
        echo "backup  / baseline          : $(ratio "$c" "arkivo create -1" "baseline create -1")"
        echo "restore / baseline          : $(ratio "$c" "arkivo extract" "baseline extract")"
    fi
    echo "peak memory: create $(mib "$c" "arkivo create -1") MiB, extract $(mib "$c" "arkivo extract") MiB (goal <= 32)"
done
