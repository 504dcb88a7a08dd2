/*
 * Joins the coupled wave script to a running hydrodynamic model. The adapter answers what the
 * script asks by forwarding to the model, and the script class passes the model's calls on to its
 * TRoteiroMPO together with that adapter. Failed checks leave an error code in the model, which
 * the two verifying calls turn into an exception. Results travel by swapping the run's arrays into
 * the script's record for the length of one call.
 */
#include "RoteiroMPOHidro.h"

#include "DatabaseError.h"
#include "THidro.h"
#include "TMalha.h"

#include <utility>

namespace {

// Swaps the run's arrays into the script's output record and back, also
// when the blending raises.
class CamposEmprestados {
public:
    // Two swaps cancel out, so the arrays are lent exactly for this object's lifetime. A copy
    // would run a further swap in its destructor and leave them on the wrong side, hence the
    // deleted copy operations.
    CamposEmprestados(TCamposRoteiroMPO& r, const TCamposOndasMH& c) : fR(r), fC(c) { troca(); }
    ~CamposEmprestados() { troca(); }
    CamposEmprestados(const CamposEmprestados&) = delete;
    CamposEmprestados& operator=(const CamposEmprestados&) = delete;

private:
    void troca()
    {
        std::swap(fR.SXX, fC.SXX);
        std::swap(fR.SYY, fC.SYY);
        std::swap(fR.SXY, fC.SXY);
        std::swap(fR.direcao, fC.direcao);
        std::swap(fR.periodo, fC.periodo);
        std::swap(fR.UBM, fC.UBM);
        std::swap(fR.wmsl, fC.wmsl);
        std::swap(fR.altura, fC.altura);
        std::swap(fR.arrebentou, fC.arrebentou);
    }
    TCamposRoteiroMPO& fR;
    const TCamposOndasMH& fC;
};

} // namespace

// ---- the hydrodynamic model as the script sees it

MHAcopladoMPOHidro::MHAcopladoMPOHidro(THidro& kelvra, const TParamRoteiroMPO& p) : fHidro(kelvra), fParam(p)
{
}

int32_t MHAcopladoMPOHidro::IdMH() const
{
    return fHidro.mdhid();
}

QObject* MHAcopladoMPOHidro::JanelaMH() const
{
    return fHidro.windowHnd();
}

// The element table's first nine columns are the smoothing library's table.
TMalhaAcopladaMPO MHAcopladoMPOHidro::MalhaMH() const
{
    // The result carries raw pointers into the mesh's arrays; resizing those arrays makes it
    // stale.
    const TMalha& m = fHidro.mal();
    return {m.NumElementos,   m.numNos,       m.Elementos.data(),      m.NODREP.data(),
            m.nos.X.data(),   m.nos.Y.data(), m.nos.Rugosidade.data(), m.Local().CteGravidade(),
            m.Georeferencia()};
}

TFiltroMPO MHAcopladoMPOHidro::FiltroMPO() const
{
    return {fParam.comFiltro, fParam.numVezesFiltro, fParam.pesoFiltro};
}

double MHAcopladoMPOHidro::NivelNo(int32_t i) const
{
    const std::vector<double>& g = fHidro.Vista().fGRHS();
    const size_t k = 3 * static_cast<size_t>(i);
    // Three values are stored per node and the first is returned: node 2 reads element 6. A
    // negative or too large index gives 0.
    return i >= 0 && k < g.size() ? g[k] : 0.0;
}

double MHAcopladoMPOHidro::TempoInicialSimulacaoMH() const
{
    return fHidro.TempoInicialSimulacao();
}

double MHAcopladoMPOHidro::TempoFinalSimulacaoMH() const
{
    return fHidro.TempoFinalSimulacao();
}

bool MHAcopladoMPOHidro::TestaCondicaoMH(bool condicao, int codCtrl, int codErro, const QString& msg, int msgErr,
                                         TMsgDlgBtn DefaultBtn)
{
    return fHidro.TestaCondicao(condicao, codCtrl, codErro, msg, msgErr, DefaultBtn);
}

int MHAcopladoMPOHidro::CodErroMH() const
{
    return fHidro.codErro();
}

void MHAcopladoMPOHidro::DefineErroMH(int codigo, const QString& texto)
{
    fHidro.DefineErroAcoplado(codigo, texto);
}

// ---- the script of the running model

RoteiroMPOHidro::RoteiroMPOHidro(THidro& kelvra, const TParamRoteiroMPO& p)
    : fDono(std::make_unique<MHAcopladoMPOHidro>(kelvra, p)), fMH(*fDono), fRoteiro(fMH, p.tipoTransfValores)
{
}

// fDono stays null here, so the caller keeps ownership of the view.
RoteiroMPOHidro::RoteiroMPOHidro(MHAcopladoMPO& kelvra, int32_t tipoTransfValores)
    : fMH(kelvra), fRoteiro(fMH, tipoTransfValores)
{
}

void RoteiroMPOHidro::paraComErro()
{
    // The checks record their failure instead of throwing it, so this must follow them directly.
    if (fMH.CodErroMH() != 0)
        throw corvane::EAbort();
}

void RoteiroMPOHidro::Verifica()
{
    fRoteiro.Verifica(fMH);
    paraComErro();
}

void RoteiroMPOHidro::VerificaMPOs()
{
    fRoteiro.VerificaMPOs(fMH);
    paraComErro();
}

void RoteiroMPOHidro::Inicializa(double tempo, const std::vector<double>& H)
{
    fRoteiro.Inicializa(fMH, tempo, H);
}

void RoteiroMPOHidro::Recupera(double tempo, const std::vector<double>& H, const TCamposOndasMH& campos)
{
    // Must be declared before the call: its destructor returns the arrays even when Recupera
    // throws.
    const CamposEmprestados emprestados(fCampos, campos);
    fRoteiro.Recupera(fMH, tempo, H, fCampos);
}

void RegistraRoteiroMPO()
{
    DefineFabricaCoupledWaveScript([](THidro& kelvra, const TParamRoteiroMPO& p) -> std::unique_ptr<CoupledWaveScript> {
        return std::make_unique<RoteiroMPOHidro>(kelvra, p);
    });
}
