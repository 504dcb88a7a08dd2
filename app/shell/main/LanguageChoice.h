// The choice between the Portuguese texts and the English module. The
// English module lies beside the program, named like it with ".ENU" (a Qt
// translation file); the choice is a user setting under
// "\Software\Corvane\Locales" whose value name is the program's full path
// (percent-encoded, since the settings read "/" as a group separator) and
// whose data is "PTB" or "ENU". It takes effect at the next start.
#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

namespace corvane {

class MainMenu;

enum class Idioma { Portugues, Ingles };

// "P" with the Portuguese texts, "I" with the English module loaded.
QString languageTag();
// The English module of a program file.
QString englishModuleFile(const QString& programFile);
// The stored choice for a program file ("" when none).
QString storedLanguage(const QString& programFile);
void storeLanguage(const QString& programFile, const QString& code);

// At start: loads the English module when the choice is "ENU" and the module
// exists; true when it was loaded.
bool loadChosenLanguage(QCoreApplication& app, const QString& programFile);

// Enables "Change to English (US)" only with the Portuguese texts and the
// module present, "Mude para Português (BR)" only with the English texts.
void enableLanguageItems(MainMenu& menu, const QString& programFile);
// Asks and, on Yes, stores the choice for the running program.
void mudaIdioma(Idioma idioma, const QString& programFile);

} // namespace corvane
