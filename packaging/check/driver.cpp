// Drives the installed program from inside its own process, for scripts/check-package.sh.
//
// Loaded with LD_PRELOAD into /usr/bin/norvane as the package installed it: the program itself
// has no test switch. Once the main window shows, the driver checks what the program finds in
// its folder, what Qt finds on the machine (French dialogs, fonts, plug-ins), opens every tool
// of the "Choisir" menu as a user would pick it, closes the main window and ends the program
// with 0 when everything held, 1 otherwise. Each check prints one line.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibrary>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPluginLoader>
#include <QSet>
#include <QTimer>

#include <cstdio>

namespace {

int failures = 0;

void report(bool ok, const QString &what)
{
    std::printf("%s %s\n", ok ? "ok:" : "ÉCHEC:", qUtf8Printable(what));
    std::fflush(stdout);
    if (!ok)
        ++failures;
}

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A file of the program's folder under any spelling of its name, as the program looks it up.
QString programFile(const QString &name)
{
    const QDir dir(QCoreApplication::applicationDirPath());
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

void checkProgramFolder()
{
    const QString folder = QCoreApplication::applicationDirPath();
    report(folder == QLatin1String("/usr/lib/norvane"), "dossier du programme : " + folder);
    for (const char *name : {"Ding.wav", "bell.wav"}) {
        const QString path = programFile(QLatin1String(name));
        report(!path.isEmpty() && QFileInfo(path).isFile(),
               QStringLiteral("%1 : %2").arg(QLatin1String(name), path));
    }
    // The lists users edit are the configuration files of /etc, reached through links.
    for (const char *name : {"DOPAGE.TXT", "Conv.txt"}) {
        const QString path = programFile(QLatin1String(name));
        const QFileInfo info(path);
        report(!path.isEmpty() && info.isFile()
                   && info.canonicalFilePath().startsWith(QLatin1String("/etc/norvane/")),
               QStringLiteral("%1 : %2 -> %3")
                   .arg(QLatin1String(name), path, info.canonicalFilePath()));
    }
    // Modules that the program loads on demand load here, with every library they need.
    const QFileInfoList modules = QDir(folder).entryInfoList({QStringLiteral("*.so")}, QDir::Files);
    for (const QFileInfo &module : modules) {
        QLibrary library(module.filePath());
        const bool loaded = library.load();
        report(loaded,
               "module " + module.fileName() + (loaded ? "" : " : " + library.errorString()));
    }
}

void checkQtRuntime()
{
    report(QCoreApplication::translate("QPlatformTheme", "Cancel") == QLatin1String("Annuler"),
           QStringLiteral("boutons des dialogues de Qt en français (« Annuler »)"));
    const QStringList families = QFontDatabase::families();
    for (const char *family : {"Liberation Sans", "Liberation Serif"})
        report(families.contains(QLatin1String(family)), "police " + QLatin1String(family));
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const char *plugin : {"platforms/libqxcb.so", "printsupport/libcupsprintersupport.so",
                               "multimedia/libgstreamermediaplugin.so"}) {
        QPluginLoader loader(plugins + QLatin1Char('/') + QLatin1String(plugin));
        const bool loaded = loader.load();
        report(loaded, "greffon de Qt " + QLatin1String(plugin)
                           + (loaded ? "" : " : " + loader.errorString()));
    }
}

QStringList openToolNames(QMdiArea *area)
{
    static const QSet<QString> explanations = {QStringLiteral("frmInfo"),
                                               QStringLiteral("frmInfo2"), QStringLiteral("InfoJ")};
    QStringList names;
    // Each window of the frame is a subwindow named as the program names the window.
    for (QMdiSubWindow *sub : area->subWindowList()) {
        if (sub->isVisible() && !explanations.contains(sub->objectName()))
            names << sub->objectName();
    }
    return names;
}

void checkTools(QMainWindow *window)
{
    auto *menu = window->findChild<QMenu *>(QStringLiteral("mnuChoisir"));
    auto *area = window->findChild<QMdiArea *>();
    report(menu && area, QStringLiteral("menu « Choisir » et cadre des fenêtres"));
    if (!menu || !area)
        return;
    int entries = 0;
    int opened = 0;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            break; // "&Quitter" follows the tools
        ++entries;
        action->trigger();
        settle();
        const QStringList names = openToolNames(area);
        const QString caption = action->text().remove(QLatin1Char('&'));
        report(names.size() == 1, caption + " ouvre " + names.join(QStringLiteral(", ")));
        if (names.size() != 1)
            continue;
        ++opened;
        // The two lookup windows list what they read from the files of /etc/norvane.
        if (names.first() == QLatin1String("frmDopage")
            || names.first() == QLatin1String("frmConv")) {
            int rows = 0;
            for (auto *view : area->findChildren<QAbstractItemView *>())
                if (view->model() && view->window() == window)
                    rows = qMax(rows, view->model()->rowCount());
            report(rows > 0,
                   QStringLiteral("%1 montre %2 lignes lues").arg(names.first()).arg(rows));
        }
    }
    report(opened > 0 && opened == entries,
           QStringLiteral("%1 outils ouverts sur %2 du menu").arg(opened).arg(entries));
}

void run()
{
    QMainWindow *window = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<QMainWindow *>(w); main && main->isVisible())
            window = main;
    }
    if (!window) {
        QTimer::singleShot(50, qApp, run);
        return;
    }
    report(true, "fenêtre principale « " + window->windowTitle() + " »");
    checkProgramFolder();
    checkQtRuntime();
    checkTools(window);
    std::printf("%s\n", failures == 0 ? "le programme installé a passé chaque contrôle"
                                      : "des contrôles ont échoué");
    std::fflush(stdout);
    window->close();
    QCoreApplication::exit(failures == 0 ? 0 : 1);
}

void start()
{
    QTimer::singleShot(0, qApp, run);
    // A program that never shows its window fails rather than hangs.
    QTimer::singleShot(60000, qApp, [] {
        report(false, QStringLiteral("la fenêtre principale ne s'est pas montrée"));
        QCoreApplication::exit(1);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
