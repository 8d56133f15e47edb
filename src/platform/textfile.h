#pragma once
// The register's plain text files: single-byte Windows-1252 text with CR LF
// line ends, read whole and split on CR LF; changed by appending one line or
// by replacing the whole file atomically.
#include <QString>
#include <QStringList>

namespace textfile {

// The program folder is the working directory; data files live in its
// data/ folder. dataPath("mytodaydata.txt") -> "<cwd>/data/mytodaydata.txt".
QString programFolder();
QString dataFolder();
QString dataPath(const QString& name);
bool ensureDataFolder();

bool exists(const QString& path);

// The whole file as text (Windows-1252 decoded), or empty when missing.
QString readAll(const QString& path, bool* ok = nullptr);
// The file split on CR LF (a lone LF also ends a line). A final line end
// gives no extra empty element; an empty file gives an empty list.
QStringList readLines(const QString& path, bool* ok = nullptr);

// Appends text + CR LF in one write and syncs it to disk before returning.
// Creates the file when missing. False when anything failed.
bool appendLine(const QString& path, const QString& line);

// Replaces the whole file with text exactly as given (no line end added):
// written aside in the same folder, flushed, synced and renamed over the
// old file. On failure the old file is untouched and false is returned.
bool replaceAll(const QString& path, const QString& text);
// Lines joined with CR LF, each line followed by CR LF.
bool replaceLines(const QString& path, const QStringList& lines);

bool remove(const QString& path);

// Windows-1252 conversion; every byte value survives a round trip.
QString fromAnsi(const QByteArray& bytes);
QByteArray toAnsi(const QString& text);

// Test hook: the next append or replace fails without touching the file.
void failNextWrite();

} // namespace textfile
