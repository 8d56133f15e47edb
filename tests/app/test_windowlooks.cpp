// What every window looks like on the two usual screens: no caption cut by
// its control and no control lying partly off the window.
#include "adjust/discoutnfrm.h"
#include "adjust/frmtipgiven2.h"
#include "adjust/refundfrm.h"
#include "app/alertbigbox.h"
#include "app/form3.h"
#include "app/frmsplash.h"
#include "app/resize.h"
#include "customers/frmcustomerdisplay.h"
#include "customers/frmcustomerlookup.h"
#include "kitchen/frmaccept_don.h"
#include "kitchen/frmgetkichenfile.h"
#include "kitchen/frmkichendiplay.h"
#include "kitchen/kichencopy.h"
#include "kitchen/printerselection.h"
#include "order/dialognew1.h"
#include "order/founditemsonsearch.h"
#include "order/layouts/smallsimple.h"
#include "platform/screen.h"
#include "reports/form2.h"
#include "reports/frmeditsales.h"
#include "reports/frmsettle.h"
#include "reports/onedayreport.h"
#include "settings/colorbox.h"
#include "settings/frmaddremoveitem.h"
#include "settings/frmpic.h"
#include "settings/grocerryandrestaredit.h"
#include "staff/clkinout.h"
#include "staff/frmaddemplo.h"
#include "staff/frmempclockin.h"
#include "staff/frmemploeselctor.h"
#include "staff/frmlogin.h"
#include "support/captionfit.h"
#include "support/fixture.h"
#include "tables/frmaddopenbig.h"
#include "tables/frmcarryorout.h"
#include "tables/frmkeyboard.h"
#include "vendors/form4big.h"

#include <functional>
#include <vector>

namespace {

class WindowLooks : public RegisterTest {};

template <class T>
std::pair<const char*, std::function<Form&()>> window(const char* name)
{
    return {name, [] () -> Form& { return form<T>(); }};
}

// Controls placed on the window itself or in one of its frames, shown, that
// reach past the window's edge. The history window keeps a button and a
// label below its visible area on purpose.
QStringList outside(QWidget* win)
{
    const QStringList hiddenOnPurpose = {"Form2.Command4", "Form2.Label6"};
    QStringList out;
    const QRect inside = win->rect();
    for (QWidget* w : win->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(win) || w->isWindow())
            continue;
        const QRect r(w->mapTo(win, QPoint(0, 0)), w->size());
        if (!inside.contains(r)
            && !hiddenOnPurpose.contains(win->objectName() + u'.' + w->objectName()))
            out << w->objectName();
    }
    return out;
}

// Every window of the register, by name.
std::vector<std::pair<const char*, std::function<Form&()>>> everyWindow()
{
    return {
        window<Form2>("Form2"),
        window<Form3>("Form3"),
        window<Dialognew1>("Dialognew1"),
        window<Form4big>("Form4big"),
        window<alertbigbox>("alertbigbox"),
        window<clkinout>("clkinout"),
        window<colorbox>("colorbox"),
        window<discoutnfrm>("discoutnfrm"),
        window<founditemsonsearch>("founditemsonsearch"),
        window<frmLogin>("frmLogin"),
        window<frmaccept_don>("frmaccept_don"),
        window<frmaddemplo>("frmaddemplo"),
        window<frmaddopenbig>("frmaddopenbig"),
        window<frmaddremoveitem>("frmaddremoveitem"),
        window<frmcarryorout>("frmcarryorout"),
        window<frmcustomerdisplay>("frmcustomerdisplay"),
        window<frmcustomerlookup>("frmcustomerlookup"),
        window<frmeditsales>("frmeditsales"),
        window<frmempclockin>("frmempclockin"),
        window<frmemploeselctor>("frmemploeselctor"),
        window<frmgetkichenfile>("frmgetkichenfile"),
        window<frmkeyboard>("frmkeyboard"),
        window<frmkichendiplay>("frmkichendiplay"),
        window<frmsettle>("frmsettle"),
        window<frmsplash>("frmsplash"),
        window<frmpic>("frmpic"),
        window<frmtipgiven2>("frmtipgiven2"),
        window<grocerryandrestaredit>("grocerryandrestaredit"),
        window<kichencopy>("kichencopy"),
        window<onedayreport>("onedayreport"),
        window<printerselection>("printerselection"),
        window<refundfrm>("refundfrm"),
    };
}

