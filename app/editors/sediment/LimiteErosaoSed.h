// The erosion limits of a sediment model apart from the window: one value
// for a set of nodes, and the import of a node/limit file.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TADOConnectionZV;

// Writes `valor` into the erosion limit of the model's nodes `nos` (every
// node of the model when none), in one transaction of bound statements.
void AplicaLimiteErosaoSed(TADOConnectionZV& c, int msdid, const std::optional<std::vector<int>>& nos, double valor);

// The outcome of an import: 0 when every line was stored, else the number of
// the first line that failed (counting from 1, titles and blank lines
// included), the error's own text (for the log) and what the user reads (the
// format message of the line, or a refusal in its own words); a failed
// import stores nothing.
struct TImportacaoLimiteSed {
    int linhaErro = 0;
    QString erro;
    QString mensagem;
};
// Lines of "node limit" (tabs, blanks or commas); a line beginning with "#"
// is a title. An empty line, a missing or malformed field fails.
TImportacaoLimiteSed ImportaLimiteErosaoSed(TADOConnectionZV& c, int msdid, int malid, const QStringList& linhas);
