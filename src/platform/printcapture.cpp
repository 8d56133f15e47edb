/*
 * Stands in for the print system under tests. It keeps a list of installed device names, a default
 * and a current printer. draw collects items into a pending job that takes the current name at its
 * first item. endDoc then either keeps the finished job or refuses it with a reason, if the job's
 * printer was removed or set to refuse. Setup calls change the list between jobs, so removing or
 * re-adding a queue can be played out.
 */
#include "platform/printcapture.h"

#include <utility>

CapturePrinter::CapturePrinter()
    : installed_{QStringLiteral("Capture Printer")}, default_(installed_.first()),
      current_(installed_.first())
{
}

void CapturePrinter::setPrinters(const QStringList& deviceNames)
{
    installed_ = deviceNames;
    // An empty list leaves no default and no current printer, so draw then fails.
    default_ = installed_.isEmpty() ? QString() : installed_.first();
    current_ = default_;
}

void CapturePrinter::setNoPrinter()
{
    setPrinters({});
}

void CapturePrinter::setDefault(const QString& deviceName)
{
    // A name that is not installed clears the default.
    default_ = installed_.contains(deviceName) ? deviceName : QString();
}

QString CapturePrinter::systemDefault() const
{
    // Every lookup is counted, so a test can see how often the default was read.
    ++defaultLookups_;
    return default_;
}

void CapturePrinter::removePrinter(const QString& deviceName)
{
    // The current printer is left as it is, so its next job is refused as not installed.
    installed_.removeAll(deviceName);
    if (default_ == deviceName)
        default_.clear();
}

void CapturePrinter::addPrinter(const QString& deviceName)
{
    if (deviceName.isEmpty() || installed_.contains(deviceName))
        return;
    installed_.append(deviceName);
}

void CapturePrinter::setWidth(int twips) { width_ = twips; }
void CapturePrinter::setScaleWidth(int twips) { scaleWidth_ = twips; }
void CapturePrinter::setScaleHeight(int twips) { scaleHeight_ = twips; }

void CapturePrinter::setTextWidth(std::function<double(const QString&, const PrinterFont&)> rule)
{
    textWidth_ = std::move(rule);
}

void CapturePrinter::setRefusing(const QString& deviceName, bool refusing)
{
    // Removing first keeps at most one entry per name.
    refusing_.removeAll(deviceName);
    if (refusing)
        refusing_.append(deviceName);
}

bool CapturePrinter::select(const QString& deviceName)
{
    if (!installed_.contains(deviceName))
        return false;
    current_ = deviceName;
    return true;
}

bool CapturePrinter::reselect(const QString& deviceName)
{
    // Unlike select, any non-empty name is taken, installed or not.
    if (deviceName.isEmpty())
        return false;
    current_ = deviceName;
    return true;
}

double CapturePrinter::textWidth(const QString& line, const PrinterFont& font) const
{
    if (textWidth_)
        return textWidth_(line, font);
    // Example: 10 characters at 12 points give 10 × 12 × 12 = 1440 twips.
    return double(line.size()) * font.size * 12;
}

double CapturePrinter::lineHeight(const PrinterFont& font) const
{
    return lineHeightFor(font.size);
}

bool CapturePrinter::draw(const PrintItem& item)
{
    if (current_.isEmpty() || failing_)
        return false;
    // The job is stamped at its first item, so a select made during the job does not move it to
    // another printer.
    if (pending_.items.isEmpty())
        pending_.deviceName = current_;
    pending_.items.append(item);
    return true;
}

bool CapturePrinter::endDoc()
{
    if (pending_.items.isEmpty())
        return true;
    // The pending job is emptied whether it is kept or refused.
    const PrintJob job = std::exchange(pending_, PrintJob());
    if (!installed_.contains(job.deviceName)) {
        refusal_ = QStringLiteral("the printer is not installed");
        return false;
    }
    if (refusing_.contains(job.deviceName)) {
        refusal_ = QStringLiteral("the printer is not accepting jobs");
        return false;
    }
    jobs_.append(job);
    return true;
}

QString CapturePrinter::refusalReason() const
{
    // Before any refusal has been recorded, the reason reads as a refusing queue.
    return refusal_.isEmpty() ? QStringLiteral("the printer is not accepting jobs") : refusal_;
}
