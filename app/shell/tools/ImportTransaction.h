// The transaction of a text import into the project base: what every
// importer of the editors shares with the generic text import (TextImport.h).
#pragma once

#include "DatabaseError.h"
#include "TextImport.h"

#include <QString>

#include <functional>
#include <stdexcept>

class TADOConnectionZV;

// A failure of the file read that says itself what is wrong (a node the
// mesh lacks, say): its text is shown instead of the format message.
class EImportacaoRecusada : public corvane::ComponentError {
public:
    explicit EImportacaoRecusada(const QString& texto);
};

// What an import says about a failure that stops it: a held or read-only
// base and an EImportacaoRecusada (a decimal comma among them) in their own
// words, anything else as `textoDaImportacao` (its format message, say).
QString TextoDaFalha(const std::exception& e, const QString& textoDaImportacao);

// The format message: of the file as a whole, of the line `linha` ("... Erro
// encontrado na linha %d."), and of that line with what is wrong on it
// ("... Erro encontrado na linha %d: <causa>"). The only spelling of it.
QString TextoFormatoIncorreto();
QString TextoFormatoIncorreto(int linha);
QString TextoFormatoIncorreto(int linha, const QString& causa);

// Runs `corpo` in one transaction on the project connection: committed when
// it returns, rolled back whole when it throws. A refusal (EAbort: the user
// said No) ends silently. Any other failure turns the wait cursor off, goes
// to the log and is shown: an EImportacaoRecusada, a base another instance
// holds and a read-only base in their own words, anything else as the
// format message of the line `linha` holds when the failure stops `corpo`.
// Returns whether the rows were committed.
bool ImportaEmTransacao(const TImportacaoUi& ui, const int& linha, const std::function<void()>& corpo);
// `ui` whose wait window closes with the wait cursor when a failure stops
// the block, so that its message is shown after the wait window has gone
// (the block turns the cursor off before the message).
TImportacaoUi EsperaFechadaNaFalha(const TImportacaoUi& ui);

// The same block on `db`, with the text of its other failures given by the
// caller (a copy that reads no file, a line read under another message):
// `textoFalha` of the failure, unless it is one told in its own words.
bool ImportaEmTransacao(TADOConnectionZV& db, const TImportacaoUi& ui,
                        const std::function<QString(const std::exception&)>& textoFalha,
                        const std::function<void()>& corpo);

// What an import does with a failure, beyond the block's rule.
struct TRegrasImportacao {
    // The text shown for a failure not told in its own words.
    std::function<QString(const std::exception&)> texto;
    // Whether the failure came before the file's first line (the removal of
    // the old rows): rolled back and raised to the caller, not shown.
    std::function<bool()> antesDaPrimeiraLinha;
    // Whether the failure came on the file's last line (a truncated end,
    // often): the lines before it are committed and the failure is told all
    // the same; never for a held or read-only base, nor for a decimal comma
    // (the file's numbers are read as other numbers), which keep nothing.
    std::function<bool()> naUltimaLinha;
};

// The block with those rules. Returns whether rows were committed.
bool ImportaEmTransacao(TADOConnectionZV& db, const TImportacaoUi& ui, const TRegrasImportacao& regras,
                        const std::function<void()>& corpo);

// The same block for an import that hands what happened back to its window
// instead of showing it: the text a failure would show goes to `falha`
// (left empty when nothing failed, or on a silent refusal), a base that
// refuses the transaction itself included; the rest of `ui` (the log, the
// cursor) hears the block as above.
bool ImportaEmTransacao(TADOConnectionZV& db, const TImportacaoUi& ui, const TRegrasImportacao& regras, QString& falha,
                        const std::function<void()>& corpo);
