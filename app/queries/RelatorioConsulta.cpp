/*
 * Turns a query result into the lines of a grouped report, with group headers, detail lines and
 * totals. Montagem settles the kind of each column, creates the table RELATORIO in an in-memory
 * database and inserts the lines in reading order, numbered in N. The constructor of
 * TRelatorioConsulta runs cria before preenche, then opens a query over that table and copies
 * labels, widths and formats from the source fields. The cells of a line are positional, so the
 * code that builds a line must follow the column order of cria.
 */
#include "RelatorioConsulta.h"

#include "FieldText.h"
#include "SqlDataset.h"
#include "TField.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

enum class Tipo { Texto, Inteiro, Real };

bool numero(const QVariant& v)
{
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double;
}

// How a value column is kept: numbers as numbers (so they keep their format
// and alignment), the rest as the text the grid shows.
Tipo tipoDoValor(corvane::SqlDataset& r, const TField& f)
{
    switch (f.DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftAutoInc:
        return Tipo::Inteiro;
    case ftFloat:
    case ftCurrency:
        return Tipo::Real;
    case ftUnknown:
        // A field without a known type is judged by its first non-null value; later rows are not
        // looked at. A column with nothing but nulls is kept as text.
        for (int row = 0; row < r.RecordCount(); ++row) {
            const QVariant v = r.valueAt(row, f.Index());
            if (!v.isNull())
                return !numero(v) ? Tipo::Texto : v.typeId() == QMetaType::Double ? Tipo::Real : Tipo::Inteiro;
        }
        return Tipo::Texto;
    default:
        return Tipo::Texto;
    }
}

// One report column with its running sums. `campo` points into the source result, which must
// outlive this object.
struct Coluna {
    ColunaRelatorio papel;
    const TField* campo;
    Tipo tipo;
    double somaGrupo = 0, somaGeral = 0;
};

class Montagem {
public:
    Montagem(TADOConnectionZV& base, corvane::SqlDataset& resultado, const std::vector<ColunaRelatorio>& papeis)
        : base_(base), resultado_(resultado)
    {
        for (const ColunaRelatorio& p : papeis) {
            const TField& f = resultado.Fields(p.campo);
            const Tipo t = p.grupo ? Tipo::Texto : tipoDoValor(resultado, f);
            // A total is kept only for a numeric column that is no group column. The rest of the
            // class relies on this and sums or prints totals without testing the type again.
            colunas_.push_back({{p.campo, p.grupo, !p.grupo && p.total && t != Tipo::Texto}, &f, t});
        }
        for (const Coluna& c : colunas_) {
            temGrupo_ = temGrupo_ || c.papel.grupo;
            temTotal_ = temTotal_ || c.papel.total;
        }
        // Without a group column the total lines need a column for their label.
        rotuloProprio_ = !temGrupo_ && temTotal_;
    }

    bool rotuloProprio() const { return rotuloProprio_; }
    const std::vector<Coluna>& colunas() const { return colunas_; }

    void cria()
    {
        QStringList defs;
        if (rotuloProprio_)
            defs << QStringLiteral("ROTULO VARCHAR(40)");
        for (size_t i = 0; i < colunas_.size(); ++i) {
            const Tipo t = colunas_[i].tipo;
            // Columns are called C0, C1 and so on, because the names in a result may repeat or be
            // no plain identifiers.
            defs << QStringLiteral("C%1 %2").arg(i).arg(t == Tipo::Inteiro ? QStringLiteral("INTEGER")
                                                        : t == Tipo::Real  ? QStringLiteral("REAL")
                                                                           : QStringLiteral("VARCHAR(255)"));
        }
        base_.ExecuteNative(QStringLiteral("CREATE TABLE RELATORIO (N INTEGER, ") + defs.join(QStringLiteral(", ")) +
                            QLatin1Char(')'));
    }

    void preenche()
    {
        // Empty until the first header is written, which tells "no group yet" from a group whose
        // key is blank.
        std::optional<QStringList> grupoAtual;
        for (int row = 0; row < resultado_.RecordCount(); ++row) {
            const QStringList chave = chaveDoGrupo(row);
            // Only neighbouring rows are compared, so the result must arrive sorted by its group
            // columns: keys A, B, A give three groups.
            if (temGrupo_ && (!grupoAtual || *grupoAtual != chave)) {
                if (grupoAtual)
                    fechaGrupo();
                grupoAtual = chave;
                cabecalho(chave);
            }
            detalhe(row);
        }
        // The loop closes a group when the next one begins, so the last one is closed here. An
        // empty result has no group to close, but still gets its grand total line if a column is
        // totalled.
        if (grupoAtual)
            fechaGrupo();
        if (temTotal_)
            linhaDeTotal(TRelatorioConsulta::textoTotalGeral(), true);
    }

private:
    // The key is made of the displayed texts, so values that look the same when formatted fall
    // into one group.
    QStringList chaveDoGrupo(int row) const
    {
        QStringList chave;
        for (const Coluna& c : colunas_)
            if (c.papel.grupo)
                chave << corvane::fieldText(*c.campo, resultado_.valueAt(row, c.campo->Index()));
        return chave;
    }

