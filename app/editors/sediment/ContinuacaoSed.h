// The continuation condition of a sediment model apart from the window: the
// output times a run has stored, and the rows of the condition filled from
// the bed state of one run at one time (optionally extrapolated from two
// further runs), classes matched by diameter.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class TADOConnectionZV;

// The times from `inicio` by `intervalo` up to `fim` whose spatial result
// file exists in the results folder of `diretorio`, up to the first missing
// one (none when the interval is not positive). Raises, naming the results
// folder, when more than kMaxTemposListados times are stored or two
// consecutive times would read the same ("#0.000").
std::vector<double> TemposContinuacaoSed(const QString& diretorio, double inicio, double fim, double intervalo);

// One run the condition is taken from: its model, results folder, kind
// (1 single sediment) and morphological factor.
struct TRodadaContinuacaoSed {
    int msdid = 0;
    QString diretorio;
    int tipoModelo = 1;
    double fam = 1;
};
// The run of a sediment model row (none when there is no such model).
std::optional<TRodadaContinuacaoSed> RodadaContinuacaoSed(TADOConnectionZV& c, int msdid);

struct TImportacaoContinuacaoSed {
    TRodadaContinuacaoSed rodada;
    std::optional<TRodadaContinuacaoSed> ano2, ano3; // both or neither count
    double tempo = 0;
    double fator = 1; // "Fator Morfológico", several classes only
};

// Replaces the rows of model `msdid` (mesh `malid`) in one transaction. One
// sediment: D1 + 3 (D3 - D2) of the "HCORR_" column of the hydrodynamic
// model's formula (else of the model's first chosen formula), percentage
// 100. Several classes: ((H - base) fam + base) F with H = E1 + 3 (E3 - E2)
// of each class's eroded height, and the class's percentage. Raises "As
// classes de sedimento não correspondem." for a class without a counterpart
// of the same diameter, the reader's message for a file that cannot be read
// or lacks the column; nothing is written then.
void ImportaContinuacaoSed(TADOConnectionZV& c, int msdid, int malid, const TImportacaoContinuacaoSed& p);
