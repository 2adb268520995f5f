#include "tests/common/keytable.h"

#include "forms/optionbutton.h"
#include "tests/common/guihelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstring>

namespace keytable {

namespace {

using enum Before;
using enum Effect;

constexpr Qt::KeyboardModifiers Plain = Qt::NoModifier;

// Said once for every window.
const char *const Keyboard = "Au clavier";
const char *const ButtonKeys = "Entrée sur un bouton le presse, comme la barre d'espace.";
const char *const GroupKeys = "Tab entre dans un groupe d'options sur l'option choisie ; les "
                              "flèches y changent le choix.";
// Where nothing is chosen yet, an arrow has no choice to change.
const char *const UnchosenArrows = "les flèches déplacent le curseur d'une option à l'autre sans "
                                   "rien choisir";
const char *const UnchosenSpace = "la barre d'espace choisit l'option qui a le curseur";

// Said in the section of each window.
const char *const Forward = "Entrée ou flèche bas passe au champ suivant";
const char *const Back = "flèche haut revient au champ précédent";

const std::vector<KeyRow> Stated = {
    // Every window.
    {"EnterPressesTheFocusedButton", "frmPoids", Nothing, "cmdHelp(0)", Qt::Key_Return, Plain,
     nullptr, Explains, nullptr, Keyboard, ButtonKeys},
    {"SpacePressesTheFocusedButton", "frmPoids", Nothing, "cmdHelp(1)", Qt::Key_Space, Plain,
     nullptr, Explains, nullptr, Keyboard, ButtonKeys},
    {"EnterPressesDemarrer", "frmRuffier", Nothing, "Command1", Qt::Key_Return, Plain, "Command1",
     MetronomeRuns, nullptr, Keyboard, ButtonKeys},
    {"TabEntersTheTitleGroupAtTheChosenOption", "frmMMSE", Identity, "txtPrénom", Qt::Key_Tab,
     Plain, "Option3", Chooses, nullptr, Keyboard, GroupKeys},
    {"ArrowChangesTheChosenOption", "frmPoids", Nothing, "Option1(1)", Qt::Key_Left, Plain,
     "Option1(0)", Chooses, nullptr, Keyboard, GroupKeys},
    {"ArrowMovesToAnAnswerWithoutChoosingIt", "frmDepend", Nothing, "Option1(0)", Qt::Key_Down,
     Plain, "Option1(1)", ChoosesNothing, nullptr, Keyboard, UnchosenArrows},
    {"SpaceChoosesTheAnswerWithTheFocus", "frmDepend", Nothing, "Option3(1)", Qt::Key_Space, Plain,
     "Option3(1)", Chooses, nullptr, Keyboard, UnchosenSpace},
    {"ArrowMovesFromVraiToFauxWithoutChoosing", "frmMMSE", Nothing, "Option1(4)", Qt::Key_Right,
     Plain, "Option2(4)", ChoosesNothing, nullptr, Keyboard, UnchosenArrows},
    {"SpaceMarksTheItemWithTheFocus", "frmMMSE", Nothing, "Option2(4)", Qt::Key_Space, Plain,
     "Option2(4)", Chooses, nullptr, Keyboard, UnchosenSpace},

    // Weight.
    {"EnterGoesForward", "frmPoids", Nothing, "txtValeur(0)", Qt::Key_Return, Plain, "txtValeur(1)",
     WritesNothing, nullptr, "Poids", Forward},
    {"DownGoesForward", "frmPoids", Nothing, "txtValeur(3)", Qt::Key_Down, Plain, "txtValeur(4)",
     WritesNothing, nullptr, "Poids", Forward},
    {"UpGoesBack", "frmPoids", Nothing, "txtValeur(2)", Qt::Key_Up, Plain, "txtValeur(1)",
     WritesNothing, nullptr, "Poids", Back},
    {"EnterInTheAgeWrapsToTheHeight", "frmPoids", Nothing, "txtValeur(4)", Qt::Key_Return, Plain,
     "txtValeur(0)", WritesNothing, nullptr, "Poids",
     "depuis l'âge, Entrée et flèche bas reviennent à la taille"},
    {"DownInTheAgeWrapsToTheHeight", "frmPoids", Nothing, "txtValeur(4)", Qt::Key_Down, Plain,
     "txtValeur(0)", WritesNothing, nullptr, "Poids",
     "depuis l'âge, Entrée et flèche bas reviennent à la taille"},
    {"UpInTheHeightWrapsToTheAge", "frmPoids", Nothing, "txtValeur(0)", Qt::Key_Up, Plain,
     "txtValeur(4)", WritesNothing, nullptr, "Poids", "depuis la taille, flèche haut va à l'âge"},
    {"TabFromTheAgeEntersTheSexAtWoman", "frmPoids", Nothing, "txtValeur(4)", Qt::Key_Tab, Plain,
     "Option1(1)", Chooses, nullptr, "Poids",
     "Tab mène de l'âge au groupe Sexe, sur l'option choisie"},
    {"EachKeyRecomputes", "frmPoids", Nothing, "txtValeur(0)", Qt::Key_5, Plain, "txtValeur(0)",
     Writes, "txtLorentz", "Poids", "Les résultats sont recalculés à chaque frappe"},

    // Conversions.
    {"DownInTheListChoosesAMeasurement", "frmConv", Nothing, "List1(0)", Qt::Key_Down, Plain,
     "List1(0)", Selects, nullptr, "Conversions",
     "les flèches ou la première lettre du nom y choisissent le dosage"},
    {"LetterInTheListChoosesAMeasurement", "frmConv", Nothing, "List1(0)", Qt::Key_G, Plain,
     "List1(0)", Selects, nullptr, "Conversions",
     "les flèches ou la première lettre du nom y choisissent le dosage"},
    {"EnterInTheMassConverts", "frmConv", Measurement, "Text1", Qt::Key_Return, Plain, "Text2",
     Writes, "Text2", "Conversions",
     "appuyez sur Entrée, flèche bas ou flèche haut : le résultat s'inscrit dans l'autre case, "
     "qui reçoit le curseur"},
    {"DownInTheMassConverts", "frmConv", Measurement, "Text1", Qt::Key_Down, Plain, "Text2", Writes,
     "Text2", "Conversions",
     "appuyez sur Entrée, flèche bas ou flèche haut : le résultat s'inscrit dans l'autre case, "
     "qui reçoit le curseur"},
    {"UpInTheMassConverts", "frmConv", Measurement, "Text1", Qt::Key_Up, Plain, "Text2", Writes,
     "Text2", "Conversions",
     "appuyez sur Entrée, flèche bas ou flèche haut : le résultat s'inscrit dans l'autre case, "
     "qui reçoit le curseur"},
    {"EnterInTheMolarConvertsBack", "frmConv", Measurement, "Text2", Qt::Key_Return, Plain, "Text1",
     Writes, "Text1", "Conversions",
     "appuyez sur Entrée, flèche bas ou flèche haut : le résultat s'inscrit dans l'autre case, "
     "qui reçoit le curseur"},
    {"TypingDoesNotConvert", "frmConv", Measurement, "Text1", Qt::Key_5, Plain, "Text1",
     WritesNothing, "Text2", "Conversions",
     "La conversion ne se fait qu'à ces touches, pas à chaque frappe."},

    // Clearance.
    {"EnterGoesForward", "frmClear", Nothing, "TxtValeur(0)", Qt::Key_Return, Plain, "TxtValeur(1)",
     WritesNothing, nullptr, "Clearance de créatinine", Forward},
    {"DownGoesForward", "frmClear", Nothing, "TxtValeur(1)", Qt::Key_Down, Plain, "TxtValeur(2)",
     WritesNothing, nullptr, "Clearance de créatinine", Forward},
    {"UpGoesBack", "frmClear", Nothing, "TxtValeur(2)", Qt::Key_Up, Plain, "TxtValeur(1)",
     WritesNothing, nullptr, "Clearance de créatinine", Back},
    {"EnterInTheCreatinineWrapsToTheWeight", "frmClear", Nothing, "TxtValeur(2)", Qt::Key_Return,
     Plain, "TxtValeur(0)", WritesNothing, nullptr, "Clearance de créatinine",
     "depuis la créatinine, Entrée et flèche bas reviennent au poids"},
    {"UpInTheWeightWrapsToTheCreatinine", "frmClear", Nothing, "TxtValeur(0)", Qt::Key_Up, Plain,
     "TxtValeur(2)", WritesNothing, nullptr, "Clearance de créatinine",
     "depuis le poids, flèche haut va à la créatinine"},
    {"TabFromTheCreatinineEntersTheSexAtMan", "frmClear", Nothing, "TxtValeur(2)", Qt::Key_Tab,
     Plain, "Option1(0)", Chooses, nullptr, "Clearance de créatinine",
     "Tab mène de la créatinine au groupe Sexe, sur l'option choisie"},

    // Doping lookup.
    {"DownInTheListShowsTheSubstances", "frmDopage", Nothing, "List1(0)", Qt::Key_Down, Plain,
     "List1(0)", Writes, "txtSubst", "Médicaments et dopage",
     "Les flèches ou la première lettre du nom choisissent un médicament"},
    {"LetterInTheListChoosesAMedicine", "frmDopage", Nothing, "List1(0)", Qt::Key_P, Plain,
     "List1(0)", Selects, nullptr, "Médicaments et dopage",
     "Les flèches ou la première lettre du nom choisissent un médicament"},

    // Identity step of the test of memory.
    {"EnterNomPrenom", "frmMMSE", Identity, "txtNom", Qt::Key_Return, Plain, "txtPrénom",
     WritesNothing, nullptr, "Mini Mental Status Evaluation", Forward},
    {"EnterPrenomDate", "frmMMSE", Identity, "txtPrénom", Qt::Key_Return, Plain, "txtDate",
     WritesNothing, nullptr, "Mini Mental Status Evaluation", Forward},
    {"EnterDateNom", "frmMMSE", Identity, "txtDate", Qt::Key_Return, Plain, "txtNom", WritesNothing,
     nullptr, "Mini Mental Status Evaluation",
     "depuis la date, Entrée et flèche bas reviennent au nom"},
    {"DownDateNom", "frmMMSE", Identity, "txtDate", Qt::Key_Down, Plain, "txtNom", WritesNothing,
     nullptr, "Mini Mental Status Evaluation",
     "depuis la date, Entrée et flèche bas reviennent au nom"},
    {"UpPrenomNom", "frmMMSE", Identity, "txtPrénom", Qt::Key_Up, Plain, "txtNom", WritesNothing,
     nullptr, "Mini Mental Status Evaluation", Back},
    {"UpNomDate", "frmMMSE", Identity, "txtNom", Qt::Key_Up, Plain, "txtDate", WritesNothing,
     nullptr, "Mini Mental Status Evaluation", "depuis le nom, flèche haut va à la date"},
    {"EscapeGoesBackToTheTest", "frmMMSE", Identity, "txtNom", Qt::Key_Escape, Plain, "Command1",
     WritesNothing, nullptr, "Mini Mental Status Evaluation",
     "Échap, comme « Cancel », revient au test tel qu'il a été laissé"},

    // Filtration rate.
    {"EnterGoesForward", "frmDFG", Nothing, "txtValeur(0)", Qt::Key_Return, Plain, "txtValeur(1)",
     WritesNothing, "txtCKD2009", "Débit de filtration glomérulaire", Forward},
    {"DownGoesForward", "frmDFG", Nothing, "txtValeur(0)", Qt::Key_Down, Plain, "txtValeur(1)",
     WritesNothing, "txtCKD2009", "Débit de filtration glomérulaire", Forward},
    {"UpGoesBack", "frmDFG", Nothing, "txtValeur(1)", Qt::Key_Up, Plain, "txtValeur(0)",
     WritesNothing, "txtCKD2009", "Débit de filtration glomérulaire", Back},
    {"EnterInTheCreatinineWrapsToTheAge", "frmDFG", Nothing, "txtValeur(1)", Qt::Key_Return, Plain,
     "txtValeur(0)", WritesNothing, "txtCKD2009", "Débit de filtration glomérulaire",
     "depuis la créatininémie, Entrée et flèche bas reviennent à l'âge"},
    {"DownInTheCreatinineWrapsToTheAge", "frmDFG", Nothing, "txtValeur(1)", Qt::Key_Down, Plain,
     "txtValeur(0)", WritesNothing, "txtCKD2009", "Débit de filtration glomérulaire",
     "depuis la créatininémie, Entrée et flèche bas reviennent à l'âge"},
    {"UpInTheAgeWrapsToTheCreatinine", "frmDFG", Nothing, "txtValeur(0)", Qt::Key_Up, Plain,
     "txtValeur(1)", WritesNothing, "txtCKD2009", "Débit de filtration glomérulaire",
     "depuis l'âge, flèche haut va à la créatininémie"},
    {"TabFromTheCreatinineEntersTheUnitAtMicromoles", "frmDFG", Nothing, "txtValeur(1)",
     Qt::Key_Tab, Plain, "Option2(0)", Chooses, nullptr, "Débit de filtration glomérulaire",
     "Tab mène de la créatininémie au groupe Unité, puis au groupe Sexe, chacun sur l'option "
     "choisie"},
    {"TabFromTheUnitEntersTheSexAtWoman", "frmDFG", Nothing, "Option2(0)", Qt::Key_Tab, Plain,
     "Option1(1)", Chooses, nullptr, "Débit de filtration glomérulaire",
     "Tab mène de la créatininémie au groupe Unité, puis au groupe Sexe, chacun sur l'option "
     "choisie"},
    {"EachKeyRecomputes", "frmDFG", AgeDigit, "txtValeur(0)", Qt::Key_0, Plain, "txtValeur(0)",
     Writes, "txtCKD2021", "Débit de filtration glomérulaire",
     "Les deux estimations sont recalculées à chaque frappe"},

    // Ruffier test.
    {"EnterAtRestStarts", "frmRuffier", Nothing, "Text1(0)", Qt::Key_Return, Plain, "Command1",
     MetronomeRuns, nullptr, "Epreuve de Ruffier",
     "Entrée ou flèche bas dans ce champ lance le métronome et met le curseur sur le bouton "
     "« Démarrer », devenu « Stop »"},
    {"DownAtRestStarts", "frmRuffier", Nothing, "Text1(0)", Qt::Key_Down, Plain, "Command1",
     MetronomeRuns, nullptr, "Epreuve de Ruffier",
     "Entrée ou flèche bas dans ce champ lance le métronome et met le curseur sur le bouton "
     "« Démarrer », devenu « Stop »"},
    {"ForwardAtRestStops", "frmRuffier", Running, "Text1(0)", Qt::Key_Return, Plain, "Text1(0)",
     WritesNothing, "Text2(0)", "Epreuve de Ruffier",
     "la même touche dans ce champ, ou le bouton, l'arrête"},
    {"EscapeStarts", "frmRuffier", Nothing, "Text1(1)", Qt::Key_Escape, Plain, "Command1",
     MetronomeRuns, nullptr, "Epreuve de Ruffier",
     "Échap, partout dans la fenêtre, fait comme ce bouton"},
    {"EnterAfterEffortGoesOn", "frmRuffier", Nothing, "Text1(1)", Qt::Key_Return, Plain, "Text1(2)",
     WritesNothing, "Text2(0)", "Epreuve de Ruffier",
     "Entrée ou flèche bas y passe au pouls après une minute de récupération"},
    {"DownAfterEffortGoesOn", "frmRuffier", Nothing, "Text1(1)", Qt::Key_Down, Plain, "Text1(2)",
     WritesNothing, "Text2(0)", "Epreuve de Ruffier",
     "Entrée ou flèche bas y passe au pouls après une minute de récupération"},
    {"UpAfterEffortGoesBack", "frmRuffier", Nothing, "Text1(1)", Qt::Key_Up, Plain, "Text1(0)",
     WritesNothing, "Text2(0)", "Epreuve de Ruffier", Back},
    {"UpAfterRecoveryGoesBack", "frmRuffier", Nothing, "Text1(2)", Qt::Key_Up, Plain, "Text1(1)",
     WritesNothing, "Text2(0)", "Epreuve de Ruffier", Back},
    {"EnterInTheLastFieldComputes", "frmRuffier", Counts, "Text1(2)", Qt::Key_Return, Plain,
     "Text1(2)", Writes, "Text2(0)", "Epreuve de Ruffier",
     "Entrée ou flèche bas dans ce dernier champ calcule les indices"},
    {"DownInTheLastFieldComputes", "frmRuffier", Counts, "Text1(2)", Qt::Key_Down, Plain,
     "Text1(2)", Writes, "Text2(0)", "Epreuve de Ruffier",
     "Entrée ou flèche bas dans ce dernier champ calcule les indices"},
    {"TypingDoesNotCompute", "frmRuffier", Counts, "Text1(2)", Qt::Key_5, Plain, "Text1(2)",
     WritesNothing, "Text2(0)", "Epreuve de Ruffier",
     "Ils ne sont calculés qu'à cette touche, pas à chaque frappe"},
};

QString name(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QWidget *control(QWidget *window, const char *controlName)
{
    return window->findChild<QWidget *>(name(controlName));
}

// The explanation window's text, from the main window that holds the tool.
QString explanationText(QWidget *window)
{
    const auto *info = window->window()->findChild<QMdiSubWindow *>(QStringLiteral("frmInfo"));
    const auto *text = info ? info->findChild<QLabel *>(QStringLiteral("lblInfo")) : nullptr;
    return text ? text->text() : QString();
}

void prepare(QWidget *window, const KeyRow &row)
{
    switch (row.before) {
    case Nothing:
        break;
    case Counts: {
        const char *const counts[] = {"18", "30", "22"};
        for (int i = 0; i < 3; ++i)
            QTest::keyClicks(control(window, qPrintable(QStringLiteral("Text1(%1)").arg(i))),
                             QString::fromLatin1(counts[i]));
        break;
    }
    case Running: {
        auto *button = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(button->text(), QStringLiteral("Stop"));
        break;
    }
    case Measurement: {
        auto *list = window->findChild<QAbstractItemView *>(QStringLiteral("List1(0)"));
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->model()->rowCount(), 0) << "no measurement beside the program";
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClicks(control(window, row.from), QStringLiteral("1"));
        break;
    }
    case AgeDigit:
        QTest::keyClicks(control(window, "txtValeur(0)"), QStringLiteral("5"));
        QTest::keyClicks(control(window, "txtValeur(1)"), QStringLiteral("80"));
        break;
    case Identity: {
        for (int i = 0; i < 30; ++i) {
            auto *vrai = window->findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(i));
            ASSERT_NE(vrai, nullptr) << i;
            QTest::mouseClick(vrai, Qt::LeftButton, {}, QPoint(6, vrai->height() / 2));
        }
        auto *identity = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        ASSERT_NE(identity, nullptr);
        ASSERT_TRUE(identity->isEnabled());
        QTest::mouseClick(identity, Qt::LeftButton);
        break;
    }
    }
}

int currentRow(const QWidget *list)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(list);
    return view ? view->currentIndex().row() : -1;
}

} // namespace

