/*
 * Converts file names between the system's bytes and QString without loss: each valid UTF-8
 * sequence becomes its characters, and each other byte is carried as one code unit, 0xdc00 plus
 * the byte. toNativeName turns a carried unit back into that same byte, so fromNativeName followed
 * by toNativeName returns the input bytes. printableName shows carried bytes as \xNN, the path
 * helpers work on '/'-separated names made absolute from the current folder, and nativeInfo and
 * makeNativePath call stat and mkdir with the converted bytes.
 */
#include "backup/native_path.h"

#include <QDir>
#include <algorithm>

#include <cerrno>
#include <sys/stat.h>

namespace arkivo::backup {

namespace {

constexpr char16_t kCarriedByte = 0xdc00;

// Only bytes 0x80 to 0xff are ever carried, because every byte below 0x80 is valid UTF-8 on its
// own.
bool isCarriedByte(char16_t c) {
    return c >= 0xdc80 && c <= 0xdcff;
}

// The length of the valid UTF-8 sequence at `at` and its code point; 0 when
// the bytes there are not one (overlong forms and encoded surrogates included).
int utf8Sequence(QByteArrayView bytes, qsizetype at, char32_t& cp) {
    // b() reads relative to `at`; bytes past the lead are read only after the length check below.
    const auto b = [&](qsizetype i) { return uchar(bytes[at + i]); };
    const uchar lead = b(0);
    int length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xe0) == 0xc0) {
        // `min` rejects overlong forms: C0 80 decodes to 0, below 0x80, so it is not a sequence.
        length = 2, cp = lead & 0x1f, min = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, cp = lead & 0x0f, min = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((b(i) & 0xc0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i) & 0x3f);
    }
    // ED A0 80 decodes to 0xD800, a surrogate, so its three bytes are carried one by one.
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
        return 0;
    return length;
}

} // namespace

QString fromNativeName(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const int n = utf8Sequence(bytes, i, cp);
        // An invalid byte is carried alone and decoding resumes at the next byte: "a", FF, "b"
        // gives 'a', U+DCFF, 'b'.
        if (n == 0) {
            out += QChar(char16_t(kCarriedByte + uchar(bytes[i])));
            ++i;
            continue;
        }
        // Code points above the BMP take two UTF-16 units.
        if (cp >= 0x10000) {
            out += QChar(QChar::highSurrogate(cp));
            out += QChar(QChar::lowSurrogate(cp));
        } else {
            out += QChar(char16_t(cp));
        }
        i += n;
    }
    return out;
}

QByteArray toNativeName(const QString& name) {
    QByteArray out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        char32_t cp = c;
        // A carried unit right after a high surrogate is read as the pair's low half, not as a
        // byte.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && QChar::isLowSurrogate(name[i + 1].unicode())) {
            cp = QChar::surrogateToUcs4(c, name[++i].unicode());
        } else if (isCarriedByte(c)) {
            // Subtracting 0xdc00 gives back the original byte, 0x80 to 0xff.
            out += char(c - kCarriedByte);
            continue;
        } else if (QChar::isSurrogate(c)) {
            // U+FFFD is then written as EF BF BD.
            cp = 0xfffd; // a lone surrogate has no bytes of its own
        }
        // Plain UTF-8 encoding; U+00E4 gives C3 A4.
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xc0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            out += char(0xe0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3f));
            out += char(0x80 | (cp & 0x3f));
        } else {
            out += char(0xf0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3f));
            out += char(0x80 | ((cp >> 6) & 0x3f));
            out += char(0x80 | (cp & 0x3f));
        }
    }
    return out;
}

bool hasForeignBytes(const QString& name) {
    for (const QChar c : name)
        if (isCarriedByte(c.unicode()))
            return true;
    return false;
}

QString printableName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (isCarriedByte(u))
            out += QStringLiteral("\\x%1").arg(uint(u - kCarriedByte), 2, 16, QLatin1Char('0'));
        else if (u == '\n')
            out += QLatin1String("\\n");
        else if (u == '\r')
            out += QLatin1String("\\r");
        else if (u == '\t')
            out += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString absoluteName(const QString& path) {
    if (path.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(path);
    // A relative path is taken from the process's current folder; cleanPath folds "." and ".."
    // away.
    return QDir::cleanPath(QDir::currentPath() + QLatin1Char('/') + path);
}

QString folderOfName(const QString& path) {
    return folderPartOf(absoluteName(path));
}

QString folderPartOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // "/a" gives "/" through max(slash, 1); a path with no slash gives ".".
    return slash < 0 ? QStringLiteral(".") : path.left(std::max<qsizetype>(slash, 1));
}

QString fileNameOf(const QString& path) {
    // With no slash lastIndexOf gives -1, so the whole path is the name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

NativeInfo nativeInfo(const QString& path) {
    NativeInfo info;
    struct stat st {};
    if (::stat(toNativeName(path).constData(), &st) != 0)
        return info;
    info.exists = true;
    info.isFile = S_ISREG(st.st_mode);
    info.isDir = S_ISDIR(st.st_mode);
    info.size = st.st_size;
    // Modification time is kept to the millisecond; the nanoseconds below that are dropped.
    info.modified = QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
    info.device = st.st_dev;
    return info;
}

bool makeNativePath(const QString& folder) {
    const QByteArray native = toNativeName(folder);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    // Each parent is made in order, starting the search at index 1 so the root slash is not a
    // part: "/a/b/c" makes "/a" and "/a/b", and the line after makes "/a/b/c".
    for (qsizetype slash = native.indexOf('/', 1); slash > 0; slash = native.indexOf('/', slash + 1)) {
        const QByteArray part = native.left(slash);
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    if (::mkdir(native.constData(), 0777) != 0 && errno != EEXIST)
        return false;
    // EEXIST is also returned for an existing file, so the final stat checks that a folder stands
    // there.
    return ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace arkivo::backup
