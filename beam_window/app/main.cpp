#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <optional>

#include "display_guard.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    std::optional<QApplication> app;
    {
        DisplayGuard guard;
        app.emplace(argc, argv);
    }
    QApplication::setApplicationVersion(QStringLiteral(BEAM_PATTERN_VERSION));

    // Qt's own texts in Italian (Italy); where a text has no translation, Qt's US English stands.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    Form1 form1;
    QObject::connect(&form1, &Form1::ended, &QCoreApplication::exit);
    form1.showMaximized();
    return app->exec();
}
