#pragma once

#include "locker/input_grabs.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace arkivo::locker {

// The screen seal of the locker window: while the locker shows locked, every
// other screen is under a black cover, the keyboard and the pointer are held
// (through InputGrabs), and our own message boxes open over the locker with
// the keyboard. A refused grab is tried again every 100 ms for three seconds,
// then given up with `refused`. Held grabs are taken again only when the
// display server reports them lost (a closed pop-up menu takes them with it,
// an unmapped window loses them).
//
// It does not decide when to hold: `wanted` says it, and keep() is called
// whenever that may have changed. It does not know the locker's parts.
class ScreenSeal : public QObject {
public:
    ScreenSeal(QWidget* locker, std::function<bool()> wanted, std::unique_ptr<InputGrabs> grabs = makeInputGrabs());
    ~ScreenSeal() override;

    // Replaces the grabs (tests); held grabs are let go and taken again.
    void setGrabs(std::unique_ptr<InputGrabs> grabs);
    // Called when the grabs could not be had in three seconds.
    void setRefused(std::function<void()> refused) { m_refused = std::move(refused); }

    // Takes the grabs while wanted and lets them go otherwise; the retry
    // timer calls it, tests call it in the timer's place.
    void keep();
    // Both grabs are held.
    bool sealed() const { return m_sealed; }

    // A black cover over each of `places` (the screens besides the locker's),
    // shown at once; covers of screens that went are hidden.
    void cover(const QList<QRect>& places);
    void hideCovers();
    // The screen areas the locker and its covers hide while shown.
    QList<QRect> coveredAreas() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_locker;
    std::function<bool()> m_wanted;
    std::function<void()> m_refused;
    std::unique_ptr<InputGrabs> m_grabs;
    bool m_sealed = false;
    int m_tries = 0;
    QTimer m_retry;
    QList<QPointer<QWidget>> m_covers;
};

} // namespace arkivo::locker
