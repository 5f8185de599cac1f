#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace arkivo {

// The result of writing a file whole. On failure `reason` is the system's
// reason in Finnish ("Levy on täynnä", "Ei käyttöoikeutta", ...), for the
// caller's own message.
struct [[nodiscard]] WriteResult {
    bool ok = true;
    QString reason;
};

// Writes `bytes` to `path` whole or not at all: into a temporary file beside
// it, flushed to the disk, then renamed over the old one. On any failure the
// old file stays as it was and no temporary file is left. A replaced file
// keeps its permissions, unless `permissions` gives others for the file.
WriteResult writeWholeFile(const QString& path, const QByteArray& bytes,
                           std::optional<QFileDevice::Permissions> permissions = std::nullopt);

} // namespace arkivo
