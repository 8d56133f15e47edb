#pragma once
// Raw print jobs: bytes that must reach the printer exactly as given (the
// cash-drawer pulse), bypassing every driver. Through the CUPS spooler on
// the system; a capture in tests.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class RawPrinterBackend {
public:
    virtual ~RawPrinterBackend() = default;
    virtual bool send(const QString& deviceName, const QString& jobName, const QByteArray& bytes) = 0;
    // Why the last job was refused, in the shop's words; empty when not known.
    virtual QString refusalReason() const { return QString(); }
};

// Test backend: records each job it accepts.
class CaptureRawPrinter : public RawPrinterBackend {
public:
    struct Job {
        QString deviceName;
        QString jobName;
        QByteArray bytes;
    };
    const QList<Job>& jobs() const { return jobs_; }
    void clearJobs() { jobs_.clear(); }
    // A spooler that refuses every job: send() gives false, nothing recorded.
    void setFailing(bool failing) { failing_ = failing; }
    // The same for the jobs to one printer only (a queue deleted, or one
    // that rejects jobs).
    void setRefusing(const QString& deviceName, bool refusing = true);

    bool send(const QString& deviceName, const QString& jobName, const QByteArray& bytes) override;
    QString refusalReason() const override { return QStringLiteral("the printer is not accepting jobs"); }

private:
    QList<Job> jobs_;
    bool failing_ = false;
    QStringList refusing_;
};

class RawPrinter {
public:
    // Sends the bytes, all of them (NUL bytes included), as one raw job to
    // the printer with that device name. False when the job could not be
    // handed over whole; a job that failed half way is cancelled. A job the
    // print system refuses is said to the cashier with the other refusals
    // of the action (printrefusal), as `what` (the job name when empty).
    static bool send(const QString& deviceName, const QString& jobName, const QByteArray& bytes,
                     const QString& what = QString());

    // Backends: the CUPS spooler (the default), or a capture owned here and
    // valid until the next switch.
    static void useSystem();
    static CaptureRawPrinter* useCapture();
};
