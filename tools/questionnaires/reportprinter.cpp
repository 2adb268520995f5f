#include "tools/questionnaires/reportprinter.h"

#include "tools/questionnaires/pagepainting.h"
#include "tools/questionnaires/printhandover.h"
#include "tools/questionnaires/printqueuemodule.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPicture>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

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

QString writeFailure(const QString &path, const QSaveFile &file)
{
    const QString why = file.error() == QFileDevice::ResourceError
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

// Whether the user takes the PDF instead of the page that was not printed, as the box of that
// name says why.
bool offerPdf(QWidget *parent, const QString &name, const QString &why)
{
    QMessageBox box(QMessageBox::Warning, BoxTitle,
                    QStringLiteral("Le test n'a pas été imprimé\u00a0: %1.\nVous pouvez "
                                   "l'enregistrer en PDF, ou vérifier l'imprimante puis cliquer "
                                   "de nouveau sur Imprime\u00a0: ")
                            .arg(why)
                        + Kept,
                    QMessageBox::NoButton, parent);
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

// Why the page was not printed, for each answer of the print system that keeps it from paper.
QString notPrinted(const PrintAnswer &answer, const PrintChannel &channel)
{
    switch (answer.kind) {
    case PrintAnswer::Refused:
        return QStringLiteral("l'imprimante «\u00a0%1\u00a0» ne le prend pas, %2")
            .arg(answer.printer, answer.reason);
    case PrintAnswer::NotPrinted:
        return QStringLiteral("l'imprimante «\u00a0%1\u00a0» l'a reçu, mais %2")
            .arg(answer.printer, answer.reason);
    case PrintAnswer::NoAnswer: {
        if (answer.taken) {
            const auto seconds = std::chrono::ceil<std::chrono::seconds>(channel.jobTime).count();
            return QStringLiteral("l'imprimante «\u00a0%1\u00a0» l'a reçu, mais ne l'a pas imprimé "
                                  "dans les %2 secondes prévues\u00a0; il est retiré de sa file "
                                  "d'attente")
                .arg(answer.printer)
                .arg(seconds);
        }
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(channel.answerTime).count();
        return QStringLiteral("le système d'impression ne répond pas (%1)")
            .arg(answer.reason.isEmpty()
                     ? QStringLiteral("aucune réponse en %1 secondes").arg(seconds)
                     : answer.reason);
    }
    default:
        return {};
    }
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

// Every byte written and flushed to the disk. A disk that fills up cuts a write short without
// an error, and even a failed flush does not keep QSaveFile::commit() from putting the cut-off
// file in place: only the checks here keep it from being committed.
bool writeAll(QSaveFile &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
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
    const std::unique_ptr<QSaveFile> file = channel.pdfFile ? channel.pdfFile(path)
                                                            : std::make_unique<QSaveFile>(path);
    if (document.isEmpty() || !file->open(QIODevice::WriteOnly)) {
        tellFailure(parent, fileFailure(path));
        return PrintOutcome::Failed;
    }
    if (!writeAll(*file, document) || !onDisk(*file)) {
        const QString failure = writeFailure(path, *file);
        file->cancelWriting();
        tellFailure(parent, failure);
        return PrintOutcome::Failed;
    }
    if (!file->commit()) {
        tellFailure(parent, writeFailure(path, *file));
        return PrintOutcome::Failed;
    }
    lastPdfFolder() = QFileInfo(path).absolutePath();
    tell(parent, QMessageBox::Information, QStringLiteral("pdfSaved"),
         QStringLiteral("Le test a été enregistré en PDF dans le fichier\u00a0:\n%1")
             .arg(nativePath(path)));
    return PrintOutcome::SavedAsPdf;
}

} // namespace

PrintChannel PrintChannel::system()
{
    return {
        [] { return PrintQueueModule::besideProgram().hasDefaultPrinter(); },
        [](QWidget *parent, const QString &proposedPath) {
            const QString caption = noPrinterFound()
                                        ? QStringLiteral("Aucune imprimante\u00a0: enregistrer le "
                                                         "test en PDF")
                                        : QStringLiteral("Enregistrer le test en PDF");
            return QFileDialog::getSaveFileName(parent, caption, proposedPath,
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
    case PrintAnswer::GaveUp:
        return PrintOutcome::Cancelled;
    case PrintAnswer::Refused:
    case PrintAnswer::NotPrinted:
    case PrintAnswer::NoAnswer:
        break;
    }
    static const QHash<int, QString> boxNames = {
        {PrintAnswer::Refused, QStringLiteral("printRefused")},
        {PrintAnswer::NotPrinted, QStringLiteral("printNotPrinted")},
        {PrintAnswer::NoAnswer, QStringLiteral("printNoAnswer")},
    };
    // A job taken and not printed in time is one that did not print.
    const int box = answer.kind == PrintAnswer::NoAnswer && answer.taken ? PrintAnswer::NotPrinted
                                                                         : answer.kind;
    if (!offerPdf(parent, boxNames.value(box), notPrinted(answer, channel)))
        return PrintOutcome::Refused;
    return saveAsPdf(page, pageSize, job, channel, parent, answer.paper);
}
