#pragma once
// Printing the receipt, its TO HERE and TO GO copies and the kitchen copy
// from the texts of the order screen's two receipt boxes. The rules (font
// size, centring, italic marks, the "!" filter, the logo rectangle, the
// decoding of the boxes) are pure functions; the print procedures below
// them draw on the current printer and skip every step that fails, so with
// no printer nothing prints, nothing breaks and nothing is said. What a
// printer refuses is said to the cashier (printrefusal), once for the
// action.
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

namespace receiptprint {

// ---------------------------------------------------------------- rules

// Characters a receipt or report line holds on the current printer (the
// width rule of receipttext::linewidth for its page).
int linewidth();

// Font size by the printer's page width in twips: 8 up to 3291, 12 from
// 3292 up.
int fontsize(int pagewidthtwips);
// The TO HERE copy prints at 8 points on every page width.
constexpr int toherefontsize = 8;

// Print position that centres a text: the inner width less the text's
// width, to the nearest whole twip, halved with the remainder dropped. A
// text wider than the page starts at the left margin.
int centredx(double scalewidth, double textwidth);

// A body line prints italic when it holds " --" or " ++" anywhere or
// begins with three blanks; a line holding nothing but an amount (padded
// to its column, its label on the line above) prints upright as every
// amount beside its label does.
bool isitalic(const QString& line);

// Whether Print Receipt prints line i of the body. Without "Don't print
// user/dfalt" (Check3) the cashier's and the servers' marker rows are left
// out ("!" and the name: the cashier's right after the rule, a server's
// with two blanks before the "!"), as the sale record tells them apart.
// Every other line prints, whatever it holds: an item named "Fish, Chips"
// or "Pipe|Name # x" is charged and belongs on the guest's paper. The box
// and the copies show every line.
bool printsbodyline(const QStringList& lines, qsizetype i, bool check3);

// Where the logo goes: one inch (1440 twips) high, its width in the
// picture's proportions, centred on the inner width, at the top. Nothing
// for a picture without height or width.
std::optional<QRectF> logorect(double scalewidth, double picturewidth, double pictureheight);
// The text printed after the logo to move below it: four CR LF pairs at
// 12 points, six at 8 points.
QString logogap(int fontsize);

// The receipt body box decodes stored marks: "+NL+" becomes a line break,
// "!.!" and every comma end as ".", "!*!" becomes "#". Applied until
// nothing more changes, as the box's own change handling does.
QString decodebody(const QString& text);
// The header box keeps its commas: "!.!" becomes ",", "!*!" becomes "#".
QString decodeheader(const QString& text);

// A box's text cut at every line break (CR LF; the box itself shows CR or
// LF alone): the parts between them, empty ones included, so a text ending
// in a line break ends with an empty part. An empty text has no parts.
QStringList boxlines(const QString& text);

// The part of the body the kitchen copy prints: the text before the first
// "Total:" (exactly, case counts), or the whole body, as lines.
QStringList kitchenlines(const QString& body);

// The kitchen copy is off while the option is "0" or empty.
bool kitchencopyon(const QString& kitchenprintflag);
extern const QString kitchenoffmessage;

// ---------------------------------------------------------------- printing

// What Print Receipt prints, read from the order screen.
struct receipt {
    QString header;              // txtreporttop
    QString body;                // txtreceipt
    bool check3 = false;         // "Don't print user/dfalt"
    // The logo: printed when the logo path (option text 3) is set and
    // "Print logo on receipt" (Check4) is ticked.
    bool printlogo = false;
    QImage picture;              // Picture1's picture
    double picturewidth = 0;     // Picture1's size, twips
    double pictureheight = 0;
    bool printbarcode = false;   // checkprinkbarccode
    QString receiptbarcode;      // the receipt number, "mmddyyyyhhmmss"
    QString ticketcounter;       // Label33
};

// Prints the receipt on the current printer: logo, the header with its
// first line bold, the body line by line (the "!" filter, the italic
// marks), the barcode as a document of its own, and the bold "Ticket# "
// line. The drawer pulse and the receipt display are the caller's.
void printreceipt(const receipt& r);

enum class copykind { tohere, togo, togosecond };
// One copy: the header centred, the whole body, "**TO HERE**" or
// "**TO GO**", and for the second TO GO copy "Order number " and the
// ticket counter. Bold and italic are left as they are.
void printcopy(copykind kind, const QString& header, const QString& body,
               const QString& ticketcounter);

// What the cashier reads for the kitchen copy when it does not print.
extern const QString kitchencopyname;

// The kitchen printer made current for one kitchen copy (the order
// screen's and the table picker's), its job marked as the kitchen's: the
// installed printer named as the setting, in any case (the print system
// takes queue names so). When none is (and a name is set), the copy stays
// on the current printer and the cashier is told where it went instead,
// or, when that printer refused it too, that it did not print.
// When this ends, the printer current before is current again.
class OnKitchenPrinter {
public:
    explicit OnKitchenPrinter(const QString& kitchenprintername);
    ~OnKitchenPrinter();
    OnKitchenPrinter(const OnKitchenPrinter&) = delete;
    OnKitchenPrinter& operator=(const OnKitchenPrinter&) = delete;
    // Ends the copy (Printer::EndDoc), noting whether it went out whole.
    bool endDoc();

private:
    QString before_;
    QString missing_;   // the kitchen printer's name when not installed
    bool whole_ = false;
};

// What the kitchen copy prints.
struct kitchenticket {
    QString kitchenprintflag;    // option "Print to kichen"
    QString kitchenprintername;  // the kitchen printer's device name
    QString body;                // txtreceipt
    QString ordernumber;         // lblordernumber
    QString ticketcounter;       // Label33
};
// The kitchen copy: with the option off, the message and nothing else
// (false). Otherwise it prints, in "Consolas" at the size for that
// printer, on the kitchen printer (OnKitchenPrinter), the order and ticket
// numbers, the body above its total and an empty line. With no printer
// installed at all, nothing prints and nothing is said.
bool printkitchencopy(const kitchenticket& k);

// One document of a box's text (reports, hours, refunds): "Consolas" at
// the size for the current printer's page width, the text with its TABs
// at 8-column stops, one printed line per line, and the end of the
// document. Without a printer nothing prints and nothing is said. An
// empty text (or one of blanks only) sends no job: the message
// `nothingtoprint` says so.
extern const QString nothingtoprint;
void printdocument(const QString& text);
// The same at a size the caller fixes (a reprint that is always small).
void printdocument(const QString& text, int fontsize);

} // namespace receiptprint
