#include "shell/childwindow.h"
#include "tests/common/gui_test.h"
#include "tests/tools/questionnaires/mmse_test_support.h"
#include "tests/tools/questionnaires/pdfpage.h"
#include "tests/tools/questionnaires/sheetmarks.h"
#include "tools/questionnaires/frmmmse.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace mmse_test;

namespace {

const QStringList ItemCaptions = {
    "1. En quelle année sommes-nous ?",
    "2. Quelle saison ?",
    "3. Quel mois ?",
    "4. Quel jour du mois ?",
    "5. Quel jour de la semaine ?",
    "6. Où sommes-nous ?",
    "7. Dans quelle ville ?",
    "8. Quel département ?",
    "9. Quelle province ou région ?",
    "10. A quel étage ?",
    "11. CIGARE ou citron",
    "12. FLEUR ou clé",
    "13. PORTE ou ballon",
    "14. = 93",
    "15. = 86",
    "16. = 79",
    "17. = 72",
    "18. = 65",
    "19. CIGARE ou citron",
    "20. FLEUR ou clé",
    "21. PORTE ou ballon",
    "22. Quel est le nom de cet objet ?",
    "23. Quel est le nom de cet objet ?",
    "24. \"Pas de mais ni de si ni de et\"",
    "25. Prenez cette feuille de la main droite",
    "26. Pliez-la en deux.",
    "27. Jetez-la par terre.",
    "28. Faites ce qui est écrit.",
    "29. Ecrivez une phrase, ce que vous voulez, mais une phrase entière.",
    "30. Voulez-vous recopier ce dessin ?",
};

// Answers the next message box that comes up, once it is there, and keeps its text.
class MessageCatcher : public QObject
{
public:
    MessageCatcher()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            name = box->objectName();
            title = box->windowTitle();
            text = box->text();
            ++count;
            box->accept();
        });
        m_timer.start();
    }
    QString name;
    QString title;
    QString text;
    int count = 0;

private:
    QTimer m_timer;
};

class MmsePrintTest : public testing_support::MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        open();
    }

    void open()
    {
        window = qobject_cast<FrmMMSE *>(openFromMenu("mnuMMS", "frmMMSE"));
        ASSERT_NE(window, nullptr);
        // No printer here: the sheet goes to a PDF file, named by the test instead of a person.
        window->setPrintChannel({[] { return false; },
                                 [this](QWidget *, const QString &proposed) {
                                     proposals.append(proposed);
                                     return nextPath;
                                 }});
    }

    // Prints the test as it stands to that file through the window's own button.
    QString printTo(const QString &fileName)
    {
        nextPath = fileName.isEmpty() ? QString() : folder.filePath(fileName);
        QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);
        return nextPath;
    }

    QWidget *sheet() { return window->findChild<QWidget *>("frmImprime"); }
    bool identityShown() { return window->findChild<QGroupBox *>("Frame1")->isVisible(); }

    QTemporaryDir folder;
    FrmMMSE *window = nullptr;
    QString nextPath;
    QStringList proposals;
};

TEST_F(MmsePrintTest, TwoReportsInARowEachCarryOnlyTheirOwnTest)
{
    const QString first = marksWithScore(26);
    mark(window, first);
    enterIdentity(window, {"Durand", "Marie", "Option4", "01/02/2025"});
    const QString a = printTo("a.pdf");
    EXPECT_FALSE(identityShown()) << "back to the test after printing";

    QString second = first;
    for (int i = 0; i < 30; i += 2)
        second[i] = second[i] == 'V' ? 'F' : 'V';
    mark(window, second);
    const QString secondScore = field(window, "txtResultat")->text();
    ASSERT_NE(secondScore, " 26");
    enterIdentity(window, {"Martin", "Jean", "Option3", "15/03/2025"});
    const QString b = printTo("b.pdf");

    struct Expected
    {
        QString pdf;
        QString marks;
        QString name;
        QString date;
        QString score;
        QStringList absent;
    };
    const Expected sheets[] = {
        {a, first, "Madame Marie Durand", "le 01/02/2025", " 26", {}},
        {b,
         second,
         "Monsieur Jean Martin",
         "le 15/03/2025",
         secondScore,
         {"Durand", "Marie", "Madame", "01/02/2025"}},
    };
    for (const Expected &e : sheets) {
        SCOPED_TRACE(e.pdf.toStdString());
        ASSERT_TRUE(QFileInfo::exists(e.pdf));
        EXPECT_EQ(pdfpage::pageCount(e.pdf), 1);
        const QString text = pdfpage::text(e.pdf);
        EXPECT_TRUE(text.contains("Test de Foltein (MMSE) de :"));
        for (const QString &caption : ItemCaptions)
            EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
        EXPECT_TRUE(text.contains(e.name)) << text.toStdString();
        EXPECT_TRUE(text.contains(e.date));
        for (const QString &gone : e.absent)
            EXPECT_FALSE(text.contains(gone)) << gone.toStdString();
        EXPECT_EQ(pdfpage::drawnAtSize(e.pdf, 12), e.score) << "the score, its space included";
        EXPECT_EQ(sheetmarks::read(e.pdf), e.marks);
    }
}

