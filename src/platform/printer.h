#pragma once
// The current printer object. Windows print receipts, reports, kitchen
// copies and badges through it: they set a font, place the print position
// in twips, print lines and end the document. The drawing goes to a
// backend (printbackends.h): the system's printers (Qt PrintSupport over
// CUPS), a PDF file for looking at a page, or a capture that records
// everything for tests (printcapture.h). What did not print is said to the
// cashier (printrefusal.h).
//
// "No current printer" is a real state (no printer installed since the
// start, or a print system that could never be reached): hasPrinter() is
// false, getters give 0 or empty, and every printing call does nothing
// and returns false, so the caller's step is skipped. Nothing is said to
// the cashier then: a register may run without a printer (a trial, the
// kitchen display's register, a back office reading reports). A printer
// once current stays current when its queue goes, so what is printed for
// it is refused and said.
//
// A job is begun lazily by the first drawing call and finished by EndDoc().
// EndDoc() also puts the printer object back to its starting state (default
// font, position 0,0), so each document sets its own font.
#include "platform/printbackends.h"
#include "platform/printcapture.h"
#include "platform/printerfonts.h"
#include "platform/printrefusal.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Which printer is current. At start (and at each switch of backend) the
// system's default printer; without one, the first printer listed. The
// kitchen printer the settings name (in any case) is never taken while
// another printer is installed, even when it is the default: every receipt
// would print, and the drawer be pulsed, in the kitchen. The printing
// calls look at the print system again, at most once a second, and take
// the system's default whenever it names another printer (a new default,
// a default where there was none, a default made after the current
// printer's queue was deleted), no restart needed. A printer taken for
// want of a default (or of any printer) stands in; the kitchen printer
// standing in gives way to another printer once one is installed. While
// there is no default, the current printer is kept even when its queue
// goes: what is printed for it is refused and said, never sent elsewhere.
// The kitchen printer is current for the counter's prints only when no
// other printer is installed and it is not the default; what is sent there
// for the counter is then said to the cashier (noteAstray).
class Printer {
public:
    // The printer object the program prints to (see printer() below).
    static Printer& instance();

    // Backends. Each switch finishes an unfinished job of the old backend
    // and starts the printer object afresh, choosing the current printer
    // as at start.
    // The system's printers.
    static void useSystem();
    // One printer, "PDF", writing each job to a PDF file: the first to
    // `path`, later ones to "<name>-2.pdf", "<name>-3.pdf"...
    static void usePdf(const QString& path, int widthTwips = 4535, int heightTwips = 16838);
    // The capture backend, owned by the printer object; valid until the
    // next switch.
    static CapturePrinter* useCapture();
    static void useBackend(std::unique_ptr<PrinterBackend> backend);

    // The device name of the kitchen printer the settings name (empty: none
    // named), asked whenever the current printer is chosen.
    static void setKitchenPrinter(std::function<QString()> deviceName);

    bool hasPrinter() const;

    // Installed printers and the current one.
    QStringList Printers() const;
    QString DeviceName() const;
    // Makes the installed printer with exactly this device name current.
    // An unfinished job on the old printer is finished first. False (and
    // nothing changes) when no installed printer has that name, except for
    // the printer this switch is back to: the printer that was current
    // before the last switch is made current again even when its queue has
    // gone meanwhile, so a print meant for it is refused and said instead
    // of going to the printer borrowed for a moment.
    bool setCurrent(const QString& deviceName);

    // Page width and inner (printable) width, twips.
    int Width() const;
    int ScaleWidth() const;

    QString FontName() const { return font_.name; }
    bool setFontName(const QString& name);
    double FontSize() const { return font_.size; }
    bool setFontSize(double points);
    bool FontBold() const { return font_.bold; }
    bool setFontBold(bool on);
    bool FontItalic() const { return font_.italic; }
    bool setFontItalic(bool on);

    // Print position, twips from the top left of the printable area.
    double CurrentX() const { return x_; }
    bool setCurrentX(double twips);
    double CurrentY() const { return y_; }
    bool setCurrentY(double twips);

    // Width of the text in the current font, twips (the widest line of a
    // text with line breaks).
    double TextWidth(const QString& text) const;

