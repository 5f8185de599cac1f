/*
 * Reads and writes the year planner's marks files as a flat run of little-endian records. Reader
 * is a cursor over the loaded bytes, and readMarks checks the size of each record with has()
 * before it reads any field. Each record goes into a local PlannerMark and is stored only once all
 * of it has been read and its flags are 0 or 1. loadMarksFile reads the whole file into a separate
 * PlannerMarks and copies it over the caller's marks only when all 372 records fill the file
 * exactly. writeMarks builds the same layout in memory, and saveMarksFile hands the bytes to
 * writeWholeFile.
 */
#include "calendar/marks_file.h"

#include "common/day_number.h"
#include "common/whole_file.h"
#include "common/windows_text.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace arkivo::calendar {

namespace {

// A forward-only cursor with no bounds checks of its own: every read must come after a has() that
// covers it. It keeps a reference to the data, so it must not outlive the array it was given.
class Reader {
public:
    explicit Reader(const QByteArray& data) : m_data(data) {}
    // True when n more bytes remain; for example, at position 10 of 40 bytes, has(30) is true and
    // has(31) is false. A negative n is always false.
    bool has(qint64 n) const { return n >= 0 && m_pos + n <= m_data.size(); }
    qint32 int32() {
        const qint32 v = qFromLittleEndian<qint32>(m_data.constData() + m_pos);
        m_pos += 4;
        return v;
    }
    quint8 byte() { return quint8(m_data[m_pos++]); }
    // Takes the 8 little-endian bytes as an integer first and then copies its bits into a double,
    // which gives the IEEE value on any host byte order.
    double real() {
        const quint64 bits = qFromLittleEndian<quint64>(m_data.constData() + m_pos);
        m_pos += 8;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    qint64 pos() const { return m_pos; }
    QByteArray bytes(qint64 n) {
        const QByteArray b = m_data.mid(m_pos, n);
        m_pos += n;
        return b;
    }

private:
    const QByteArray& m_data;
    qint64 m_pos = 0;
};

void putInt32(QByteArray& out, qint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putReal(QByteArray& out, double v) {
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    char b[8];
    qToLittleEndian(bits, b);
    out.append(b, 8);
}

} // namespace

MarksReadResult readMarks(const QByteArray& data, controls::PlannerMarks& marks) {
    MarksReadResult result;
    Reader in(data);
    for (int i = 0; i < controls::PlannerMarks::kCount; ++i) {
        if (!in.has(4))
            return result;
        const qint32 n = in.int32();
        // After the length, a record still needs n text bytes plus the 27 fixed bytes (31 minus
        // the length field); for n = 5 that is 32 bytes. A negative length stops reading here,
        // before any byte of the record is used.
        if (n < 0 || !in.has(qint64(n) + kMarkRecordBase - 4))
            return result;
        controls::PlannerMark mark;
        mark.text = fi::decodeUtf8OrWindowsText(in.bytes(n));
        mark.color = in.int32();
        in.int32(); // font field
        const quint8 useColor = in.byte();
        const quint8 ownFont = in.byte();
        // The stored date is skipped; writeMarks computes it again from the year it is given.
        in.real(); // cell date: the year shown decides the date, not the file
        const quint8 selected = in.byte();
        // This check runs after every field has been read but before marks[i] is set, so a
        // rejected record leaves nothing in the marks.
        if (useColor > 1 || ownFont > 1 || selected > 1)
            return result; // a flag is 0 or 1: anything else is not a marks file
        mark.useColor = useColor != 0;
        mark.selected = selected != 0;
        mark.picture = in.int32();
        mark.spare = in.int32();
        marks[i] = mark;
        // Updated only after a whole record has been taken, so on an early return these counts
        // describe the records before the bad one.
        result.recordsRead = i + 1;
        result.bytesRead = in.pos();
    }
    result.complete = true;
    return result;
}

// The text length is the UTF-8 byte count, so "ä" counts as 2. The font field and the own-font
// flag are always written as 0, and days a month lacks, such as 31 February, get a date of 0.0.
QByteArray writeMarks(const controls::PlannerMarks& marks, int year) {
    QByteArray out;
    // Reserves the size with every text empty: 372 × 31 bytes.
    out.reserve(controls::PlannerMarks::kCount * kMarkRecordBase);
    for (int month = 1; month <= controls::PlannerMarks::kMonths; ++month) {
        for (int day = 1; day <= controls::PlannerMarks::kDays; ++day) {
            const controls::PlannerMark& mark = marks.at(month, day);
            const QByteArray text = mark.text.toUtf8();
            putInt32(out, qint32(text.size()));
            out.append(text);
            putInt32(out, mark.color);
            putInt32(out, 0);
            out.append(char(mark.useColor ? 1 : 0));
            out.append(char(0));
            const QDate date(year, month, day);
            putReal(out, date.isValid() ? toDayNumber(date) : 0.0);
            out.append(char(mark.selected ? 1 : 0));
            putInt32(out, mark.picture);
            putInt32(out, mark.spare);
        }
    }
    return out;
}

FileResult loadMarksFile(const QString& path, controls::PlannerMarks& marks) {
    QFile file(path);
    // A missing file returns before any attempt to open it, so the caller's marks are left as they
    // were.
    if (!file.exists())
        return {FileResult::Status::Missing};
    const auto fail = &FileResult::fail;
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    // Read aside first: a damaged file must not mix its first records with the marks shown.
    controls::PlannerMarks read;
    const MarksReadResult result = readMarks(data, read);
    // Checked after the parse, but ahead of the other failures, so an empty file gets its own
    // reason instead of the reason for a first record that is cut short.
    if (data.isEmpty())
        return fail(QStringLiteral("tiedosto on tyhjä"));
    if (!result.complete && result.recordsRead == 0)
        return fail(QStringLiteral("tiedosto on katkennut tai vioittunut jo ensimmäisessä merkinnässä"));
    if (!result.complete)
        return fail(QStringLiteral("tiedosto on katkennut tai vioittunut %1. merkinnän jälkeen (merkintöjä on 372)")
                        .arg(result.recordsRead));
    // All 372 records were read but bytes remain after them; the reason gives how many.
    if (result.bytesRead != data.size())
        return fail(QStringLiteral("tiedostossa on %1 tavua ylimääräistä 372 merkinnän jälkeen")
                        .arg(data.size() - result.bytesRead));
    // The only place the caller's marks change, and it is reached only when every check above has
    // passed.
    marks = read;
    return {};
}

FileResult saveMarksFile(const QString& path, const controls::PlannerMarks& marks, int year) {
    // Builds the bytes first; the result is only as good as writeWholeFile's report.
    const WriteResult written = writeWholeFile(path, writeMarks(marks, year));
    return written.ok ? FileResult{} : FileResult::fail(written.reason);
}

} // namespace arkivo::calendar
