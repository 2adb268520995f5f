#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

class ChildWindow;

// The shared suites' tables are filled by the tools themselves: each tool's test folder gives
// its rows for each table (tests/tools/<tool>/<tool>rows.cpp), and a shared suite instantiates
// its cases over whatever the tools gave. A new tool adds its rows file; no shared suite names
// it.
namespace toolrows {

// The tool a rows file speaks for, said once at its top and given to each of its rows.
struct Tool
{
    const char *window = nullptr;  // its window's given name
    const char *command = nullptr; // the menu command that opens it
    // What the suites that click every control do first to the window as its command opens
    // it (so that no click reaches a printer, say); nothing when null.
    void (*opened)(ChildWindow *window) = nullptr;
};

// Why a shared suite has nothing to try on a tool, said in place of its rows.
struct DoesNotApply
{
    const char *because;
};

// One shared table: its rows, the tools that gave some, and the tools it does not apply to
// with their reasons, so that having nothing is said, not forgotten.
template<typename Row>
class Table
{
public:
    static std::vector<Row> &rows()
    {
        static std::vector<Row> all;
        return all;
    }
    static QStringList &giving()
    {
        static QStringList tools;
        return tools;
    }
    static std::map<QString, QString> &notApplying()
    {
        static std::map<QString, QString> reasons;
        return reasons;
    }
};

// Adds a tool's rows to a table when the program starts, each row told its tool:
//     const toolrows::Rows<KeyRow> Keys(Weight, {{.name = ..., ...}, ...});
// or says, with its reason, that the table's suite does not apply to the tool:
//     const toolrows::Rows<PaintRow> Paints(Doping, DoesNotApply{"it has no entry field"});
template<typename Row>
struct Rows
{
    Rows(const Tool &tool, std::vector<Row> rows)
    {
        if (!rows.empty())
            Table<Row>::giving().append(QString::fromUtf8(tool.window));
        auto &all = Table<Row>::rows();
        for (Row &row : rows) {
            // A row that holds the window it tries tells that window.
            if constexpr (requires { row.window.tool; })
                row.window.tool = tool;
            else
                row.tool = tool;
            all.push_back(std::move(row));
        }
    }
    Rows(const Tool &tool, DoesNotApply why)
    {
        Table<Row>::notApplying()[QString::fromUtf8(tool.window)] = QString::fromUtf8(why.because);
    }
};

// What one shared table asks of every tool, and how the tools answered.
struct Answers
{
    std::string table; // the table's name, as a failure names it
    std::string asks;  // what a tool owes it
    QStringList giving;
    std::map<QString, QString> notApplying;
};

// Every shared table, so that one check can find a tool that owes any of them its rows or the
// reason it has none.
std::vector<Answers> answersByTable();

// What a tool owes the shared tables: one line for each table that it gave no row and no
// reason, gave an empty reason, or gave both rows and a reason. None when it owes nothing.
QStringList owedBy(const QString &window);

} // namespace toolrows
