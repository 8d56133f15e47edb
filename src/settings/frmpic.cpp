/*
 * Builds the Help window: captions and sample boxes showing the item-name prefixes that change an
 * item's receipt font, plus a Close button that unloads the window.
 */
#include "settings/frmpic.h"
#include "platform/make.h"

void frmpic::build()
{
    setDesignSize(7200, 3960);
    window()->setWindowTitle(QStringLiteral("Help"));
    QWidget* w = window();
    ctl::make(Label1, w, {240, 240, 6720, 660},
              "To Change the font when printing the receipt for each item you can use these "
              "keywords at the begining of the itemname.");
    ctl::make(Label2, w, {240, 960, 6720, 660},
              "Example to make Itemname1 into italic you enter space and -- or  ++");
    // Each sample keeps its leading space, since the prefix is typed as a space followed by ++ or
    // --.
    ctl::make(Text1, w, {240, 1800, 1200, 330}, " ++");
    ctl::make(Label3, w, {1560, 1800, 480, 330}, "or");
    ctl::make(Text2, w, {2160, 1800, 1200, 330}, " --");
    ctl::make(Label4, w, {3480, 1800, 1440, 330}, "or 3 space ");
    ctl::make(Text3, w, {5040, 1800, 1920, 330}, "   itemname");
    // Close only unloads this window; the editor that opened it stays as it is.
    ctl::make(Command1, w, {5040, 2880, 1920, 600}, "Close", [this] { unload(); });
}
