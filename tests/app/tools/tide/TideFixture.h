// A project base copied from the template with one study, the data module
// opened on it, and helpers that write analyses and measurements; the fake
// analysis engine records each call and answers with the results it is given.
#pragma once

#include "ShellTestSupport.h"
#include "TdmKqz.h"
#include "analise.h"

#include <QDateTime>

#include <memory>
#include <vector>

namespace tidetest {

// What one call of the fake engine received (arrays copied at their counts).
struct ChamadaAnalise {
    AnaliseArgs args{};
    std::vector<int32_t> konAnalisada, konInferida, kontab, parRayleigh;
    std::vector<double> freqAnalisada, freqInferida, relAmplitude, difFase, serie;
};

// The fake's answer: a code and the results it writes on success.
struct RespostaAnalise {
    int32_t codigo = ANALISE_OK;
    std::vector<int32_t> konResult;
    std::vector<double> amp, fase;
};

std::vector<ChamadaAnalise>& chamadas();
RespostaAnalise& resposta();
// Installs the fake in the model framework's engine tables (and removes it).
void instalaFakeAnalise();
void removeFakeAnalise();

class TideBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL on the open project connection.
    void exec(const QString& sql);
    QString valor(const QString& sql);
    // A station of study 1 with the given period and options.
    int novaAnalise(int anmid, const QDate& ini, int horaIni, const QDate& fim, int horaFim, double intervalo = 5);
    // Measurements every `passo` minutes from `inicio`, `n` of them, levels f(i).
    void medicoes(int anmid, const QDateTime& inicio, int n, double passo, double nivel = 1.0);

    shelltest::ScratchDir dir_;
    shelltest::Recorder rec_;
    std::unique_ptr<TdmKqz> module_;
    QString file_;
    TFormatSettings savedUser_, savedProgram_;
};

} // namespace tidetest
