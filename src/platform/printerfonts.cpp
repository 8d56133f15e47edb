/*
 * Turns text meant for the barcode face into a Code 39 symbol. isBarcode picks out that face by
 * name, and barcodeData strips the "*" frame. isCode39 checks the characters, and encodeCode39 has
 * zint build the symbol, then reads its rectangles back as runs of modules for the caller to draw.
 */
#include "platform/printerfonts.h"

#include <QByteArray>

#include <cmath>
#include <zint.h>

bool printerfonts::isBarcode(const QString& fontName)
{
    return fontName.compare(Barcode, Qt::CaseInsensitive) == 0;
}

QString printerfonts::barcodeData(const QString& text)
{
    QString code = text;
    // Each end loses at most one "*", and either end may be framed alone: "*1001" gives "1001",
    // and "**" gives an empty code.
    if (code.startsWith(QLatin1Char('*')))
        code.remove(0, 1);
    if (code.endsWith(QLatin1Char('*')))
        code.chop(1);
    return code;
}

bool printerfonts::isCode39(const QString& code)
{
    // The symbol carries these characters only. The encoder would take a
    // small letter as its capital, and the label would scan back as a code
    // nobody stored.
    static const QString carried = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    if (code.isEmpty())
        return false;
    for (const QChar c : code)
        if (!carried.contains(c))
            return false;
    // Passing the character check is not enough: the code counts only if zint also encodes it.
    return encodeCode39(code).has_value();
}

std::optional<printerfonts::Code39> printerfonts::encodeCode39(const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    // Characters outside Latin-1 become "?", which Code 39 rejects.
    const QByteArray data = code.toLatin1();
    zint_symbol* symbol = ZBarcode_Create();
    if (!symbol)
        return std::nullopt;
    symbol->symbology = BARCODE_CODE39;
    symbol->show_hrt = 0;
    symbol->whitespace_width = 0;
    symbol->output_options |= BARCODE_NO_QUIET_ZONES;
    std::optional<Code39> result;
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()), 0);
    // A zint warning (below ZINT_ERROR) still counts as encoded; an error, no vector, or a zero
    // width leaves the result empty.
    if (rc < ZINT_ERROR && symbol->vector && symbol->width > 0 && symbol->vector->width > 0) {
        Code39 c;
        c.modules = symbol->width;
        // Vector units per module: with a unit of 10, a rectangle at x 20 and 10 wide becomes the
        // run (2, 1); rounding absorbs float drift.
        const double unit = symbol->vector->width / symbol->width;
        for (zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next) {
            const int first = int(std::lround(r->x / unit));
            const int count = int(std::lround(r->width / unit));
            if (count > 0)
                c.bars.emplace_back(first, count);
        }
        if (!c.bars.empty())
            result = std::move(c);
    }
    ZBarcode_Delete(symbol);
    return result;
}
