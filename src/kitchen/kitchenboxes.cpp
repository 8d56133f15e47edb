/*
 * Turns the kitchen folder's files into box texts, and holds the geometry for dragging and
 * edge-resizing a frameless window. readSources gives the texts that buildBoxes walks, with the
 * sale file first in the list but last in the walk; fillBox makes one box's lines from a parsed
 * record. gripsAt decides at the press which edges are held. dragged is then called on each move
 * with that same start and the total cursor offset.
 */
#include "kitchen/kitchenboxes.h"

#include "order/salerecord.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "tables/heldorder.h"

namespace kitchen {

QString kitchenFile(const QString& folder, const QString& name)
{
    // "shared\" gives "shared\mytodaydata.txt"; "data" gives "data/mytodaydata.txt".
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + name;
    return folder + u'/' + name;
}

QString kitchenFolder(const QString& firstLine, const QString& dataFolder)
{
    // An empty line yields the data folder with "/" added, which kitchenFile then does not double.
    return firstLine.isEmpty() ? dataFolder + u'/' : firstLine;
}

QStringList readSources(const QString& folder)
{
    QStringList texts;
    // Index 0 holds the sale file, and index n + 1 holds held-order file n.
    texts.reserve(1 + heldorder::slotCount);
    texts << textfile::readAll(kitchenFile(folder, QStringLiteral("mytodaydata.txt")));
    for (int n = 0; n < heldorder::slotCount; ++n)
        texts << textfile::readAll(kitchenFile(folder, heldorder::slotFileName(n)));
    return texts;
}

namespace {

void fillBox(QStringList& box, const sales::salerecord& rec)
{
    box << rec.receiptnumber().toString()
        << QStringLiteral("Ticket# ") + rec.ticketnumber().toString();
    // The pieces of field 2 as the reader gives them (part payments are
    // no piece: a part-paid sale shows its items).
    QList<QStringView> pieces;
    for (const sales::ticketelement& e : rec.elements)
        pieces << e.text;
    pieces << rec.payment.text;
    // Six pieces (five elements and the payment) keep the first three; three pieces lose nothing,
    // so the payment piece is shown.
    if (rec.saledate() == heldorder::addOnDate)
        pieces.removeLast();   // an add-on ends with its payment only
    else if (pieces.size() >= 4)
        pieces.resize(pieces.size() - 3);
    for (QStringView piece : pieces) {
        if (piece.isEmpty())
            continue;
        // The piece is not empty, so the split gives at least one part and sub[0] always exists.
        const QList<QStringView> sub = piece.split(u':');
        box << textrules::shownName(sub[0]);
        if (sub.size() >= 3 && sales::leadingvalue(sub[2]) > 1 && sales::leadingvalue(sub[1]) != 0)
            box << QStringLiteral("   [X] ") + sub[2].toString();
    }
}

} // namespace

Boxes buildBoxes(const QStringList& sources, const QStringList& done)
{
    Boxes out;
    out.boxes.resize(boxCount);
    int counter = 0;
    // Held-order files from the last, then the day's sales, each from its
    // newest (last) line.
    for (qsizetype f = sources.size() - 1; f >= 0; --f) {
        const QString& text = sources[f];
        textfile::forEachLineBackwards(text, [&](QStringView line) {
            if (line.isEmpty())
                return;
            out.allLines << line.toString();
            const sales::salerecord rec = sales::parsesalerecord(text, line);
            // counter steps for every non-empty line, also one that is done, too short or past the
            // 45th, so a record keeps the same box whatever else is marked done; allLines still
            // gets every line.
            if (counter < boxCount && rec.fieldcount > 1
                && !done.contains(rec.receiptnumber().toString()))
                fillBox(out.boxes[counter], rec);
            ++counter;
        });
    }
    return out;
}

// ---------------------------------------------------------------- dragging

Grips gripsAt(int x, int y, int width, int height, int gripX, int gripY)
{
    Grips g;
    g.left = x < gripX;
    g.top = y < gripY;
    // With a width of 9000 and a grip of 75, x = 8950 is past 8925 and grabs the right edge; a
    // corner press sets two flags.
    g.right = x > width - gripX;
    g.bottom = y > height - gripY;
    return g;
}

QRect dragged(const QRect& start, const QRect& now, const Grips& grips, int dx, int dy, int gripX,
              int gripY)
{
    // dx and dy are totals since the press, so each move is taken from start, not from the last
    // place.
    if (!grips.any())
        return start.translated(dx, dy);
    int left = now.x(), top = now.y(), width = now.width(), height = now.height();
    // Start width 3000, grip 75: dx = 1000 gives left + 1000 and width 2000; dx = 2900 would leave
    // 100, not above 150, so left and width stay as they are now.
    if (grips.left && start.width() - dx > 2 * gripX) {
        left = start.x() + dx;
        width = start.width() - dx;
    }
    if (grips.top && start.height() - dy > 2 * gripY) {
        top = start.y() + dy;
        height = start.height() - dy;
    }
    if (grips.right && start.width() + dx > 2 * gripX)
        width = start.width() + dx;
    if (grips.bottom && start.height() + dy > 2 * gripY)
        height = start.height() + dy;
    return QRect(left, top, width, height);
}

} // namespace kitchen
