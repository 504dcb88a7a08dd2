/*
 * Builds a 1D hydrodynamic model from its database row, checks it and stores changes to its times.
 * The constructor creates the mesh first, then the times, then the initial condition, inflows and
 * boundaries that depend on both. Verifica clears the error state, runs verificaDados and tells
 * the window how it ended. When the model is coupled to a 2D one, exceptions go on to the caller
 * instead, and the end message is left out.
 */
#include "TKelvra1D.h"

#include "Controles1D.h"

#include "DatabaseError.h"
#include "ModelEngines.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"
#include "WindowMessages.h"

#include <cmath>

namespace {

double orZero(const TField& f)
{
    return f.IsNull() ? 0.0 : f.AsFloat();
}

// Keeps a null apart from a stored 0, a difference orZero drops; DefineTempos receives the times
// in this form.
std::optional<double> variante(const TField& f)
{
    return f.IsNull() ? std::nullopt : std::optional<double>(f.AsFloat());
}

// "U" n: one filter pass every n steps (-n); "N" n: n passes per step.
int32_t chaveFiltro(const TField& modo, const TField& termo)
{
    // The sign carries the mode, so one integer is enough: "U" with 5 gives -5 and "N" with 5
    // gives 5. A null term or another mode gives 0.
    const QString m = modo.AsString().trimmed();
    const int32_t n = termo.IsNull() ? 0 : termo.AsInteger();
    if (m == QLatin1String("U"))
        return -n;
    if (m == QLatin1String("N"))
        return n;
    return 0;
}

} // namespace

TKelvra1D::TKelvra1D(QObject* windowHnd, int mh1id, bool estaAcoplado, std::optional<double> tempoInic,
                     std::optional<double> tempoFinal)
    : facoplado2D(estaAcoplado), fid(mh1id)
{
    setWindow(windowHnd);
    leModelo(mh1id, tempoInic, tempoFinal);
}

TKelvra1D::~TKelvra1D()
{
    // Runs while the mesh and the boundaries still exist; they are destroyed after this body and
    // before the base class destructor.
    liberaMotor();
}

