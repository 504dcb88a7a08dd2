// The report of a query result: the rows grouped by the group columns, each
// group headed by their values, then the value columns of its rows, a total
// line per group and a final total for the columns marked to be totalled.
// The report is a table of its own (an in-memory base), printed as the grid
// prints, with the titles, formats and widths of the result's columns.
#pragma once

#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <vector>

namespace corvane {
class SqlDataset;
}

// The part a result column plays in the report.
struct ColunaRelatorio {
    int campo = 0;      // the result column
    bool grupo = true;  // a group column ("G"), else a value column ("V")
    bool total = false; // a value column totalled per group and overall
};

class TRelatorioConsulta {
public:
    // Builds the report of the whole result; `colunas` in report order.
    TRelatorioConsulta(corvane::SqlDataset& resultado, const std::vector<ColunaRelatorio>& colunas);
    TRelatorioConsulta(const TRelatorioConsulta&) = delete;
    TRelatorioConsulta& operator=(const TRelatorioConsulta&) = delete;

    // The report's lines, open, one field per report column.
    TADOQueryZv& linhas() { return *linhas_; }

    static QString textoTotalGrupo() { return QStringLiteral("Total"); }
    static QString textoTotalGeral() { return QStringLiteral("Total geral"); }

private:
    TADOConnectionZV base_;
    std::unique_ptr<TADOQueryZv> linhas_;
};
