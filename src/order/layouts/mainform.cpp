#include "order/layouts/mainform.h"

// 15360 x 11520 twips: the shortcut row across the top; the ticket, its
// totals, the entry boxes and the tender buttons on the left; the item
// buttons on the right with the shortcut buttons and the specials below.
const std::vector<OrderScreen::Geometry>& mainform::designArrangement()
{
    static const std::vector<Geometry> g = [] {
        std::vector<Geometry> g;
        // Shortcut row: slots 0..18, or the 19 categories in category mode.
        for (int i = 0; i < 19; ++i) {
            const int l = 60 + i * 805;
            g.push_back({"lblmainmenu", i, l, 60, 790, 1100});
            g.push_back({"lblcat", i, l, 60, 790, 1100});
            g.push_back({"txtmainmenuQT", i, l + 30, 90, 420, 285});
            g.push_back({"imgtop", i, l + 100, 860, 590, 300});
        }

        // Ticket and totals.
        for (const char* list : {"List1", "lstkeepQT", "lsttaxholder", "lstdiscount"})
            g.push_back({list, -1, 60, 1260, 3600, 5040});
        g.push_back({"List3", -1, 3660, 1260, 1200, 5040});
        g.push_back({"lstqt", -1, 4860, 1260, 700, 5040});
        g.push_back({"Label4", -1, 60, 6360, 1400, 600});
        g.push_back({"lbltotamountleft", -1, 1460, 6360, 2500, 600});
        g.push_back({"lbltotholder", -1, 3980, 6360, 1580, 290});
        g.push_back({"lbltotbeforetax", -1, 3980, 6360, 1580, 290});
        g.push_back({"txtdicountholder", -1, 3980, 6670, 1580, 290});

        // Entry boxes.
        g.push_back({"txtitemname", -1, 60, 7020, 3000, 420});
        g.push_back({"txtqnt", -1, 3080, 7020, 1200, 420});
        g.push_back({"txtdiscount", -1, 4300, 7020, 1260, 420});
        g.push_back({"txtprice", -1, 60, 7500, 1700, 500});
        g.push_back({"Text1", -1, 1780, 7500, 2200, 500});
        g.push_back({"btnadd", -1, 4000, 7500, 1560, 500});
        g.push_back({"txtamounttend", -1, 60, 8060, 1700, 420});
        g.push_back({"Text4", -1, 1780, 8060, 1700, 420});

        // Tender and ticket buttons.
        g.push_back({"cmdcash", -1, 60, 8540, 1800, 760});
        g.push_back({"cmdcredit", -1, 1880, 8540, 1800, 760});
        g.push_back({"Command115", -1, 3700, 8540, 1860, 760});
        g.push_back({"Command36", -1, 60, 9360, 1360, 560});
        g.push_back({"Command98", -1, 1440, 9360, 1360, 560});
        g.push_back({"Command39", -1, 2820, 9360, 1360, 560});
        g.push_back({"Command3", -1, 4200, 9360, 1360, 560});
        g.push_back({"btnadd2", -1, 60, 9980, 1800, 560});
        g.push_back({"cmdnotax", -1, 1880, 9980, 1800, 560});
        g.push_back({"Command33", -1, 3700, 9980, 1860, 560});

        // Status line and options.
        g.push_back({"Label43", -1, 60, 10600, 1360, 360});
        g.push_back({"lblcurcashier", -1, 1440, 10600, 1800, 360});
        g.push_back({"lblcurcashier_id", -1, 3260, 10600, 900, 360});
        g.push_back({"lblticketnumber2", -1, 4180, 10600, 1380, 360});
        g.push_back({"Check1", -1, 60, 11000, 2700, 360});
        g.push_back({"Check5", -1, 2780, 11000, 2780, 360});
        g.push_back({"lblordertype", -1, 5640, 11000, 2400, 360});
        g.push_back({"lblordernumber", -1, 8060, 11000, 1200, 360});
        g.push_back({"Check4", -1, 9280, 11000, 2700, 360});
        g.push_back({"Check55", -1, 12000, 11000, 3300, 360});

        // Item buttons: the side-order grid and, over it, the category page.
        g.push_back({"Frame2", -1, 5640, 1260, 9660, 5100});
        grid(g, "cmdsideorder", "txtsideorderQT", "imgside", 30, 6, 60, 200, 1540, 940, 35);
        g.push_back({"Frame4", -1, 5640, 1260, 9660, 5100});
        grid(g, "cmdcats", "txtcatsQT", "imgcat", 30, 6, 60, 200, 1540, 940, 35);

        // Shortcut buttons under the grid.
        const char* row[] = {"Label2", "Label31", "Command96", "Command123",
                             "Command8", "Command94", "Command124"};
        for (int i = 0; i < 7; ++i)
            g.push_back({row[i], -1, 5640 + i * 1385, 6420, 1340, 560});
        g.push_back({"Label35", -1, 5640, 7040, 4800, 300});
        g.push_back({"Check2", -1, 10500, 7040, 4800, 300});
        g.push_back({"Label19", -1, 5640, 7380, 9660, 300});
        g.push_back({"Label21", -1, 5640, 7700, 9660, 280});

        // Specials (shown on wide screens).
        g.push_back({"Frame1", -1, 5640, 8040, 9660, 2900});
        grid(g, "cmdspecials", "txtcmdspecialsQT", "imgmain", 30, 10, 60, 200, 920, 860, 35);

        // Find frame and keyboard, over the specials.
        g.push_back({"Frame6", -1, 5640, 8040, 9660, 1000});
        g.push_back({"Text8", -1, 120, 300, 6000, 500});
        g.push_back({"Command26", -1, 6240, 300, 3300, 500});
        g.push_back({"Frame5", -1, 5640, 8040, 9660, 2900});

        // Receipt, its buttons and the clear buttons, over the item buttons.
        g.push_back({"txtreporttop", -1, 5640, 1260, 4800, 1400});
        g.push_back({"txtreceipt", -1, 5640, 2660, 4800, 5600});
        g.push_back({"Text5", -1, 10500, 1260, 4800, 2000});
        g.push_back({"Command99", -1, 10500, 3320, 4800, 1500});
        g.push_back({"Command6", -1, 10500, 4880, 4800, 1500});
        g.push_back({"Command97", -1, 10500, 6440, 4800, 1500});
        g.push_back({"Command109", -1, 5640, 8320, 1900, 700});
        g.push_back({"Command7", -1, 7580, 8320, 1900, 700});
        g.push_back({"Command14", -1, 9520, 8320, 1900, 700});
        g.push_back({"Command15", -1, 11460, 8320, 1900, 700});
        g.push_back({"Command10", -1, 13400, 8320, 1900, 700});
        g.push_back({"Picture1", -1, 13400, 9100, 1900, 1800});

        // Counters (not shown) and the attached customer.
        for (const char* c : {"Label33", "Label41", "Label42", "Label52", "lblactivecatgory"})
            g.push_back({c, -1, 60, 10600, 600, 300});
        const char* customer[] = {"txtcustphone_left", "txtcustname_left", "txtcustinfo_left",
                                  "txtcustpoint_left", "txtjoindate_left", "txtpointperdollar_left",
                                  "txtcashvalue_left", "txtcustomertotpurchase"};
        for (int i = 0; i < 8; ++i)
            g.push_back({customer[i], -1, 5640 + (i % 4) * 1940, 9100 + (i / 4) * 440, 1900, 400});
        g.push_back({"lblactivecutomer", -1, 5640, 10000, 2800, 360});
        g.push_back({"lblcashearn", -1, 8480, 10000, 1800, 360});
        g.push_back({"cmdusemypoint", -1, 10320, 10000, 1800, 500});

        g.push_back({"Frame7", -1, 10500, 8040, 4800, 2900});
        return g;
    }();
    return g;
}
