// The current field of a hydrodynamic run for the models that run on it:
// water level, velocity (depth-averaged, at one stored level or depth, or at
// every stored level and depth of a 3D run) and, when the run stored them,
// the wave quantities. Read from the stored files (RecuperaCV) or taken from
// a hydrodynamic model stepping in the same loop (AbsorveDados).
#pragma once

#include "ModelViews.h"
#include "TResultModelo.h"

#include <QVariant>

#include <optional>

class TMalha;

// Band kinds: where the velocity is taken.
enum TTipoFaixa : uint8_t {
    FaixaMedia = 1,               // depth-averaged ("M")
    FaixaNivel = 2,               // one stored level ("N")
    FaixaProfundidade = 3,        // one stored depth ("P")
    FaixaNiveis = 4,              // every stored level
    FaixaProfundidadesNiveis = 5, // every stored depth, then every stored level
};

// What the reader knows of its source run before reading any file.
struct TFonteCampoVelocidade {
    std::optional<TLinhaFonte> linha; // none: an empty reader
    int32_t numPontosVertical = 0;
    std::vector<int32_t> planos;                     // stored level numbers
    std::vector<float> profundidades;                // stored depths, m
    std::optional<double> posicao;                   // the chosen level number or depth (m)
    const std::vector<double>* rugosidade = nullptr; // the mesh's roughness amplitude per node
};

class TCampoVelocidade : public TResultModelo {
public:
    // Reads the source run mdhid (0: an empty reader). nivel: the level
    // number of kind 2; profundidade: the row id of the chosen depth of kind 3.
    TCampoVelocidade(int mdhid, const TMalha* Malha, bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo,
                     TTipoFaixa tipoFaixa, const QVariant& nivel, const QVariant& profundidade, bool comOndas);
    TCampoVelocidade(const TFonteCampoVelocidade& fonte, bool UsaCiclo, double tempoInicioCiclo, double tempoFinalCiclo,
                     TTipoFaixa tipoFaixa, bool comOndas);

    // The checks of a consumer about to run on this reader (message 1026).
    void Verifica(TModelo& modelo, int codCtrl, int CodErro1, bool modeloParticulas = false) const;
    // Brings the field to the consumer's time. Unless ConsideraAdvMeioPoroso,
    // nodes whose water stands within the roughness layer (level <= RH - H)
    // get no velocity. With com3d the full 3D arrays are sized for
    // pontosVerticais points per node.
    bool RecuperaCV(const TModelo& modelo, double tempo, double dt, bool ConsideraAdvMeioPoroso, bool com3d,
                    const std::vector<double>& H, const std::vector<double>& RH, QString& msgErro,
                    int pontosVerticais = 0);
    // Takes the current step of a hydrodynamic model of the same loop.
    void AbsorveDados(const THidroVista& kelvra, const std::vector<double>& H, bool consAdvMeioPoroso, bool com3d);

    bool LeArquivoResultado(corvane::ClientDataSet& qry, double tempo, TValores& Valor, QString& msgErro) override;

    TTipoFaixa TipoFaixa() const { return fTipoFaixa; }
    const std::vector<double>& Faixas() const { return fFaixa; }
    int32_t NumPRf() const { return fNumPRf; }
    // Vertical points per node of the source run.
    int32_t NumPontosVertical() const { return fNumPontosVertical; }
    const std::optional<double>& Posicao() const { return fPosicao; }
    // The filter of the band's file ("PLANO = ..." or "NIVEL = ..."), empty for "M".
    QString FiltroFaixa(int b) const;

    const std::vector<double>& elev() const { return fValor[0]; }
    const std::vector<double>& u() const { return fValor[fInicComFaixas]; }
    const std::vector<double>& v() const { return fValor[fInicComFaixas + 1]; }
    const std::vector<double>& DUDT() const { return fDValDT[fInicComFaixas]; }
    const std::vector<double>& DVDT() const { return fDValDT[fInicComFaixas + 1]; }
    const std::vector<double>& UBM() const { return fValor[comOndasCompletas() ? 1 : fInicComFaixas - 1]; }
    // Wave direction, radians in (-pi, pi]: interpolated through its cosine
    // and sine, so a turn across the cut never swings through zero.
    const std::vector<double>& DPO() const { return comOndasCompletas() ? fDPO : fValor[fInicComFaixas - 1]; }
    const std::vector<double>& tp() const { return fValor[comOndasCompletas() ? 3 : fInicComFaixas - 1]; }
    const std::vector<int16_t>& arrebentou() const { return farrebentou; }
    const std::vector<double>& u3d() const { return fU3D; }
    const std::vector<double>& v3d() const { return fV3D; }

protected:
    int TamanhoValor(int v) const override;

private:
    static TFonteCampoVelocidade leFonte(int mdhid, const TMalha* Malha, TTipoFaixa tipoFaixa, const QVariant& nivel,
                                         const QVariant& profundidade);
    void defineFaixas(const TFonteCampoVelocidade& fonte);
    bool comOndasCompletas() const { return fInicComFaixas == 6; }
    int indiceSeno() const { return fNumValores - 1; }
    bool leFaixa(corvane::ClientDataSet& qry, double tempo, int b, TValores& Valor, QString& msgErro);
    void leNivelEOndas(const corvane::ClientDataSet& qry, TValores& Valor, bool nivel) const;
    void anulaNaRugosidade(const std::vector<double>& H, const std::vector<double>& RH);
    void atualizaDerivados();

    TTipoFaixa fTipoFaixa = FaixaMedia;
    int32_t fNumPontosVertical = 0;
    int32_t fNumPlanos = 0;        // levels the run stored
    int32_t fNumProfundidades = 0; // depths the run stored
    std::optional<double> fPosicao;
    std::vector<double> fU3D, fV3D;
    std::vector<int16_t> farrebentou;
    std::vector<double> fDPO;
    const std::vector<double>* fRugosidade = nullptr;
};
