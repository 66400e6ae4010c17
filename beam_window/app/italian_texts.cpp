/*
 * Sets Italian (Italy) as the default locale, then loads Qt's qtbase translation for it from Qt's
 * translations directory and installs it.
 */
#include "app/italian_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installItalianTexts(QTranslator& translator) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    if (!translator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
