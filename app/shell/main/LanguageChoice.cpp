/*
 * Keeps the chosen language in the registry and applies it when the program loads. mudaIdioma only
 * stores a confirmed choice; loadChosenLanguage later reads it and installs the English module,
 * and enableLanguageItems offers the change that the loaded language leaves open.
 */
#include "LanguageChoice.h"

#include "FormZv.h"
#include "MainMenu.h"
#include "RegistrySettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>
#include <QUrl>

namespace corvane {

namespace {
const QString kLocalesKey = QStringLiteral("\\Software\\Corvane\\Locales");

QString valueName(const QString& programFile)
{
    // Encoding the separators makes the whole path one flat value name, so each program file has
    // its own setting: C:/Corvane/a.exe becomes C%3A%2FCorvane%2Fa.exe.
    return QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(programFile).absoluteFilePath()));
}
} // namespace

QString languageTag()
{
    // Without a translation the source text comes back, so "P" also stands for no module loaded.
    return QCoreApplication::translate("Corvane", "P");
}

QString englishModuleFile(const QString& programFile)
{
    const QFileInfo fi(programFile);
    // Only the last suffix is replaced: app.2.exe gives app.2.ENU.
    return fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".ENU");
}

QString storedLanguage(const QString& programFile)
{
    return RegistrySettings::readString(kLocalesKey, valueName(programFile));
}

void storeLanguage(const QString& programFile, const QString& code)
{
    RegistrySettings::write(kLocalesKey, valueName(programFile), code);
}

bool loadChosenLanguage(QCoreApplication& app, const QString& programFile)
{
    if (storedLanguage(programFile) != QLatin1String("ENU"))
        return false;
    // Owned by the application, since an installed translator must outlive this function.
    auto* translator = new QTranslator(&app);
    if (!translator->load(englishModuleFile(programFile))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void enableLanguageItems(MainMenu& menu, const QString& programFile)
{
    const QString tag = languageTag();
    if (QAction* us = menu.item(QStringLiteral("mnuMudaParaUS")))
        us->setEnabled(tag == QLatin1String("P") && QFileInfo(englishModuleFile(programFile)).isFile());
    if (QAction* br = menu.item(QStringLiteral("mnuMudaParaBR")))
        br->setEnabled(tag == QLatin1String("I"));
}

void mudaIdioma(Idioma idioma, const QString& programFile)
{
    const bool ingles = idioma == Idioma::Ingles;
    const QString question =
        ingles ? QStringLiteral(
                     "Do you want to change Corvane's language to English? For the change to take place, "
                     "it is necessary to close Corvane and open it again.")
               : QString::fromUtf8(
                     "Deseja mudar a lingua do Corvane para Português? Para a mudança ocorrer, é "
                     "necessário fechar o Corvane e abri-lo novamente.");
    if (TFormZv::MessageDlg(question, mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    storeLanguage(programFile, ingles ? QStringLiteral("ENU") : QStringLiteral("PTB"));
}

} // namespace corvane
