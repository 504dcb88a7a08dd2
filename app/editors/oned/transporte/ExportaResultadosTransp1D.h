// The result exports of a 1D transport model: the station series and the
// section series, each as the comma-separated table that the graph program
// reads or as a client-dataset table for the result window, and the result
// table shared with the one-time section profile. The columns of every
// output come from ColunasSaidaTransp1D. Text files in UTF-8 with LF,
// numbers with ".". They only read result files; nothing here needs the
// window.
#pragma once

#include "ColunasSaidaTransp1D.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace corvane {
class ClientDataSet;
}

// A station as the exports take it (the station export reads `nome` and
// `numero`).
struct TEstacao1D {
    QString nome;
    int numero = 0; // EQ1NUMERO: names its "E1Q" file
    int secao = 0;  // SE1ID
    double coordx = 0;
};
using TEstacao1DArray = std::vector<TEstacao1D>;

// The export options (a set): the concentration (always written) and the
// water age of the generic kind in seconds, hours or days.
enum TOpcaoExporta1D { oeConcentracao = 1, oeIdadeSegundos = 4, oeIdadeHoras = 8, oeIdadeDias = 16 };
// The options of the result-window tables.
inline constexpr int kOpcoesTabela1D = oeConcentracao | 2;

// What the exports read of the model.
struct TModeloExporta1D {
    int tipo = 0;            // MT1TIPOMODELO
    int calcSalinidade = 0;  // MT1TIPOCALCSALINIDADE
    int calcTemperatura = 0; // MT1TIPOCALCTEMPERATURA
    QString pasta;           // the model's result folder
    double T90 = 0;          // MT1VALORT90 (s)
    double altitude = 0;     // M1DALTITUDE of the mesh (m), for the oxygen saturation
    double dataInicial = 0;  // day number of time 0: the 1D hydrodynamic model's start date
};

// The length in seconds of the water-age unit of `opcoes`; 0 when no age
// is asked for (or the kind has none).
double UnidadeIdade1D(int tipo, int opcoes);

// The station series from the "E1Q" files in the model's folder. Text: the
// header, then one line per time of any station in time order (a station
// without that time leaves its values empty), written at the end even when
// a file is missing. Table: one record per record of the stations' files.
// Returns 1 + the records of the last station read. Raises "O arquivo com
// os resultados da estação não foi encontrado." for a missing file.
int ExportaResultadoEstacoes(const TModeloExporta1D& m, const QString& arquivo, const TEstacao1DArray& estacoes,
                             bool texto, int opcoes);

// The times a section series exports: the block from the first selected
// row as long as the selection, or every time when one or none is selected.
std::vector<double> TemposExportados1D(const std::vector<double>& tempos, const std::vector<int>& selecionadas);

// A step of the wait window (its text); false when the user cancelled.
using TPassoExporta1D = std::function<bool(const QString& texto)>;

// The series of the named sections at `tempos` (seconds) from the spatial
// result files: each file is read once and its rows found by name. A
// section missing from a file keeps its values empty there and is named,
// with the times, in `aviso` (empty when none). Returns the number of
// times less one. A missing file or field raises the data layer's error
// (what was written stays).
int ExportaSerieSecoes(const TModeloExporta1D& m, const QString& arquivo, const QStringList& secoes,
                       const std::vector<double>& tempos, bool texto, int opcoes, const TPassoExporta1D& passo = {},
                       QString* aviso = nullptr);

// The result table bound to `arquivo` (an existing file deleted first),
// open, change log off: "X" (profile) or "TEMPO", the kind's value fields,
// then "SECAO" (100 characters) for a profile. Saved when closed or freed.
std::unique_ptr<corvane::ClientDataSet> CriaTabelaResultado(const TModeloExporta1D& m, const QString& arquivo,
                                                            bool perfil);

// The values of a column list from the rows of one spatial result file,
// its fields found once. Raises the data layer's error for a missing field.
class TLeitorValores1D {
public:
    TLeitorValores1D(const corvane::ClientDataSet& ds, const TColunasSaida1D& colunas, double altitude);
    // The value of column `k` (without its factor, water age as CONC) at
    // `linha`; NaN for a column without a value.
    double valor(std::size_t linha, std::size_t k) const;
    std::size_t colunas() const { return fontes_.size(); }

private:
    struct Fonte {
        TFonteValor1D f;
        std::vector<int> campos;
    };
    const corvane::ClientDataSet& ds_;
    std::vector<Fonte> fontes_;
    double altitude_;
};

// Appends a record to `tabela` (made by CriaTabelaResultado) and fills its
// value fields from row `linha` of the reader's file; the caller sets
// "TEMPO", or "X" and "SECAO", and posts.
void CopiaConcentracoesSecao(const TLeitorValores1D& fonte, std::size_t linha, corvane::ClientDataSet& tabela);
