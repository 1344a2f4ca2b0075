/*
 * Loads Qt's Chinese catalogue into a translator that the application owns as its parent; a failed
 * load deletes it at once.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtChineseTranslations(QCoreApplication& a_Application)
{
    auto* translator = new QTranslator(&a_Application);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
