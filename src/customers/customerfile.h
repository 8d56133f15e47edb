#pragma once
// The customer file data/customers.txt: one customer per line, eight fields
// joined by "#", CR LF line ends; empty lines may stand anywhere and carry
// nothing. Newer customers stand nearer the end, and every search walks
// from the end, so the newest line of a phone or name wins.
//
//   Phone#Name#TotalSales#Points#Info#JoinDate#PointsPerDollar#CashValuePerPoint
//
// Info is the only escaped field (line breaks "+NL+", "#" "!*!", and from
// the add also "," "." and ":" "|"; a sale keeps it as it stands); no other field
// ever holds "#". The file is read whole for every operation; a rewrite
// replaces it atomically, under the data folder's lock, on the file as it
// stands: two registers share it, and each changes only its own customer's
// line and only what it changed there.
#include <QString>
#include <QStringList>

namespace customerfile {

struct customerrecord {
    QString Phone;               // phone or code: the key, never changed once written
    QString Name;
    QString TotalSales;          // sum of the customer's sale totals with tax
    QString Points;              // loyalty points
    QString Info;                // info and directions, escaped as stored
    QString JoinDate;            // short date of the day the customer joined
    QString PointsPerDollar;     // points earned per 1.00 of sale
    QString CashValuePerPoint;   // cash value of one point
    // Fields the stored line had (a parsed line); a box whose field the
    // line lacks is left as it is.
    int fieldcount = 8;
};

QString path();   // data/customers.txt

// A value of a field other than Info as it is stored: "#" removed, a line
// break turned into a blank.
QString storedvalue(const QString& value);

// Splits a line on "#": missing fields are empty, fields after the eighth
// are ignored.
customerrecord parsecustomerline(const QString& line);

// Info as the add stores it: line breaks, "#", "," and ":" escaped.
QString fullescapeinfo(const QString& info);
// Info as a rewrite stores it: line breaks and "#" escaped only.
QString shortescapeinfo(const QString& info);
// A stored Info shown in a box: "+NL+" becomes a line break; the search by
// phone/code also turns "+!+" into a line break; every other "+" stays.
QString showninfo(const QString& stored, bool phonesearch);

// The eight fields joined by "#": Info escaped (fully or shortly), every
// "#" removed from the other values (a line break there becomes a blank),
// so the line always has eight fields.
QString customerline(const customerrecord& r, bool fullescape);

// The file's lines in file order, split at every line end (CR LF, LF or
// CR; a file ending in a line end gives an empty last element). A missing
// file is created empty (under the lock, so a customer the other register
// adds first is kept). ok is false when the file could not be read or
// created.
QStringList readcustomerfile(bool* ok = nullptr);

// Fields a search compares with its key.
enum searchfields { byphone = 1, byname = 2 };
// The line nearest the end (skipping empty lines) whose compared field
// equals the key exactly (case and blanks count), or -1. A field the line
// does not have never matches.
qsizetype findcustomerline(const QStringList& lines, const QString& key, int fields);

// Appends the customer's line (Info fully escaped) with CR LF, creating the
// file when missing. A last line left without its CR LF by hand is ended
// first, so two customers never share a line. False when nothing was
// written.
bool appendcustomerline(const customerrecord& r);

// The add: nothing is written when a line already has this Phone (cleared
// of "#").
enum class addresult { added, duplicate, failed };
addresult addcustomer(const customerrecord& r);

// Replaces the line of `key` (Phone, nearest the end) with the found line's
// Phone and the seven other values (Info shortly escaped), and rewrites the
// file: every non-empty line in file order, each followed by CR LF.
enum class replaceresult { replaced, notfound, failed, changed };
replaceresult replacecustomerline(const QString& key, const customerrecord& values);

// The fields in which two customers' values differ, named as the look-up
// shows them ("name", "points" ...), in the line's order; the phone is
// never compared.
QStringList changedfields(const customerrecord& a, const customerrecord& b);

// The look-up's update: as replacecustomerline, but only while the
// customer's line still holds `shown`, the values the look-up showed. When
// another register changed that line since (a sale's points, an update),
// nothing is written: the result is changed, `fields` names what differs
// and `now` is the line as the file holds it. Other customers' lines may
// have changed meanwhile; they are kept as they are.
struct replaceoutcome {
    replaceresult result = replaceresult::failed;
    QStringList fields;
    customerrecord now;
};
replaceoutcome replacecustomerline(const QString& key, const customerrecord& values,
                                   const customerrecord& shown);

// What the look-up says when its update was refused as changed.
QString changedmessage(const customerrecord& shown, const QStringList& fields);

// ---------------------------------------------------------------- after a sale

// The order screen's customer boxes at the end of a sale.
struct customerboxes {
    QString phone;             // txtcustphone_left: the key; empty: no customer attached
    QString name;              // txtcustname_left
    QString info;              // txtcustinfo_left, as the look-up showed it
    QString points;            // txtcustpoint_left
    QString totalpurchase;     // txtcustomertotpurchase
    QString joindate;          // txtjoindate_left
    QString pointsperdollar;   // txtpointperdollar_left
    QString cashvalue;         // txtcashvalue_left
    // Attached by "Add only Name/# to Receipt": the customer is on the
    // receipt only, and the file is not written.
    bool nameonly = false;
    // The points the customer's line held when the customer was attached
    // (or when this screen last wrote them); empty when not known. What
    // the points box differs from it by ("Use Point " spends them) is what
    // this ticket changed.
    QString attachedpoints;
    // Set by the update: the customer's points before this sale's were
    // added, as the line held them under the update's lock (less what
    // this ticket spent); the points box when the file keeps no line of
    // the customer or could not be read. What the sale's record and its
    // ticket's customer block show.
    QString pointsbefore;
};

enum class updateresult { nocustomer, notfound, updated, failed };

// Adds the sale to the attached customer, on the customer's line as the
// file holds it now (the other register's sales and updates since the
// attach stay): unless the points were used on this ticket, the line's
// points += total x points per 1.00 (shown "0.00") and its total purchases
// += total (plain number). Points used on the ticket are taken from the
// line's points: those the box was attached with, less what it shows now;
// when that is not known, the line takes the points box as it is. The
// line's other fields stay as they are. The boxes then show the line's new
// points and total (attachedpoints the points: what later changes are
// measured from). A customer attached by name only is not written
// (notfound), nor one the file does not hold: the boxes then show the
// points and total raised from their own values. When the line could not
// be rewritten (failed), the points box shows the points the line still
// holds. "#" is taken out of the name and points boxes.
updateresult updatecustomertotals(customerboxes& boxes, const QString& totalwithtax,
                                  bool pointsused);
// The points the update would take as the customer's before this sale,
// from the customer's line as it stands: for a record written before the
// update (a table's payment), under the same hold of the data folder's
// lock as the update that follows it.
QString pointsbeforesale(const customerboxes& boxes, bool pointsused);
// What the order screen says when a sale's points could not be written.
QString notupdatedmessage(const QString& name);

} // namespace customerfile
