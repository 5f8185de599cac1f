#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace arkivo::app {

// One running copy of the program per settings file, so that two copies
// never write their own versions of it over each other. The first start
// holds a lock file beside the settings file and listens on a local socket
// named after that file; a later start finds the lock taken, asks the
// running copy through the socket to show its control panel (also when the
// panel is hidden or minimised), and ends. A lock left by a copy that
// crashed does not count: its process no longer runs.
class SingleInstance : public QObject {
public:
    explicit SingleInstance(const QString& settingsFile, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Start {
        First,      // this copy runs; `showPanel` runs whenever a later start asks
        HandedOver, // another copy runs and has been asked to show its panel
        NoAnswer,   // another copy holds the lock but its socket does not answer
    };
    Start start(std::function<void()> showPanel);

    // The local socket's name for a settings file (one per file and user).
    static QString socketName(const QString& settingsFile);

private:
    void answer();
    bool lockHolderRuns() const;

    QString m_settingsFile;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
    std::function<void()> m_showPanel;
};

} // namespace arkivo::app
