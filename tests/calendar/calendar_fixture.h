#pragma once

#include "calendar/kalenteri.h"
#include "calendar/muistuttaja.h"
#include "fakes.h"
#include "qt_application.h"
#include "settings/window_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace arkivo::test {

// A calendar window and its pop-up over the test doubles, with the program
// folder in a temporary directory. The clock starts at 22.5.2002 10.45.
class CalendarTest : public testing::Test {
protected:
    CalendarTest() {
        ensureApplication();
        qputenv("ARKIVO_HOME", home.path().toLocal8Bit());
        services.clock.set(QDateTime(QDate(2002, 5, 22), QTime(10, 45, 0)));
    }
    ~CalendarTest() override {
        window.reset();
        popup.reset();
        settings::clearLongLived();
        qunsetenv("ARKIVO_HOME");
    }

    // Makes the windows, as the program's start does: pop-up first. They are
    // the run's windows of the window registry, made again when asked for
    // after they went.
    void create() {
        settings::setWindowMaker(settings::LongLived::Reminder, [this] {
            popup = std::make_unique<TMuistuttaja>();
            return static_cast<QWidget*>(popup.get());
        });
        settings::setWindowMaker(settings::LongLived::Calendar, [this] {
            window = std::make_unique<TKalenteriAlarm>();
            return static_cast<QWidget*>(window.get());
        });
        settings::longLived(settings::LongLived::Reminder);
        settings::longLived(settings::LongLived::Calendar);
    }
    // A restart: the windows go (saving their values) and come again on the same registry and folder.
    void restart() {
        window.reset();
        popup.reset();
        create();
    }

    QString dayFile(const char* key) const { return home.filePath(QString::fromLatin1(key) + QStringLiteral(".tim")); }
    QByteArray bytes(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void write(const QString& path, const QByteArray& content) const {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    QTemporaryDir home;
    TestServices services;
    std::unique_ptr<TMuistuttaja> popup;
    std::unique_ptr<TKalenteriAlarm> window;
};

} // namespace arkivo::test
