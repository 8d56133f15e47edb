// The current-cashier window: an ID makes its employee the register's cashier.
#include "app/alertbigbox.h"
#include "order/layouts/mainform.h"
#include "platform/textfile.h"
#include "staff/frmempclockin.h"
#include "support/fixture.h"

namespace {

class Cashier : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        writeData(QStringLiteral("employee.txt"), "17#Ann#cook#1\r\n");
        form<mainform>().show();
    }
    frmempclockin& open()
    {
        frmempclockin& c = form<frmempclockin>();
        c.show(&form<mainform>());
        c.getform = &form<mainform>();
        return c;
    }
};

TEST_F(Cashier, ALogInIsSavedOrSaysThatItWasNot)
{
    struct Case { bool writefails; const char* file; int messages; };
    const Case cases[] = {
        {false, "17#Ann#", 0},
        {true, "5#Bob#09:00 AM\r\n", 1},   // the old file stays whole
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.writefails);
        writeData(QStringLiteral("curcashier.txt"), "5#Bob#09:00 AM\r\n");
        msgbox::clearShown();
        form<mainform>().lblcurcashier->setCaption(QStringLiteral("!Bob"));
        frmempclockin& c = open();
        c.Text3->setText(QStringLiteral("17"));
        if (k.writefails)
            textfile::failNextWrite();
        c.Command3->press();

        EXPECT_TRUE(readData(QStringLiteral("curcashier.txt")).startsWith(k.file));
        ASSERT_EQ(messages().size(), k.messages);
        if (k.messages) {
            EXPECT_TRUE(messages()[0].contains(QStringLiteral("data/curcashier.txt")));
        }
        // Either way the register rings on the cashier who logged in.
        EXPECT_EQ(form<mainform>().lblcurcashier->Caption(), QStringLiteral("!Ann"));
        EXPECT_EQ(form<alertbigbox>().Label1->Caption(), QStringLiteral("Logged Out Bob"));
        EXPECT_EQ(form<alertbigbox>().Label2->Caption(), QStringLiteral("Logged in Ann"));
        c.unload();
        form<alertbigbox>().unload();
    }
}

} // namespace
