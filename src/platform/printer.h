#pragma once
// The current printer object. Windows print receipts, reports, kitchen
// copies and badges through it: they set a font, place the print position
// in twips, print lines and end the document. The drawing goes to a
// backend: the system's printers (Qt PrintSupport over CUPS), a PDF file
// for looking at a page, or a capture that records everything for tests.
//
// "No current printer" is a real state (no printer installed): hasPrinter()
// is false, getters give 0 or empty, and every printing call does nothing
// and returns false, so the caller's step is skipped.
//
// A job is begun lazily by the first drawing call and finished by EndDoc().
// EndDoc() also puts the printer object back to its starting state (default
// font, position 0,0), so each document sets its own font.
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The font the caller asked for; the backend maps it to an installed face.
struct PrinterFont {
    QString name;
    double size = 12;    // points
    bool bold = false;
    bool italic = false;
};

namespace printerfonts {
// Receipts and reports ask for this face; it is drawn with an installed
// monospace face of the same advance so padded columns stay aligned.
inline const QString Receipt = QStringLiteral("Consolas");
// Text printed in this face is drawn as a Code 39 barcode ("*" framed
// codes, as the barcode font expects).
inline const QString Barcode = QStringLiteral("IDAHC39M Code 39 Barcode");
bool isBarcode(const QString& fontName);
// The code inside an optional "*" frame: "*1001*" -> "1001".
QString barcodeData(const QString& text);
// Whether the code can be drawn as Code 39 so that it scans back exactly:
// not empty, and only capital letters, digits, blank and "-.$/+%". A small
// letter is refused, not drawn as the capital a scanner would read.
bool isCode39(const QString& code);
}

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

    // Whether there is a printer to print `what` ("Receipt") on. When none
    // is installed at all, the cashier is told, with the other refusals of
    // the action (printrefusal), that `what` did not print on the printer
    // it was meant for (`meantFor`; empty: the receipt printer).
    bool hasPrinterFor(const QString& what, const QString& meantFor = QString());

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

// Prints the print system refused, and prints sent for the counter to the
// kitchen printer standing in. Each refusal is noted as it happens;
// all those of one action (a button press: the drawer pulse, the receipt,
// the kitchen copy) are said in one message, naming each printer and what
// did not print on it, as soon as the action has finished (the event loop
// runs again). Nothing else changes: the sale is kept, and the cashier can
// print again.
namespace printrefusal {
// An empty device name stands for a receipt printer where none is
// installed ("Not printed on a receipt printer").
void note(const QString& deviceName, const QString& what, const QString& reason = QString());
// The message of the refusals noted and not said yet; empty when none.
QString pending();
// Says the pending message now (the event loop does it otherwise).
void flush();
// Forgets the pending refusals unsaid (a fresh start, tests).
void clear();
// How a print without a name is named for the cashier: by its first line
// that shows anything ("the print beginning \"Daily Report\"").
QString printBeginning(const QString& text);
// Why the print system refuses jobs for that queue now ("the printer is
// not installed", "the printer is not accepting jobs"); empty when it
// takes them, or when it cannot be asked (then nothing is known for sure).
QString queueRefusal(const QString& deviceName);
}
