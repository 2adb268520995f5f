#include "app/application.h"

#include "app/settingskeptnowhere.h"
#include "app/tools.h"
#include "forms/accessibility.h"
#include "forms/fonts.h"
#include "forms/programstyle.h"
#include "shell/mdiform1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void setupApplication(QApplication &app)
{
    // Qt's classic style draws what the users know: group captions on the frame line, 3-D
    // borders, the option buttons and title bars of the older desktops.
    QApplication::setStyle(new ProgramStyle);
    fonts::installSubstitutes();
    accessibility::install();
    QApplication::setFont(fonts::msSansSerif(8.25));
    QApplication::setApplicationName(QStringLiteral("Norvane"));
    QApplication::setWindowIcon(applicationIcon());
    keepSettingsForThisRunOnly(app);

    // OK / Annuler on Qt's own buttons, whatever the language of the desktop.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

std::unique_ptr<MDIForm1> createMainWindow()
{
    return std::make_unique<MDIForm1>(programTools());
}
