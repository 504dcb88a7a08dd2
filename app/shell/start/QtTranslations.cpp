#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

std::unique_ptr<QTranslator> installQtTranslations(const QLocale& locale)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qtbase" holds the widgets' texts; "qt" is the catalogue of every module,
    // the only file for some languages.
    for (const char* catalogue : {"qtbase", "qt"}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(locale, QLatin1String(catalogue), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator.get()))
            return translator;
    }
    return nullptr;
}

QLocale programTextsLocale(bool englishLoaded)
{
    return englishLoaded ? QLocale(QLocale::English, QLocale::UnitedStates)
                         : QLocale(QLocale::Portuguese, QLocale::Brazil);
}
