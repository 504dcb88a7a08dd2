/*
 * Builds the sediment model in stages and turns any failure into a code and a text. Failed checks
 * reach the constructor's handlers as EAbort, other failures as standard exceptions; a coupled
 * model passes both on by throwing, a standalone one reports them by message and stays
 * constructed. The other functions choose result columns by model kind and register the standalone
 * builder.
 */
#include "TModSed.h"

#include "AcoplamentoHidro.h"
#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "TExecML.h"
#include "TMalha.h"

TModSed::TModSed(const THidroTransporte* owner, QObject* window, const TMalha* malhaModAcoplado, int msdId,
                 bool iraExecutar, std::optional<double> tempoInic, std::optional<double> tempoFinal, double dtc,
                 bool fazVerificacao, int formulaUsadaPeloMH)
    : fMSDID(msdId), fAcoplado(malhaModAcoplado != nullptr), fDono(owner)
{
    setWindow(window);
    try {
        if (!malhaModAcoplado)
            EnviaMensagem(ModelMessage::LendoInformacoes, 0, 0);
        // Returning here leaves Malha and Front null, so malha() must not be called on such an
        // object.
        if (msdId <= 0)
            return;
        leLinha(malhaModAcoplado, tempoInic, tempoFinal, dtc, formulaUsadaPeloMH);
        leClasses();
        // The boundary reads the mesh, MDHID and the classes from this still unfinished object, so
        // the row and the classes have to be read first.
        Front = std::make_unique<TFronteiraMS>(*this, fModoFronteira, fIntervaloFronteira);
        fCondInt = std::make_unique<TCondicaoInternaMSNC>(*this, fMSDID, fComCondInterna);
        const int nn = Malha->numNos;
        fEspLim = std::make_unique<TEspessuraLimite>(fMSDID, nn);
        // The text is built even when the check passes, so value_or(0) is needed to read the
        // optional when it is empty.
        TestaCondicao(
            fEspLim->noForaDaMalha.has_value(), 0, 11,
            QStringLiteral("O nó %1 do limite de erosão não pertence à malha.").arg(fEspLim->noForaDaMalha.value_or(0)),
            ModelMessage::Erro, mbYes);
        const std::size_t porClasse = static_cast<std::size_t>(nn) * fNumClasses;
        fDSEm.assign(porClasse, 0.0);
        fCondInicial.assign(porClasse, 0.0);
        fFracaoSed.assign(porClasse, 0.0);
        if (fTipoModelo == 0)
            leComposicaoFundo();
        leNosNulos();
        leCondicaoContinuacao();
        // Without a run to follow, a standalone build passes true; a coupled one with an owner
        // passes false.
        if (fazVerificacao)
            Verifica(!iraExecutar && !(fAcoplado && fDono));
    } catch (const corvane::EAbort&) {
        // A failed check stops a coupled building: the hydrodynamic model
        // learns its code from the exception.
        if (fAcoplado)
            throw ErroModeloAcoplado(codErro() != 0 ? codErro() : kFalhaConstrucaoModSed, msgErro());
        EnviaMensagem(ModelMessage::FimVerificacao, 0, 0);
    } catch (const std::exception& e) {
        if (fAcoplado)
            throw;
        // A failure no check reports still fails the build, with its text.
        if (codErro() == 0)
            setCodErro(kFalhaConstrucaoModSed);
        // The text is replaced in any case, but a code already set is kept; only 0 becomes
        // kFalhaConstrucaoModSed.
        fmsgErro = QString::fromUtf8(e.what());
        EnviaStatus(kErroModSed, 0, fmsgErro, 0, 0, mbYes, -1, true);
        EnviaMensagem(ModelMessage::FimVerificacao, 0, 0);
    }
}

TModSed::~TModSed() = default;

bool TModSed::TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int,
                            TMsgDlgBtn DefaultBtn)
{
    const QString msg = fAcoplado ? QStringLiteral("MSnC: ") + msgErro1 : msgErro1;
    // The caller's message kind, the unnamed parameter, is ignored in favour of kErroModSed.
    return TModelo::TestaCondicao(Condicao, codCtrl, CodErro1, msg, kErroModSed, DefaultBtn);
}

TCamposArquivo TModSed::CamposResultado() const
{
    return CamposSedimento(fTipoModelo == 0, fFormula, fNumClasses);
}

TCamposArquivo TModSed::CamposEstacao() const
{
    return CamposEstacaoMS(fTipoModelo == 0 ? 0 : 1, fFormula, fNumClasses);
}

void DefineCamposEstacaoMS(corvane::ClientDataSet& tbl, const TModelo& modelo)
{
    // The pointer form of the cast gives null for another model type, which allows an error with
    // its own text.
    const auto* sed = dynamic_cast<const TModSed*>(&modelo);
    if (!sed)
        throw corvane::ComponentError("As colunas de estação de sedimentos pedem um modelo de sedimentos.");
    DefineCampos(tbl, sed->CamposEstacao());
}

void RegistraTModSed()
{
    TExecMS::Fabrica::define([](const TCriaMS& a) -> std::unique_ptr<TModelo> {
        // Null owner and mesh make the model standalone, so its handled failures end in codErro()
        // and not in an exception.
        return std::make_unique<TModSed>(nullptr, a.windowHnd, nullptr, a.msdId, a.iraExecutar, a.tempoInic,
                                         a.tempoFinal, a.dtc, a.fazVerificacao, a.formulaUsadaPeloMH);
    });
}
