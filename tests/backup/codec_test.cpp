// The chunks as the engine's compressors write them, at every level: plain
// zlib inflates each one as a whole stream, the bytes do not depend on the
// number of threads, and no compressing level packs larger than zlib's level
// 1 did when it made every chunk.

#include "backup/backup_file.h"

#include "backup_fixture.h"
#include "test_names.h"

#include <zlib.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace arkivo::backup;
using namespace backup_test;

namespace {

// Lines of words drawn from a few hundred, numbered: packs about as well as prose.
std::string wordText(size_t n, unsigned seed) {
    static const char* const kWords[] = {
        "varmuuskopio", "arkisto", "tiedosto", "kansio", "päivä",  "viikko", "kuukausi",  "vuosi",  "tunti",
        "minuutti",     "kello",   "herätys",  "laskin", "euro",   "markka", "kalenteri", "muisti", "levy",
        "the",          "of",      "and",      "to",     "in",     "is",     "that",      "for",    "it",
        "with",         "as",      "was",      "on",     "be",     "at",     "by",        "this",   "had",
        "not",          "are",     "but",      "from",   "or",     "have",   "an",        "they",   "which",
        "one",          "you",     "were",     "her",    "all",    "she",    "there",     "would",  "their",
        "we",           "him",     "been",     "has",    "when",   "who",    "will",      "more",   "no",
        "if",           "out",     "so",       "said",   "what",   "up",     "its",       "about",  "into",
        "than",         "them",    "can",      "only",   "other",  "new",    "some",      "could",  "time",
        "these",        "two",     "may",      "then",   "do",     "first",  "any",       "my",     "now",
        "such",         "like",    "our",      "over",   "man",    "me",     "even",      "most",   "made",
        "after",        "also",    "did",      "many",   "before", "must",   "through",   "back",   "years",
        "where",        "much",    "your",     "way",    "well",   "down",   "should",    "because"};
    std::mt19937 rng(seed);
    std::string s;
    int line = 0;
    while (s.size() < n) {
        s += std::to_string(line++);
        for (int w = 0, words = 6 + int(rng() % 8); w < words; ++w)
            s += std::string(" ") + kWords[rng() % std::size(kWords)];
        s += rng() % 5 == 0 ? ".\n\n" : ".\n";
    }
    s.resize(n);
    return s;
}

// What zlib itself would store for these files at a level: a stream per
// 16 KiB chunk, the chunk itself where its stream is longer.
int64_t zlibArchiveBytes(const std::vector<std::string>& files, int level) {
    int64_t total = 0;
    std::string out(compressBound(16384), '\0');
    for (const std::string& file : files) {
        for (size_t at = 0; at < file.size(); at += 16384) {
            const std::string chunk = file.substr(at, 16384);
            uLongf size = out.size();
            EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                                reinterpret_cast<const Bytef*>(chunk.data()), chunk.size(), level),
                      Z_OK);
            total += 4 + int64_t(size <= 16384 ? size : chunk.size());
        }
    }
    return total;
}

struct LevelCase {
    const char* name;
    TCompressionLevel level;
};

class EveryLevel : public TempFolder, public ::testing::WithParamInterface<LevelCase> {
protected:
    // The archive's bytes, the list's date blanked: its temporary file may be
    // made in the next two-second step in a slow run.
    std::string backup(const QString& name, int threads) {
        TBackupFile engine;
        engine.setCompressionLevel(GetParam().level);
        engine.setThreads(threads);
        engine.setSaveFileID(true);
        EXPECT_TRUE(engine.Backup({path("src/* /s")}, path(name)));
        std::string bytes = layout::readFile(spath(name));
        const size_t list = bytes.find("FILE:LIST");
        if (list != std::string::npos)
            bytes.replace(list + 9, 4, 4, '\0');
        return bytes;
    }
};

TEST_P(EveryLevel, ChunksInflateWithZlibAndThreadsGiveTheSameBytes) {
    std::vector<std::string> contents{wordText(300000, 1), randomBytes(50000, 7), std::string(),
                                      wordText(16384, 2),  wordText(16385, 3),    std::string(100000, 'a')};
    for (int i = 0; i < 40; ++i)
        contents.push_back(wordText(size_t(97 * i * i % 9000 + 1), unsigned(10 + i)));
    std::vector<QString> names;
    for (size_t i = 0; i < contents.size(); ++i)
        names.push_back(put(QString("src/%1/f%2.txt").arg(i % 5).arg(i), contents[i]));

    const std::string one = backup("one.var", 1);
    const std::string two = backup("two.var", 2);
    EXPECT_TRUE(one == two) << "one and two threads wrote different archives";

    // The independent reader inflates every compressed block with zlib alone
    // and refuses a stream that is cut short, has bytes after its end or gives
    // more than 16 384 bytes.
    const layout::Archive a = layout::read(spath("one.var"));
    ASSERT_EQ(a.records.size(), contents.size() + 1);
    EXPECT_EQ(a.records[0].name, "FILE:LIST");
    int64_t archived = 0;
    int compressed = 0;
    for (size_t r = 1; r < a.records.size(); ++r) {
        const layout::Record& rec = a.records[r];
        const size_t i =
            size_t(std::find(names.begin(), names.end(), QString::fromStdString(rec.name)) - names.begin());
        ASSERT_LT(i, contents.size()) << rec.name;
        EXPECT_EQ(rec.data, contents[i]) << rec.name;
        for (int32_t b : rec.blockLengths) {
            archived += 4 + std::abs(b);
            compressed += b > 0;
        }
    }
    if (GetParam().level == clNone)
        return; // every chunk stored, or a short one as a stored stream
    EXPECT_GT(compressed, 40);
    // The size goal: no larger than zlib's level 1 chunks.
    EXPECT_LE(archived, zlibArchiveBytes(contents, 1));
}

INSTANTIATE_TEST_SUITE_P(Codec, EveryLevel,
                         ::testing::Values(LevelCase{"none", clNone}, LevelCase{"fastest", clFastest},
                                           LevelCase{"default", clDefault}, LevelCase{"max", clMax}),
                         arkivo::test::ByName());

} // namespace
