/*
 * Drives the real doping window over files written to a test folder, and checks what it shows,
 * where it puts it and which other windows it opens. A test usually writes its file, opens the
 * window on it through DataWindowFixture, then presses keys or buttons and reads the controls
 * back. The instructions and the notes share one explanation window, Window::Info, while the
 * justification has its own, Window::InfoJ, which closes along with the tool. Files must be in the
 * folder before the window is opened, as their content is expected to show right after.
 */
#include "datafiles/recordmodel.h"
#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "forms/twips.h"
#include "tests/common/listedtexts.h"
#include "tests/datafiles/datawindowfixture.h"
#include "tools/doping/dopingtexts.h"
#include "tools/doping/frmdopage.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using reference_test::DataWindowFixture;
using reference_test::fileBytes;
using reference_test::Saved;
using testing_support::waitForFocus;

using testing_support::ListedText;
using testing_support::ListedTexts;

namespace {

// Expected lines of DopageModeEmploi, written out again here instead of taken from it, so that a
// change to the text shows as a difference. Blank lines, the leading space and the spelling are
// part of the text as it stands.
const QStringList ModeEmploi = {
    "",
    "Cliquez dans la liste de gauche sur l'élément désiré.",
    " Vous pouvez faire défiler la liste avec les flèches",
    "(haut ou bas). Vous pouvez également accélerer la",
    "recherche en tapant la 1° lettre du médicament",
    "à rechercher.",
    "",
    "La fenètre de droite va afficher la ou les substances",
    "incriminées dans un éventuel contrôle antidopage.",
    "",
    "On peut mettre à jour la liste en éditant le fichier",
    "DOPAGE.TXT avec Notepad. Le fichier contient en",
    "préambule toutes les instructions nécessaires pour",
    "d'éventuelles modifications ou mises à jour.",
    "",
    "Le bouton \"?\" donne accès à des explications sur",
    "les substances dopantes et le bouton \"J\" à",
    "d'éventuels assouplissements pour justification",
    "thérapeutique concernant certains médicaments.",
    "signalés par la lettre (J).",
};

// Expected lines of DopageNotes, the text the "?" button puts in place of the instructions.
const QStringList Notes = {
    "1) Substances ou classe de substances dont",
    "l'utilisation peut faire l'objet d'une justification",
    "thérapeutique.",
    "",
    "2) Substances classées comme stupéfiants (Arrêté",
    "du 22 février 90, paru au J.O. du 7 juin 90).",
    "",
    "3) La caféine est recherchée par dosage quantitatif.",
    "Le seuil de 12 µg/ ml représente une marge de",
    "sécurité suffisante pour faire la différence entre",
    "l'usage de caféine pure dans un but de dopage et",
    "l'ingestion de café, par exemple.",
    "",
    "4) Les corticoïdes (voie auriculaire, ophtalmique ou",
    "dermatologique, inhalations et injections locales",
    "ou intra-articulaires) sont tolérées mais doivent",
    "être impérativement mentionnés lors d'un contrôle.",
    "",
    "5) 5 béta agonistes sont autorisés, seulement en",
    "aérosols: bitoltérol, orciprénaline, rimitérol,",
    "salbutamol et terbutaline.",
};

// Expected lines of DopageJustification, the text of the InfoJ window that the "J" button opens.
const QStringList Justification = {
    "Les médicaments portant la mention (J) sont interdits mais, exceptionnellement, peuvent",
    "faire l'objet d'une justification thérapeutique. C'est le cas de certains stimulants, des",
    "anesthésiques locaux, des béta-bloquants et, lorsqu'il n'existe, pour le prescripteur,",
    "AUCUNE AUTRE ALTERNATIVE thérapeutique.",
    "",
    "Il faut constituer, lors de la prescription, un dossier médical à conserver par le sportif:",
    "   - résumé de l'examen clinique,",
    "   - examens complémentaires effectués et leur date,",
    "   - note du médecin justifiant l'emploi du médicament,",
    "   - ordonnance datée avec cachet de la pharmacie et date de délivrance du médicament.",
    "",
    "Lors d'un contrôle antidopage, le sportif devra mentionner, sur le procès-verbal du",
    "contrôle, la prise du médicament et l'existence du dossier de justification thérapeutique.",
    "",
    "Plus de justification pour heptaminol et dextropropoxyphène ...",
};

// Gives four medicines, rows 0 to 3, since the comments and the update line with its "----" make
// no entry. Tests rely on its details: the space in "bétaxolol; timolol", the closing semicolon of
// Codoliprane, and two neighbouring names in C for the search by letter. Adding or moving a
// medicine shifts the row numbers they use.
const QStringList Fixture = {
    "# Liste de test",
    "Mise à Jour :  Mars 2027",
    "----",
    "Actifed (J)",
    "pseudoéphédrine",
    "Bétaxolol (J)",
    "bétaxolol; timolol",
    "# entre deux",
    "Codoliprane",
    "codéine;paracétamol;",
    "Coltramyl",
    "thiocolchicoside",
};

// The texts the window writes, each as it is listed.
INSTANTIATE_TEST_SUITE_P(
    Doping, ListedTexts,
    ::testing::Values(ListedText{"ModeEmploi", &DopageModeEmploi,
                                 "     MEDICAMENTS ET DOPAGE: MODE D'EMPLOI", ModeEmploi},
                      ListedText{"Notes", &DopageNotes, "     MEDICAMENTS ET DOPAGE: Notes", Notes},
                      ListedText{"Justification", &DopageJustification,
                                 "     SUBSTANCES DOPANTES et JUSTIFICATION THERAPEUTIQUE",
                                 Justification}),
    testing_support::listedName);

// Adds the two controls particular to this tool; the window, its list, the main window and the
// folder come from the base, which is told the menu command, the window and the data file.
class FrmDopageTest : public DataWindowFixture<FrmDopage>
{
protected:
    FrmDopageTest()
        : DataWindowFixture("mnuDopage", "frmDopage", "DOPAGE.TXT")
    {}

