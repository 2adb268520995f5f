#include "printing/reportprinter.h"

#include "printing/pagepainting.h"
#include "printing/printhandover.h"
#include "printing/printqueuemodule.h"
#include "printing/savedialog.h"
#include "printing/tempfolder.h"
#include "printing/waitingbox.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPicture>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

const QString BoxTitle = QStringLiteral("Impression du test");
const QString Kept = QStringLiteral("les réponses sont conservées.");

// Whether the last page found no printer, for the caption of the file dialog: asking again
// there could keep the window waiting on a print system that does not answer.
bool &noPrinterFound()
{
    static bool none = false;
    return none;
}

// The folder of the last PDF saved during this run; the program keeps nothing between runs.
QString &lastPdfFolder()
{
    static QString folder;
    return folder;
}

void tell(QWidget *parent, QMessageBox::Icon icon, const QString &name, const QString &text)
{
    QMessageBox box(icon, BoxTitle, text, QMessageBox::Ok, parent);
    box.setObjectName(name);
    box.setTextFormat(Qt::PlainText); // paths and printer names are not markup
    box.exec();
}

void tellFailure(QWidget *parent, const QString &text)
{
    tell(parent, QMessageBox::Warning, QStringLiteral("printFailure"), text);
}

QString printerFailure(const QString &printer)
{
    const QString retry = QStringLiteral("Vérifiez l'imprimante, puis cliquez de nouveau sur "
                                         "Imprime\u00a0: ")
                          + Kept;
    if (printer.isEmpty())
        return QStringLiteral("Le test n'a pas pu être imprimé\u00a0: aucune imprimante n'est "
                              "disponible.\n")
               + retry;
    return QStringLiteral("Le test n'a pas pu être imprimé sur l'imprimante «\u00a0%1\u00a0».\n")
               .arg(printer)
           + retry;
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString fileFailure(const QString &path)
{
    return QStringLiteral("Le test n'a pas pu être enregistré dans le fichier «\u00a0%1\u00a0».\n"
                          "Choisissez un autre dossier ou un autre nom, puis cliquez de nouveau "
                          "sur Imprime\u00a0: ")
               .arg(QDir::toNativeSeparators(path))
           + Kept;
}

QString writeFailure(const QString &path, QFileDevice::FileError error)
{
    const QString why = error == QFileDevice::ResourceError
                            ? QStringLiteral("le disque est plein")
                            : QStringLiteral("l'écriture sur le disque a échoué");
    return QStringLiteral(
               "Le test n'a pas pu être enregistré en entier dans le fichier "
               "«\u00a0%1\u00a0»\u00a0: "
               "%2.\nLe fichier n'a été ni créé ni modifié. Libérez de la place ou "
               "choisissez un autre dossier, puis cliquez de nouveau sur Imprime\u00a0: ")
               .arg(nativePath(path), why)
           + Kept;
}

// Whether the user takes the PDF instead of the page that was not printed, or not known to be,
// as the box of that name says.
bool offerPdf(QWidget *parent, const QString &name, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, BoxTitle, text, QMessageBox::NoButton, parent);
    box.setObjectName(name);
    box.setTextFormat(Qt::PlainText);
    const QString saveText = QStringLiteral("Enregistrer en PDF");
    QPushButton *save = box.addButton(saveText, QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("savePdf"));
    cancel->setObjectName(QStringLiteral("cancel"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == save;
}

QString proposedPdfPath(const PrintJob &job)
{
    QString folder = lastPdfFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(job.proposedPdfName);
}

qint64 seconds(std::chrono::milliseconds time)
{
    return std::chrono::ceil<std::chrono::seconds>(time).count();
}

// A page that did not print, and why.
QString notPrintedText(const QString &why)
{
    return QStringLiteral(
               "Le test n'a pas été imprimé\u00a0: %1.\nVous pouvez l'enregistrer en PDF, "
               "ou vérifier l'imprimante puis cliquer de nouveau sur Imprime\u00a0: ")
               .arg(why)
           + Kept;
}

// A page that the print system took, or may have, and did not say it printed: what is known,
// then what may still happen.
QString unconfirmedText(const QString &known, const QString &then = {})
{
    return QStringLiteral("L'impression du test n'est pas confirmée\u00a0: %1.\n%2Vérifiez "
                          "l'imprimante avant de cliquer de nouveau sur Imprime, ou enregistrez le "
                          "test en PDF\u00a0: ")
               .arg(known, then)
           + Kept;
}

const QString MayComeOut = QStringLiteral("Le test peut encore sortir de l'imprimante, ou ne "
                                          "jamais en sortir. ");
const QString MayStillComeOut = QStringLiteral("Le test peut encore sortir de l'imprimante. ");
const QString Withdrawn = QStringLiteral("\u00a0; il a été retiré de sa file d'attente");

// What the user is told of a page that did not print, or is not known to have, in the message
// box of that name; and the outcome if the PDF is not taken instead.
struct Telling
{
    QString box;
    QString text;
    PrintOutcome declined;
};

std::optional<Telling> telling(const PrintAnswer &answer, const PrintChannel &channel)
{
    const QString printer = QStringLiteral("l'imprimante «\u00a0%1\u00a0»").arg(answer.printer);
    const QString received = printer + QStringLiteral(" l'a reçu, mais ");
    const QString unconfirmed = QStringLiteral("printUnconfirmed");
    const QString notPrinted = QStringLiteral("printNotPrinted");
    switch (answer.kind) {
    case PrintAnswer::Unavailable:
        return Telling{QStringLiteral("printUnavailable"),
                       QStringLiteral("L'impression n'est pas disponible\u00a0: %1.\nRéinstallez "
                                      "Norvane pour pouvoir imprimer. Vous pouvez enregistrer le "
                                      "test en PDF\u00a0: ")
                               .arg(answer.reason)
                           + Kept,
                       PrintOutcome::Failed};
    case PrintAnswer::Refused:
        return Telling{QStringLiteral("printRefused"),
                       notPrintedText(printer + QStringLiteral(" ne le prend pas, ")
                                      + answer.reason),
                       PrintOutcome::Refused};
    case PrintAnswer::NotPrinted: {
        QString why = received + answer.reason;
        if (answer.queued)
            why += answer.withdrawn ? Withdrawn
                                    : QStringLiteral("\u00a0; il n'a pas pu être retiré de sa file "
                                                     "d'attente, et sortira si elle repart");
        return Telling{notPrinted, notPrintedText(why), PrintOutcome::Refused};
    }
    case PrintAnswer::Overdue: {
        const QString late = received
                             + QStringLiteral("ne l'a pas imprimé dans les %1 secondes prévues")
                                   .arg(seconds(channel.jobTime));
        if (answer.withdrawn)
            return Telling{notPrinted, notPrintedText(late + Withdrawn), PrintOutcome::Refused};
        return Telling{unconfirmed,
                       unconfirmedText(late
                                           + QStringLiteral(", et il n'a pas pu être retiré de sa "
                                                            "file d'attente"),
                                       MayStillComeOut),
                       PrintOutcome::Unconfirmed};
    }
    case PrintAnswer::GaveUp:
        // Given up before it went, or taken back: nothing comes out, as the user asked.
        if (answer.stage == PrintAnswer::NotSent || answer.withdrawn)
            return std::nullopt;
        return Telling{unconfirmed,
                       unconfirmedText(QStringLiteral("l'impression a été abandonnée, mais %1 "
                                                      "avait déjà reçu le test, et il n'a pas pu "
                                                      "être retiré de sa file d'attente")
                                           .arg(printer),
                                       MayStillComeOut),
                       PrintOutcome::Unconfirmed};
    case PrintAnswer::Lost: {
        QString known = answer.stage == PrintAnswer::Taken
                            ? received
                            : QStringLiteral("il a été envoyé à %1, mais ").arg(printer);
        if (answer.reason.isEmpty())
            known += answer.stage == PrintAnswer::Taken
                         ? QStringLiteral("le système d'impression ne le trouve plus dans sa file "
                                          "d'attente, et ne dit pas que le test a été imprimé")
                         : QStringLiteral("le système d'impression ne le trouve pas dans sa file "
                                          "d'attente");
        else
            known += answer.reason
                     + QStringLiteral(", et le système d'impression n'a pas dit que le test "
                                      "était imprimé");
        return Telling{unconfirmed, unconfirmedText(known), PrintOutcome::Unconfirmed};
    }
    case PrintAnswer::Untold:
        // Only the Windows spooler lets a job go so: most often once printed, which it does not
        // say unless asked to keep the job, and it may not have been able to.
        return Telling{unconfirmed,
                       unconfirmedText(
                           (answer.stage == PrintAnswer::Taken
                                ? received
                                : QStringLiteral("il a été envoyé à %1, mais ").arg(printer))
                           + QStringLiteral("Windows n'a pas dit si le test est "
                                            "sorti")),
                       PrintOutcome::Unconfirmed};
    case PrintAnswer::NoAnswer: {
        const QString silent = QStringLiteral("aucune réponse en %1 secondes")
                                   .arg(seconds(channel.answerTime));
        if (answer.stage == PrintAnswer::NotSent)
            return Telling{QStringLiteral("printNoAnswer"),
                           notPrintedText(
                               QStringLiteral("le système d'impression ne répond pas (%1)")
                                   .arg(answer.reason.isEmpty() ? silent : answer.reason)),
                           PrintOutcome::Refused};
        const QString known
            = answer.stage == PrintAnswer::Taken
                  ? QStringLiteral("%1 l'a reçu, puis le système d'impression a cessé de répondre "
                                   "(%2)")
                        .arg(printer, silent)
                  : QStringLiteral("le système d'impression a cessé de répondre pendant l'envoi "
                                   "du test à %1 (%2)")
                        .arg(printer, silent);
        return Telling{unconfirmed, unconfirmedText(known, MayComeOut), PrintOutcome::Unconfirmed};
    }
    case PrintAnswer::NoPrinter:
    case PrintAnswer::Printed:
    case PrintAnswer::Failed:
        break;
    }
    return std::nullopt;
}

// The whole document in memory, laid out as on the default printer's paper.
QByteArray pdfDocument(const QPicture &page, const QSize &pageSize, const PrintJob &job,
                       const std::optional<PrintQueueModule::Paper> &paper)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Without the printer module, or a print system that answers, the writer's own paper stays:
    // A4, as in France.
    if (paper) {
        writer.setPageLayout(paper->layout);
        writer.setResolution(paper->resolution);
    }
    writer.setTitle(job.documentName);
    if (!paintPage(writer, writer.pageLayout().paintRectPixels(writer.resolution()), page, pageSize))
        return {};
    return bytes;
}

// Every byte written and flushed to the disk, unless the save is given up between two pieces. A
// disk that fills up cuts a write short without an error, and even a failed flush does not keep
// QSaveFile::commit() from putting the cut-off file in place: only the checks here keep it from
// being committed.
bool writeAll(QSaveFile &file, const QByteArray &bytes, const std::function<bool()> &givenUp)
{
    constexpr qint64 Piece = 64 * 1024;
    qint64 written = 0;
    while (written < bytes.size()) {
        if (givenUp())
            return false;
        const qint64 step = file.write(bytes.constData() + written,
                                       std::min(Piece, bytes.size() - written));
        if (step <= 0)
            return false;
        written += step;
    }
    return file.flush() && file.error() == QFileDevice::NoError;
}

// The written file on the disk itself, before it takes the place of the chosen one: QSaveFile
// ignores a failed sync, and a failed close (a network folder tells a lost write only there),
// and would put a file in place that is not on the disk whole.
bool onDisk(QSaveFile &file)
{
#if defined(Q_OS_UNIX)
    const int descriptor = file.handle();
    if (descriptor < 0 || ::fsync(descriptor) != 0)
        return false;
    // Closing a copy of the descriptor asks the file system for what a close would tell, and
    // leaves the file open for QSaveFile.
    const int copy = ::dup(descriptor);
    return copy >= 0 && ::close(copy) == 0;
#else
    return file.flush();
#endif
}

// One PDF on its way to the disk, shared by the window and the thread that writes it: a disk
// that stalls (a network folder that no longer answers) may keep that thread in a write for as
// long as it likes, after the window has stopped waiting, and even after the window is gone.
struct Saving
{
    enum Stage {
        Writing,    // opening, writing and syncing: given up, the chosen file is not touched
        Committing, // the file is taking the chosen one's place, which nothing stops any more
        Done,
    };
    enum Result { Saved, NotOpened, NotWritten, GivenUp };

    std::mutex mutex;
    Stage stage = Writing;
    bool givenUp = false;
    Result result = NotOpened;
    QFileDevice::FileError error = QFileDevice::NoError;

    bool isGivenUp()
    {
        const std::lock_guard lock(mutex);
        return givenUp;
    }

    void finish(Result given, QFileDevice::FileError why = QFileDevice::NoError)
    {
        const std::lock_guard lock(mutex);
        result = given;
        error = why;
        stage = Done;
    }
};

using PdfFile = std::function<std::unique_ptr<QSaveFile>(const QString &path)>;

// Everything that touches the disk, in the thread of its own. It holds nothing of the window's.
void save(const std::shared_ptr<Saving> &saving, const QString &path, const QByteArray &document,
          const PdfFile &pdfFile)
{
    const std::unique_ptr<QSaveFile> file = pdfFile ? pdfFile(path)
                                                    : std::make_unique<QSaveFile>(path);
    const auto givenUp = [&] { return saving->isGivenUp(); };
    if (givenUp())
        return saving->finish(Saving::GivenUp);
    if (!file->open(QIODevice::WriteOnly))
        return saving->finish(Saving::NotOpened);
    if (!writeAll(*file, document, givenUp) || !onDisk(*file)) {
        const QFileDevice::FileError error = file->error();
        file->cancelWriting();
        return saving->finish(givenUp() ? Saving::GivenUp : Saving::NotWritten, error);
    }
    {
        const std::lock_guard lock(saving->mutex);
        if (saving->givenUp) {
            saving->stage = Saving::Done;
            saving->result = Saving::GivenUp;
            file->cancelWriting();
            return;
        }
        saving->stage = Saving::Committing;
    }
    if (!file->commit())
        return saving->finish(Saving::NotWritten, file->error());
    saving->finish(Saving::Saved);
}

PrintOutcome saveAsPdf(const QPicture &page, const QSize &pageSize, const PrintJob &job,
                       const PrintChannel &channel, QWidget *parent,
                       const std::optional<PrintQueueModule::Paper> &paper)
{
    QString path = channel.askPdfPath(parent, proposedPdfPath(job));
    if (path.isEmpty())
        return PrintOutcome::Cancelled;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");

    const QByteArray document = pdfDocument(page, pageSize, job, paper);
    if (document.isEmpty()) {
        tellFailure(parent, fileFailure(path));
        return PrintOutcome::Failed;
    }
    // The disk may be slow, or stall: the window goes on answering meanwhile, and the person may
    // give up.
    const auto saving = std::make_shared<Saving>();
    try {
        std::thread(save, saving, path, document, channel.pdfFile).detach();
    } catch (const std::system_error &) {
        save(saving, path, document, channel.pdfFile); // no thread to be had: written here
    }
    const QString shown = nativePath(path);
    const bool finished = waitingbox::waitUntil(
        {[&] {
             const std::lock_guard lock(saving->mutex);
             return saving->stage == Saving::Done;
         },
         [&] {
             return QStringLiteral("Enregistrement du test dans le fichier «\u00a0%1\u00a0»\u00a0; "
                                   "en attente du disque…\nVous pouvez abandonner "
                                   "l'enregistrement\u00a0: les réponses sont conservées.")
                 .arg(shown);
         }},
        {QStringLiteral("saveWaiting"), BoxTitle, QStringLiteral("Attente du disque"),
         QStringLiteral("Abandonner")},
        parent);

    Saving::Stage stage;
    Saving::Result result;
    QFileDevice::FileError error;
    {
        const std::lock_guard lock(saving->mutex);
        // Given up just as the file was done, it is told as done.
        if (!finished && saving->stage != Saving::Done)
            saving->givenUp = true;
        stage = saving->stage;
        result = saving->result;
        error = saving->error;
    }
    if (stage == Saving::Writing)
        return PrintOutcome::Cancelled; // the chosen file stays as it was
    if (stage == Saving::Committing) {
        tell(parent, QMessageBox::Warning, QStringLiteral("pdfMaybeSaved"),
             QStringLiteral("L'enregistrement a été abandonné trop tard pour être arrêté\u00a0: "
                            "le test a peut-être été enregistré dans le fichier «\u00a0%1\u00a0».\n"
                            "Ouvrez ce fichier pour le vérifier, ou cliquez de nouveau sur "
                            "Imprime\u00a0: ")
                     .arg(shown)
                 + Kept);
        return PrintOutcome::Cancelled;
    }
    switch (result) {
    case Saving::GivenUp:
        return PrintOutcome::Cancelled;
    case Saving::NotOpened:
        tellFailure(parent, fileFailure(path));
        return PrintOutcome::Failed;
    case Saving::NotWritten:
        tellFailure(parent, writeFailure(path, error));
        return PrintOutcome::Failed;
    case Saving::Saved:
        break;
    }
    lastPdfFolder() = QFileInfo(path).absolutePath();
    tell(parent, QMessageBox::Information, QStringLiteral("pdfSaved"),
         QStringLiteral("Le test a été enregistré en PDF dans le fichier\u00a0:\n%1").arg(shown));
    return PrintOutcome::SavedAsPdf;
}

} // namespace