TEST_F(WindowLooks, CaptionsFitAndControlsStayOnTheWindow)
{
    const auto windows = everyWindow();
    for (const QSize screenPx : {QSize(1024, 768), QSize(1366, 768)}) {
        for (const auto& [name, get] : windows) {
            SCOPED_TRACE(QStringLiteral("%1 at %2x%3")
                             .arg(QLatin1String(name))
                             .arg(screenPx.width())
                             .arg(screenPx.height())
                             .toStdString());
            forms::resetAll();
            resize::resetlayouts();
            screen::setSize(screenPx.width() * 15, screenPx.height() * 15);
            Form& f = get();
            f.show();
            QWidget* win = f.window();
            ASSERT_NE(win, nullptr);
            EXPECT_EQ(captionfit::cutCaptions(win), QStringList());
            EXPECT_EQ(outside(win), QStringList());
        }
        // A notice long with an employee's name, then a short word again.
        alertbigbox::notify("GoodBye: Clocked-OUT Maximiliana Featherstonehaugh");
        EXPECT_FALSE(captionfit::isCut(form<alertbigbox>().Label1));
        alertbigbox::notify("Added");
        EXPECT_EQ(form<alertbigbox>().Label1->font().pointSizeF(), 28);
        // The login's lock panel, shown only when the screen is locked.
        frmLogin& login = form<frmLogin>();
        login.Frame1->setVisible(true);
        EXPECT_FALSE(captionfit::isCut(login.Frame1));
        // The settings editor's other panels: configuration, extra taxes.
        forms::resetAll();
        resize::resetlayouts();
        grocerryandrestaredit& ed = form<grocerryandrestaredit>();
        ed.show();
        ed.Command4->press();
        ed.Frame3->setVisible(true);
        EXPECT_EQ(captionfit::cutCaptions(ed.window()), QStringList());
        EXPECT_EQ(outside(ed.window()), QStringList());
    }
}

// The tablet layout's own screen is 800 x 600: every window it opens lies
// whole on that screen, with its captions whole and its controls on it.
TEST_F(WindowLooks, TabletWindowsLieWholeOnItsScreen)
{
    // Every window but the start window, which the tablet never opens.
    auto windows = everyWindow();
    std::erase_if(windows, [](const auto& w) { return QLatin1String(w.first) == "frmsplash"; });
    const QRect tabletScreen(0, 0, 800, 600);
    for (const auto& [name, get] : windows) {
        SCOPED_TRACE(name);
        forms::resetAll();
        resize::resetlayouts();
        screen::setSize(tabletScreen.width() * 15, tabletScreen.height() * 15);
        smallsimple& tablet = form<smallsimple>();
        tablet.show();
        Form& f = get();
        f.getform = &tablet;
        f.show(&tablet);
        QWidget* win = f.window();
        ASSERT_NE(win, nullptr);
        // Whole on the screen, its border and title bar included; a window
        // that fills the screen as the order screen does covers it from
        // its corner.
        const QRect r = win->frameGeometry();
        const bool fillsScreen = r.topLeft() == QPoint(0, 0) && win->size() == tabletScreen.size();
        EXPECT_TRUE(tabletScreen.contains(r) || fillsScreen)
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_EQ(captionfit::cutCaptions(win), QStringList());
        EXPECT_EQ(outside(win), QStringList());
        // The customer look-up's keyboard, shown when a box is touched.
        if (auto* lookup = dynamic_cast<frmcustomerlookup*>(&f)) {
            lookup->Frame5->setVisible(true);
            EXPECT_EQ(captionfit::cutCaptions(win), QStringList());
        }
    }
}

} // namespace
