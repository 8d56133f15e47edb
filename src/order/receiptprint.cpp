#include "order/receiptprint.h"

#include "order/receipttext.h"
#include "order/salerecord.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/textrules.h"

#include <QRegularExpression>
#include <cmath>

namespace receiptprint {

int linewidth()
{
    const Printer& p = printer();
    const bool has = p.hasPrinter();
    return receipttext::linewidth(has ? p.Width() : 0, has);
}

const QString kitchenoffmessage = QStringLiteral(
    "To print to kichen please go to edit menu and check print to kichen box and select kichen "
    "printer set and save");

const QString nothingtoprint = QStringLiteral("Nothing to print.");

const QString kitchencopyname = QStringLiteral("Kitchen copy");

namespace {

constexpr int headerlinecount = 8;
constexpr double logoheight = 1440;   // one inch

// Runs the replacements again while they change the text: a replacement
// can make a mark that an earlier one in the list would take (a typed
// "!,!" becomes "!.!"). Every pass but a comma-only one shortens the text,
// and a comma-only pass leaves no comma, so this ends; the bound is only a
// guard.
template <class Pass>
QString untilsettled(QString text, Pass pass)
{
    for (int i = 0; i < 64; ++i) {
        const QString next = pass(text);
        if (next == text) break;
        text = next;
    }
    return text;
}

// The header lines 0 to 7, each centred; a line the header lacks prints
// nothing. Print Receipt sets bold for line 0 only; the copies leave bold
// as it is.
void printheader(Printer& p, const QString& header, bool boldfirst)
{
    const QStringList lines = boxlines(header);
    for (int i = 0; i < headerlinecount; ++i) {
        if (boldfirst) p.setFontBold(i == 0);
        if (i >= lines.size()) continue;
        p.setCurrentX(centredx(p.ScaleWidth(), p.TextWidth(lines[i])));
        p.Print(lines[i]);
    }
}

void printlogo(Printer& p, const receipt& r, int size)
{
    if (r.picture.isNull()) return;
    const std::optional<QRectF> rect = logorect(p.ScaleWidth(), r.picturewidth, r.pictureheight);
    if (!rect) return;
    if (p.PaintPicture(r.picture, rect->x(), rect->y(), rect->width(), rect->height()))
        p.Print(logogap(size));
}

} // namespace

// ---------------------------------------------------------------- rules

int fontsize(int pagewidthtwips) { return pagewidthtwips <= 3291 ? 8 : 12; }

int centredx(double scalewidth, double textwidth)
{
    const double room = scalewidth - textwidth;
    if (!std::isfinite(room) || room <= 0) return 0;
    return int(std::lround(room) / 2);
}

bool isitalic(const QString& line)
{
    // An amount whose label took the line above (or that has none) is
    // padded to its column with blanks; those blanks are no modifier mark.
    if (textrules::toNumber(line))
        return false;
    return line.contains(QLatin1String(" --")) || line.contains(QLatin1String(" ++"))
        || line.startsWith(QLatin1String("   "));
}

bool printsbodyline(const QStringList& lines, qsizetype i, bool check3)
{
    if (check3 || i < 0 || i >= lines.size()) return true;
    const QString& line = lines[i];
    if (!line.contains(u'!')) return true;
    // The record's own rule of which rows are users' rows, read over the
    // body's lines as the ticket's rows: a user's row keeps "!" and the
    // name, any other row is stored in another form.
    const QString previous = i > 0 ? lines[i - 1] : QString();
    const QString next = i + 1 < lines.size() ? lines[i + 1] : QString();
    return !textrules::isUserName(sales::rowname(line, previous, next));
}

std::optional<QRectF> logorect(double scalewidth, double picturewidth, double pictureheight)
{
    if (!std::isfinite(picturewidth) || !std::isfinite(pictureheight) || pictureheight <= 0
        || picturewidth <= 0 || !std::isfinite(scalewidth))
        return std::nullopt;
    const double width = double(std::lround(picturewidth * (logoheight / pictureheight)));
    if (width <= 0) return std::nullopt;
    const double left = double(std::lround((scalewidth - width) / 2));
    return QRectF(left, 0, width, logoheight);
}

QString logogap(int fontsize)
{
    return QStringLiteral("\r\n").repeated(fontsize == 8 ? 6 : 4);
}

QString decodebody(const QString& text)
{
    return untilsettled(text, [](QString s) {
        s.replace(QLatin1String("+NL+"), QLatin1String("\r\n"));
        s.replace(QLatin1String("!.!"), QLatin1String(","));
        s.replace(QLatin1String("!*!"), QLatin1String("#"));
        s.replace(u',', u'.');
        return s;
    });
}

QString decodeheader(const QString& text)
{
    return untilsettled(text, [](QString s) {
        s.replace(QLatin1String("!.!"), QLatin1String(","));
        s.replace(QLatin1String("!*!"), QLatin1String("#"));
        return s;
    });
}

QStringList boxlines(const QString& text)
{
    if (text.isEmpty()) return {};
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

QStringList kitchenlines(const QString& body)
{
    const qsizetype total = body.indexOf(QLatin1String("Total:"));
    return boxlines(total < 0 ? body : body.left(total));
}

bool kitchencopyon(const QString& kitchenprintflag)
{
    return !kitchenprintflag.isEmpty() && kitchenprintflag != QLatin1String("0");
}

// ---------------------------------------------------------------- printing

void printreceipt(const receipt& r)
{
    Printer& p = printer();
    const QString name = QStringLiteral("Receipt");
    if (!p.hasPrinter())
        return;
    const int size = fontsize(p.Width());
    p.setJobName(name);
    p.setFontSize(size);
    p.setFontName(printerfonts::Receipt);
    if (r.printlogo) printlogo(p, r, size);

    printheader(p, r.header, true);
    const QStringList body = boxlines(r.body);
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QString& line = body[i];
        if (!printsbodyline(body, i, r.check3)) continue;
        p.setFontBold(false);
        p.setFontItalic(isitalic(line));
        p.setFontSize(size);
        p.Print(line);
    }

    if (r.printbarcode) {
        p.setFontSize(size);
        p.setFontName(printerfonts::Barcode);
        p.setCurrentX(centredx(p.ScaleWidth(), p.TextWidth(r.receiptbarcode)));
        p.Print(QLatin1Char('*') + r.receiptbarcode + QLatin1Char('*'));
        p.EndDoc();
        p.setJobName(name);
    }

    const QString ticket = QStringLiteral("Ticket# ") + r.ticketcounter;
    p.setFontSize(size);
    p.setFontName(printerfonts::Receipt);
    p.setCurrentX(centredx(p.ScaleWidth(), p.TextWidth(ticket)));
    p.setFontBold(true);
    p.Print(ticket);
    p.setFontBold(false);
    p.EndDoc();
}

void printcopy(copykind kind, const QString& header, const QString& body,
               const QString& ticketcounter)
{
    Printer& p = printer();
    const QString name =
        kind == copykind::tohere ? QStringLiteral("TO HERE copy") : QStringLiteral("TO GO copy");
    if (!p.hasPrinter())
        return;
    p.setJobName(name);
    p.setFontSize(kind == copykind::tohere ? toherefontsize : fontsize(p.Width()));
    p.setFontName(printerfonts::Receipt);
    printheader(p, header, false);
    p.Print(body);
    p.Print(kind == copykind::tohere ? QStringLiteral("**TO HERE**") : QStringLiteral("**TO GO**"));
    if (kind == copykind::togosecond) p.Print(QStringLiteral("Order number ") + ticketcounter);
    p.EndDoc();
}

OnKitchenPrinter::OnKitchenPrinter(const QString& kitchenprintername)
{
    Printer& p = printer();
    before_ = p.DeviceName();
    // The print system takes a queue's name in any case; blanks count.
    // A name no installed printer has leaves the copy on the current
    // printer, and the cashier is told: the kitchen would never see it.
    const QString kitchen = p.installedName(kitchenprintername);
    if ((kitchen.isEmpty() || !p.setCurrent(kitchen)) && !kitchenprintername.isEmpty() &&
        !Printer::sameName(p.DeviceName(), kitchenprintername))
        missing_ = kitchenprintername;
    p.setJobName(kitchencopyname, true);
}

bool OnKitchenPrinter::endDoc()
{
    whole_ = printer().EndDoc();
    return whole_;
}

OnKitchenPrinter::~OnKitchenPrinter()
{
    // Where the copy went instead is said only when it went there: a
    // printer that refused it too has said so itself.
    if (!missing_.isEmpty())
        printrefusal::note(missing_,
                           whole_ ? QStringLiteral("%1 (printed on \"%2\" instead)").arg(kitchencopyname, before_)
                                  : kitchencopyname,
                           QStringLiteral("the printer is not installed"));
    // Back to the receipt printer, whatever the kitchen printer did.
    printer().setCurrent(before_);
}

bool printkitchencopy(const kitchenticket& k)
{
    if (!kitchencopyon(k.kitchenprintflag)) {
        msgbox::MsgBox(kitchenoffmessage, msgbox::OKOnly);
        return false;
    }
    Printer& p = printer();
    if (!p.hasPrinter())
        return true;
    OnKitchenPrinter kitchen(k.kitchenprintername);
    p.setFontName(printerfonts::Receipt);
    p.setFontSize(fontsize(p.Width()));
    p.Print(QStringLiteral("Order # ") + k.ordernumber + QStringLiteral("\r\nTicket # ")
            + k.ticketcounter);
    for (const QString& line : kitchenlines(k.body)) p.Print(line);
    p.Print();
    kitchen.endDoc();
    return true;
}

void printdocument(const QString& text) { printdocument(text, fontsize(printer().Width())); }

void printdocument(const QString& text, int size)
{
    // An empty report (no closed day picked, nothing worked out) is no
    // page to send.
    if (text.trimmed().isEmpty()) {
        msgbox::MsgBox(nothingtoprint, int(msgbox::OKOnly) | int(msgbox::Information));
        return;
    }
    Printer& p = printer();
    if (!p.hasPrinter())
        return;
    p.setFontSize(size);
    p.setFontName(printerfonts::Receipt);
    p.Print(textrules::expandtabs(text));
    p.EndDoc();
}

} // namespace receiptprint
