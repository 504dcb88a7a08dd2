/*
 * Loads a wave-generation model from its database row and registers the builders that create it
 * alone or coupled. Construction runs in a fixed order: row, mesh and times first, then the wind,
 * which takes the mesh nodes and the start time, then the boundaries, which take the mesh id.
 * Failed boundary checks pass through this class's TestaCondicao and end as a flag on the model
 * instead of an exception.
 */
#include "TModGeracaoOnda.h"

#include "DatabaseError.h"
#include "GeracaoOndasAcopladaMGO.h"
#include "LinhaDaConexao.h"
#include "MensagensMGO.h"
#include "ModelEngines.h"
#include "ResultLayouts.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TFronteiraAbertaMGO.h"
#include "TFronteiraTerraMGO.h"
#include "TMalha.h"
#include "TVento.h"
#include "TdmKqz.h"
#include "TravaOnda.h"

#include <numeric>

namespace {

// Keeps a null column distinct from a stored 0, a difference the time set-up receives.
std::optional<double> opcional(const TField& f)
{
    if (f.IsNull())
        return std::nullopt;
    return f.AsFloat();
}

} // namespace

TModGeracaoOnda::TModGeracaoOnda(TModelo* /*owner*/, QObject* windowHnd, int mgoid, bool /*iraExecutar*/,
                                 std::optional<double> tempoInic, std::optional<double> tempoFinal, double dtc,
                                 bool acoplado)
    : fAcoplado(acoplado)
{
    setWindow(windowHnd);
    fMGOID = mgoid;
    // Without a valid id the mesh, wind and boundary pointers stay null, so accessors have to cope
    // with that, as fangMedia does.
    if (mgoid <= 0)
        return;
    leModelo(mgoid, tempoInic, tempoFinal, dtc);
    Vento = std::make_unique<TVentoMO>(fNosMalha, fMGOID, TempoInicialModelo());
    constroiFronteiras();
}

TModGeracaoOnda::~TModGeracaoOnda()
{
    // A lock still held means a run was started and not finished; ending it here gives back the
    // engine's arrays and the lock.
    if (fTrava)
        Finaliza();
}

void TModGeracaoOnda::leModelo(int mgoid, std::optional<double> tempoInic, std::optional<double> tempoFinal, double dtc)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT *,ESTDiretorioBase FROM MODGERACAOONDA M,ESTUDO E "
                                                       "WHERE M.MGOID=:MGOID AND M.ESTID=E.ESTID"));
    q.SetParam(QStringLiteral("MGOID"), mgoid, ftInteger);
    q.Open();
    auto campo = [&q](const char* nome) -> TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    fNEFI = campo(col::MODGERACAOONDA::MGOFILTROELEV).AsInteger();
    fViscAgua = campo(col::MODGERACAOONDA::MGOVISCCINEMATICAAGUA).AsFloat();
    fNivelMedio = campo(col::MODGERACAOONDA::MGONIVELMEDIO).AsFloat();
    fTitulo = campo(col::MODGERACAOONDA::MGOTITULO).AsString();
    Malha = std::make_unique<TMalha>(campo(col::MODGERACAOONDA::MALID).AsInteger());
    fNosMalha = NosDaMalha(*Malha);
    // The default is to compute every mesh node, numbered from 1: a mesh of 3 nodes gives 1, 2, 3.
    fNumNosCalculo = Malha->numNos;
    fNosCalculo.resize(fNumNosCalculo);
    std::iota(fNosCalculo.begin(), fNosCalculo.end(), 1);

    // The product is in the same unit as the model times it is added to below: a stored 0.5
    // becomes 1800.
    fDuracaoVento = campo(col::MODGERACAOONDA::MGOPASSOTEMPO).AsFloat() * 3600;
    const std::optional<double> inicioModelo = opcional(campo(col::MODGERACAOONDA::MGOTEMPOINICIAL));
    const std::optional<double> fimModelo = opcional(campo(col::MODGERACAOONDA::MGOTEMPOFINAL));
    // A requested end must leave one wind duration after the model's start.
    std::optional<double> fim = tempoFinal;
    // Measured from the stored start, not from tempoInic, with a null start counting as 0. With
    // start 3600 and a duration of 3600 the minimum is 7200, so a requested 5000 becomes 7200; an
    // absent request stays absent.
    const double minimo = inicioModelo.value_or(0.0) + fDuracaoVento;
    if (fim && *fim < minimo)
        fim = minimo;
    const std::optional<double> intervalo = opcional(campo(col::MODGERACAOONDA::MGOINTTEMPORESULT));
    DefineTempos(inicioModelo, fimModelo, intervalo, dtc, tempoInic, fim);
    fIntervaloSaidaResultado = intervalo.value_or(0.0);
    DefineResultados(1);
    fPrefixoArq[0] = PrefixoResultado::Ondas;
    fIntResultEspacial[0] = fIntervaloSaidaResultado;
    fTempoInicialResultEspacial[0] = 0;

    fdeltaPista = campo(col::MODGERACAOONDA::MGODELTAPISTA).AsFloat();
    // Only the exact text "1" turns the option on; anything else, empty text included, gives 0.
    fPistaRestritaFrontAberta =
        campo(col::MODGERACAOONDA::MGOFRONTABERCOMOPISTARESTRITA).AsString() == QLatin1String("1") ? 1 : 0;
    DefineDiretorios(campo("ESTDiretorioBase").AsString(), campo(col::MODGERACAOONDA::MGODIRETORIO).AsString());
    fFolga = campo(col::MODGERACAOONDA::MGOFOLGA).AsFloat();
    festadoExecucao = campo(col::MODGERACAOONDA::MGOESTADOEXECUCAO).AsString();
}