    // The pointers belong to the window opened last, so they have to be fetched anew for each
    // opening: one test opens twice and reads the label both times.
    void findControls() override
    {
        substances = window->findChild<QPlainTextEdit *>("txtSubst");
        update = window->findChild<QLabel *>("lblMAJ");
        // A failed ASSERT leaves this function only, so it does not by itself end the test that
        // opened the window.
        ASSERT_TRUE(substances && update);
    }

    // Reads the names from the view's model, as they are displayed: an overlong one comes back
    // already cut.
    QStringList shownMedicines() const
    {
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            names.append(list->model()->index(row, list->modelColumn()).data().toString());
        return names;
    }
    // Gives -1 when nothing is selected, which is how the list must open.
    int selectedRow() const
    {
        const QModelIndexList selected = list->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? -1 : selected.first().row();
    }
    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(name); }

    // Both are owned by the window and stay null until findControls has run.
    QPlainTextEdit *substances = nullptr;
    QLabel *update = nullptr;
};

TEST_F(FrmDopageTest, OpensWithItsLayoutAndInstructions)
{
    open(Fixture);
    EXPECT_EQ(window->windowTitle(), "Médicaments contenant des substances dopantes");
    // Sizes and positions are given in twips and converted by the same helpers as the layout is
    // described with, so no pixel count is written down here.
    EXPECT_EQ(window->client()->size(), twipsSize(5805, 2670));
    EXPECT_EQ(window->pos(), twipsPoint(630, 720));
    EXPECT_EQ(list->geometry(), twipsRect(120, 240, 2535, 2205));

    auto *contains = window->findChild<QLabel *>("LblContient");
    ASSERT_NE(contains, nullptr);
    EXPECT_EQ(contains->text(), "substance(s) en cause :");
    EXPECT_EQ(contains->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_TRUE(contains->font().bold());
    EXPECT_EQ(contains->geometry(), twipsRect(3000, 840, 2655, 255));

    EXPECT_EQ(substances->geometry(), twipsRect(2880, 1200, 2775, 855));
    EXPECT_TRUE(substances->isReadOnly());
    EXPECT_TRUE(substances->font().bold());
    EXPECT_TRUE(substances->font().italic());
    EXPECT_EQ(substances->palette().color(QPalette::Text), QColor(0, 0, 192));
    EXPECT_EQ(substances->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(substances->toPlainText(), "");

    EXPECT_EQ(button("CmdHelp")->text(), "?");
    EXPECT_EQ(button("CmdHelp")->geometry(), twipsRect(5280, 240, 375, 375));
    EXPECT_EQ(button("CmdHlpJ")->text(), "J");
    EXPECT_EQ(button("CmdHlpJ")->geometry(), twipsRect(4680, 240, 375, 375));
    EXPECT_FALSE(button("CmdHlpJ")->accessibleName().isEmpty());

    EXPECT_EQ(update->geometry(), twipsRect(2880, 2280, 2655, 255));
    EXPECT_EQ(update->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // By default a QLabel guesses whether its text is rich; this one shows a line from the file,
    // so the guess must be switched off.
    EXPECT_EQ(update->textFormat(), Qt::PlainText);

    // A second, hidden list holds the substances lines, row for row with the visible one.
    auto *store = window->findChild<QListView *>("List1(1)");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->isHidden());

    // Opening the tool also shows its instructions, whereas the justification waits for its
    // button.
    expectExplanation(DopageModeEmploi);
    EXPECT_FALSE(main->explanations().isOpen(Window::InfoJ));
    EXPECT_TRUE(waitForFocus(list));
    // Nothing beside the list: no line about one.
    auto *beside = window->findChild<QLabel *>("lblNouvelleListe");
    // Passes both when the label was never made and when it exists but is hidden.
    EXPECT_TRUE(!beside || !beside->isVisible());
}

TEST_F(FrmDopageTest, ListsTheMedicinesInFileOrderWithNothingSelected)
{
    open(Fixture);
    EXPECT_EQ(shownMedicines(),
              QStringList({"Actifed (J)", "Bétaxolol (J)", "Codoliprane", "Coltramyl"}));
    EXPECT_EQ(selectedRow(), -1);
    EXPECT_EQ(update->text(), "Mise à Jour :  Mars 2027");
    auto *store = window->findChild<QListView *>("List1(1)");
    // Row 1 here belongs to row 1 of the visible list and still has its semicolon: the line is
    // split when it is shown, not when it is stored.
    EXPECT_EQ(store->model()->index(1, store->modelColumn()).data().toString(),
              "bétaxolol; timolol");
}

TEST_F(FrmDopageTest, UtF8FileReadsTheSame)
{
    open(Fixture, Saved::Utf8WithBom);
    // Row 1 is the one with an accent in its name, so a wrong decoding would show. value(1) gives
    // an empty string if the list is too short, which fails the check without stopping the run.
    EXPECT_EQ(shownMedicines().value(1), "Bétaxolol (J)");
    EXPECT_EQ(update->text(), "Mise à Jour :  Mars 2027");
}

TEST_F(FrmDopageTest, NotepadUnicodeFileReadsTheSame)
{
    // Both byte orders are tried in one test, the second opening following on the first.
    for (const Saved saved : {Saved::Utf16LittleEndian, Saved::Utf16BigEndian}) {
        open(Fixture, saved);
        EXPECT_EQ(shownMedicines().value(1), "Bétaxolol (J)");
        EXPECT_EQ(update->text(), "Mise à Jour :  Mars 2027");
    }
}

TEST_F(FrmDopageTest, LastMedicineWithoutItsSubstancesLineSaysSo)
{
    open({"Actifed (J)", "pseudoéphédrine", "Coltramyl"});
    ASSERT_TRUE(waitForFocus(list));
    // The first Down goes from no selection to row 0, the second to row 1.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(substances->toPlainText(),
              "La ligne des substances de ce médicament manque dans DOPAGE.TXT.");
    // Going back up must replace the note with real substances, so the note does not stick to the
    // box.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(substances->toPlainText(), "pseudoéphédrine");
}

// A screen reader says how many substances the box holds as it gets the focus; the note of a
// missing line is no substance, nor are the empty lines a closing « ; » leaves.
TEST_F(FrmDopageTest, TheSubstancesAreCountedForAScreenReader)
{
    // Cut at its semicolons the line has three pieces, the last one empty, and the count must be
    // 2.
    open({"Actifed (J)", "pseudoéphédrine; caféine;", "Coltramyl"});
    // A lambda that asks again on each call, because the description has to follow the selection.
    const auto said = [this] {
        return QAccessible::queryAccessibleInterface(substances)->text(QAccessible::Description);
    };
    ASSERT_TRUE(waitForFocus(list));
    EXPECT_EQ(said(), "");
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(substances->toPlainText(), "pseudoéphédrine\n caféine\n");
    EXPECT_EQ(said(), "2 substances");
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(substances->toPlainText(),
              "La ligne des substances de ce médicament manque dans DOPAGE.TXT.");
    EXPECT_EQ(said(), "");
}

TEST_F(FrmDopageTest, MedicinesBeyondTheLimitAreLeftOutAndTheInstructionsSaySo)
{
    // 2 * MaxEntries + 2 empty lines are MaxEntries + 1 medicines without a name, one more than
    // the list takes.
    dir.write("DOPAGE.TXT", QByteArray("\r\n").repeated(2 * DataFile::MaxEntries + 2));
    openOn(dir.path());
    EXPECT_EQ(list->model()->rowCount(), DataFile::MaxEntries);
    const QStringList shown = explanationText().split('\n');
    // The limits are spelled out in the sentence, so this expectation has to follow when the
    // constants in DataFile change.
    EXPECT_EQ(shown.first(), "DOPAGE.TXT est trop long\u00A0: la liste s'arrête à 100\u00A0000 "
                             "médicaments ou à 1\u00A0000\u00A0000 de lignes, la suite du fichier "
                             "n'est pas lue.");
    // The notice takes one line at the top, and the instructions follow it unchanged.
    EXPECT_EQ(shown.mid(1), DopageModeEmploi.lines);
}

// An update kept the physician's edited list and left the one that came with the program
// beside it: the window says where, under the list, and the instructions how to take it.
TEST_F(FrmDopageTest, TheInstallersNewListBesideIsToldUnderTheList)
{
    // Mai 2028 is later than the Mars 2027 of Fixture, which is what earns it the words "plus
    // récente" below.
    dir.write("DOPAGE (nouvelle liste).TXT",
              fileBytes({"# liste livrée", "Mise à Jour : Mai 2028", "-", "Actifed (J)", "x"}));
    open(Fixture);
    auto *line = window->findChild<QLabel *>("lblNouvelleListe");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    const QString beside = QDir::toNativeSeparators(dir.filePath("DOPAGE (nouvelle liste).TXT"));
    // The date is the part of the update line after the colon, without the spaces around it.
    EXPECT_EQ(line->text(), "Une liste plus récente (Mai 2028), livrée avec Norvane, est à côté "
                            "de la vôtre\u00a0: "
                                + beside);
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
    EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // The window grows by the line, which lies whole inside it, below every other control.
    EXPECT_EQ(window->client()->size(), twipsSize(5805, 3270));
    // In twips: the update label ends at 2280 + 255 = 2535, this line runs from 2580 to 2580 + 615
    // = 3195, and the client area, grown from 2670 to 3270, still leaves room below.
    EXPECT_EQ(line->geometry(), twipsRect(120, 2580, 5565, 615));
    EXPECT_TRUE(window->client()->rect().contains(line->geometry()));
    for (QWidget *control : {static_cast<QWidget *>(list), static_cast<QWidget *>(update)})
        EXPECT_LE(control->geometry().bottom(), line->geometry().top());
    // Its whole text shows: the lines it wraps into fit its height.
    EXPECT_LE(line->heightForWidth(line->width()), line->height());

    // The list in use is still the physician's.
    EXPECT_EQ(update->text(), "Mise à Jour :  Mars 2027");
    // Four rows are those of Fixture; the list beside it has a single medicine.
    EXPECT_EQ(list->model()->rowCount(), 4);
    const QStringList shown = explanationText().split('\n');
    // The advice goes above the instructions, in the same way as the notice about a file that is
    // too long.
    EXPECT_EQ(shown.first(),
              "Norvane lit toujours votre DOPAGE.TXT modifié. Pour prendre la liste livrée, "
              "recopiez-y vos ajouts et mettez-la à sa place.");
    EXPECT_EQ(shown.mid(1), DopageModeEmploi.lines);
}

TEST_F(FrmDopageTest, AListBesideThatIsNotKnownNewerIsToldWithoutSayingSo)
{
    // Décembre 2026 comes before Mars 2027, so the window mentions the list without calling it
    // more recent. The two spaces after the colon must not reach the label.
    dir.write("DOPAGE (nouvelle liste).TXT",
              fileBytes({"Mise à Jour :  Décembre 2026", "-", "Actifed (J)", "x"}));
    open(Fixture);
    auto *line = window->findChild<QLabel *>("lblNouvelleListe");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(),
              "La liste livrée avec Norvane (Décembre 2026) est à côté de la vôtre\u00a0: "
                  + QDir::toNativeSeparators(dir.filePath("DOPAGE (nouvelle liste).TXT")));
}

