#pragma once

// How a failed comparison prints Qt values: as text, not as bytes. Every test
// source sees these (tests/CMakeLists.txt includes this header first); the
// colour printer lives in the Gui support library.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <ostream>

class QColor;

void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& list, std::ostream* os);
void PrintTo(const QDate& date, std::ostream* os);
void PrintTo(const QTime& time, std::ostream* os);
void PrintTo(const QDateTime& moment, std::ostream* os);
void PrintTo(const QColor& color, std::ostream* os);
