/*
 * Pins a tool's summary from its single pieces up to the whole record. In the summary namespace,
 * number and line write a captioned value, readAs, withReading and typography add to or adjust the
 * wording, and sourceLines gives the closing lines on origins and limits. summaryText then puts
 * the dated title above the lines it is given, and summaryHtml writes the same content escaped,
 * with a break tag between lines. Expected texts are compared to the character, non-breaking
 * spaces included.
 */
#include "engine/summary.h"
#include "tests/common/coreprinters.h"
#include "tests/common/locales.h"

#include <gtest/gtest.h>

// The text a tool's summary is copied as: its date as a French record writes it whatever the
// regional settings, its lines plain, and the same lines as HTML that shows names as typed.

namespace {

using testing_support::englishLocale;
using testing_support::frenchLocale;
using testing_support::LocaleGuard;
using testing_support::PrintTo;

const Summary Clearance{QStringLiteral("Clearance de la créatinine (Cockcroft et Gault)"),
                        {QStringLiteral("Femme, 75 ans, 60 kg, créatininémie 12 mg/l"),
                         QStringLiteral("Clearance\u00a0: 36,93 ml/min")}};

struct DateRow
{
    const char *name;
    QLocale locale;
    QDate date;
    const char *firstLine;
};

class SummaryDate : public ::testing::TestWithParam<DateRow>
{};

TEST_P(SummaryDate, IsFrenchWhateverTheRegionalSettings)
{
    const DateRow &row = GetParam();
    LocaleGuard locale(row.locale);
    const QString text = summaryText(Clearance, row.date);
    EXPECT_EQ(text.section('\n', 0, 0), QString::fromUtf8(row.firstLine));
}

// 5 January 2027 shows both the day-first order and the padding zeros: a month-first date would
// read 01/05/2027. The American and Swiss French rows stand for desktops whose own short dates are
// written differently.
INSTANTIATE_TEST_SUITE_P(
    Locales, SummaryDate,
    ::testing::Values(DateRow{"french", frenchLocale(), QDate(2026, 12, 23),
                              "Clearance de la créatinine (Cockcroft et Gault) - 23/12/2026"},
                      DateRow{"french_first_of_month", frenchLocale(), QDate(2027, 1, 5),
                              "Clearance de la créatinine (Cockcroft et Gault) - 05/01/2027"},
                      DateRow{"american", englishLocale(), QDate(2026, 12, 23),
                              "Clearance de la créatinine (Cockcroft et Gault) - 23/12/2026"},
                      DateRow{"c", QLocale::c(), QDate(2026, 12, 24),
                              "Clearance de la créatinine (Cockcroft et Gault) - 24/12/2026"},
                      DateRow{"swiss_french", QLocale(QLocale::French, QLocale::Switzerland),
                              QDate(2026, 12, 23),
                              "Clearance de la créatinine (Cockcroft et Gault) - 23/12/2026"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SummaryText, IsTheTitleLineThenOneLineEach)
{
    LocaleGuard locale(frenchLocale());
    // The whole text is compared, so a line break after the last line would fail too.
    EXPECT_EQ(summaryText(Clearance, QDate(2026, 12, 23)),
              "Clearance de la créatinine (Cockcroft et Gault) - 23/12/2026\n"
              "Femme, 75 ans, 60 kg, créatininémie 12 mg/l\n"
              "Clearance\u00a0: 36,93 ml/min");
}

// A value that reached a line with its line breaks, from wherever it came, does not add lines.
TEST(SummaryText, KeepsEachLineOnOneLineAsText)
{
    LocaleGuard locale(frenchLocale());
    // The carriage return and line feed become one space together, the tab and the line separator
    // U+2028 one each. The last is not trimmed, hence the space after "fils" in the expected
    // texts.
    const Summary pasted{QStringLiteral("Mini Mental Status Evaluation (test de Folstein)"),
                         {QStringLiteral("Patient : Dupont\r\nJean\tfils\u2028"),
                          QStringLiteral("Score : 27 / 30")}};
    EXPECT_EQ(summaryText(pasted, QDate(2026, 12, 23)),
              "Mini Mental Status Evaluation (test de Folstein) - 23/12/2026\n"
              "Patient : Dupont Jean fils \n"
              "Score : 27 / 30");
    const QString html = summaryHtml(pasted, QDate(2026, 12, 23));
    // Three lines need two breaks; a third would mean that a break inside the pasted name had come
    // through.
    EXPECT_EQ(html.count("<br>"), 2) << html.toStdString();
    EXPECT_TRUE(html.contains("Patient : Dupont Jean fils <br>")) << html.toStdString();
}

TEST(SummaryHtml, EscapesEveryLineAndTheTitle)
{
    LocaleGuard locale(frenchLocale());
    const Summary typed{QStringLiteral("Conversion moles <-> grammes"),
                        {QStringLiteral("Patient : Madame <b>Anne</b> & \"fils\"")}};
    const QString html = summaryHtml(typed, QDate(2026, 12, 23));
    EXPECT_TRUE(html.contains("Conversion moles &lt;-&gt; grammes - 23/12/2026"))
        << html.toStdString();
    // The ampersand must be escaped before the brackets and quotes, or in the same pass: done
    // afterwards, it would escape the ampersands of the entities just written.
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

class SummaryLine : public ::testing::TestWithParam<LineRow>
{};

TEST_P(SummaryLine, WritesTheValueAsGivenWithoutTheSignSpace)
{
    const LineRow &row = GetParam();
    EXPECT_EQ(summary::line(row.caption, row.value, row.unit), QString::fromUtf8(row.line));
}

// number takes a result box's text or a Decimal and writes the comma: " 36.93" gives 36,93 and raw
// -16000 gives -1,6. The score " 7" does not go through number, so line itself has to drop the
// sign's space. An empty unit leaves no trailing space, and the point in "Vitamine C 0.5 g" stays
// because line does not rewrite its value as a number.
INSTANTIATE_TEST_SUITE_P(
    Values, SummaryLine,
    ::testing::Values(LineRow{"result_box_text", "Clearance", summary::number(" 36.93"), "ml/min",
                              "Clearance\u00a0: 36,93 ml/min"},
                      LineRow{"negative", "Indice de Ruffier-Dickson",
                              summary::number(Decimal::fromRaw(-16000)), "",
                              "Indice de Ruffier-Dickson\u00a0: -1,6"},
                      LineRow{"scale", "Score", " 7", "/ 11", "Score\u00a0: 7 / 11"},
                      LineRow{"no_unit", "Rapport taille / hanches", summary::number(" 0.73"), "",
                              "Rapport taille / hanches\u00a0: 0,73"},
                      LineRow{"name_kept", "Médicament", "Vitamine C 0.5 g", "",
                              "Médicament\u00a0: Vitamine C 0.5 g"}),
    [](const auto &info) { return std::string(info.param.name); });

// The raw values count ten-thousandths: 820000 is the 82 that was used, 824000 the 82.4 that was
// typed.
struct ReadAsRow
{
    const char *name;
    Decimal used;
    Decimal typed;
    const char *note;
};

class SummaryReadAs : public ::testing::TestWithParam<ReadAsRow>
{};

TEST_P(SummaryReadAs, SaysWhatWasTypedOnlyWhereTheValueUsedDiffers)
{
    const ReadAsRow &row = GetParam();
    EXPECT_EQ(summary::readAs(row.used, row.typed, QStringLiteral("arrondi à l'entier")),
              QString::fromUtf8(row.note));
}

// A note brings its own leading space, so it can be appended to a line as it is, and equal values
// give an empty text. In the below_one row the value used is 0, which must still be compared as a
// value and not taken as absent.
INSTANTIATE_TEST_SUITE_P(
    Values, SummaryReadAs,
    ::testing::Values(ReadAsRow{"same", Decimal::fromRaw(820000), Decimal::fromRaw(820000), ""},
                      ReadAsRow{"rounded", Decimal::fromRaw(820000), Decimal::fromRaw(824000),
                                " (82,4 saisi, arrondi à l'entier)"},
                      ReadAsRow{"below_one", Decimal::fromRaw(0), Decimal::fromRaw(4000),
                                " (0,4 saisi, arrondi à l'entier)"}),
    testing_support::rowName<ReadAsRow>);

// Captions and questions the program writes into a record keep no breakable space before the
// marks that French spaces; a mark with no space before it stays as it is.
TEST(SummaryTypography, PutsTheNonBreakingSpaceWhereAPlainOneWas)
{
    EXPECT_EQ(summary::typography(QStringLiteral("30. Voulez-vous recopier ce dessin ?")),
              QStringLiteral("30. Voulez-vous recopier ce dessin\u00a0?"));
    // The opening guillemet takes its non-breaking space after it, the other marks before them;
    // the plain space that follows a semicolon or colon stays breakable.
    EXPECT_EQ(summary::typography(QStringLiteral("« Imprime » ; fin : oui !")),
              QStringLiteral("«\u00a0Imprime\u00a0»\u00a0; fin\u00a0: oui\u00a0!"));
    // Adding a space where none stood would alter a citation such as this one.
    EXPECT_EQ(summary::typography(QStringLiteral("2009;150:604-12")),
              QStringLiteral("2009;150:604-12"));
}

// A result reads with its meaning after it, and a summary ends with where its formulas come
// from and where they stop holding: a formula without limits adds none, and a title never
// carries a character that the clipboard's Latin-1 text would lose.
TEST(SummarySources, NameEachFormulaThenTheLimitsOfThoseThatHaveSome)
{
    const QString bmi = QStringLiteral("Indice de masse corporelle\u00a0: 27,68 kg/m²");
    EXPECT_EQ(summary::withReading(bmi, Reading{QStringLiteral("surpoids"),
                                                QStringLiteral("OMS 2000"),
                                                {}}),
              bmi + QStringLiteral(", surpoids (OMS 2000)"));
    EXPECT_EQ(summary::withReading(bmi, std::nullopt), bmi);

    // Lorentz has a formula and no limits, CKD-EPI 2021 limits and no formula. One list thus
    // checks that an empty formula leaves no stray comma and that empty limits keep a name out of
    // the Limites line.
    const QList<Source> sources{{QStringLiteral("Lorentz"),
                                 QStringLiteral("forme usuelle en France"),
                                 QStringLiteral("femme : (taille - 150) / 2"),
                                 {}},
                                {QStringLiteral("CKD-EPI 2021"),
                                 QStringLiteral("Inker, N Engl J Med 2021"),
                                 {},
                                 QStringLiteral("adulte, créatinine stable")}};
    EXPECT_EQ(summary::sourceLines(sources),
              QStringList({QStringLiteral("Sources\u00a0: Lorentz\u00a0: forme usuelle en France, "
                                          "femme : (taille - 150) / 2\u00a0; CKD-EPI 2021\u00a0: "
                                          "Inker, N Engl J Med 2021"),
                           QStringLiteral("Limites\u00a0: CKD-EPI 2021\u00a0: adulte, créatinine "
                                          "stable")}));
    // No sources means no lines at all, not headings with nothing after them.
    EXPECT_TRUE(summary::sourceLines({}).isEmpty());

    const QString adults = QStringLiteral("adultes, créatinine stable");
    // Formulas with identical limits share one entry: their names are joined by a comma and the
    // limits are written once.
    EXPECT_EQ(summary::sourceLines(
                  {{QStringLiteral("CKD-EPI 2009"), QStringLiteral("Levey"), {}, adults},
                   {QStringLiteral("EKFC"), QStringLiteral("Pottel"), {}, adults}})
                  .last(),
              QStringLiteral("Limites\u00a0: CKD-EPI 2009, EKFC\u00a0: ") + adults);

    const QString first = summaryText(Clearance, QDate(2026, 12, 31)).section('\n', 0, 0);
    // toLatin1 cannot keep a character outside Latin-1, so a title joined to its date by a
    // typographic dash would come back changed. The accent of "créatinine" is within Latin-1 and
    // survives the round trip.
    EXPECT_EQ(QString::fromLatin1(first.toLatin1()), first);
}

} // namespace
