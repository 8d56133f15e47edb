/*
 * Runs the stock-count save and shows the cashier its outcome: a brief "Saved" notice, a warning
 * box on failure, nothing when nothing changed.
 */
#include "order/stockcountsave.h"

#include "app/alertbigbox.h"
#include "platform/msgbox.h"

namespace stockcount {

bool savecountsandtell(const QList<stockchange>& changes)
{
    switch (savecounts(changes)) {
    case SaveResult::Nothing:
        return true;
    case SaveResult::Saved:
        alertbigbox::notify(QStringLiteral("Saved"));
        return true;
    case SaveResult::Failed:
        break;
    }
    msgbox::MsgBox(countsnotsavedmessage, int(msgbox::OKOnly) | int(msgbox::Exclamation));
    return false;
}

} // namespace stockcount
