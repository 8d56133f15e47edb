#include "settings/barcodeprint.h"
#include "order/receiptprint.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace barcodeprint {

double fontsize(int pagewidth, double current)
{
    if (pagewidth == 12000)
        return current;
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
    p.setFontSize(fontsize(p.Width(), p.FontSize()));
    p.setFontName(printerfonts::Barcode);
    p.setCurrentX(receiptprint::centredx(p.ScaleWidth(), p.TextWidth(code)));
    p.Print(QLatin1Char('*') + code + QLatin1Char('*'));
    p.EndDoc();
    return Result::printed;
}

} // namespace barcodeprint
