/*
 * Hands raw bytes to a printer through a swappable backend. By default that is a CUPS backend that
 * streams the bytes as one raw-format job; tests use a capture backend that records them.
 * RawPrinter::send calls the current backend. When the send fails for a named device, it asks the
 * same backend for the reason and passes the refusal to printrefusal. Switching backends also
 * forgets any pending refusals.
 */
#include "platform/rawprinter.h"

#include "platform/printrefusal.h"

#include <cups/cups.h>

namespace {

class CupsRawPrinter : public RawPrinterBackend {
public:
    bool send(const QString& deviceName, const QString& jobName, const QByteArray& bytes) override
    {
        // A device name may carry a CUPS instance ("queue/instance"); the
        // job goes to the queue.
        const QByteArray queue = deviceName.section(QLatin1Char('/'), 0, 0).toUtf8();
        if (queue.isEmpty())
            return false;
        const QByteArray title = jobName.toUtf8();

        // Cleared first, so a reason from an earlier job never explains this one; failures after
        // the job is created leave it empty.
        reason_.clear();
        const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), 0, nullptr);
        // cupsCreateJob gives 0 when no job was created.
        if (job <= 0) {
            // A deleted queue fails here with a bare system error; the
            // queue's own state says it in the shop's words.
            const ipp_status_t status = cupsLastError();
            const QString text = QString::fromLocal8Bit(cupsLastErrorString());
            reason_ = printrefusal::queueRefusal(deviceName);
            if (reason_.isEmpty())
                reason_ = reasonOf(status, text);
            return false;
        }
        if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title.constData(), CUPS_FORMAT_RAW, 1)
            != HTTP_STATUS_CONTINUE) {
            // The job already created is cancelled, so an empty job does not stay queued.
            cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
            return false;
        }
        // The byte count is explicit: the data holds NUL bytes.
        const bool written = bytes.isEmpty()
            || cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size())) == HTTP_STATUS_CONTINUE;
        const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) == IPP_STATUS_OK;
        if (!written || !finished) {
            // Half a drawer command must not reach the printer later.
            cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
            return false;
        }
        return true;
    }

    QString refusalReason() const override { return reason_; }

private:
    // Used only when the queue's own state gave no reason. A missing queue and a queue refusing
    // jobs get the shop's words; anything else gets the CUPS error text as is.
    static QString reasonOf(ipp_status_t status, const QString& text)
    {
        switch (status) {
        case IPP_STATUS_ERROR_NOT_FOUND: return QStringLiteral("the printer is not installed");
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return QStringLiteral("the printer is not accepting jobs");
        default:
            return text;
        }
    }

    QString reason_;
};

std::unique_ptr<RawPrinterBackend>& backend()
{
    // Created on first use; useSystem and useCapture replace the object held here in place.
    static std::unique_ptr<RawPrinterBackend> current = std::make_unique<CupsRawPrinter>();
    return current;
}

} // namespace

void CaptureRawPrinter::setRefusing(const QString& deviceName, bool refusing)
{
    // Removed first, so a device is listed at most once and false turns its refusal off.
    refusing_.removeAll(deviceName);
    if (refusing)
        refusing_.append(deviceName);
}

bool CaptureRawPrinter::send(const QString& deviceName, const QString& jobName, const QByteArray& bytes)
{
    // An empty device name is always refused, as the CUPS backend refuses an empty queue.
    if (failing_ || deviceName.isEmpty() || refusing_.contains(deviceName))
        return false;
    jobs_.append(Job{deviceName, jobName, bytes});
    return true;
}

bool RawPrinter::send(const QString& deviceName, const QString& jobName, const QByteArray& bytes,
                      const QString& what)
{
    const bool sent = backend()->send(deviceName, jobName, bytes);
    // A failure without a device name is not reported. The reason is read right after this send,
    // before another job can change it.
    if (!sent && !deviceName.isEmpty())
        printrefusal::note(deviceName, what.isEmpty() ? jobName : what, backend()->refusalReason());
    return sent;
}

void RawPrinter::useSystem()
{
    backend() = std::make_unique<CupsRawPrinter>();
    printrefusal::clear();
}

CaptureRawPrinter* RawPrinter::useCapture()
{
    // The capture is owned by backend(); the returned pointer stays valid until the next useSystem
    // or useCapture destroys it.
    printrefusal::clear();
    auto capture = std::make_unique<CaptureRawPrinter>();
    CaptureRawPrinter* raw = capture.get();
    backend() = std::move(capture);
    return raw;
}