TEST_F(MmsePrintTest, TheSheetIsTextWithEveryAccentAndInstruction)
{
    mark(window, marksWithScore(30));
    enterIdentity(window, {"Lefèvre", "Joséfine", "Option5", {}});
    const QString pdf = printTo("accents.pdf");
    const QString text = pdfpage::text(pdf);
    EXPECT_TRUE(text.contains("Mademoiselle Joséfine Lefèvre")) << "no ligature in place of fi";
    EXPECT_TRUE(
        text.contains("le " + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
    for (const char *instruction :
         {"Je vais vous dire 3 mots, essayez de les retenir car je vais vous demander de me les "
          "répéter juste après, et une autre fois plus tard.",
          "Voulez-vous épeler le mot monde à l'envers ? (EDNOM)",
          "Poser une feuille de papier sur le bureau et la montrer en disant : \"Ecoutez bien et "
          "faites ce que je vais vous dire.\"",
          "Tendre une feuille sur laquelle est écrit en gros caractères :", "\"FERMEZ LES YEUX\"",
          "Résultat du test :"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(instruction))) << instruction;
    EXPECT_EQ(pdfpage::drawnAtSize(pdf, 12), " 30");
}

TEST_F(MmsePrintTest, TypedNamesArePrintedAsPlainText)
{
    mark(window, marksWithScore(12));
    enterIdentity(window, {"<b>Durand</b>", "<i>Marie", "Option4", "<u>hier"});
    const QString pdf = printTo("markup.pdf");
    const QString text = pdfpage::text(pdf);
    EXPECT_TRUE(text.contains("Madame <i>Marie <b>Durand</b>")) << text.toStdString();
    EXPECT_TRUE(text.contains("le <u>hier"));
    auto *lblNom = sheet()->findChild<QLabel *>("lblNom");
    EXPECT_EQ(lblNom->textFormat(), Qt::PlainText);
}

struct TitleCase
{
    const char *option;
    QString nom;
    QString prenom;
    QString date;
    QString nameLine;
    QString dateLine;
};

class MmseSheetTransfer : public MmsePrintTest, public ::testing::WithParamInterface<TitleCase>
{};

TEST_P(MmseSheetTransfer, NameAndDateLinesAreBuiltFromWhatWasTyped)
{
    const TitleCase &c = GetParam();
    mark(window, marksWithScore(19));
    enterIdentity(window, {c.nom, c.prenom, c.option, {}});
    retype(field(window, "txtDate"), c.date);
    printTo("sheet.pdf");
    ASSERT_NE(sheet(), nullptr);
    EXPECT_FALSE(sheet()->isVisible()) << "the sheet is never shown";
    EXPECT_EQ(sheet()->findChild<QLabel *>("lblNom")->text(), c.nameLine);
    EXPECT_EQ(sheet()->findChild<QLabel *>("lblDate")->text(), c.dateLine);
    EXPECT_EQ(sheet()->findChild<QLabel *>("Label3")->text(), "Test de Foltein (MMSE) de :");
    EXPECT_EQ(sheet()->findChild<QLineEdit *>("txtResultat")->text(), " 19");
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(vrai(sheet(), i)->isChecked(), vrai(window, i)->isChecked()) << i;
        EXPECT_EQ(faux(sheet(), i)->isChecked(), faux(window, i)->isChecked()) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Titles, MmseSheetTransfer,
    ::testing::Values(
        TitleCase{"Option3", "Martin", "Jean", "3/4/25", "Monsieur Jean Martin", "le 3/4/25"},
        TitleCase{"Option4", "Durand", "Marie", "lundi", "Madame Marie Durand", "le lundi"},
        TitleCase{"Option5", "Durand", "", "", "Mademoiselle  Durand", "le "},
        TitleCase{"Option3", "", "", "x", "Monsieur  ", "le x"}),
    [](const auto &info) {
        return std::string(info.param.option) + "_" + std::to_string(info.index);
    });

TEST_F(MmsePrintTest, ProposedFileNameComesFromTheNameAndTheDate)
{
    mark(window, marksWithScore(20));
    enterIdentity(window, {"Durand", "Marie", "Option4", "01/02/2025"});
    printTo("a.pdf");
    ASSERT_EQ(proposals.size(), 1);
    const QFileInfo proposed(proposals.first());
    EXPECT_EQ(proposed.fileName(), "MMSE Durand Marie 01-02-2025.pdf");
    EXPECT_TRUE(proposed.dir().exists());
}

TEST_F(MmsePrintTest, TheSaveDialogProposesTheNameAndSavesWhereThePersonChose)
{
    PrintChannel channel = PrintChannel::system();
    channel.hasDefaultPrinter = [] { return false; };
    window->setPrintChannel(channel);
    mark(window, marksWithScore(20));
    enterIdentity(window, {"Durand/../x", "Marie", "Option4", "01/02/2025"});

    const QString chosen = folder.filePath("choisi.pdf");
    QString proposed;
    QString caption;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer.stop();
        caption = dialog->windowTitle();
        proposed = dialog->selectedFiles().value(0);
        dialog->selectFile(chosen);
        static_cast<QDialog *>(dialog)->accept(); // as its Save button does
    });
    timer.start();
    QTest::mouseClick(button(window, "cmdPrint"), Qt::LeftButton);

    EXPECT_EQ(QFileInfo(proposed).fileName(), "MMSE Durand-..-x Marie 01-02-2025.pdf");
    EXPECT_TRUE(caption.contains("PDF"));
    EXPECT_EQ(pdfpage::pageCount(chosen), 1);
    EXPECT_FALSE(identityShown());
}

