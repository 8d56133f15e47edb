#include "app/frmsplash.h"
#include "app/startup.h"
#include "platform/form.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    startup::prepareProcess();
    form<frmsplash>().show();
    const int rc = app.exec();
    forms::resetAll();
    return rc;
}
