/*
 * Collects the print refusals of one action, merged per printer, and says them in a single message
 * box once the event loop runs again. note records each refusal and queues at most one flush at a
 * time. flush builds the text with pending, empties the list and shows it. queueRefusal asks CUPS
 * why a queue refuses jobs, and checks whether the server answers at all, so a missing queue and a
 * stopped server are told apart.
 */
#include "platform/printrefusal.h"

#include "platform/msgbox.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <cups/cups.h>

namespace printrefusal {
namespace {

struct Refused {
    QString deviceName;
    QString reason;
    QStringList what;
};
// Refusals in the order first noted, one entry per device name.
QList<Refused> refused;
// True while a flush is queued, so however many refusals one action notes, it queues a single
// flush.
bool flushQueued = false;

} // namespace

void note(const QString& deviceName, const QString& what, const QString& reason)
{
    auto it = std::find_if(refused.begin(), refused.end(),
                           [&](const Refused& r) { return r.deviceName == deviceName; });
    if (it == refused.end()) {
        refused.append({deviceName, reason, {}});
        it = refused.end() - 1;
    }
    // The first non-empty reason for a printer stays and later ones are dropped; a job named twice
    // is listed once.
    if (it->reason.isEmpty())
        it->reason = reason;
    if (!it->what.contains(what))
        it->what.append(what);
    if (flushQueued)
        return;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // Said when the action that printed has finished, so the pulse,
        // the receipt and the kitchen copy of one sale make one message.
        flushQueued = true;
        QMetaObject::invokeMethod(app, [] { flush(); }, Qt::QueuedConnection);
    } else {
        // Without an application object there is no event loop to wait for, so the message is said
        // at once.
        flush();
    }
}

QString pending()
{
    QStringList lines;
    for (const Refused& r : refused) {
        // A refusal noted with an empty name and "the receipt" reads "Not printed on a receipt
        // printer: the receipt."
        const QString where = r.deviceName.isEmpty() ? QStringLiteral("a receipt printer")
                                                     : QStringLiteral("the printer \"%1\"").arg(r.deviceName);
        lines << QStringLiteral("Not printed on %1: %2.").arg(where, r.what.join(QStringLiteral(", ")));
        if (!r.reason.isEmpty())
            lines << QStringLiteral("Reason: %1.").arg(r.reason);
    }
    if (lines.isEmpty())
        return QString();
    lines << QStringLiteral("Nothing else changed. Print again once the printer takes jobs.");
    return lines.join(QLatin1Char('\n'));
}

void flush()
{
    // The list is emptied before the message box shows, so refusals noted while it is open queue a
    // new flush instead of being said twice.
    flushQueued = false;
    const QString text = pending();
    refused.clear();
    if (!text.isEmpty())
        msgbox::MsgBox(text, int(msgbox::OKOnly) | int(msgbox::Exclamation));
}

void clear()
{
    refused.clear();
}

QString printBeginning(const QString& text)
{
    for (const QString& line : textfile::splitLines(text)) {
        const QString shown = line.trimmed();
        if (!shown.isEmpty())
            return QStringLiteral("the print beginning \"%1\"").arg(shown.left(40));
    }
    return QStringLiteral("a print");
}

namespace {

// Whether the print server answers at all. A server that stopped makes a
// look-up fail as if the queue had gone; the cashier is told which it is.
bool printSystemAnswers()
{
    // One blocking connection attempt to the configured server, given up after 3000 ms and closed
    // at once, since only its success matters.
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 3000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

} // namespace

QString queueRefusal(const QString& deviceName)
{
    // "queue/instance" splits at the first slash; a name without a slash has no instance, and the
    // default instance is asked for.
    const QByteArray queue = deviceName.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = deviceName.section(QLatin1Char('/'), 1).toUtf8();
    if (queue.isEmpty())
        return QString();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) {
        // The error is taken before the server check opens its own connection.
        const ipp_status_t status = cupsLastError();
        if (!printSystemAnswers())
            return QStringLiteral("the print system cannot be reached");
        if (status == IPP_STATUS_ERROR_NOT_FOUND)
            return QStringLiteral("the printer is not installed");
        // Any other failure from a server that answers gives no reason rather than a guess.
        return QString();
    }
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // Only an explicit "false" counts as refusing; a missing option is taken as accepting.
    const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    return refuses ? QStringLiteral("the printer is not accepting jobs") : QString();
}

} // namespace printrefusal
