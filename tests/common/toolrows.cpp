#include "tests/common/toolrows.h"

#include "tests/common/keytable.h"
#include "tests/common/sharedrows.h"
#include "tests/common/typingrows.h"

namespace toolrows {

namespace {

template<typename Row>
Answers answersOf(const char *table, const char *rowType, const char *asks)
{
    return {table, std::string(asks) + " (" + rowType + ")", Table<Row>::giving(),
            Table<Row>::notApplying()};
}

} // namespace

std::vector<Answers> answersByTable()
{
    return {
        answersOf<keytable::KeyRow>("keys", "keytable::KeyRow",
                                    "what keys do in its window, as its help says"),
        answersOf<helprows::StartRow>("help start", "helprows::StartRow",
                                      "the options its help says are chosen at opening"),
        answersOf<helprows::SummaryPartRow>("help summary part", "helprows::SummaryPartRow",
                                            "what the help says its summary gives"),
        answersOf<menurows::MenuRow>("menu", "menurows::MenuRow",
                                     "where its command stands in the menu"),
        answersOf<realinputrows::WindowRow>("real input windows", "realinputrows::WindowRow",
                                            "its windows, tried with the pointer"),
        answersOf<realinputrows::ButtonsRow>("real input buttons", "realinputrows::ButtonsRow",
                                             "its windows whose buttons Enter presses"),
        answersOf<realinputrows::GroupRow>("real input groups", "realinputrows::GroupRow",
                                           "its option groups, entered with Tab"),
        answersOf<parityrows::ParityRow>("option parity", "parityrows::ParityRow",
                                         "its options, chosen in every way, and what they give"),
        answersOf<summaryrows::SummaryRow>("summaries", "summaryrows::SummaryRow",
                                           "its summaries of a filled window"),
        answersOf<summaryrows::StaleRow>("stale summaries", "summaryrows::StaleRow",
                                         "the changes that leave its result stale"),
        answersOf<summaryrows::DataFileRow>("summary data files", "summaryrows::DataFileRow",
                                            "the data files it reads"),
        answersOf<paintrows::PaintRow>("key paints", "paintrows::PaintRow",
                                       "keys typed into its entry fields"),
        answersOf<typingrows::TypingRow>("typing", "typingrows::TypingRow, in <tool>typing.cpp",
                                         "what a person types into each of its entry fields"),
    };
}

QStringList owedBy(const QString &window)
{
    QStringList owed;
    for (const Answers &table : answersByTable()) {
        const QString name = QString::fromStdString(table.table);
        const auto reason = table.notApplying.find(window);
        const bool says = reason != table.notApplying.end();
        if (table.giving.contains(window) && says)
            owed.append(QStringLiteral("%1: gives rows and says it does not apply").arg(name));
        else if (says && reason->second.trimmed().isEmpty())
            owed.append(QStringLiteral("%1: says it does not apply without saying why").arg(name));
        else if (!table.giving.contains(window) && !says)
            owed.append(QStringLiteral("%1: owes %2, or DoesNotApply{why it has none}")
                            .arg(name, QString::fromStdString(table.asks)));
    }
    return owed;
}

} // namespace toolrows
