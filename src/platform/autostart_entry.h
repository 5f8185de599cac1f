#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace arkivo::platform {

// The registry's Run key on Linux: the XDG autostart entry arkivo.desktop in
// `dir`. Its Exec is the value text (a program path with blanks quoted); the
// value's own name and text are kept beside it (X-Arkivo-RunValue,
// X-Arkivo-Value) so that reading gives back what was written.
struct AutostartEntry {
    QString dir;

    static QString defaultDir(); // $XDG_CONFIG_HOME/autostart, or ~/.config/autostart
    QString path() const;
    // The entry as (value name, value text); nothing when there is none.
    std::optional<std::pair<QString, QString>> read() const;
    // An empty or blank text removes the entry: no "Exec=" without a program.
    [[nodiscard]] bool write(const QString& name, const QString& text) const;
    bool remove() const;
};

} // namespace arkivo::platform
