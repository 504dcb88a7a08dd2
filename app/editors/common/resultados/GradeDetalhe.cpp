/*
 * Builds a grid whose data source is bound to the caller's query, then hands it the columns in one
 * call, in the order of the given field and caption pairs.
 */
#include "GradeDetalhe.h"

#include "DataSource.h"
#include "GridZv.h"
#include "TADOQueryZv.h"

TGridZv* GradeDetalhe(QWidget* pai, const char* nome, TADOQueryZv& ds,
                      const std::vector<std::pair<const char*, QString>>& colunas)
{
    auto* g = new TGridZv(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setDataSource(new TDataSource(g, &ds));
    std::vector<TGridColumn> cols;
    for (const auto& [campo, legenda] : colunas) {
        TGridColumn c;
        c.FieldName = QString::fromLatin1(campo);
        c.Caption = legenda;
        cols.push_back(c);
    }
    g->setColumns(cols);
    return g;
}
