#include "shell/summary.h"
#include "tests/common/coreprinters.h"
#include "tests/common/locales.h"

#include <gtest/gtest.h>

#include <ostream>

// The text a tool's summary is copied as: its date in the regional short format, its lines
// plain, and the same lines as HTML that shows names as they were typed.

namespace {

using testing_support::englishLocale;
using testing_support::frenchLocale;
using testing_support::LocaleGuard;

const Summary Clearance{QStringLiteral("Clearance de la créatinine (Cockcroft et Gault)"),
                        {QStringLiteral("Femme, 75 ans, 60 kg, créatininémie 12 mg/l"),
                         QStringLiteral("Clearance : 36.93 ml/min")}};

struct DateRow
{
    const char *name;
    QLocale locale;
    QDate date;
    const char *firstLine;
};

void PrintTo(const DateRow &row, std::ostream *os)
{
    *os << row.name;
}

class SummaryDate : public ::testing::TestWithParam<DateRow>
{};

TEST_P(SummaryDate, IsWrittenInTheRegionalShortFormat)
{
    const DateRow &row = GetParam();
    LocaleGuard locale(row.locale);
    const QString text = summaryText(Clearance, row.date);
    EXPECT_EQ(text.section('\n', 0, 0), QString::fromUtf8(row.firstLine));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SummaryDate,
    ::testing::Values(DateRow{"french", frenchLocale(), QDate(2026, 12, 23),
                              "Clearance de la créatinine (Cockcroft et Gault) — 23/12/2026"},
                      DateRow{"french_first_of_month", frenchLocale(), QDate(2027, 1, 5),
                              "Clearance de la créatinine (Cockcroft et Gault) — 05/01/2027"},
                      DateRow{"american", englishLocale(), QDate(2026, 12, 23),
                              "Clearance de la créatinine (Cockcroft et Gault) — 12/23/26"},
                      DateRow{"swiss_french", QLocale(QLocale::French, QLocale::Switzerland),
                              QDate(2026, 12, 23),
                              "Clearance de la créatinine (Cockcroft et Gault) — 23.12.26"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SummaryText, IsTheTitleLineThenOneLineEach)
{
    LocaleGuard locale(frenchLocale());
    EXPECT_EQ(summaryText(Clearance, QDate(2026, 12, 23)),
              "Clearance de la créatinine (Cockcroft et Gault) — 23/12/2026\n"
              "Femme, 75 ans, 60 kg, créatininémie 12 mg/l\n"
              "Clearance : 36.93 ml/min");
}

TEST(SummaryHtml, EscapesEveryLineAndTheTitle)
{
    LocaleGuard locale(frenchLocale());
    const Summary typed{QStringLiteral("Conversion moles <-> grammes"),
                        {QStringLiteral("Patient : Madame <b>Anne</b> & \"fils\"")}};
    const QString html = summaryHtml(typed, QDate(2026, 12, 23));
    EXPECT_TRUE(html.contains("Conversion moles &lt;-&gt; grammes — 23/12/2026"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("Madame &lt;b&gt;Anne&lt;/b&gt; &amp; &quot;fils&quot;"))
        << html.toStdString();
    EXPECT_FALSE(html.contains("<b>Anne")) << html.toStdString();
}

struct LineRow
{
    const char *name;
    QString caption;
    QString value;
    QString unit;
    const char *line;
};

void PrintTo(const LineRow &row, std::ostream *os)
{
    *os << row.name;
}

class SummaryLine : public ::testing::TestWithParam<LineRow>
{};

TEST_P(SummaryLine, WritesTheValueAsShownWithoutTheSignSpace)
{
    const LineRow &row = GetParam();
    EXPECT_EQ(summary::line(row.caption, row.value, row.unit), QString::fromUtf8(row.line));
}

INSTANTIATE_TEST_SUITE_P(Values, SummaryLine,
                         ::testing::Values(LineRow{"result_box_text", "Clearance", " 36.93",
                                                   "ml/min", "Clearance : 36.93 ml/min"},
                                           LineRow{"negative", "Indice de Ruffier-Dickson", "-1,6",
                                                   "", "Indice de Ruffier-Dickson : -1,6"},
                                           LineRow{"scale", "Score", " 7", "/ 11", "Score : 7 / 11"},
                                           LineRow{"no_unit", "Rapport taille / hanches", " 0.73",
                                                   "", "Rapport taille / hanches : 0.73"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
