// Program-wide values of the data module's unit that many windows, models
// and tools read: the active study's folders, the folder of the program log,
// the connection-string item of the database file and whether the mesh in
// hand is geographic.
//
// The folders change only in the window thread while no model runs; model
// threads read them. Each value is guarded, so a read never sees half a text.
#pragma once

#include <QChar>
#include <QString>

// The TAB separator of the exchange files.
inline constexpr QChar Tabulacao = QLatin1Char('\t');

// The active study's base folder, always ending with "/" (empty: no study).
QString DiretorioBase();
// Sets the base folder; a "/" is added when missing (an empty text clears it).
void setDiretorioBase(const QString& dir);

// The active study's scratch folder ("Rascunho").
QString DiretorioRascunho();
void setDiretorioRascunho(const QString& dir);

// The folder the program log is saved to (empty: beside the program).
QString DiretorioLog();
void setDiretorioLog(const QString& dir);

// The connection-string item that names the database file ("Data Source").
QString PropriedadeArquivoBase();
void setPropriedadeArquivoBase(const QString& name);

// True while the mesh of the model in hand is given in longitude and latitude.
bool MalhaGeografica();
void setMalhaGeografica(bool on);

// Clears every value above (the unit's end).
void clearShellState();
