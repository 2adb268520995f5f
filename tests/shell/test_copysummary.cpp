#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "shell/mdiform1.h"
#include "tests/common/coreprinters.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/typography.h"
#include "tests/common/windowinput.h"
#include "tools/reference/frmconv.h"
#include "tools/reference/frmdopage.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>

// "Edition" / "Copier le compte rendu": each tool's summary put on the clipboard from the menu,
// and the command greyed whenever the active window has nothing to report.

namespace {

using testing_support::clickOption;
using testing_support::clickThroughWindow;
using testing_support::frenchLocale;
using testing_support::frenchTypographyFaults;
using testing_support::LocaleGuard;
using testing_support::strikeKey;
using testing_support::toggleByScreenReader;
using testing_support::typeText;
using testing_support::waitForFocus;

const QDate Today(2026, 12, 23);

// The data files the two list windows read here: names that HTML would take for markup.
const QByteArray ConvFile = "Glucose <sang>\r\ng/l\r\nmmol/l\r\n5.55\r\n"
                            "Acide urique\r\nmg/l\r\n\xc2\xb5mol/l\r\n5.948\r\n";
const QByteArray DopageFile = "# Fichier d'essai\r\n"
                              "Mise \xc3\xa0 Jour :  D\xc3\xa9"
                              "cembre 2026\r\n\r\n"
                              "Amiloride + HCTZ (J)\r\n"
                              "amiloride (diur\xc3\xa9tique); hydrochlorothiazide <diur.>\r\n"
                              "Heptaminol & co\r\nheptaminol (stimulant)\r\n";

QLineEdit *field(ChildWindow *window, const char *name)
{
    auto *found = window->findChild<QLineEdit *>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void type(ChildWindow *window, const char *name, const QString &text)
{
    if (QLineEdit *box = field(window, name))
        typeText(box, text);
}

void choose(ChildWindow *window, const char *option)
{
    auto *button = window->findChild<QRadioButton *>(QString::fromUtf8(option));
    ASSERT_NE(button, nullptr) << option;
    ASSERT_TRUE(toggleByScreenReader(button)) << option;
}

// A click on a row of a list, through the window.
void pickRow(ChildWindow *window, const char *list, int row)
{
    auto *view = window->findChild<QListView *>(QString::fromUtf8(list));
    ASSERT_NE(view, nullptr) << list;
    clickThroughWindow(view->viewport(), view->visualRect(view->model()->index(row, 0)).center());
}

void enterIn(ChildWindow *window, const char *name)
{
    if (QLineEdit *box = field(window, name))
        QTest::keyClick(box, Qt::Key_Return);
}

void fillWeight(ChildWindow *w)
{
    type(w, "txtValeur(0)", "165");
    type(w, "txtValeur(1)", "60");
    type(w, "txtValeur(2)", "70");
    type(w, "txtValeur(3)", "95");
    type(w, "txtValeur(4)", "40");
}

void fillWeightHeightOnly(ChildWindow *w)
{
    choose(w, "Option1(0)");
    type(w, "txtValeur(0)", "180");
    type(w, "txtValeur(1)", "72,5");
}

void fillWeightAgeRetyped(ChildWindow *w)
{
    type(w, "txtValeur(0)", "165");
    type(w, "txtValeur(4)", "40");
    QLineEdit *age = field(w, "txtValeur(4)");
    ASSERT_NE(age, nullptr);
    age->selectAll();
    typeText(age, "quarante");
}

void fillClearance(ChildWindow *w)
{
    type(w, "TxtValeur(0)", "60");
    type(w, "TxtValeur(1)", "75");
    type(w, "TxtValeur(2)", "12");
    auto *woman = w->findChild<QRadioButton *>("Option1(1)");
    ASSERT_NE(woman, nullptr);
    clickOption(woman);
}

void fillClearanceWithCommas(ChildWindow *w)
{
    type(w, "TxtValeur(0)", "82,4");
    type(w, "TxtValeur(1)", "47,5");
    type(w, "TxtValeur(2)", "9");
}

void fillNicotine(ChildWindow *w)
{
    for (int k = 1; k <= 8; ++k)
        choose(w, QStringLiteral("Option%1(1)").arg(k).toUtf8().constData());
}

// Two points for the cigarettes, none for the rest.
void fillNicotineLow(ChildWindow *w)
{
    choose(w, "Option1(2)");
    for (int k = 2; k <= 8; ++k)
        choose(w, QStringLiteral("Option%1(0)").arg(k).toUtf8().constData());
}

// Every item true but those given (1 to 30).
void answerMemoryTestFailing(ChildWindow *w, std::initializer_list<int> failed)
{
    for (int i = 0; i < 30; ++i) {
        const bool fails = std::find(failed.begin(), failed.end(), i + 1) != failed.end();
        const QString option = QString(fails ? "Option2(%1)" : "Option1(%1)").arg(i);
        choose(w, option.toUtf8().constData());
    }
}

void answerMemoryTest(ChildWindow *w)
{
    answerMemoryTestFailing(w, {28, 29, 30});
}

void answerMemoryTestFailingRecall(ChildWindow *w)
{
    answerMemoryTestFailing(w, {14, 20, 22});
}

void answerMemoryTestAllRight(ChildWindow *w)
{
    answerMemoryTestFailing(w, {});
}

void fillMemoryTestWithIdentity(ChildWindow *w)
{
    answerMemoryTest(w);
    auto *identity = w->findChild<QWidget *>("Command1");
    ASSERT_NE(identity, nullptr);
    clickThroughWindow(identity);
    type(w, "txtNom", "<Dupont> & fils");
    type(w, "txtPrénom", "Anne-Marie");
    choose(w, "Option4");
}

void fillDoping(ChildWindow *w)
{
    pickRow(w, "List1(0)", 0);
}

void fillDopingSecond(ChildWindow *w)
{
    pickRow(w, "List1(0)", 1);
}

void fillConversion(ChildWindow *w)
{
    pickRow(w, "List1(0)", 0);
    type(w, "Text1", "1,8");
    enterIn(w, "Text1");
}

void fillConversionBackwards(ChildWindow *w)
{
    pickRow(w, "List1(0)", 1);
    type(w, "Text2", "300");
    enterIn(w, "Text2");
}

void fillRuffier(ChildWindow *w)
{
    type(w, "Text1(0)", "18");
    type(w, "Text1(1)", "30");
    type(w, "Text1(2)", "22");
    enterIn(w, "Text1(2)");
}

void fillFiltration(ChildWindow *w)
{
    type(w, "txtValeur(0)", "50");
    type(w, "txtValeur(1)", "80");
}

// The age in completed years, the creatinine in mg/l for a man.
void fillFiltrationMilligrams(ChildWindow *w)
{
    type(w, "txtValeur(0)", "70,9");
    type(w, "txtValeur(1)", "12");
    choose(w, "Option2(1)");
    choose(w, "Option1(0)");
}

struct SummaryRow
{
    const char *name;
    const char *action;
    const char *window;
    void (*fill)(ChildWindow *);
    QStringList text; // the clipboard's plain text, line by line
};

void PrintTo(const SummaryRow &row, std::ostream *os)
{
    *os << row.name;
}

// The lines as a French record writes them, whatever the regional settings: the decimal comma,
// the date as dd/MM/yyyy, every value named, and "\u00a0" (a space no line breaks at) before
// each colon.
const SummaryRow SummaryRows[] = {
    {"clearance",
     "MnuClearance",
     "frmClear",
     fillClearance,
     {"Clearance de la créatinine (Cockcroft et Gault) — 23/12/2026",
      "Femme, âge 75 ans, poids 60 kg, créatininémie 12 mg/l", "Clearance\u00a0: 36,93 ml/min"}},
    // 82.4 kg is taken as 82, the age keeps its half year: (140 - 47.5) × 82 / (7.2 × 9).
    {"clearance_commas",
     "MnuClearance",
     "frmClear",
     fillClearanceWithCommas,
     {"Clearance de la créatinine (Cockcroft et Gault) — 23/12/2026",
      "Homme, âge 47,5 ans, poids 82 kg (82,4 saisi, arrondi à l'entier), créatininémie 9 mg/l",
      "Clearance\u00a0: 117,05 ml/min"}},
    {"weight",
     "mnuPoids",
     "frmPoids",
     fillWeight,
     {"Poids et obésité — 23/12/2026",
      "Femme, âge 40 ans, taille 165 cm, poids 60 kg, tour de taille 70 cm, tour de hanches 95 cm",
      "Poids idéal (Lorentz)\u00a0: 57,5 kg", "Poids idéal (Creff)\u00a0: 55,89 kg",
      "Indice de masse corporelle\u00a0: 22,03 kg/m²", "Rapport taille / hanches\u00a0: 0,73"}},
    // Only the results that the values typed give; the weight with its decimal.
    {"weight_height_only",
     "mnuPoids",
     "frmPoids",
     fillWeightHeightOnly,
     {"Poids et obésité — 23/12/2026", "Homme, taille 180 cm, poids 72,5 kg",
      "Poids idéal (Lorentz)\u00a0: 72,5 kg", "Indice de masse corporelle\u00a0: 22,37 kg/m²"}},
    // An age retyped into a text the whole numbers do not read keeps the one read before.
    {"weight_age_retyped",
     "mnuPoids",
     "frmPoids",
     fillWeightAgeRetyped,
     {"Poids et obésité — 23/12/2026",
      "Femme, âge 40 ans (dernière valeur lue, «\u00a0quarante\u00a0» n'est pas lu), taille "
      "165 cm",
      "Poids idéal (Lorentz)\u00a0: 57,5 kg", "Poids idéal (Creff)\u00a0: 55,89 kg"}},
    {"nicotine",
     "mnuDépendance",
     "frmDepend",
     fillNicotine,
     {"Test de dépendance à la nicotine (Fagerström) — 23/12/2026", "Score\u00a0: 8 / 11",
      "Lecture\u00a0: fortement dépendant (7 ou 8)",
      "Réponses\u00a0:", "1. Nombre de cigarettes\u00a0: de 15 à 25 (1 point)",
      "2. Taux de nicotine en mg\u00a0: de 0,8 à 1,5 mg (1 point)",
      "3. Avalez-vous la fumée\u00a0? parfois (1 point)",
      "4. Fumez-vous le matin\u00a0? oui (1 point)",
      "5. Fumez-vous dans la demi-heure qui suit le lever\u00a0? oui (1 point)",
      "6. Laquelle est la meilleure\u00a0? la première (1 point)",
      "7. Malade, fumez-vous au lit\u00a0? oui (1 point)",
      "8. Est-ce difficile de ne pas fumer si c'est interdit\u00a0? oui (1 point)"}},
    {"nicotine_low",
     "mnuDépendance",
     "frmDepend",
     fillNicotineLow,
     {"Test de dépendance à la nicotine (Fagerström) — 23/12/2026", "Score\u00a0: 2 / 11",
      "Lecture\u00a0: non ou peu dépendant (de 0 à 4)",
      "Réponses\u00a0:", "1. Nombre de cigarettes\u00a0: plus de 25 (2 points)",
      "2. Taux de nicotine en mg\u00a0: - de 0,8 mg (0 point)",
      "3. Avalez-vous la fumée\u00a0? jamais (0 point)",
      "4. Fumez-vous le matin\u00a0? non (0 point)",
      "5. Fumez-vous dans la demi-heure qui suit le lever\u00a0? non (0 point)",
      "6. Laquelle est la meilleure\u00a0? une autre (0 point)",
      "7. Malade, fumez-vous au lit\u00a0? non (0 point)",
      "8. Est-ce difficile de ne pas fumer si c'est interdit\u00a0? non (0 point)"}},
    {"memory",
     "mnuMMS",
     "frmMMSE",
     answerMemoryTest,
     {"Mini Mental Status Evaluation (test de Folstein) — 23/12/2026", "Score\u00a0: 27 / 30",
      "Items échoués\u00a0: 3", "28. Faites ce qui est écrit.",
      "29. Ecrivez une phrase, ce que vous voulez, mais une phrase entière.",
      "30. Voulez-vous recopier ce dessin\u00a0?"}},
    {"memory_identity",
     "mnuMMS",
     "frmMMSE",
     fillMemoryTestWithIdentity,
     {"Mini Mental Status Evaluation (test de Folstein) — 23/12/2026",
      "Patient\u00a0: Madame Anne-Marie <Dupont> & fils", "Score\u00a0: 27 / 30",
      "Items échoués\u00a0: 3", "28. Faites ce qui est écrit.",
      "29. Ecrivez une phrase, ce que vous voulez, mais une phrase entière.",
      "30. Voulez-vous recopier ce dessin\u00a0?"}},
    // Items whose caption alone does not say what was asked.
    {"memory_recall_and_calculation",
     "mnuMMS",
     "frmMMSE",
     answerMemoryTestFailingRecall,
     {"Mini Mental Status Evaluation (test de Folstein) — 23/12/2026", "Score\u00a0: 27 / 30",
      "Items échoués\u00a0: 3", "14. = 93 (compter à partir de 100 en retirant 7)",
      "20. FLEUR ou clé (rappel des 3 mots)",
      "22. Quel est le nom de cet objet\u00a0? (un crayon)"}},
    {"memory_all_right",
     "mnuMMS",
     "frmMMSE",
     answerMemoryTestAllRight,
     {"Mini Mental Status Evaluation (test de Folstein) — 23/12/2026", "Score\u00a0: 30 / 30",
      "Items échoués\u00a0: aucun"}},
    {"doping",
     "mnuDopage",
     "frmDopage",
     fillDoping,
     {"Médicaments contenant des substances dopantes — 23/12/2026",
      "Médicament\u00a0: Amiloride + HCTZ (J)",
      "Substance(s) en cause\u00a0:", "amiloride (diurétique)", "hydrochlorothiazide <diur.>",
      "(J)\u00a0: interdit, mais peut faire l'objet d'une justification thérapeutique",
      "Liste mise à jour\u00a0: Décembre 2026"}},
    // No (J): no word of it.
    {"doping_without_justification",
     "mnuDopage",
     "frmDopage",
     fillDopingSecond,
     {"Médicaments contenant des substances dopantes — 23/12/2026",
      "Médicament\u00a0: Heptaminol & co", "Substance(s) en cause\u00a0:", "heptaminol (stimulant)",
      "Liste mise à jour\u00a0: Décembre 2026"}},
    {"conversion",
     "mnuConversions",
     "frmConv",
     fillConversion,
     {"Conversion moles <-> grammes — 23/12/2026", "Dosage\u00a0: Glucose <sang>",
      "Valeur saisie\u00a0: 1,8 g/l", "Valeur convertie\u00a0: 9,99 mmol/l"}},
    // 300 µmol/l ÷ 5.948 = 50.437…
    {"conversion_backwards",
     "mnuConversions",
     "frmConv",
     fillConversionBackwards,
     {"Conversion moles <-> grammes — 23/12/2026", "Dosage\u00a0: Acide urique",
      "Valeur saisie\u00a0: 300 µmol/l", "Valeur convertie\u00a0: 50,43 mg/l"}},
    {"ruffier",
     "mnuRuffier",
     "frmRuffier",
     fillRuffier,
     {"Epreuve de Ruffier — 23/12/2026",
      "Pouls sur 15 secondes\u00a0: 18 au repos, 30 après l'effort, 22 après une minute de "
      "récupération",
      "Indice de Ruffier\u00a0: 8", "Indice de Ruffier-Dickson\u00a0: 8,2"}},
    // 74.08 and 77.39 by the published equations, 80 µmol/l being 0.9048 mg/dl.
    {"filtration",
     "mnuDFG",
     "frmDFG",
     fillFiltration,
     {"Débit de filtration glomérulaire (CKD-EPI) — 23/12/2026",
      "Femme, âge 50 ans, créatininémie 80 µmol/l",
      "CKD-EPI 2009\u00a0: 74 ml/min/1,73 m², stade G2",
      "CKD-EPI 2021\u00a0: 77 ml/min/1,73 m², stade G2"}},
    // 60.90 and 65.06.
    {"filtration_milligrams",
     "mnuDFG",
     "frmDFG",
     fillFiltrationMilligrams,
     {"Débit de filtration glomérulaire (CKD-EPI) — 23/12/2026",
      "Homme, âge 70 ans (70,9 saisi, en années révolues), créatininémie 12 mg/l",
      "CKD-EPI 2009\u00a0: 61 ml/min/1,73 m², stade G2",
      "CKD-EPI 2021\u00a0: 65 ml/min/1,73 m², stade G2"}},
};

class CopySummaryFixture : public testing_support::MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(m_data.isValid());
        writeFile(QStringLiteral("Conv.txt"), ConvFile);
        writeFile(QStringLiteral("DOPAGE.TXT"), DopageFile);
        const QString folder = m_data.path();
        main->registerTool("frmConv", [folder](ExplanationWindows &explanations) {
            return new FrmConv(explanations, folder);
        });
        main->registerTool("frmDopage", [folder](ExplanationWindows &explanations) {
            return new FrmDopage(explanations, folder);
        });
        main->setToday([] { return Today; });
        copy = main->findChild<QAction *>("mnuCopier");
        ASSERT_NE(copy, nullptr);
        // Whatever is on the clipboard before must not pass for a copied summary.
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    static QString clipboardHtml()
    {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return data ? data->html() : QString();
    }

    ChildWindow *open(const SummaryRow &row)
    {
        return openFromMenu(QString::fromUtf8(row.action), QString::fromUtf8(row.window));
    }

    QAction *copy = nullptr;

private:
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_data.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    LocaleGuard m_locale{frenchLocale()};
    QTemporaryDir m_data;
};

class CopySummary : public CopySummaryFixture, public ::testing::WithParamInterface<SummaryRow>
{};

// The same French text under French regional settings and under the C locale a desktop with
// no regional settings gives.
TEST_P(CopySummary, OfTheFilledWindowReachesTheClipboardAsTextAndHtml)
{
    const SummaryRow &row = GetParam();
    const std::pair<const char *, QLocale> locales[] = {{"fr_FR", frenchLocale()},
                                                        {"C", QLocale::c()}};
    for (const auto &[localeName, locale] : locales) {
        SCOPED_TRACE(localeName);
        LocaleGuard regional(locale);
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        ChildWindow *window = open(row);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(copy->isEnabled()) << "no result yet";

        ASSERT_NO_FATAL_FAILURE(row.fill(window));
        ASSERT_TRUE(copy->isEnabled());
        copy->trigger();

        const QString expected = row.text.join('\n');
        EXPECT_EQ(clipboardText(), expected);
        EXPECT_EQ(frenchTypographyFaults(clipboardText()), QStringList());
        // The HTML reads as the same lines, the names typed or read from a file included:
        // markup in them would be lost or taken for formatting if it were not escaped.
        QTextDocument html;
        html.setHtml(clipboardHtml());
        EXPECT_EQ(html.toRawText().replace(QChar::LineSeparator, '\n'), expected);
        QTextCursor title(html.begin());
        title.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(title.charFormat().fontWeight(), QFont::Bold) << "the first line is the title";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTool, CopySummary, ::testing::ValuesIn(SummaryRows),
                         [](const auto &info) { return std::string(info.param.name); });

// A result that no longer belongs to what the window shows is not reported: the box keeps it,
// the summary does not.
struct StaleRow
{
    const char *name;
    const char *action;
    const char *window;
    void (*fill)(ChildWindow *);
    void (*change)(ChildWindow *);
};

void PrintTo(const StaleRow &row, std::ostream *os)
{
    *os << row.name;
}

const StaleRow StaleRows[] = {
    {"clearance_weight_erased", "MnuClearance", "frmClear", fillClearance,
     [](ChildWindow *w) {
         QLineEdit *weight = field(w, "TxtValeur(0)");
         weight->selectAll();
         QTest::keyClick(weight, Qt::Key_Backspace);
     }},
    {"ruffier_count_retyped", "mnuRuffier", "frmRuffier", fillRuffier,
     [](ChildWindow *w) { type(w, "Text1(1)", "2"); }},
    {"conversion_value_retyped", "mnuConversions", "frmConv", fillConversion,
     [](ChildWindow *w) { type(w, "Text2", "1"); }},
    {"filtration_age_out_of_range", "mnuDFG", "frmDFG", fillFiltration,
     [](ChildWindow *w) { type(w, "txtValeur(0)", "0"); }},
};

class StaleResult : public CopySummaryFixture, public ::testing::WithParamInterface<StaleRow>
{};

TEST_P(StaleResult, GreysTheCommand)
{
    const StaleRow &row = GetParam();
    ChildWindow *window = openFromMenu(row.action, row.window);
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(row.fill(window));
    ASSERT_TRUE(copy->isEnabled());
    row.change(window);
    EXPECT_FALSE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(clipboardText(), "avant");
}

INSTANTIATE_TEST_SUITE_P(EachKeptResult, StaleResult, ::testing::ValuesIn(StaleRows),
                         [](const auto &info) { return std::string(info.param.name); });

using CopyCommand = CopySummaryFixture;

TEST_F(CopyCommand, SitsInItsOwnMenuBetweenChoisirAndTheQuestionMark)
{
    QStringList menus;
    QStringList names;
    for (QAction *action : main->menuBar()->actions()) {
        menus.append(action->text());
        names.append(action->menu() ? action->menu()->objectName() : QString());
    }
    EXPECT_EQ(menus, QStringList({"&Choisir", "&Edition", "&?"}));
    EXPECT_EQ(names, QStringList({"mnuChoisir", "mnuEdition", "mnuQuoi"}));

    auto *edition = main->findChild<QMenu *>("mnuEdition");
    ASSERT_NE(edition, nullptr);
    ASSERT_EQ(edition->actions().size(), 1);
    EXPECT_EQ(edition->actions().first(), copy);
    EXPECT_EQ(copy->text(), "&Copier le compte rendu");
    EXPECT_EQ(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // As the menu writes it for French users.
    EXPECT_EQ(copy->shortcut().toString(QKeySequence::NativeText), "Ctrl+Maj+C");
}

TEST_F(CopyCommand, IsGreyedWhileNoToolIsOpen)
{
    EXPECT_FALSE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(clipboardText(), "avant");
}

TEST_F(CopyCommand, FollowsTheActiveWindow)
{
    ChildWindow *clearance = open(SummaryRows[0]);
    ASSERT_NE(clearance, nullptr);
    ASSERT_NO_FATAL_FAILURE(fillClearance(clearance));
    ASSERT_TRUE(copy->isEnabled());

    // The About box in front: no tool is active, nothing to copy.
    main->showAbout();
    EXPECT_FALSE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(clipboardText(), "avant");

    main->mdiArea()->setActiveSubWindow(clearance);
    EXPECT_TRUE(copy->isEnabled());

    clearance->close();
    EXPECT_FALSE(copy->isEnabled()) << "the tool is gone";
}

TEST_F(CopyCommand, AnotherToolOpensWithNothingToCopy)
{
    ChildWindow *clearance = open(SummaryRows[0]);
    ASSERT_NE(clearance, nullptr);
    ASSERT_NO_FATAL_FAILURE(fillClearance(clearance));
    ASSERT_TRUE(copy->isEnabled());
    ASSERT_NE(openFromMenu("mnuPoids", "frmPoids"), nullptr);
    EXPECT_FALSE(copy->isEnabled());
}

TEST_F(CopyCommand, TheShortcutCopiesFromTheKeyboard)
{
    ChildWindow *clearance = open(SummaryRows[0]);
    ASSERT_NE(clearance, nullptr);
    ASSERT_NO_FATAL_FAILURE(fillClearance(clearance));
    QLineEdit *age = field(clearance, "TxtValeur(1)");
    age->setFocus();
    ASSERT_TRUE(waitForFocus(age));

    strikeKey(age, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboardText(), SummaryRows[0].text.join('\n'));
    EXPECT_EQ(age->text(), "75") << "the key is the command's, not the field's";
}

// Text pasted into a one-line field with Ctrl+V, as copied from a letter or a record.
struct PasteRow
{
    const char *name;
    QString pasted;
    QString shown; // in the field
};

using testing_support::PrintTo;

class PastedName : public CopySummaryFixture, public ::testing::WithParamInterface<PasteRow>
{};

TEST_P(PastedName, StaysOnOneLineInTheFieldAndInTheReport)
{
    const PasteRow &row = GetParam();
    ChildWindow *window = openFromMenu("mnuMMS", "frmMMSE");
    ASSERT_NE(window, nullptr);
    answerMemoryTest(window);
    clickThroughWindow(window->findChild<QWidget *>("Command1"));
    QLineEdit *surname = field(window, "txtNom");
    ASSERT_TRUE(waitForFocus(surname));
    QGuiApplication::clipboard()->setText(row.pasted);
    strikeKey(surname, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(surname->text(), row.shown);
    EXPECT_EQ(surname->cursorPosition(), row.shown.size()) << "the caret after the pasted text";

    copy->trigger();
    // The report of the same test with a name typed, the pasted name on its own line.
    const auto typed = std::find_if(std::begin(SummaryRows), std::end(SummaryRows),
                                    [](const SummaryRow &r) {
                                        return QByteArrayView(r.name) == "memory_identity";
                                    });
    ASSERT_NE(typed, std::end(SummaryRows));
    QStringList lines = typed->text;
    lines[1] = "Patient\u00a0: Monsieur Dupont Jean";
    const QString expected = lines.join('\n');
    EXPECT_EQ(clipboardText(), expected);
    QTextDocument html;
    html.setHtml(clipboardHtml());
    EXPECT_EQ(html.toRawText().replace(QChar::LineSeparator, '\n'), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, PastedName,
    ::testing::Values(PasteRow{"LineFeed", "Dupont\nJean", "Dupont Jean"},
                      PasteRow{"WindowsLineEnds", "Dupont\r\nJean\r\n", "Dupont Jean "},
                      PasteRow{"CarriageReturn", "Dupont\rJean", "Dupont Jean"},
                      PasteRow{"TabAndBell", "Dupont\tJean\a", "Dupont Jean "},
                      PasteRow{"LineSeparator", QString("Dupont") + QChar::LineSeparator + "Jean",
                               "Dupont Jean"}),
    testing_support::rowName<PasteRow>);

} // namespace