void TKelvra1D::leModelo(int mh1id, std::optional<double> tempoInic, std::optional<double> tempoFinal)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT K.*, E.ESTDIRETORIOBASE FROM KELVRA1D K LEFT JOIN "
                                                       "ESTUDO E ON (E.ESTID=K.ESTID) WHERE K.MH1ID=:MH1ID"));
    q.SetParam(QStringLiteral("MH1ID"), mh1id, ftInteger);
    q.Open();
    if (q.IsEmpty())
        throw corvane::DatabaseError(QStringLiteral("O modelo hidrodinâmico 1D %1 não existe.").arg(mh1id));
    // Returns a reference into q, so the query has to stay open on this row until the last field
    // is read.
    auto campo = [&](const char* nome) -> TField& { return q.FieldByName(QString::fromLatin1(nome)); };

    DefineDiretorios(campo(col::ESTUDO::ESTDIRETORIOBASE).AsString(), campo("PRADUNIRETORIO").AsString());
    // The mesh comes before the objects below, and the inflows and boundaries keep references to
    // it or to its sections; replacing fMalha later would leave those references dangling.
    fMalha = std::make_unique<TMalha1D>(campo(col::KELVRA1D::M1DID).AsInteger());
    DefineTempos(variante(campo(col::KELVRA1D::MH1TEMPOINICIAL)), variante(campo(col::KELVRA1D::MH1TEMPOFINAL)),
                 variante(campo(col::KELVRA1D::MH1PASSOTEMPO)), 0, tempoInic, tempoFinal);

    const TSecoes& sec = fMalha->secao();
    // Read after DefineTempos, since series step 1 of the inflows and of the upstream boundary
    // lies at this time.
    const double t0 = TempoInicialModelo();
    fCondIni = std::make_unique<TCondInicialPradun>(sec, mh1id, campo(col::KELVRA1D::MH1TIPOVALORCI).AsInteger());
    // The table counts the kinds from 0 and TInfEmSecao from 1: a stored 0 becomes 1, permanent,
    // and a stored 1 becomes 2, variable. The upstream boundary below shifts its kind in the same
    // way.
    fVazaoLat = std::make_unique<TVazaoLateral>(sec, mh1id, campo(col::KELVRA1D::MH1TIPOVAZAOLAT).AsInteger() + 1,
                                                orZero(campo(col::KELVRA1D::MH1INTTEMPOVAZAOLAT)), t0);
    fForcaFiltroElev = orZero(campo(col::KELVRA1D::MH1FORCAFILTRO));
    fForcaFiltroVazao = orZero(campo(col::KELVRA1D::MH1FORCAFILTROVAZAO));
    fFrontMontante =
        std::make_unique<TFrontMontante>(sec, mh1id, campo(col::KELVRA1D::MH1TIPOFRONTMONT).AsInteger() + 1,
                                         orZero(campo(col::KELVRA1D::MH1INTTEMPOFRONTMONT)), t0);
    const TTemposFrontAberta tempos{t0, fTempoInicialSimulacao, fTempoFinalSimulacao, fpassoTempoExec};
    // The kind is stored as text and used without a shift; text that is not a number gives 0,
    // which is none of the kinds in Tipo.
    fFrontAberta = std::make_unique<TFrontAbertaPradun>(
        this, *fMalha, mh1id, campo(col::KELVRA1D::MH1TIPOFRONTABERTA).AsString().trimmed().toInt(),
        orZero(campo(col::KELVRA1D::MH1INTTEMPOFRONTABERTA)), campo("PRADUNATAINICIALMARE").AsDateTime().date(),
        orZero(campo("PRADUNISTANCIAMINIMA")), orZero(campo(col::KELVRA1D::MH1POTENCIA)), tempos);

    fFiltroElev = chaveFiltro(campo(col::KELVRA1D::MH1MODOFILTRO), campo(col::KELVRA1D::MH1TERMOFILTRO));
    fFiltroVazao = chaveFiltro(campo(col::KELVRA1D::MH1MODOFILTROVAZAO), campo(col::KELVRA1D::MH1TERMOFILTROVAZAO));
    festadoExecucao = campo(col::KELVRA1D::MH1ESTADOEXECUCAO).AsString();
    fIntResultTemporal = orZero(campo(col::KELVRA1D::MH1INTTEMPORESULTTEMP));
    DefineResultados(1);
    fPrefixoArq[0] = QStringLiteral("M1D");
    fIntResultEspacial[0] = orZero(campo(col::KELVRA1D::MH1INTTEMPORESULT));

    fEstacoes = std::make_unique<TEstacoes1D>(SqlEstacoes::Hidro1D.arg(mh1id), 1);
    // Element 0 means that the station has no section. It gets -1, as does a section outside the
    // network, and verificaDados reports both.
    for (int s = 0; s < fEstacoes->qtd; ++s)
        fPosEstacao.push_back(fEstacoes->elemento[s] == 0 ? -1 : sec.BuscaPosicao(fEstacoes->elemento[s]));
}

// Condicao is the condition of the failure, not of success: true means that the check has failed.
// In a coupled run the model type is put before the text, so the reader can tell which model
// complains.
void TKelvra1D::TestaCondicao1D(bool Condicao, int codCtrl, int CodErro, const QString& msg)
{
    const QString texto = facoplado2D ? QStringLiteral("%1: %2").arg(TipoModelo(), msg) : msg;
    TestaCondicao(Condicao, codCtrl, CodErro, texto, ModelMessage::Erro, mbYes);
}

bool TKelvra1D::PerguntaValoresSaoVazoes(int tipoValor)
{
    // The block carries the answer back and starts at 0, so without a window, or with no reply
    // written, the result is false. It is read as soon as sendMessage returns, so the receiver has
    // to fill it before then.
    auto bloco = std::make_shared<int32_t>(0);
    if (fwindowHnd)
        corvane::sendMessage(fwindowHnd, Mensagem1D::PerguntaCondInicial, bloco, 0, tipoValor);
    return *bloco == 1;
}

