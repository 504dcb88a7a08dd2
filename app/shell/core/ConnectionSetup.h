// The connection string of a project database and the compaction of its file.
#pragma once

#include <QString>
#include <functional>

class TADOConnectionZV;

// The provider named first and the one tried when the first cannot open a file.
extern const QString kProvedorACE; // "Microsoft.ACE.OLEDB.12.0"
extern const QString kProvedorJet; // "Microsoft.Jet.OLEDB.4.0"

// Closes `connection` and gives it the connection string of `fileName` with
// `provider` (not opened). The file goes in the item named by
// PropriedadeArquivoBase ("Data Source").
void MontaConexao(TADOConnectionZV& connection, const QString& fileName, const QString& provider);

// Connects `connection` to the database file: with the first provider when a
// scratch connection opens the file, else, when the file exists, with the
// second one (whose error reaches the caller). A missing file leaves the
// connection closed; no file is ever created.
void DefineProvedor(TADOConnectionZV& connection, const QString& fileName);

// Compacts the database file in place: a compacted copy is written to
// "TEMP<name>" beside it, checked, flushed to disk and renamed over the
// original in one step. Any failure leaves the original untouched, removes
// the copy, logs "Não conseguiu compactar a base de dados." (and the reason
// on a second line) and returns false. No connection may be open on the file.
bool CompactaBase(const QString& fileName, const std::function<void(const QString&)>& addLog = {});
