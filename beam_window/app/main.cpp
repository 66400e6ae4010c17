#include <QApplication>
#include <QTranslator>

#include "app/form1.h"
#include "app/italian_texts.h"
#include "app/startup_guard.h"

int main(int argc, char* argv[]) {
    // Until Form1 and its native window exist, a start that fails ends with an account on stderr, not an abort.
    StartupGuard startup;
    QApplication app(argc, argv);
    if (!startup.checkScreenDepth()) return StartupGuard::kExitStatus;
    QApplication::setApplicationVersion(QStringLiteral(BEAM_PATTERN_VERSION));

    QTranslator qtTexts;
    installItalianTexts(qtTexts);

    Form1 form1;
    startup.end();
    QObject::connect(&form1, &Form1::ended, &QCoreApplication::exit);
    form1.showMaximized();
    return app.exec();
}
