#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

// The shared suites' tables are filled by the tools themselves: each tool's test folder gives
// its rows for each table (tests/tools/<tool>/<tool>rows.cpp), and a shared suite instantiates
// its cases over whatever the tools gave. A new tool adds its rows file; no shared suite names
// it.
namespace toolrows {

// One shared table: its rows, and the tools that gave them (a tool with nothing for a table
// gives an empty list, so that having nothing is said, not forgotten).
template<typename Row>
class Table
{
public:
    static std::vector<Row> &rows()
    {
        static std::vector<Row> all;
        return all;
    }
    static QStringList &tools()
    {
        static QStringList given;
        return given;
    }
};

// Adds a tool's rows to a table when the program starts:
//     const toolrows::Rows<KeyRow> Keys("frmPoids", {...});
template<typename Row>
struct Rows
{
    Rows(const char *window, std::vector<Row> rows)
    {
        Table<Row>::tools().append(QString::fromUtf8(window));
        auto &all = Table<Row>::rows();
        all.insert(all.end(), rows.begin(), rows.end());
    }
};

// The tools that gave rows to each shared table, by the table's name; every table is listed
// here so that one check can find a tool missing from any of them.
std::map<std::string, QStringList> toolsByTable();

} // namespace toolrows
