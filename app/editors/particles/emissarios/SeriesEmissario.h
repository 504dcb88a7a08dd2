// The eight time series of the outfall page (effluent discharge,
// concentration and T90, Secchi depths, temperature and salinity of a depth,
// dew point, cloud cover and solar radiation) share one set of routines,
// driven by a table of (table, step column, owner column). A series holds
// one row per step 1..n of its owner, without gaps; the time of step k is
// (k - 1) x interval after the model's initial instant (the T90 series
// counts the effluent's age from 0).
#pragma once

#include "TextImport.h"

#include <QString>

#include <vector>

enum class TSerieEmissarioTipo {
    Vazao,
    Concentracao,
    Contaminante,
    Visibilidade,
    TempSal,
    PontoOrvalho,
    CobNebulosa,
    RadiacaoSolar,
};

struct TColunaSerie {
    const char* nome;
    int posicao; // field of an import line
};

struct TSerieEmissario {
    TSerieEmissarioTipo tipo;
    const char* tabela;
    const char* passo;
    const char* dono;      // the owner's key column
    const char* intervalo; // the owner's interval column
    std::vector<TColunaSerie> valores;
    bool doInstanteInicial; // times from the model's initial instant (else from 0)
};

const std::vector<TSerieEmissario>& SeriesEmissario();
const TSerieEmissario& SerieEmissario(TSerieEmissarioTipo tipo);

// The time shown for a step.
double TempoDoPasso(const TSerieEmissario& serie, int passo, double intervalo, double instanteInicial);

// The rows an owner holds in a series.
int LinhasSerie(const TSerieEmissario& serie, int dono);

// A new row after the last one (its values empty); returns its step.
int InsereLinhaSerie(const TSerieEmissario& serie, int dono);

// Removes one step and lowers the later steps by one, in one transaction:
// the later steps move through negative numbers first, so no two rows of
// the owner ever hold the same step.
void RemoveLinhaSerie(const TSerieEmissario& serie, int dono, int passo);

// The import of a series file (an informative index, then the value or
// values): with stored rows the user is asked whether they go; kept rows
// are followed by the new ones. True when the rows were committed.
std::vector<TCamposTabela> CamposSerie(const TSerieEmissario& serie);
bool ImportaSerieEmissario(const TSerieEmissario& serie, const QString& arquivo, int dono, const TImportacaoUi& ui);

// The diffuser lines of a model from a file of eleven fields a line (name,
// depth, angle, diffusers, orifices per diffuser, orifice diameter,
// spacing, start and end coordinates); only those columns are written.
std::vector<TCamposTabela> CamposLinhaDifusora();
bool ImportaLinhasDifusoras(const QString& arquivo, int mtlid, const TImportacaoUi& ui);
