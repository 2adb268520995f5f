#include "explain/explanationwindows.h"
#include "shell/childwindow.h"
#include "shell/mdiform1.h"
#include "tests/common/mainwindowfixture.h"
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

#include <ostream>

// "Edition" / "Copier le compte rendu": each tool's summary put on the clipboard from the menu,
// and the command greyed whenever the active window has nothing to report.

namespace {

using testing_support::clickOption;
using testing_support::clickThroughWindow;
using testing_support::frenchLocale;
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

void answerMemoryTest(ChildWindow *w)
{
    // Twenty-seven true, the last three false.
    for (int i = 0; i < 30; ++i) {
        const QString option = QString(i < 27 ? "Option1(%1)" : "Option2(%1)").arg(i);
        choose(w, option.toUtf8().constData());
    }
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

const SummaryRow SummaryRows[] = {
    {"clearance",
     "MnuClearance",
     "frmClear",
     fillClearance,
     {"Clearance de la créatinine (Cockcroft et Gault) — 23/12/2026",
      "Femme, 75 ans, 60 kg, créatininémie 12 mg/l", "Clearance : 36.93 ml/min"}},
    // 82.4 kg is taken as 82, the age keeps its half year: (140 - 47.5) × 82 / (7.2 × 9).
    {"clearance_commas",
     "MnuClearance",
     "frmClear",
     fillClearanceWithCommas,
     {"Clearance de la créatinine (Cockcroft et Gault) — 23/12/2026",
      "Homme, 47.5 ans, 82 kg, créatininémie 9 mg/l", "Clearance : 117.05 ml/min"}},
    {"weight",
     "mnuPoids",
     "frmPoids",
     fillWeight,
     {"Poids et obésité — 23/12/2026",
      "Femme, 40 ans, taille 165 cm, 60 kg, tour de taille 70 cm, tour de hanches 95 cm",
      "Poids idéal (Lorentz) : 57.5 kg", "Poids idéal (Creff) : 55.89 kg",
      "Indice de masse corporelle : 22.03 kg/m²", "Rapport taille / hanches : 0.73"}},
    // Only the results that the values typed give.
    {"weight_height_only",
     "mnuPoids",
     "frmPoids",
     fillWeightHeightOnly,
     {"Poids et obésité — 23/12/2026", "Homme, taille 180 cm", "Poids idéal (Lorentz) : 72.5 kg"}},
    {"nicotine",
     "mnuDépendance",
     "frmDepend",
     fillNicotine,
     {"Test de dépendance à la nicotine (Fagerström) — 23/12/2026", "Score : 8 / 11"}},
    {"memory",
     "mnuMMS",
     "frmMMSE",
     answerMemoryTest,
     {"Mini Mental Status Evaluation (test de Folstein) — 23/12/2026", "Score : 27 / 30"}},
    {"memory_identity",
     "mnuMMS",
     "frmMMSE",
     fillMemoryTestWithIdentity,
     {"Mini Mental Status Evaluation (test de Folstein) — 23/12/2026",
      "Patient : Madame Anne-Marie <Dupont> & fils", "Score : 27 / 30"}},
    {"doping",
     "mnuDopage",
     "frmDopage",
     fillDoping,
     {"Médicaments contenant des substances dopantes — 23/12/2026",
      "Médicament : Amiloride + HCTZ (J)", "Substance(s) en cause :", "amiloride (diurétique)",
      "hydrochlorothiazide <diur.>"}},
    {"conversion",
     "mnuConversions",
     "frmConv",
     fillConversion,
     {"Conversion moles <-> grammes — 23/12/2026", "Glucose <sang> : 1.8 g/l",
      "Valeur convertie : 9.99 mmol/l"}},
    // 300 µmol/l ÷ 5.948 = 50.437…
    {"conversion_backwards",
     "mnuConversions",
     "frmConv",
     fillConversionBackwards,
     {"Conversion moles <-> grammes — 23/12/2026", "Acide urique : 300 µmol/l",
      "Valeur convertie : 50.43 mg/l"}},
    {"ruffier",
     "mnuRuffier",
     "frmRuffier",
     fillRuffier,
     {"Epreuve de Ruffier — 23/12/2026",
      "Pouls sur 15 secondes : 18 au repos, 30 après l'effort, 22 après une minute de "
      "récupération",
      "Indice de Ruffier : 8", "Indice de Ruffier-Dickson : 8,2"}},
    // 74.08 and 77.39 by the published equations, 80 µmol/l being 0.9048 mg/dl.
    {"filtration",
     "mnuDFG",
     "frmDFG",
     fillFiltration,
     {"Débit de filtration glomérulaire (CKD-EPI) — 23/12/2026",
      "Femme, 50 ans, créatininémie 80 µmol/l", "CKD-EPI 2009 : 74 ml/min/1,73 m², stade G2",
      "CKD-EPI 2021 : 77 ml/min/1,73 m², stade G2"}},
    // 60.90 and 65.06.
    {"filtration_milligrams",
     "mnuDFG",
     "frmDFG",
     fillFiltrationMilligrams,
     {"Débit de filtration glomérulaire (CKD-EPI) — 23/12/2026",
      "Homme, 70 ans, créatininémie 12 mg/l", "CKD-EPI 2009 : 61 ml/min/1,73 m², stade G2",
      "CKD-EPI 2021 : 65 ml/min/1,73 m², stade G2"}},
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

TEST_P(CopySummary, OfTheFilledWindowReachesTheClipboardAsTextAndHtml)
{
    const SummaryRow &row = GetParam();
    ChildWindow *window = open(row);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(copy->isEnabled()) << "no result yet";

    ASSERT_NO_FATAL_FAILURE(row.fill(window));
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();

    const QString expected = row.text.join('\n');
    EXPECT_EQ(clipboardText(), expected);
    // The HTML reads as the same lines, the names typed or read from a file included: markup
    // in them would be lost or taken for formatting if it were not escaped.
    QTextDocument html;
    html.setHtml(clipboardHtml());
    EXPECT_EQ(html.toPlainText().replace(QChar::LineSeparator, '\n'), expected);
    QTextCursor title(html.begin());
    title.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(title.charFormat().fontWeight(), QFont::Bold) << "the first line is the title";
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

} // namespace