// A failed check stops the construction; its code stays with the model.
void TModGeracaoOnda::constroiFronteiras()
{
    // Has to come first, since the land boundary's constructor dereferences it to read the open
    // node counts.
    fFrontAberta = std::make_unique<TFronteiraAbertaMGO>(Malha->malid);
    // Only EAbort is absorbed, and other exceptions leave the constructor. After an abort
    // fFrontTerra stays null, because the assignment never happens, and the flag records why.
    try {
        fFrontTerra = std::make_unique<TFronteiraTerraMGO>(*this, Malha->malid, *fFrontAberta);
    } catch (const corvane::EAbort&) {
        fErroConstrucao = true;
    }
}

// The land boundary's check reaches this override even during construction, because the object
// already counts as a TModGeracaoOnda once its constructor body runs.
bool TModGeracaoOnda::TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int /*msgErr*/,
                                    TMsgDlgBtn /*DefaultBtn*/)
{
    const QString texto = fAcoplado ? QStringLiteral("MGO: ") + msgErro1 : msgErro1;
    return TModelo::TestaCondicao(Condicao, codCtrl, CodErro1, texto, MensagemMGO::Erro, mbYes);
}

const std::vector<double>& TModGeracaoOnda::fangMedia() const
{
    // Static, so that the returned reference stays valid after the call when there is no wind.
    static const std::vector<double> vazio;
    return Vento ? Vento->angMedia() : vazio;
}

void TModGeracaoOnda::AlteraTempoInicialeFinal(double tempoInicial, double tempoFinal)
{
    // The row is written before the members change, so an exception leaving this call keeps the
    // old times in memory.
    NaLinhaDaConexaoDoProjeto([&] {
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("UPDATE MODGERACAOONDA SET MGOTEMPOINICIAL=:TEMPOINICIAL, "
                                                           "MGOTEMPOFINAL=:TEMPOFINAL WHERE MGOID=:MGOID"));
        q.SetParam(QStringLiteral("TEMPOINICIAL"), tempoInicial, ftFloat);
        q.SetParam(QStringLiteral("TEMPOFINAL"), tempoFinal, ftFloat);
        q.SetParam(QStringLiteral("MGOID"), fMGOID, ftInteger);
        q.ExecSQL();
    });
    fTempoInicialModelo = tempoInicial;
    fTempoFinalModelo = tempoFinal;
}

void RegistraModGeracaoOnda()
{
    TExecMGO::Fabrica::define([](const TCriaMGO& a) -> std::unique_ptr<WaveGenerationModel> {
        return std::make_unique<TModGeracaoOnda>(nullptr, a.windowHnd, a.mgoid, a.iraExecutar, a.tempoInic,
                                                 a.tempoFinal, a.dtc, a.acoplado);
    }); // The wave-generation model a running hydrodynamic model couples.
    // Returns the adapter, which owns its model, rather than the model itself. There is no dtc
    // among the parameters because the adapter passes 0.
    DefineFabricaCoupledWaveGenerationModel([](QObject* janela, THidro& kelvra, int32_t mgoid, bool iraExecutar,
                                               double tempoInicial, double tempoFinal) {
        return std::make_unique<GeracaoOndasAcopladaMGO>(janela, kelvra, mgoid, iraExecutar, tempoInicial, tempoFinal);
    });
}
