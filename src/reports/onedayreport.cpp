#include "reports/onedayreport.h"
#include "app/resize.h"
#include "platform/screen.h"

void onedayreport::build()
{
    setDesignSize(15360, 11520);
    window()->setWindowTitle(QStringLiteral("Daily Report"));
    Label3.create(window());
    Label3->setVisible(false);
}

void onedayreport::Form_Load()
{
    resize::resizeform(*this);
    Move(0, 0, screen::width(), screen::height());
    dodailyreport_t();
    dodailyreport_detailed_new();
}

// The day's summary and detailed reports come with the day close; until
// then the window only keeps its place in the start sequence.
void onedayreport::dodailyreport_t() {}
void onedayreport::dodailyreport_detailed_new() {}
