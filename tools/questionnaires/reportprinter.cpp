#include "tools/questionnaires/reportprinter.h"

#include "shell/twips.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Pixels per inch of every window's layout (1440 twips to the inch, 15 twips a pixel).
constexpr qreal LayoutDpi = 1440.0 / TwipsPerPixel;

void tellFailure(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Impression du test"), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("printFailure"));
    box.exec();
}

// False when the painter could not start on the printer.
bool paint(QPrinter &printer, const QPicture &page, const QSize &pageSize)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // drawPicture() already maps the picture's own dots per inch (the screen's) onto the
    // printer's; what is left is the step from the screen's dots per inch to the layout's.
    const qreal toLayoutX = page.logicalDpiX() / LayoutDpi;
    const qreal toLayoutY = page.logicalDpiY() / LayoutDpi;
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const qreal needX = pageSize.width() * printer.logicalDpiX() / LayoutDpi;
    const qreal needY = pageSize.height() * printer.logicalDpiY() / LayoutDpi;
    const qreal fit = std::min({1.0, printable.width() / needX, printable.height() / needY});
    painter.scale(toLayoutX * fit, toLayoutY * fit);
    painter.drawPicture(0, 0, page);
    return painter.end();
}

QString printerFailure(const QPrinter &printer)
{
    const QString retry = QStringLiteral(
        "Vérifiez l'imprimante, puis cliquez de nouveau sur Imprime : les réponses sont "
        "conservées.");
    if (printer.printerName().isEmpty())
        return QStringLiteral("Le test n'a pas pu être imprimé : aucune imprimante n'est "
                              "disponible.\n")
               + retry;
    return QStringLiteral("Le test n'a pas pu être imprimé sur l'imprimante « %1 ».\n")
               .arg(printer.printerName())
           + retry;
}

QString fileFailure(const QString &path)
{
    return QStringLiteral("Le test n'a pas pu être enregistré dans le fichier « %1 ».\n"
                          "Choisissez un autre dossier ou un autre nom, puis cliquez de nouveau "
                          "sur Imprime : les réponses sont conservées.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

PrintChannel PrintChannel::system()
{
    return {
        [] { return !QPrinterInfo::defaultPrinter().isNull(); },
        [](QWidget *parent, const QString &proposedPath) {
            return QFileDialog::getSaveFileName(
                parent, QStringLiteral("Aucune imprimante : enregistrer le test en PDF"),
                proposedPath, QStringLiteral("Document PDF (*.pdf)"));
        },
    };
}

PrintOutcome printPage(const QPicture &page, const QSize &pageSize, const PrintJob &job,
                       const PrintChannel &channel, QWidget *parent)
{
    if (channel.hasDefaultPrinter()) {
        QPrinter printer; // the default printer, with its current settings
        printer.setDocName(job.documentName);
        if (!printer.isValid() || !paint(printer, page, pageSize)
            || printer.printerState() == QPrinter::Error) {
            tellFailure(parent, printerFailure(printer));
            return PrintOutcome::Failed;
        }
        return PrintOutcome::Printed;
    }

    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QString path = channel.askPdfPath(parent, QDir(folder).filePath(job.proposedPdfName));
    if (path.isEmpty())
        return PrintOutcome::Cancelled;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(job.documentName);
    if (!paint(printer, page, pageSize) || printer.printerState() == QPrinter::Error) {
        tellFailure(parent, fileFailure(path));
        return PrintOutcome::Failed;
    }
    return PrintOutcome::SavedAsPdf;
}
