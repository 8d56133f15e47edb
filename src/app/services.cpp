#include "app/services.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/rawprinter.h"

#include <QByteArray>
#include <algorithm>

void opencashdrawer()
{
    // ESC p: drawer pin 0, on-time 25, off-time 30.
    static const char pulse[] = {0x1B, 0x70, 0x00, 0x19, 0x1E};
    try {
        Printer& p = printer();
        if (!p.hasPrinter())
            return;
        const QString device = p.DeviceName();
        if (device.isEmpty())
            return;
        RawPrinter::send(device, QStringLiteral("OPENCASH"), QByteArray(pulse, sizeof pulse));
    } catch (...) {
        // A drawer that does not open must not stop the sale.
    }
}

void movelistitem(ListBox* list, int from, int to)
{
    if (!list || from < 0 || from >= list->ListCount())
        return;
    const QString kept = list->List(from);
    list->RemoveItem(from);
    list->AddItem(kept, std::clamp(to, 0, list->ListCount()));
}

void unloadallforms()
{
    // Counted again after every unload: an unload may itself unload other
    // windows or run this sweep again.
    size_t n = forms::loaded().size();
    while (n > 0) {
        forms::loaded()[n - 1]->unload(unloadmode::FormCode);
        const size_t now = forms::loaded().size();
        if (now == n)
            return;   // that window refused to close
        n = now;
    }
}
