/*
 * Checks that resetModuleTables puts the shared mod tables and values back to their start state.
 * It dirties lists, strings, numbers and flags, resets again, then expects each list at its fixed
 * size holding only empty entries, employeeid empty, and every scalar empty, zero or false.
 */
#include "core/moduletables.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleTables, ResetRestoresTheStartState)
{
    // The first reset gives the writes below tables of known size, so categoryname[3] and
    // menuitemstock[7] are in range.
    resetModuleTables();
    mod::categoryname[3] = "Pizza";
    mod::optionflags.append("extra");
    mod::dayclosetime = "2 00 AM";
    mod::menuitemname.append("Extra item");
    mod::menuitemstock[7] = "4";
    mod::employeeid = {"", "1001"};
    mod::recordtail[0] = "17";
    mod::currenttaxrate = 0.07;
    mod::currentitemindex = 42;
    mod::todaydatafile = "x";
    mod::adminpassword = "1234";
    mod::tipsettled = mod::skipreceiptonce = mod::settingssavedflag = true;
    mod::savedbackcolor = "255";

    resetModuleTables();

    // Expected size of each list; employeeid must come back with no entries at all, so the two
    // entries given above are dropped, not just blanked.
    const std::pair<const QStringList*, qsizetype> sizes[] = {
        {&mod::categoryname, 19}, {&mod::categorycolor, 19}, {&mod::taxsettings, 12},
        {&mod::businessinfo, 14}, {&mod::optiontexts, 6},    {&mod::optionflags, 14},
        {&mod::recordtail, 21},   {&mod::menuitemname, 599}, {&mod::menuitemstock, 599},
        {&mod::menuitemcolor, 599}, {&mod::employeeid, 0},
    };
    for (const auto& [table, size] : sizes) {
        EXPECT_EQ(table->size(), size);
        for (const QString& v : *table) EXPECT_TRUE(v.isEmpty());
    }
    EXPECT_TRUE(mod::dayclosetime.isEmpty());
    EXPECT_EQ(mod::currenttaxrate, 0);
    EXPECT_EQ(mod::currentitemindex, 0);
    EXPECT_TRUE(mod::todaydatafile.isEmpty());
    EXPECT_TRUE(mod::adminpassword.isEmpty());
    EXPECT_FALSE(mod::tipsettled || mod::skipreceiptonce || mod::settingssavedflag);
    EXPECT_TRUE(mod::savedbackcolor.isEmpty());
}

} // namespace