// The Debian package: the program's folder links to /etc/norvane/DOPAGE.TXT, and dpkg kept its
// own copy as DOPAGE.TXT.dpkg-dist when the physician chose to keep their edited list.
TEST_F(FrmDopageTest, DpkgsKeptCopyBesideTheLinkedListIsTold)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "dpkg keeps its copies on Debian only; Windows makes no symbolic links here";
#else
    const QDir top(dir.path());
    // The system's folders are imitated under the test folder, so the test needs no rights and
    // touches no installed file.
    ASSERT_TRUE(top.mkpath("etc/norvane") && top.mkpath("usr/lib/norvane"));
    dir.write("etc/norvane/DOPAGE.TXT", fileBytes(Fixture));
    dir.write("etc/norvane/DOPAGE.TXT.dpkg-dist",
              fileBytes({"Mise à Jour : Janvier 2028", "-", "Actifed (J)", "x"}));
    // QFile::link takes the existing file first and the name of the link second.
    ASSERT_TRUE(QFile::link(dir.filePath("etc/norvane/DOPAGE.TXT"),
                            dir.filePath("usr/lib/norvane/DOPAGE.TXT")));
    // The folder opened holds just the link. The copy lies next to the link's target, so it is
    // found only if the window follows the link.
    openOn(dir.filePath("usr/lib/norvane"));
    auto *line = window->findChild<QLabel *>("lblNouvelleListe");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    // The expected path is the canonical one: the test folder may itself be reached through a
    // link, and then the plain path would differ in its text.
    EXPECT_EQ(line->text(),
              "Une liste plus récente (Janvier 2028), livrée avec Norvane, est à côté de "
              "la vôtre\u00a0: "
                  + QFileInfo(dir.filePath("etc/norvane/DOPAGE.TXT.dpkg-dist")).canonicalFilePath());
    EXPECT_EQ(update->text(), "Mise à Jour :  Mars 2027");
    // The window grows to the same height as for a new list in its own folder.
    EXPECT_EQ(window->client()->size(), twipsSize(5805, 3270));