PrintChannel PrintChannel::system()
{
    return {
        [] { return PrintQueueModule::besideProgram().hasDefaultPrinter(); },
        [](QWidget *parent, const QString &proposedPath) {
            // The title is what a screen reader says as the dialog opens, before the name box
            // that has the focus: it names the folder proposed, which the dialog itself shows
            // only in a list a listener meets later, if at all.
            const QString caption = (noPrinterFound()
                                         ? QStringLiteral(
                                             "Aucune imprimante\u00a0: enregistrer le test en PDF")
                                         : QStringLiteral("Enregistrer le test en PDF"))
                                    + QStringLiteral(", dossier proposé\u00a0: ")
                                    + nativePath(QFileInfo(proposedPath).absolutePath());
            return askSavePath(parent, caption, proposedPath,
                               QStringLiteral("Document PDF (*.pdf)"));
        },
        [](const QString &printer) { return PrintQueueModule::besideProgram().refusal(printer); },
        [](const QString &printer, const QString &title) {
            return PrintQueueModule::besideProgram().watch(printer, title);
        },
        {},
    };
}

PrintOutcome printPage(const QPicture &page, const QSize &pageSize, const PrintJob &job,
                       const PrintChannel &channel, QWidget *parent)
{
    tempfolder::makeUsable(); // where Qt's print engine puts the page for the print system
    const PrintAnswer answer = handOver(page, pageSize, job.documentName, channel, parent);
    noPrinterFound() = answer.kind == PrintAnswer::NoPrinter;
    switch (answer.kind) {
    case PrintAnswer::NoPrinter:
        return saveAsPdf(page, pageSize, job, channel, parent, answer.paper);
    case PrintAnswer::Printed:
        return PrintOutcome::Printed;
    case PrintAnswer::Failed:
        tellFailure(parent, printerFailure(answer.printer));
        return PrintOutcome::Failed;
    default:
        break;
    }
    const std::optional<Telling> told = telling(answer, channel);
    if (!told)
        return PrintOutcome::Cancelled;
    if (!offerPdf(parent, told->box, told->text))
        return told->declined;
    return saveAsPdf(page, pageSize, job, channel, parent, answer.paper);
}