    // Prints the text at the print position and moves to the start of the
    // next line. Line breaks in the text (CR LF, CR or LF) start new lines.
    // A line wider than the paper from the print position on goes on in
    // the next lines at the left margin, so nothing runs off the paper: it
    // breaks at the last gap between columns (two blanks or more) that
    // fits, else at the last blank, else inside the word.
    bool Print(const QString& text = QString());
    // Prints and stays on the line: CurrentX advances by the text width.
    bool PrintNoNewline(const QString& text);
    // Draws a Code 39 barcode of the code ("*" frame optional) at the print
    // position, at the height of a line of the current font size, and moves
    // to the next line.
    bool PrintBarcode(const QString& code);
    // Draws the picture into the rectangle (twips).
    bool PaintPicture(const QImage& picture, double x, double y, double width, double height);
    bool PaintPicture(const QString& path, double x, double y, double width, double height);

    bool NewPage();
    // Finishes the job and starts the printer object afresh. False when the
    // job did not go out whole (the printer could not draw it, or the
    // print system refused it); the cashier is then told, once for the
    // action (printrefusal).
    bool EndDoc();

    // What the running job is, in the cashier's words ("Receipt",
    // "Kitchen copy"), for the message when it does not print. Without
    // one, the job is named by its first printed line. A job for the
    // kitchen belongs on the kitchen printer; any other job belongs at the
    // counter. Cleared by EndDoc.
    void setJobName(const QString& what, bool forKitchen = false)
    {
        jobName_ = what;
        jobForKitchen_ = forKitchen;
    }

    // Whether two device names name the same printer: the print system
    // takes a queue's name in any case ("Grill" is the queue "grill").
    static bool sameName(const QString& a, const QString& b);
    // The installed printer of that name, in any case (the exact name
    // first); empty when none is installed by that name.
    QString installedName(const QString& deviceName) const;

    // Whether the current printer is the kitchen printer standing in: no
    // other printer is installed and it is not the system's default.
    bool kitchenStandsIn() const;
    // Tells the cashier that `what`, sent for the counter to the current
    // printer (a receipt; with `pulse`, the drawer pulse), went to the
    // kitchen printer standing in. Nothing while the current printer is
    // any other.
    void noteAstray(const QString& what, bool pulse = false);

private:
    Printer();
    void setBackend(std::unique_ptr<PrinterBackend> backend);
    void resetState();
    bool emitLine(PrintItem item, bool barcode);
    bool printText(const QString& text, bool newline, bool forceBarcode);
    void breakPageIfFull(double lineHeight);
    // The parts of one line as they fit the paper from `x` on (see Print).
    QStringList fitToPaper(const QString& line, double x) const;
    void noteItem(const PrintItem& item, bool drawn);
    // Ends the backend's job and notes a refusal, or a counter's job that
    // went to the kitchen printer standing in; true when it went out whole.
    bool finishJob();
    // Chooses the current printer at start, and again as the print system
    // changes (see the rule above the class). Called by every printing
    // call.
    void follow();
    static QString choose(const QStringList& installed, const QString& systemDefault,
                          const QString& kitchen);

    std::unique_ptr<PrinterBackend> backend_;
    // The printer the last switch left, while a switch back to it is due;
    // empty once it is current again.
    QString left_;
    // Whether the backend had a current printer when last asked: a printer
    // that appears later (the spooler came up after the register) gets the
    // starting state for its own width.
    bool hadPrinter_ = false;
    PrinterFont font_;
    double x_ = 0;
    double y_ = 0;
    // The running job: whether anything was sent to the page, whether a
    // part of it could not be drawn, and what it is.
    bool jobStarted_ = false;
    bool jobDamaged_ = false;
    QString jobName_;
    bool jobForKitchen_ = false;
    QString jobFirstLine_;
    // The choice of the current printer: whether it was made since the
    // backend was set, whether the printer chosen stands in, the kitchen
    // printer's name it was made with, and when the print system was last
    // asked.
    bool chosen_ = false;
    bool standIn_ = false;
    bool looking_ = false;
    QString lookedKitchen_;
    QDateTime lastLook_;
};

inline Printer& printer() { return Printer::instance(); }