void TKelvra1D::verificaDados()
{
    // Geometry and connectivity come first because the later checks rely on section positions in
    // the network.
    const int32_t geometria = fMalha->secao().fcodErro;
    TestaCondicao1D(geometria == TSecoes::SecaoSemPerfil, 0, 1,
                    QStringLiteral("Verifique a geometria das seções da malha."));
    TestaCondicao1D(geometria == TSecoes::RedeInvalida, 0, 1,
                    QStringLiteral("Verifique a conectividade das seções da malha."));
    // The coupled kind needs a 2D solution to read from, which a model running alone does not
    // have.
    TestaCondicao1D(!facoplado2D && fFrontAberta->tipo == TFrontAbertaPradun::Acoplada, kControlesKelvra1D(40), 40,
                    QStringLiteral("O modelo não esta acoplado a nenhum modelo 2D, portanto não pode utilizar o tipo "
                                   "Acoplamento 2D para fronteira aberta."));
    fFrontAberta->Verifica(*this);

    const QString montante = QStringLiteral("Não existem valores suficientes na fronteira de montante.");
    TestaCondicao1D(!fFrontMontante->ExistemValoresSuficientes(fTempoFinalSimulacao), kControlesKelvra1D(39), 39,
                    montante);
    // The length test above does not look for gaps or for sections outside the network; this one
    // does and names the section. Both use code 39, and the lateral inflows repeat the pair with
    // 38.
    const QString semMontante = fFrontMontante->SecaoIncompleta();
    TestaCondicao1D(
        !semMontante.isEmpty(), kControlesKelvra1D(39), 39,
        QStringLiteral("Não existem valores suficientes na fronteira de montante. Seção: %1.").arg(semMontante));
    TestaCondicao1D(!fVazaoLat->ExistemValoresSuficientes(fTempoFinalSimulacao), kControlesKelvra1D(38), 38,
                    QStringLiteral("Não existem valores suficientes na fronteira lateral."));
    const QString semLateral = fVazaoLat->SecaoIncompleta();
    TestaCondicao1D(!semLateral.isEmpty(), kControlesKelvra1D(38), 38,
                    QStringLiteral("Não existem valores suficientes na fronteira lateral. Seção: %1.").arg(semLateral));

    for (int s = 0; s < fEstacoes->qtd; ++s)
        TestaCondicao1D(fPosEstacao[s] < 0, kControlesEstacoes1D(52), 52,
                        QStringLiteral("Não foi especificado nenhum seção para a estação %1.").arg(fEstacoes->nome[s]));
    fCondIni->Verifica(*this);
}

void TKelvra1D::Verifica(bool iraExecutar)
{
    // Cleared first, because the outcome below is judged by codErro alone and an earlier failure
    // would otherwise count again.
    setCodErro(0);
    fmsgErro.clear();
    EnviaMensagem(ModelMessage::InicioVerificacao, 0, 0);
    try {
        verificaDados();
    } catch (const corvane::EAbort&) {
        // An abort sends no further message here; only a coupled model passes it on, so that its
        // caller stops too.
        if (facoplado2D)
            throw;
    } catch (const std::exception& e) {
        if (facoplado2D)
            throw;
        // Whatever stopped the checks, the window hears of it and sees a failure.
        if (codErro() == 0) {
            // Set only when no check has recorded a code, so a more specific code is not
            // overwritten by 1.
            setCodErro(1);
            EnviaStatus(ModelMessage::Erro, 0, QString::fromUtf8(e.what()), 0, 0, mbYes, -1, true);
        }
    }
    if (facoplado2D)
        return;
    const bool falhou = codErro() > 0;
    // The first value is 0 only when a run follows and nothing failed; the second is 1 on failure.
    // A clean check without a run sends 1 and 0, a failed one before a run sends 1 and 1.
    EnviaMensagem(ModelMessage::FimVerificacao, (!iraExecutar || falhou) ? 1 : 0, falhou ? 1 : 0);
}

void TKelvra1D::ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ISOLVER, int ntermos, int modoInt)
{
    // The 6 and the 0 are fixed for this model; the other arguments pass through unchanged.
    TModelo::ConfiguraExecucao(Continua, tolConv, tolPerm, ISOLVER, ntermos, 6, modoInt, 0);
}

// The values go to the statement as bound parameters, never as text in the
// user's number format.
void TKelvra1D::AlteraTempos(double tempoInicial, double tempoFinal, double PassoTempo, double intTempoEspacial,
                             double intTempoTemporal)
{
    GravaTempos(
        QStringLiteral(
            "UPDATE KELVRA1D SET MH1TEMPOINICIAL=:TEMPOINICIAL, MH1TEMPOFINAL=:TEMPOFINAL, MH1PASSOTEMPO=:PASSOTEMPO, "
            "MH1INTTEMPORESULT=:INTESPACIAL, MH1INTTEMPORESULTTEMP=:INTTEMPORAL WHERE MH1ID=:ID"),
        fid, tempoInicial, tempoFinal, PassoTempo, intTempoEspacial, intTempoTemporal);
    // Changed only after GravaTempos returns, so an exception there leaves these two fields as
    // they were.
    fIntResultTemporal = intTempoTemporal;
    fpassoTempoExec = PassoTempo;
}

std::vector<int> TKelvra1D::CodigosControle()
{
    // The model's own table, then its stations'.
    std::vector<int> c = kControlesKelvra1D.lista();
    // Appended to a separate vector, so the model's own table stays as it is.
    for (int k : kControlesEstacoes1D.lista())
        c.push_back(k);
    return c;
}
