// The transaction of a text import into the project base: what every
// importer of the editors shares with the generic text import (TextImport.h).
#pragma once

#include "TextImport.h"

#include <QString>

#include <functional>
#include <stdexcept>

class TADOConnectionZV;

// A failure of the file read that says itself what is wrong (a node the
// mesh lacks, say): its text is shown instead of the format message.
class EImportacaoRecusada : public std::runtime_error {
public:
    explicit EImportacaoRecusada(const QString& texto);
};

// "Arquivo com formato incorreto. Erro encontrado na linha %d." for `linha`.
QString TextoFormatoIncorreto(int linha);

// Runs `corpo` in one transaction on the project connection: committed when
// it returns, rolled back whole when it throws. A refusal (EAbort: the user
// said No) ends silently. Any other failure turns the wait cursor off, goes
// to the log and is shown: an EImportacaoRecusada, a base another instance
// holds and a read-only base in their own words, anything else as the
// format message of the line `linha` holds when the failure stops `corpo`.
// Returns whether the rows were committed.
bool ImportaEmTransacao(const TImportacaoUi& ui, const int& linha, const std::function<void()>& corpo);
// The same block on `db`, with the text of its other failures given by the
// caller (a copy that reads no file, a line read under another message):
// `textoFalha` of the failure, unless it is one told in its own words.
bool ImportaEmTransacao(TADOConnectionZV& db, const TImportacaoUi& ui,
                        const std::function<QString(const std::exception&)>& textoFalha,
                        const std::function<void()>& corpo);
