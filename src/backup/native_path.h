#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <sys/types.h>

// File names on this system are bytes. Most are UTF-8, but a name copied
// from an old disk or a Windows share may hold any byte ("caf\xe9.txt").
// A QString carries every byte that is not part of valid UTF-8 as one
// character U+DC80..U+DCFF (the byte plus 0xDC00), so such a name goes
// through the engine's string handling and back to the file system
// unchanged. Valid UTF-8 reads exactly as QString::fromUtf8 reads it.
//
// Qt's own file classes turn such bytes into U+FFFD and can no longer find
// the file; the engine reaches the file system through these helpers.

namespace arkivo::backup {

QString fromNativeName(QByteArrayView bytes);
QByteArray toNativeName(const QString& name);
// True when the name holds a byte that is not UTF-8.
bool hasForeignBytes(const QString& name);

// A name for showing on one line: bytes that are not UTF-8 as \xNN, control
// characters as \n, \r, \t or \xNN, so that no name splits a line or hides
// what it holds.
QString printableName(const QString& name);

// Paths by their text alone: Qt resolves a relative path through the file
// system's encoding and loses the bytes that are not UTF-8.
QString absoluteName(const QString& path);
// The absolute folder a path is in, and its last part.
QString folderOfName(const QString& path);
// The folder part of the path's own text, relative as the path is ("." for a
// bare name): no lookup of the current folder.
QString folderPartOf(const QString& path);
QString fileNameOf(const QString& path);

struct NativeInfo {
    bool exists = false;
    bool isFile = false; // a regular file, through links
    bool isDir = false;  // a folder, through links
    qint64 size = 0;
    QDateTime modified;
    dev_t device = 0;
};
NativeInfo nativeInfo(const QString& path);

// Creates the folder and its missing parents; true when it is a folder afterwards.
bool makeNativePath(const QString& folder);

} // namespace arkivo::backup