#endif
}

TEST_F(FrmDopageTest, ClickShowsOneSubstancePerLine)
{
    open(Fixture);
    // visualRect answers in the coordinates of the viewport, which is why the click is sent to the
    // viewport and not to the list.
    const QRect second = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(substances->toPlainText(), "bétaxolol\n timolol");

    const QRect third = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    // The closing semicolon leaves an empty line at the end, hence the final \n.
    EXPECT_EQ(substances->toPlainText(), "codéine\nparacétamol\n");
}

TEST_F(FrmDopageTest, ArrowKeysAndFirstLetterMoveTheSelection)
{
    open(Fixture);
    ASSERT_TRUE(waitForFocus(list));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(selectedRow(), 0) << "the first Down selects the first medicine";
    EXPECT_EQ(substances->toPlainText(), "pseudoéphédrine");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(substances->toPlainText(), "bétaxolol\n timolol");
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(substances->toPlainText(), "pseudoéphédrine");

    // From row 0 the letter C passes over Bétaxolol and lands on Codoliprane, row 2; the box must
    // follow as it does with the arrows.
    QTest::keyClick(list, Qt::Key_C);
    EXPECT_EQ(selectedRow(), 2);
    EXPECT_EQ(substances->toPlainText(), "codéine\nparacétamol\n");
    // Once the list's search has timed out, the same letter goes on to the next medicine that
    // begins with it.
    const int interval = QApplication::keyboardInputInterval();
    // This interval belongs to the whole application. At 1 ms the wait of 20 ms is more than
    // enough for the search to expire.
    QApplication::setKeyboardInputInterval(1);
    QTest::qWait(20);
    QTest::keyClick(list, Qt::Key_C);
    // Put back before the checks, so the tests that run after this one keep the usual interval.
    QApplication::setKeyboardInputInterval(interval);
    EXPECT_EQ(selectedRow(), 3);
    EXPECT_EQ(substances->toPlainText(), "thiocolchicoside");
}

