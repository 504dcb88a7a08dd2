// Result files of a 1D transport model written in the model's own layouts
// (the station series "E1Q" and the spatial results "MQU"), for the export
// and graph tests and the bench.
#pragma once

#include "ClientDataSet.h"
#include "Estacoes.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "SubstanceList.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace transp1dtest {

// The value of field `campo` at record (or section) `i`.
using TValorCampo = std::function<double(const QString& campo, int i)>;

inline std::vector<int> codigosModelo(int tipo, int sal, int temp)
{
    int n = 0;
    std::vector<int> codigos, posicoes;
    MontaListaSubstancias(tipo, sal, temp, n, codigos, posicoes);
    codigos.resize(static_cast<std::size_t>(n));
    return codigos;
}

// Station `numero`'s file with records at `tempos` (s).
inline void gravaEstacao(const QString& pasta, int numero, int tipo, int sal, int temp,
                         const std::vector<double>& tempos, const TValorCampo& valor)
{
    corvane::ClientDataSet ds;
    for (const auto& c : CamposEstacaoMT1D(tipo, codigosModelo(tipo, sal, temp)))
        ds.addFieldDef(c.name, c.type, c.size);
    ds.createDataSet();
    ds.appendRows(tempos.size());
    for (std::size_t i = 0; i < tempos.size(); ++i)
        for (int c = 0; c < ds.fieldCount(); ++c) {
            const QString nome = ds.field(c).fieldName();
            ds.setFloatAt(i, c, nome == QLatin1String("TEMPO") ? tempos[i] * 1000 : valor(nome, static_cast<int>(i)));
        }
    ds.saveToFile(QDir(pasta).filePath(NomeArquivoSerieEstacao(QStringLiteral("E1Q"), numero)));
}

// The spatial result of time `t` (s) with one row per name of `secoes`, in
// that order.
inline void gravaEspacial(const QString& pasta, double t, int tipo, int sal, int temp, const QStringList& secoes,
                          const TValorCampo& valor)
{
    corvane::ClientDataSet ds;
    CriaArquivoResultado(ds, CamposQualidade1D(tipo != 0, codigosModelo(tipo, sal, temp)));
    ds.appendRows(static_cast<std::size_t>(secoes.size()));
    for (int i = 0; i < secoes.size(); ++i) {
        ds.setStringAt(static_cast<std::size_t>(i), 0, secoes[i]);
        for (int c = 1; c < ds.fieldCount(); ++c)
            ds.setFloatAt(static_cast<std::size_t>(i), c, valor(ds.field(c).fieldName(), i));
    }
    ds.saveToFile(QDir(pasta).filePath(NomeArquivoResultado(PrefixoResultado::Qualidade1D, t)));
}

inline QStringList linhasArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.back().isEmpty())
        l.removeLast();
    return l;
}

} // namespace transp1dtest
