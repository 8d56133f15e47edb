/*
 * Prints one Code 39 label on the current printer. printbarcode() checks for a code and a printer,
 * picks a size with fontsize() and hands over to printcode(). printcode() asks whynot() first and
 * prints only when the answer is empty. whynot() measures the starred code in the barcode face,
 * then puts back the font name and size it found before it answers.
 */
#include "settings/barcodeprint.h"
#include "order/receiptprint.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

#include <algorithm>

namespace barcodeprint {

double fontsize(int pagewidth, double current)
{
    if (pagewidth == 12000)
        return current;
    // For example, a width of 3000 gives 8, and a width of 3292 or 5000 gives 12.
    return pagewidth < 3292 ? 8 : 12;
}

Result printbarcode(const QString& code)
{
    if (code.isEmpty()) {
        msgbox::MsgBox(QStringLiteral("Enter barcode in the barcode box"), msgbox::OKOnly);
        return Result::empty;
    }
    Printer& p = printer();
    // Without a printer there is nobody to print for; saying so on every
    // press would only get in the way of editing the menu.
    if (!p.hasPrinter())
        return Result::noprinter;
    return printcode(code, fontsize(p.Width(), p.FontSize()), QStringLiteral("Label"));
}

QString whynot(const QString& code, double size)
{
    if (!printerfonts::isCode39(code)) {
        return QStringLiteral("The barcode \"%1\" cannot be printed: a label carries only capital letters "
                              "A-Z, digits 0-9, blanks and - . $ / + %, and it would not scan back as "
                              "\"%1\". Nothing was printed.")
            .arg(code);
    }
    Printer& p = printer();
    if (!p.hasPrinter())
        return QString();
    PrinterFont before{p.FontName(), p.FontSize(), p.FontBold(), p.FontItalic()};
    p.setFontName(printerfonts::Barcode);
    p.setFontSize(size);
    const double width = p.TextWidth(QLatin1Char('*') + code + QLatin1Char('*'));
    p.setFontName(before.name);
    p.setFontSize(before.size);
    if (width <= p.ScaleWidth())
        return QString();
    return QStringLiteral("The barcode \"%1\" is too wide for the paper of the printer \"%2\" and "
                          "would not scan. Use a shorter code. Nothing was printed.")
        .arg(code, p.DeviceName());
}

Result printcode(const QString& code, double size, const QString& what)
{
    Printer& p = printer();
    if (!p.hasPrinter())
        return Result::noprinter;
    const QString why = whynot(code, size);
    if (!why.isEmpty()) {
        msgbox::MsgBox(why, int(msgbox::OKOnly) | int(msgbox::Exclamation));
        return Result::refused;
    }
    p.setJobName(what);
    p.setFontSize(size);
    p.setFontName(printerfonts::Barcode);
    const QString printed = QLatin1Char('*') + code + QLatin1Char('*');
    const double room = p.ScaleWidth() - p.TextWidth(printed);
    // The x is the centred position, but never more than the room left beside the starred symbol,
    // and never below 0. With ScaleWidth 3000 and a starred width of 2800, the room is 200, so a
    // centred x of 300 becomes 200.
    p.setCurrentX(std::min<double>(receiptprint::centredx(p.ScaleWidth(), p.TextWidth(code)), std::max(0.0, room)));
    p.Print(printed);
    p.EndDoc();
    return Result::printed;
}

} // namespace barcodeprint