TEST_F(MmsePrintTest, AFileThatCannotBeWrittenIsToldAndNothingIsLost)
{
    const QString marks = marksWithScore(22);
    mark(window, marks);
    enterIdentity(window, {"Durand", "Marie", "Option4", "le 2 mai"});
    MessageCatcher message;
    const QString path = printTo("dossier absent/a.pdf");
    EXPECT_EQ(message.count, 1);
    EXPECT_EQ(message.name, "printFailure");
    EXPECT_EQ(message.title, "Impression du test");
    EXPECT_TRUE(message.text.contains("n'a pas pu être enregistré")) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QDir::toNativeSeparators(path)));
    EXPECT_FALSE(QFileInfo::exists(path));

    // The identity stays as typed, ready for another try, and the test is untouched.
    EXPECT_TRUE(identityShown());
    EXPECT_EQ(field(window, "txtNom")->text(), "Durand");
    EXPECT_EQ(field(window, "txtDate")->text(), "le 2 mai");
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(vrai(window, i)->isChecked(), marks[i] == 'V') << i;
    EXPECT_EQ(field(window, "txtResultat")->text(), " 22");

    const QString retry = printTo("a.pdf");
    EXPECT_EQ(message.count, 1);
    EXPECT_EQ(pdfpage::pageCount(retry), 1);
    EXPECT_FALSE(identityShown());
}

TEST_F(MmsePrintTest, GivingUpTheSaveDialogPrintsNothingAndSaysNothing)
{
    mark(window, marksWithScore(22));
    enterIdentity(window, {"Durand", "Marie", "Option4", {}});
    MessageCatcher message;
    printTo({});
    QTest::qWait(100);
    EXPECT_EQ(message.count, 0);
    EXPECT_EQ(proposals.size(), 1);
    EXPECT_TRUE(identityShown());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(MmsePrintTest, APrinterThatFailsIsToldAndNothingIsLost)
{
    // A default printer that is not there any more by the time the sheet is sent.
    window->setPrintChannel({[] { return true; },
                             [](QWidget *, const QString &) {
                                 ADD_FAILURE() << "no file is asked for when a printer exists";
                                 return QString();
                             }});
    qputenv("PRINTER", "norvane-imprimante-absente");
    qputenv("CUPS_SERVER", QFile::encodeName(folder.filePath("aucun-serveur.sock")));
    mark(window, marksWithScore(22));
    enterIdentity(window, {"Durand", "Marie", "Option4", {}});
    MessageCatcher message;
    printTo("unused.pdf");
    qunsetenv("PRINTER");
    qunsetenv("CUPS_SERVER");
    EXPECT_EQ(message.count, 1);
    EXPECT_TRUE(message.text.contains("n'a pas pu être imprimé")) << message.text.toStdString();
    EXPECT_TRUE(identityShown());
    EXPECT_EQ(field(window, "txtNom")->text(), "Durand");
}

} // namespace