    void grava(const QVariantList& celulas)
    {
        QStringList marcas;
        // Runs one step past the cells because P0 is the line number: three cells need P0 to P3.
        for (qsizetype i = 0; i <= celulas.size(); ++i)
            marcas << QStringLiteral(":P%1").arg(i);
        TADOQueryZv ins(&base_, QStringLiteral("INSERT INTO RELATORIO VALUES (") + marcas.join(QLatin1Char(',')) +
                                    QLatin1Char(')'));
        // Counts from 1 across headers, details and totals, so sorting by N gives back the order
        // of writing.
        ins.SetParam(QStringLiteral("P0"), ++linhas_);
        for (qsizetype i = 0; i < celulas.size(); ++i)
            ins.SetParam(QStringLiteral("P%1").arg(i + 1), celulas[i]);
        ins.ExecSQL();
    }

    void cabecalho(const QStringList& chave)
    {
        // Needs no cell for ROTULO, as that column exists only when there is no group column.
        QVariantList celulas;
        int g = 0;
        for (const Coluna& c : colunas_)
            celulas << (c.papel.grupo ? QVariant(chave[g++]) : QVariant());
        grava(celulas);
    }

    void detalhe(int row)
    {
        QVariantList celulas;
        if (rotuloProprio_)
            celulas << QVariant();
        for (Coluna& c : colunas_) {
            if (c.papel.grupo) {
                // The header line already shows the group's values, so detail lines leave these
                // cells empty.
                celulas << QVariant();
                continue;
            }
            const QVariant v = resultado_.valueAt(row, c.campo->Index());
            if (c.tipo == Tipo::Texto) {
                celulas << (v.isNull() ? QVariant() : QVariant(corvane::fieldText(*c.campo, v)));
            } else {
                celulas << v;
                // Nulls are left out of the sums. Both sums grow together, but only the group sum
                // is reset: with 10 and 20 in one group and 5 in the next, the group totals are 30
                // and 5 and the grand total is 35.
                if (c.papel.total && !v.isNull()) {
                    c.somaGrupo += v.toDouble();
                    c.somaGeral += v.toDouble();
                }
            }
        }
        grava(celulas);
    }

    void fechaGrupo()
    {
        if (temTotal_)
            linhaDeTotal(TRelatorioConsulta::textoTotalGrupo(), false);
        // Done even when no total line is written, and after that line, which reads the sums.
        for (Coluna& c : colunas_)
            c.somaGrupo = 0;
    }

    void linhaDeTotal(const QString& rotulo, bool geral)
    {
        QVariantList celulas;
        bool rotuloPosto = false;
        if (rotuloProprio_) {
            celulas << rotulo;
            rotuloPosto = true;
        }
        // The label goes into its own column or else into the first group column; further group
        // columns stay empty. Sums are doubles, and SQLite stores a whole value as an integer
        // again in an INTEGER column.
        for (const Coluna& c : colunas_) {
            if (c.papel.grupo && !rotuloPosto) {
                celulas << rotulo;
                rotuloPosto = true;
            } else if (c.papel.total) {
                celulas << (geral ? c.somaGeral : c.somaGrupo);
            } else {
                celulas << QVariant();
            }
        }
        grava(celulas);
    }

    TADOConnectionZV& base_;
    corvane::SqlDataset& resultado_;
    std::vector<Coluna> colunas_;
    bool temGrupo_ = false, temTotal_ = false, rotuloProprio_ = false;
    int linhas_ = 0;
};

} // namespace

TRelatorioConsulta::TRelatorioConsulta(corvane::SqlDataset& resultado, const std::vector<ColunaRelatorio>& colunas)
{
    base_.OpenInMemory();
    Montagem m(base_, resultado, colunas);
    m.cria();
    m.preenche();
    linhas_ = std::make_unique<TADOQueryZv>(&base_, QStringLiteral("SELECT * FROM RELATORIO ORDER BY N"));
    linhas_->Open();
    // The order column is no column of the report.
    linhas_->Fields(0).setVisible(false);
    const int rotulo = static_cast<int>(textoTotalGeral().size()) + 1;
    // Field 0 is the hidden N, so the report's fields start at 1, and at 2 when the label column
    // is present.
    int campo = 1;
    if (m.rotuloProprio()) {
        TField& f = linhas_->Fields(campo++);
        f.setDisplayLabel(QString());
        f.setDisplayWidth(rotulo);
    }
    bool primeiroGrupo = true;
    for (const Coluna& c : m.colunas()) {
        TField& f = linhas_->Fields(campo++);
        f.setDisplayLabel(c.campo->DisplayLabel());
        // The first group column also carries the total labels.
        const bool rotulos = c.papel.grupo && primeiroGrupo;
        primeiroGrupo = primeiroGrupo && !c.papel.grupo;
        f.setDisplayWidth(rotulos ? std::max(c.campo->DisplayWidth(), rotulo) : c.campo->DisplayWidth());
        // Text cells were formatted when they were written; numbers were stored raw and still need
        // the source's format.
        if (c.tipo != Tipo::Texto)
            f.setDisplayFormat(c.campo->DisplayFormat());
    }
}
