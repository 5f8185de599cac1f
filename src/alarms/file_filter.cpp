/*
 * Turns "description|patterns" pairs into a Qt file dialog filter. Each description is kept as
 * written and followed by its patterns, where ';' and ',' become blanks and "*.*" becomes "*".
 */
#include "alarms/file_filter.h"

#include <QStringList>

namespace arkivo::alarms {

namespace {

QString qtPatterns(QString patterns) {
    patterns.replace(u';', u' ').replace(u',', u' ');
    QStringList list = patterns.split(u' ', Qt::SkipEmptyParts);
    for (QString& pattern : list)
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    return list.join(u' ');
}

} // namespace

QString dialogFilter(const QString& pairs) {
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    // Pairs are read two parts at a time, so a last description with no pattern after it is
    // dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts.at(i).trimmed() + QStringLiteral(" (") + qtPatterns(parts.at(i + 1)) + u')';
    return filters.join(QStringLiteral(";;"));
}

} // namespace arkivo::alarms
