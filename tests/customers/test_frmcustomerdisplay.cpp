// The customer display: shown from the order screen.
#include "customers/frmcustomerdisplay.h"
#include "support/orderfixture.h"

#include <QWindow>

namespace {

using CustomerDisplay = OrderTest;

TEST_F(CustomerDisplay, OrderScreenShowsItAfterAReminder)
{
    mainform& s = screen();
    s.Command31->press();
    EXPECT_EQ(messages(), QStringList{"Remeber if you can not see customer display screen, it is "
                                      "because you saved the position on multiscreen postion."});
    frmcustomerdisplay& d = form<frmcustomerdisplay>();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.window()->windowHandle()->transientParent(), nullptr) << "no owner";
}

} // namespace