void PrintTo(const KeyRow &row, std::ostream *os)
{
    *os << row.window << "/" << row.name;
}

std::string caseName(const ::testing::TestParamInfo<KeyRow> &info)
{
    return info.param.name;
}

const std::vector<KeyRow> &stated()
{
    return Stated;
}

std::vector<KeyRow> rowsOf(const char *window, const std::vector<KeyRow> &more)
{
    std::vector<KeyRow> rows;
    for (const KeyRow &row : Stated) {
        if (std::strcmp(row.window, window) == 0)
            rows.push_back(row);
    }
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

void drive(QWidget *window, const KeyRow &row)
{
    ASSERT_NO_FATAL_FAILURE(prepare(window, row));
    QWidget *from = control(window, row.from);
    ASSERT_NE(from, nullptr) << row.from;
    from->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(testing_support::waitForFocus(from)) << row.from;

    const QString explanationBefore = explanationText(window);
    const int rowBefore = currentRow(from);
    QTest::keyClick(from, row.key, row.modifiers);

    if (row.to) {
        QWidget *to = control(window, row.to);
        ASSERT_NE(to, nullptr) << row.to;
        QWidget *focus = QApplication::focusWidget();
        EXPECT_TRUE(testing_support::waitForFocus(to))
            << "focus on " << (focus ? focus->objectName().toStdString() : "nothing");
    }
    if (row.result) {
        // The substances box of the doping lookup is a multi-line box, not a line edit.
        QWidget *box = control(window, row.result);
        ASSERT_NE(box, nullptr) << row.result;
        const auto *line = qobject_cast<QLineEdit *>(box);
        const QString text = line ? line->text() : box->property("plainText").toString();
        if (row.effect == Writes)
            EXPECT_FALSE(text.isEmpty()) << row.result << " not written";
        else
            EXPECT_TRUE(text.isEmpty()) << row.result << " written: " << text.toStdString();
    }

    auto *metronome = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    if (std::strcmp(row.window, "frmRuffier") == 0 && metronome) {
        EXPECT_EQ(metronome->text(), row.effect == MetronomeRuns ? QStringLiteral("Stop")
                                                                 : QStringLiteral("Démarrer"));
    }
    switch (row.effect) {
    case Explains:
        EXPECT_NE(explanationText(window), explanationBefore) << "no explanation written";
        break;
    case Chooses: {
        auto *option = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->isChecked()) << option->objectName().toStdString();
        break;
    }
    case ChoosesNothing: {
        auto *option = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        ASSERT_NE(option, nullptr);
        for (const QAbstractButton *other : OptionButton::groupOf(option))
            EXPECT_FALSE(other->isChecked()) << other->objectName().toStdString();
        EXPECT_FALSE(option->isChecked());
        break;
    }
    case Selects: {
        const auto *view = qobject_cast<QAbstractItemView *>(from);
        ASSERT_NE(view, nullptr);
        EXPECT_NE(view->currentIndex().row(), rowBefore);
        if (row.key >= Qt::Key_A && row.key <= Qt::Key_Z) {
            const QString letter(QChar(u'A' + (row.key - Qt::Key_A)));
            const QString shown = view->currentIndex().data().toString();
            EXPECT_TRUE(shown.startsWith(letter, Qt::CaseInsensitive)) << shown.toStdString();
        }
        break;
    }
    case WritesNothing:
    case Writes:
    case MetronomeRuns:
        break;
    }
}

} // namespace keytable
