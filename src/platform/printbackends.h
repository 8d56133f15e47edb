#pragma once
// What the printer object draws on. A backend lists the installed printers,
// holds the current one, measures text in its fonts, puts each item on the
// page of the running job and finishes the job. Two draw on paper or a
// file: the system's printers (Qt PrintSupport over CUPS) and a PDF file
// for looking at a page; the capture of the tests is in printcapture.h.
#include "platform/printerfonts.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// One thing put on paper.
struct PrintItem {
    enum Kind { Text, Barcode, Picture, NewPage };
    Kind kind = Text;
    QString text;        // Text: the line; Barcode: the text as printed
    QString code;        // Barcode: the encoded data, without the "*" frame
    PrinterFont font;    // the font as the caller set it
    double x = 0;        // twips: CurrentX / CurrentY where it starts
    double y = 0;
    double width = 0;    // Text/Barcode: printed width; Picture: drawn size
    double height = 0;   // Text/Barcode: line height; Picture: drawn size
    bool newline = false; // Text/Barcode: the line ended after it (Print)
    QImage picture;      // Picture
};

// A finished document.
struct PrintJob {
    QString deviceName;
    QList<PrintItem> items;
    // The text of the job as printed lines (barcodes as their printed
    // text, pictures and page breaks left out).
    QStringList lines() const;
};

class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    // Installed printers, in the order the system lists them.
    virtual QStringList printers() const = 0;
    // The printer the system names its default; empty when none is.
    virtual QString systemDefault() const = 0;
    // Device name of the current printer; empty when there is none.
    virtual QString current() const = 0;
    // Makes the installed printer of that exact name current.
    virtual bool select(const QString& deviceName) = 0;
    // Makes the printer that was current before the last switch current
    // again, installed or not: a queue deleted while the register runs is
    // still the one its prints belong to. Its prints are then refused, and
    // go there again once the queue is made again.
    virtual bool reselect(const QString& deviceName) { return select(deviceName); }
    // Twips. innerHeight 0 means an endless page (no page breaks).
    virtual int pageWidth() const = 0;
    virtual int innerWidth() const = 0;
    virtual int innerHeight() const = 0;
    virtual double textWidth(const QString& line, const PrinterFont& font) const = 0;
    virtual double lineHeight(const PrinterFont& font) const = 0;
    // Puts the item on the page of the running job, beginning the job when
    // none runs. False when it could not be drawn.
    virtual bool draw(const PrintItem& item) = 0;
    // Finishes the running job; true when there was none. False when the
    // print system refused the job: nothing of it will print.
    virtual bool endDoc() = 0;
    // Why the last job was refused, in the shop's words ("the printer is
    // not accepting jobs"); empty when not known.
    virtual QString refusalReason() const { return QString(); }
};

namespace printbackends {
// The system's printers (Qt PrintSupport over CUPS). None is current until
// the printer object chooses one.
std::unique_ptr<PrinterBackend> system();
// One printer, "PDF", writing each job to a PDF file: the first to `path`,
// later ones to "<name>-2.pdf", "<name>-3.pdf"...
std::unique_ptr<PrinterBackend> pdf(const QString& path, int widthTwips, int heightTwips);
}
