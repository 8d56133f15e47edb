#pragma once
// The printer backend of the tests: no paper, no print system, every item
// and every finished job recorded, and the print system's changes (queues
// made, deleted, refusing; the default given or taken) made by hand.
#include "platform/printbackends.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Test backend: records every item and every finished job. Nothing is
// measured from real fonts:
//   TextWidth = characters x font size x 12 twips (12 pt: 144 twips a
//   character), unless setTextWidth() gives another rule;
//   line height = font size x 24 twips (12 pt: 288 twips).
// Starts with one installed printer, "Capture Printer", the system's
// default and current, on a page 4535 twips wide (80 mm roll) with the
// inner width equal to the width and no page breaks.
class CapturePrinter : public PrinterBackend {
public:
    CapturePrinter();

    // Setup. The inner width follows the width until it is set itself.
    // The first printer becomes the system's default and current, as at a
    // start with a default printer.
    void setPrinters(const QStringList& deviceNames);
    void setNoPrinter();                                // nothing installed
    // The system's default printer chosen (an installed one) or given up
    // (empty). The current printer stays: the register notices by itself.
    void setDefault(const QString& deviceName);
    // A queue deleted while the register runs: no longer listed (nor the
    // default), and every job sent to it is refused, but the current
    // printer stays as it is (the program still holds it). Made again:
    // listed and taking jobs, and not the default until made so.
    void removePrinter(const QString& deviceName);
    void addPrinter(const QString& deviceName);
    void setWidth(int twips);
    void setScaleWidth(int twips);
    void setScaleHeight(int twips);                     // 0: endless page
    void setTextWidth(std::function<double(const QString&, const PrinterFont&)> rule);
    // Makes drawing fail (a printer that cannot take anything).
    void setFailing(bool failing) { failing_ = failing; }
    // The print system refuses every job sent to that printer (a queue
    // that rejects jobs, or one deleted while the register runs): the
    // drawing goes through, the finished job is not kept and EndDoc fails.
    void setRefusing(const QString& deviceName, bool refusing = true);

    // What was printed.
    const QList<PrintJob>& jobs() const { return jobs_; }
    const PrintJob& pending() const { return pending_; }   // not yet ended
    void clearJobs() { jobs_.clear(); }
    // How often the system was asked for its default printer: each time
    // is a look at the print system, which must stay rare.
    int defaultLookups() const { return defaultLookups_; }

    static double lineHeightFor(double fontSize) { return fontSize * 24; }

    QStringList printers() const override { return installed_; }
    QString systemDefault() const override;
    QString current() const override { return current_; }
    bool select(const QString& deviceName) override;
    bool reselect(const QString& deviceName) override;
    int pageWidth() const override { return width_; }
    int innerWidth() const override { return scaleWidth_ < 0 ? width_ : scaleWidth_; }
    int innerHeight() const override { return scaleHeight_; }
    double textWidth(const QString& line, const PrinterFont& font) const override;
    double lineHeight(const PrinterFont& font) const override;
    bool draw(const PrintItem& item) override;
    bool endDoc() override;
    QString refusalReason() const override;

private:
    QStringList installed_;
    QString default_;
    QString current_;
    mutable int defaultLookups_ = 0;
    int width_ = 4535;
    int scaleWidth_ = -1;
    int scaleHeight_ = 0;
    bool failing_ = false;
    QStringList refusing_;
    QString refusal_;
    std::function<double(const QString&, const PrinterFont&)> textWidth_;
    QList<PrintJob> jobs_;
    PrintJob pending_;
};
