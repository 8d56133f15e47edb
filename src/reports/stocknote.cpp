#include "reports/stocknote.h"

#include "platform/textfile.h"

namespace stocknote {

namespace {
QString notePath() { return textfile::dataPath(QStringLiteral("outofstock.txt")); }
} // namespace

Loaded load()
{
    Loaded l;
    const QString path = notePath();
    if (textfile::exists(path)) {
        l.found = true;
        l.text = textfile::readAll(path, &l.ok);
        if (!l.ok) l.error = QStringLiteral("data/outofstock.txt could not be read.");
        return l;
    }
    textfile::ensureDataFolder();
    l.ok = textfile::replaceAll(path, QStringLiteral("\r\n"));
    if (!l.ok) l.error = QStringLiteral("data/outofstock.txt could not be created.");
    return l;
}

bool save(const QString& text)
{
    textfile::ensureDataFolder();
    return textfile::replaceAll(notePath(), text + QStringLiteral("\r\n"));
}

} // namespace stocknote
