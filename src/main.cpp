#include "app/frmsplash.h"
#include "app/presshook.h"
#include "core/moduletables.h"
#include "platform/form.h"
#include "platform/fonts.h"
#include "platform/printer.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The register ends when its last window is unloaded (see forms), not
    // when the last window on screen closes: a window may be hidden while
    // still loaded, and a message box closing must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    startup::prepareProcess();
    // The printer receipts go to is never the kitchen's while another is
    // installed.
    Printer::setKitchenPrinter([] { return mod::optiontext(mod::text::kitchenprinter); });
    fonts::install();
    form<frmsplash>().show();
    startup::pressFromEnvironment();
    const int rc = app.exec();
    forms::resetAll();
    return rc;
}
