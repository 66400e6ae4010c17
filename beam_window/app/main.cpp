#include <QApplication>
#include <QTranslator>
#include <optional>

#include "display_guard.h"
#include "form1.h"
#include "italian_texts.h"

int main(int argc, char* argv[]) {
    std::optional<QApplication> app;
    {
        DisplayGuard guard;
        app.emplace(argc, argv);
    }
    QApplication::setApplicationVersion(QStringLiteral(BEAM_PATTERN_VERSION));

    QTranslator qtTexts;
    installItalianTexts(qtTexts);

    Form1 form1;
    QObject::connect(&form1, &Form1::ended, &QCoreApplication::exit);
    form1.showMaximized();
    return app->exec();
}
