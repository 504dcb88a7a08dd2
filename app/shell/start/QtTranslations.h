// Qt's own texts (the standard buttons "Sim"/"Não", the file dialogs, the
// context menus of the edits) in the program's language, so they match the
// program's texts whatever the desktop's language.
#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

// Loads and installs Qt's translation for `locale` from Qt's translations
// folder; null when Qt has none for that language (the texts stay English).
// The translation stays installed while the returned object lives.
std::unique_ptr<QTranslator> installQtTranslations(const QLocale& locale);

// The language of the program's texts: Brazilian Portuguese, or American
// English when the English module was loaded.
QLocale programTextsLocale(bool englishLoaded);