TEST_F(FrmDopageTest, TabGoesFromTheListToTheSubstancesAndTheButtons)
{
    open(Fixture);
    ASSERT_TRUE(waitForFocus(list));
    for (QWidget *next :
         std::initializer_list<QWidget *>{substances, button("CmdHelp"), button("CmdHlpJ")}) {
        // Tab is sent to whatever has the focus, so each step starts where the one before ended,
        // and one wrong stop upsets those after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(waitForFocus(next)) << next->objectName().toStdString();
    }
}

TEST_F(FrmDopageTest, NotesGoIntoTheExplanationWindow)
{
    open(Fixture);
    button("CmdHelp")->click();
    // The notes replace the instructions in the explanation window that is already open; InfoJ is
    // not involved.
    expectExplanation(DopageNotes);
    EXPECT_FALSE(main->explanations().isOpen(Window::InfoJ));
}

TEST_F(FrmDopageTest, JustificationOpensOneWindowHoweverOftenPressed)
{
    open(Fixture);
    button("CmdHlpJ")->click();
    ChildWindow *infoJ = main->explanations().window(Window::InfoJ);
    ASSERT_NE(infoJ, nullptr);
    EXPECT_TRUE(infoJ->isVisible());
    expectExplanation(DopageJustification, Window::InfoJ);

    button("CmdHlpJ")->click();
    // Comparing the pointers proves that the second press reused the window instead of closing it
    // and making another.
    EXPECT_EQ(main->explanations().window(Window::InfoJ), infoJ);
    EXPECT_EQ(explanationText(Window::InfoJ), DopageJustification.text());
    int open = 0;
    // findChildren also returns windows that are closing but not yet deleted, so these are left
    // out of the count; the bool adds 0 or 1.
    for (QObject *w : main->findChildren<ChildWindow *>("InfoJ"))
        open += !static_cast<ChildWindow *>(w)->isClosing();
    EXPECT_EQ(open, 1);
    EXPECT_EQ(explanationText(), DopageModeEmploi.text()) << "frmInfo untouched";
}

