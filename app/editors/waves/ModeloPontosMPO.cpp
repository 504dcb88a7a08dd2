/*
 * Pages the bathymetry or current points of one model out of the project database into a table for
 * a view. `recarrega` stores the model's key and counts its points; `fetchMore` then appends up to
 * `kPagina` rows a call, first from `recarrega` and later as the view asks. `rowCount` reports
 * just the rows read, so `lidas()` serves as the row count, the offset of the next page and the
 * bound that `data` checks.
 */
#include "ModeloPontosMPO.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"

namespace {

// `contagem` binds the model's key as ?1; `pagina` binds the key, the page size and the offset as
// ?1, ?2 and ?3.
struct Consulta {
    const char* contagem;
    const char* pagina;
};

const Consulta& consulta(PontosMPO tipo)
{
    // The fixed sort is what lets LIMIT and OFFSET carry on from one page to the next.
    static const Consulta bat = {"SELECT COUNT(*) FROM REFDIFBATIMETRIA WHERE RDFID=?1",
                                 "SELECT RDBCOORDX, RDBCOORDY, RDBPROFUNDIDADE FROM REFDIFBATIMETRIA WHERE RDFID=?1 "
                                 "ORDER BY RDBCOORDX, RDBCOORDY LIMIT ?2 OFFSET ?3"};
    static const Consulta cor = {"SELECT COUNT(*) FROM REFDIFCORRENTE WHERE RDFID=?1",
                                 "SELECT RDCCOORDX, RDCCOORDY, RDCU, RDCV FROM REFDIFCORRENTE WHERE RDFID=?1 "
                                 "ORDER BY RDCCOORDX, RDCCOORDY LIMIT ?2 OFFSET ?3"};
    return tipo == PontosMPO::Batimetria ? bat : cor;
}

} // namespace

TModeloPontosMPO::TModeloPontosMPO(PontosMPO tipo, QObject* parent) : QAbstractTableModel(parent), tipo_(tipo)
{
    // The number of titles sets `columnCount`, and so how many values `fetchMore` takes from a
    // row: 3 for bathymetry, 4 for currents. Titles and SELECT columns must keep the same order.
    titulos_ = {traduz(QT_TRANSLATE_NOOP("Corvane", "X")), traduz(QT_TRANSLATE_NOOP("Corvane", "Y"))};
    if (tipo == PontosMPO::Batimetria)
        titulos_ << traduz(QT_TRANSLATE_NOOP("Corvane", "Profundidade (m)"));
    else
        titulos_ << traduz(QT_TRANSLATE_NOOP("Corvane", "U (m/s)")) << traduz(QT_TRANSLATE_NOOP("Corvane", "V (m/s)"));
}

void TModeloPontosMPO::recarrega(int rdfid)
{
    beginResetModel();
    rdfid_ = rdfid;
    linhas_.clear();
    total_ = 0;
    // Without a positive key or a data module the total stays 0, and `fetchMore` returns before it
    // touches the connection.
    if (rdfid > 0 && dmKqz) {
        corvane::SqliteStatement st(ProjectConnection().handle(), QString::fromLatin1(consulta(tipo_).contagem));
        VinculaValores(st, {rdfid});
        if (st.step())
            total_ = st.value(0).toInt();
    }
    // The reset ends before `fetchMore` announces its own insert, as the two notifications must
    // not nest.
    endResetModel();
    // The first page at once: the grid shows rows before any scroll.
    fetchMore({});
}

int TModeloPontosMPO::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : lidas();
}

int TModeloPontosMPO::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(titulos_.size());
}

QVariant TModeloPontosMPO::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= lidas())
        return {};
    return FormatFloat(QStringLiteral("#0.0000"),
                       linhas_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
}

QVariant TModeloPontosMPO::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Vertical)
        return section + 1;
    return section < titulos_.size() ? QVariant(titulos_[section]) : QVariant();
}

bool TModeloPontosMPO::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && lidas() < total_;
}

void TModeloPontosMPO::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || lidas() >= total_)
        return;
    std::vector<std::vector<double>> novas;
    corvane::SqliteStatement st(ProjectConnection().handle(), QString::fromLatin1(consulta(tipo_).pagina));
    // With 1200 points, successive calls read from offsets 0, 500 and 1000, the last one getting
    // 200 rows.
    VinculaValores(st, {rdfid_, kPagina, lidas()});
    const int colunas = columnCount();
    while (st.step()) {
        std::vector<double> l(static_cast<std::size_t>(colunas));
        for (int c = 0; c < colunas; ++c)
            l[static_cast<std::size_t>(c)] = st.value(c).toDouble();
        novas.push_back(std::move(l));
    }
    // The count promised rows that the query no longer gives: lowering the total makes
    // `canFetchMore` false, so the view stops asking.
    if (novas.empty()) {
        total_ = lidas();
        return;
    }
    // The last index is inclusive: 200 rows after 500 are announced as 500 to 699.
    beginInsertRows({}, lidas(), lidas() + static_cast<int>(novas.size()) - 1);
    for (auto& l : novas)
        linhas_.push_back(std::move(l));
    endInsertRows();
}
