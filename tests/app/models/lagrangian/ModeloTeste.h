// A particle model for the tests of its parts: the mesh, step and settings
// the test gives, a window that records the messages.
#pragma once

#include "JanelaML.h"
#include "ModelTestSupport.h"
#include "ModeloParticulas.h"
#include "TCampoVelocidade.h"
#include "TMalha.h"

namespace particletest {

class ModeloTeste : public ModeloParticulas {
public:
    // Keeps a reference to the mesh, not a copy, so the mesh must outlive the model. The model
    // step and the execution step both take the value of dt.
    ModeloTeste(QObject* window, const TMalha& malha, double dt) : malha_(malha)
    {
        setWindow(window);
        fpassoTempoModelo = dt;
        fpassoTempoExec = dt;
    }
    QString TipoModelo() const override { return QStringLiteral("ML"); }
    void Executa() override {}
    void Verifica(bool) override {}

    int mtlid() const override { return 1; }
    const TMalha& malhaHidro() const override { return malha_; }
    int transpCondicionado() const override { return transp; }
    int calcConc() const override { return conc; }
    double nivelMedioFA() const override { return nivel; }
    double elevacaoNo(int) const override { return elevacao; }
    double concMinimaDetectavel() const override { return cd; }
    std::unique_ptr<TCampoVelocidade> leitorCampoProximo() const override
    {
        // Each call builds a new reader from the current value of fonteCorrente, so a test must
        // fill that field before it runs anything that reads the current.
        return std::make_unique<TCampoVelocidade>(fonteCorrente, false, 0, 0, FaixaMedia, false);
    }
    bool consideraAdvMeioPoroso() const override { return true; }
    double dataInicialHidro() const override { return dataHidro; }

    TFonteCampoVelocidade fonteCorrente;
    // Counted in days from 30 December 1899, the scale the date check compares with the near
    // field's start.
    double dataHidro = 0;
    using TModelo::fDiretorioResultados;

    // Public values behind the overrides above, which a test may change between construction and
    // the run.
    int transp = 0, conc = 0;
    double nivel = 0, elevacao = 0, cd = 1e-3;
    using TModelo::fTempoFinalModelo;
    using TModelo::fTempoInicialModelo;

private:
    const TMalha& malha_;
};

} // namespace particletest