TEST_F(FrmDopageTest, ClosingTheWindowClosesTheJustificationOnly)
{
    open(Fixture);
    button("CmdHlpJ")->click();
    window->close();
    // The justification depends on the tool and goes with it, while the explanation window
    // outlives the tool that filled it.
    EXPECT_FALSE(main->explanations().isOpen(Window::InfoJ));
    EXPECT_TRUE(main->explanations().isOpen(Window::Info));
}

TEST_F(FrmDopageTest, ClosingTheJustificationLeavesTheWindow)
{
    open(Fixture);
    button("CmdHlpJ")->click();
    main->explanations().window(Window::InfoJ)->close();
    // Same pointer as before: closing the side window neither closed nor rebuilt the tool.
    EXPECT_EQ(main->openToolWindow("frmDopage"), window);
    // A second press after closing must open the window again and not act on the one that was
    // closed.
    button("CmdHlpJ")->click();
    EXPECT_TRUE(main->explanations().isOpen(Window::InfoJ));
}

TEST_F(FrmDopageTest, OpeningAnotherToolClosesTheJustification)
{
    open(Fixture);
    button("CmdHlpJ")->click();
    // The other tool is started through its menu action, as a user would, and takes the place of
    // the doping window.
    main->findChild<QAction *>("mnuConversions")->trigger();
    EXPECT_EQ(main->openToolWindow("frmDopage"), nullptr);
    EXPECT_FALSE(main->explanations().isOpen(Window::InfoJ));
}

