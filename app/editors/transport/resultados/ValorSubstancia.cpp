/*
 * Turns a field expression into a reader called once per row. The constructor resolves the
 * expression to columns, and the call then sums them or hands them to the oxygen saturation rule,
 * so name lookups stay out of the row loop. The readers keep pointers into the dataset and must
 * not outlive its loaded data.
 */
#include "ValorSubstancia.h"

#include "CampoSubstancia.h"
#include "ClientDataSet.h"
#include "MeshUnit.h"

namespace {

const QString kDeficitOD = QStringLiteral("CONC_OD-ODSAT");

} // namespace

QString CampoDoCodigo(TTipoSubstancia codigo)
{
    // A negative code becomes a huge unsigned index, so one comparison rejects both ends of the
    // range.
    const auto i = static_cast<std::size_t>(codigo);
    return i < CampoSubstancia.size() ? QString::fromLatin1(CampoSubstancia[i]) : QString();
}

TColunaLida::TColunaLida(corvane::ClientDataSet& ds, const QString& nome) : ds_(&ds), indice_(ds.fieldIndex(nome))
{
    if (indice_ < 0) // the dataset's own message for a missing field
        ds.fieldByName(nome);
    const corvane::CdsColumn& c = ds.storedColumn(indice_);
    if (c.def.type == corvane::FieldType::Double)
        valores_ = &c.doubles;
}

double TColunaLida::operator()(std::size_t linha) const
{
    if (valores_ == nullptr)
        return ds_->floatAt(linha, indice_);
    // Reading the stored vector directly bypasses the dataset's handling of empty values, so the
    // empty marker is turned into 0 here.
    const double v = (*valores_)[linha];
    return v == corvane::kEmptyDouble ? 0.0 : v;
}

TValorSubstancia::TValorSubstancia(corvane::ClientDataSet& ds, const QString& campo, double altitude)
    : altitude_(altitude)
{
    if (campo.compare(kDeficitOD, Qt::CaseInsensitive) == 0) {
        saturacao_ = true;
        // The order matters: the call operator passes these columns by position.
        for (const char* n : {"CONC_OD", "CONC_TEMPERATURA", "CONC_SALINIDADE"})
            colunas_.emplace_back(ds, QString::fromLatin1(n));
        return;
    }
    if (!campo.contains(QLatin1Char(';'))) {
        colunas_.emplace_back(ds, campo);
        return;
    }
    // The empty part after the closing ";" is skipped; "A;B;" gives two columns.
    for (const QString& n : campo.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        colunas_.emplace_back(ds, n);
}

double TValorSubstancia::operator()(std::size_t linha) const
{
    if (saturacao_)
        return ODSaturacao(colunas_[0](linha), colunas_[1](linha), colunas_[2](linha), altitude_);
    double s = 0;
    for (const TColunaLida& c : colunas_)
        s += c(linha);
    return s;
}