TEST_F(FrmDopageTest, WithoutAFileTheListIsEmptyAndTheButtonsWork)
{
    // Nothing was written to the folder, so there is no DOPAGE.TXT to read.
    openOn(dir.path());
    EXPECT_EQ(list->model()->rowCount(), 0);
    // Without an update line from a file, the label falls back on a text of the program's own.
    EXPECT_EQ(update->text(), "Mise à Jour :  Décembre 96");
    EXPECT_EQ(explanationText(), DopageModeEmploi.text());
    // With no row to go to, the key must leave the box empty and do no harm.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(substances->toPlainText(), "");
    button("CmdHelp")->click();
    EXPECT_EQ(explanationText(), DopageNotes.text());
    button("CmdHlpJ")->click();
    EXPECT_TRUE(main->explanations().isOpen(Window::InfoJ));
}

TEST_F(FrmDopageTest, FileTextIsShownAsPlainText)
{
    // Markup and an entity stand in each place where text from the file is shown: the update
    // label, the list and the box.
    open({"Mise à Jour <b>gras</b>", "-", "<i>Med</i>", "<img src=x>;&amp;"});
    EXPECT_EQ(update->text(), "Mise à Jour <b>gras</b>");
    EXPECT_EQ(update->textFormat(), Qt::PlainText);
    EXPECT_EQ(shownMedicines(), QStringList({"<i>Med</i>"}));
    QTest::keyClick(list, Qt::Key_Down);
    // The semicolon of "&amp;" separates like any other, so the entity is cut to "&amp" with an
    // empty line after it.
    EXPECT_EQ(substances->toPlainText(), "<img src=x>\n&amp\n");
}

TEST_F(FrmDopageTest, TenMegabyteLinesAreShownCut)
{
    // 10 485 760 characters, used for the update line, a name and its substances, so that each of
    // the three has to be cut.
    const QString huge(10 * 1024 * 1024, QLatin1Char('x'));
    open({"Mise à Jour " + huge, "-", huge, huge, "Court", "c"});
    EXPECT_EQ(list->model()->rowCount(), 2);
    // A cut text is MaxShownLength characters and the ellipsis U+2026, hence the + 1.
    EXPECT_EQ(shownMedicines().first().size(), MaxShownLength + 1);
    EXPECT_TRUE(shownMedicines().first().endsWith(QChar(0x2026)));
    EXPECT_LE(update->text().size(), MaxShownLength + 1);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(substances->toPlainText().size(), MaxShownLength + 1);
    QTest::keyClick(list, Qt::Key_Down);
    // The short medicine after the huge one is shown whole, so the cut leaves nothing behind in
    // the box.
    EXPECT_EQ(substances->toPlainText(), "c");
}

TEST_F(FrmDopageTest, OpensOnTheSampleFileBesideTheProgram)
{
    // Opened from the menu and without a test folder, so the window finds its file by itself. The
    // test fills in window and list on its own, and looks the update label up by name instead of
    // using the fixture's pointer.
    window = openFromMenu("mnuDopage", "frmDopage");
    ASSERT_NE(window, nullptr);
    list = window->findChild<QListView *>("List1(0)");
    // A lower bound and not an exact count, so that the sample list can gain or lose medicines.
    EXPECT_GT(list->model()->rowCount(), 10);
    EXPECT_TRUE(window->findChild<QLabel *>("lblMAJ")->text().startsWith("Mise à Jour :  "));
}

} // namespace
