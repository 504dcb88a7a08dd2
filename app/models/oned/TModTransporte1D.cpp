// Construction of a 1D transport model from its MODTRANSP1D row: the
// hydrodynamic model, the result reader, times, start date, substances,
// bounds, constants, boundaries, dispersion, filter, stations and the
// meteorological series.
#include "TModTransporte1D.h"

#include "ColunasSubstancia1D.h"
#include "DatabaseError.h"
#include "SchemaColumns.h"
#include "SubstanceList.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QDateTime>

#include <cmath>
#include <stdexcept>

namespace {

// A missing column (null pointer) and a NULL value both give 0, so a caller of this helper cannot
// tell an empty cell from a stored zero.
double orZero(const TField* f)
{
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

// Used where "not filled in" has to stay distinct from zero, such as the model times, the upper
// bounds and the Peclet limit; a stored 0 comes back as a present value.
std::optional<double> variante(const TField* f)
{
    return f && !f->IsNull() ? std::optional<double>(f->AsFloat()) : std::nullopt;
}

int inteiro(const TField* f)
{
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// "O" none; "U" n: one filter pass every n steps (-n); otherwise n passes per step.
int32_t chaveFiltro(const TField* modo, const TField* termo)
{
    // With a term of 5, mode "O" gives 0 whatever the term, "U" gives -5 and another mode gives 5.
    // A missing mode becomes an empty string and so takes the last path. The trim lets a
    // blank-padded "U" still match.
    const QString m = modo && !modo->IsNull() ? modo->AsString().trimmed() : QString();
    const int32_t n = inteiro(termo);
    if (m == QLatin1String("O"))
        return 0;
    if (m == QLatin1String("U"))
        return -n;
    return n;
}

// A date column holding 0 (or nothing) means no date.
bool semData(const TField* f)
{
    if (!f || f->IsNull())
        return true;
    // The value is tried as a number first because a numeric 0 could otherwise convert to a valid
    // date. Text that is not a number leaves numero false, and only the validity of the converted
    // date decides.
    bool numero = false;
    const double v = f->Value().toDouble(&numero);
    return (numero && v == 0) || !f->AsDateTime().isValid();
}

} // namespace

// Loads everything the model needs from its row. When no hydrodynamic model is passed and MH1ID is
// not above 0, fKelvra stays null and leModelo is skipped: the object exists with its defaults,
// Secoes() returns null and NumSecoes() returns 0, so callers must allow for that state.
TModTransporte1D::TModTransporte1D(QObject* window, TKelvra1D* KelvraAcoplado, int mt1id, bool estaAcopladomh,
                                   std::optional<double> tempoInic, std::optional<double> tempoFinal)
    : fid(mt1id)
{
    setWindow(window);
    // The passed model is only borrowed: fKelvraProprio stays empty, so destroying this object
    // does not delete it. facoplado2D is set before the try block because both handlers use it to
    // choose between rethrowing and storing the failure.
    if (KelvraAcoplado) {
        fKelvra = KelvraAcoplado;
        facoplado2D = true;
        fAcoplado = estaAcopladomh;
    }
    try {
        TADOQueryZv q(&ProjectConnection(),
                      QStringLiteral("SELECT M.*,ESTDIRETORIOBASE  FROM MODTRANSP1D M LEFT JOIN ESTUDO E ON "
                                     "(E.ESTID=M.ESTID) WHERE M.MT1ID=:MT1ID"));
        q.SetParam(QStringLiteral("MT1ID"), mt1id, ftInteger);
        q.Open();
        if (q.IsEmpty())
            throw corvane::DatabaseError(QStringLiteral("O modelo de transporte 1D %1 não existe.").arg(mt1id));
        // The kind is read outside leModelo so that TipoModelo() gives the right name even when
        // there is no hydrodynamic model to load the rest with.
        fTipoModelo = inteiro(q.FindField(col::MODTRANSP1D::MT1TIPOMODELO));
        if (!fKelvra && inteiro(q.FindField(col::MODTRANSP1D::MH1ID)) > 0) {
            // Ownership goes to fKelvraProprio, while fKelvra is the pointer the rest of the class
            // uses in both the coupled and the standalone case. The optional start and end times
            // are handed on, so both models are built for the same requested period.
            fKelvraProprio = std::make_unique<TKelvra1D>(window, inteiro(q.FindField(col::MODTRANSP1D::MH1ID)), false,
                                                         tempoInic, tempoFinal);
            fKelvra = fKelvraProprio.get();
        }
        if (fKelvra)
            leModelo(q, tempoInic, tempoFinal);
    } catch (const corvane::EAbort&) {
        if (facoplado2D)
            throw;
        // The text and code of the aborted check move to the construction's own fields, and the
        // live code returns to 0. erroExecucao stores a code only while the current one is 0, so a
        // leftover value would mask a later error.
        fErroConstrucao = fmsgErro;
        fCodErroConstrucao = codErro();
        setCodErro(0);
    } catch (const std::exception& e) {
        if (facoplado2D)
            throw;
        // No code is taken here, so fCodErroConstrucao keeps its initial value of 1.
        fErroConstrucao = QString::fromUtf8(e.what());
    }
}

// The order of the reads matters: constants come before the substance list and the meteorological
// series, times before the start date and the boundary counts, and the substance list before the
// loop that counts boundary data per substance. It needs a non-null fKelvra, which the constructor
// checks.
void TModTransporte1D::leModelo(const TADOQueryZv& q, std::optional<double> tempoInic, std::optional<double> tempoFinal)
{
    auto campo = [&](const char* nome) { return q.FindField(QString::fromLatin1(nome)); };
    cv = std::make_unique<TResultKelvra1D>(fKelvra->id(), NumSecoes(),
                                           inteiro(campo(col::MODTRANSP1D::MT1CICLOVELOCIDADE)) == 1,
                                           orZero(campo(col::MODTRANSP1D::MT1TEMPOINICIALCICLOVEL)),
                                           orZero(campo(col::MODTRANSP1D::MT1TEMPOFINALCICLOVEL)));
    DefineDiretorios(
        campo(col::ESTUDO::ESTDIRETORIOBASE) ? campo(col::ESTUDO::ESTDIRETORIOBASE)->AsString() : QString(),
        campo(col::MODTRANSP1D::MT1DIRETORIO) ? campo(col::MODTRANSP1D::MT1DIRETORIO)->AsString() : QString());
    // Must run before MontaListaSubstancias, which takes fTipoCalcSal and fTipoCalcTemp, and
    // before fRadTempArUmd is built from fTEMP2 and fTEMP3.
    leConstantes(q);

    // Comes before entry 0 of the prefix and interval lists is written below.
    DefineResultados(1);
    fPrefixoArq[0] = QStringLiteral("MQU");
    fIntResultEspacial[0] = orZero(campo(col::MODTRANSP1D::MT1INTTEMPORESULTTESP));
    fIntResultTemporal = orZero(campo(col::MODTRANSP1D::MT1INTTEMPORESULTTEMP));
    const std::optional<double> t0 = variante(campo(col::MODTRANSP1D::MT1TEMPOINICIAL));
    // The requested start only counts when it is later than the model's own, with an absent model
    // start compared as 0. With t0 = 3600, a request of 7200 starts the simulation at 7200, while
    // 1800 leaves it at 3600.
    const std::optional<double> inicio = tempoInic && *tempoInic > t0.value_or(0.0) ? tempoInic : t0;
    DefineTempos(t0, variante(campo(col::MODTRANSP1D::MT1TEMPOFINAL)),
                 variante(campo(col::MODTRANSP1D::MT1INTERVALOTEMPO)), 0, inicio, tempoFinal);
    fPassoTempo = fpassoTempoExec;
    leDataInicial(q);

    int n = 0;
    std::vector<int> codigos, posicoes;
    MontaListaSubstancias(fTipoModelo, fTipoCalcSal, fTipoCalcTemp, n, codigos, posicoes);
    fISubst.assign(codigos.begin(), codigos.end());
    fNSubAtivas = n;
    // Exactly twelve positions are copied, one per substance ordinal, so the list that
    // MontaListaSubstancias fills must hold at least twelve entries.
    fPosicaoSubst.assign(posicoes.begin(), posicoes.begin() + 12);
    for (int b = 0; b < 12; ++b) {
        const TColunasSubstancia1D& c = ColunasSubstancia1D(b);
        // All twelve bounds are loaded, whether or not the substance is active. An empty minimum
        // becomes 0, while an empty maximum stays absent and so differs from a maximum of 0.
        fCmin[static_cast<std::size_t>(b)] = orZero(campo(c.minimo));
        fCmax[static_cast<std::size_t>(b)] = variante(campo(c.maximo));
    }
    // Kind 10's inorganic carbon and detritus have no concentration block.
    if (fTipoModelo == 10)
        throw std::runtime_error("O tipo de modelo 10 não pode ser usado em modelos 1D.");

    // Each boundary object receives this model while it is still being constructed, so any model
    // data it reads has to be loaded above this call.
    leFronteiras();
    fNumPeclet = variante(campo(col::MODTRANSP1D::MT1NUMPECLETMAX));
    fDifusao = std::make_unique<TDifusao1D>(*this, orZero(campo(col::MODTRANSP1D::MT1CTEDIFUSIVIDADEALFA)),
                                            inteiro(campo(col::MODTRANSP1D::MT1MODODIFUSAOLONGITUDINAL)),
                                            inteiro(campo(col::MODTRANSP1D::MT1TIPEQUACAODIFUSIDADE)));
    fForcaFiltro = orZero(campo(col::MODTRANSP1D::MT1FORCAFILTRO));
    fnFiltro = chaveFiltro(campo(col::MODTRANSP1D::MT1MODOFILTRO), campo(col::MODTRANSP1D::MT1TERMOFILTRO));

    fEstacao = std::make_unique<TEstacoes>(
        QStringLiteral("SELECT EQ1NUMERO,EQ1NOME,SE1ID  FROM ESTACAOSORVEL WHERE MT1ID=%1").arg(fid), 1);
    // Keeps fPosEstacao parallel to the station list: entry s is the mesh position of station s.
    // The mesh must already be available through Secoes().
    for (int s = 0; s < fEstacao->qtd; ++s)
        fPosEstacao.push_back(Secoes()->BuscaPosicao(static_cast<int32_t>(fEstacao->elemento[s])));
    leCondicaoInicial();

    fTipoLeituraMet = inteiro(campo(col::MODTRANSP1D::MT1LETEMPRADUMD));
    // The three constants follow the order of the selected columns: radiation, air temperature,
    // humidity. The row has no constant for air temperature here, so its place holds 0.0; changing
    // the column order means changing this list too.
    fRadTempArUmd = std::make_unique<TInfTemporal>(
        static_cast<uint8_t>(fTipoLeituraMet), std::vector<double>{fTEMP2, 0.0, fTEMP3},
        orZero(campo(col::MODTRANSP1D::MT1INTTEMPORADTEMPUMD)),
        QStringLiteral("SELECT RTMRADIACAO,RTMTEMPERATURAAR,RTMUMIDADE FROM RADTEMPARUMDSORVEL WHERE  MT1ID=%1 ORDER "
                       "BY RTMPASSOTEMPO")
            .arg(fid),
        3);

    // The generic model makes one call per boundary with ordinal 12, and the other kinds make one
    // per active substance, whose ordinal is its code minus 1 (code 3 gives ordinal 2). The counts
    // depend on the final time set by DefineTempos.
    for (TFronteiraMT1D* f : {fFrontAberta.get(), fFrontMontante.get(), fFrontLateral.get()}) {
        if (fTipoModelo == 0) {
            f->CalculaQtdInformacoes(12, fTempoFinalSimulacao);
            continue;
        }
        for (int32_t codigo : fISubst)
            f->CalculaQtdInformacoes(codigo - 1, fTempoFinalSimulacao);
    }
}

void TModTransporte1D::leConstantes(const TADOQueryZv& q)
{
    // Each constant goes through orZero, so an empty column reads as 0. The integer settings below
    // pass through a double and are cut towards zero, so 45.9 would become 45.
    auto v = [&](const char* nome) { return orZero(q.FindField(QString::fromLatin1(nome))); };
    fBeta1 = v(col::MODTRANSP1D::MT1TAXAREAERACAO);
    fCalibraBeta1 = v(col::MODTRANSP1D::MT1CALIBRATAXAREAERACAO);
    fBeta2 = v(col::MODTRANSP1D::MT1COEFDESOXIGENACAO);
    fBETA3 = v(col::MODTRANSP1D::MT1KDBO);
    fBETA4 = v(col::MODTRANSP1D::MT1TAXANITRIFICACAO);
    fBETA5 = v(col::MODTRANSP1D::MT1KNP);
    fBETA6 = v(col::MODTRANSP1D::MT1TAXACRESFITO);
    fCont15Max = v(col::MODTRANSP1D::MT1RAZAONITCLOROFILAMAX);
    fCont15Min = v(col::MODTRANSP1D::MT1RAZAONITCLOROFILAMIN);
    fCont17Max = v(col::MODTRANSP1D::MT1RAZAOFOSFOROCLOROFILAMAX);
    fCont17Min = v(col::MODTRANSP1D::MT1RAZAOFOSFOROCLOROFILAMIN);
    fAlfa2 = v(col::MODTRANSP1D::MT1VELDEPSUBSTORG);
    fAlfa3 = v(col::MODTRANSP1D::MT1TAXADESNITRIFICACAO);
    fGAMA1 = v(col::MODTRANSP1D::MT1TXMORTENPREDFITO);
    fEta1 = v(col::MODTRANSP1D::MT1TAXAPREDFITO);
    fEta2 = v(col::MODTRANSP1D::MT1VELSEDFITO);
    fEta3 = v(col::MODTRANSP1D::MT1TAXAPERDAFITOPORRESPEXCRE);
    fEta4 = v(col::MODTRANSP1D::MT1TAXAPERDAZOOPORRESPEXCRE);
    fEta5 = v(col::MODTRANSP1D::MT1PERDAZOOPORPREDACAO);
    fEta6 = v(col::MODTRANSP1D::MT1EFICPREDZOOSOBREFITO);
    fTipoRadiacaoSolar = static_cast<int32_t>(v(col::MODTRANSP1D::MT1TIPORADIACAOSOLAR));
    fCont3 = v(col::MODTRANSP1D::MT1COEFMINERALINITROGENIO);
    fCont5 = v(col::MODTRANSP1D::MT1FRACAONORGDISSOLV);
    fCont6 = v(col::MODTRANSP1D::MT1COEFMINERALIFOSFORO);
    fCont7 = v(col::MODTRANSP1D::MT1TXMORTENPREDZOO);
    fCont8 = v(col::MODTRANSP1D::MT1FRACAOPORGDISSOLVIDO);
    fCont10 = v(col::MODTRANSP1D::MT1DEMANDAO2SEDIMENTO);
    fCont11 = v(col::MODTRANSP1D::MT1FRACAODBODISSOLVIDO);
    fCont12 = v(col::MODTRANSP1D::MT1TAXAPREDACAOZOOSOBREFITO);
    fCont16 = v(col::MODTRANSP1D::MT1TAXAMEIASATPREFAMONIA);
    fCont14 = v(col::MODTRANSP1D::MT1RELCARBONOCLORFILA);
    fCont13 = v(col::MODTRANSP1D::MT1QTDOXIGENIOCONSUMIDA);
    fCont18 = v(col::MODTRANSP1D::MT1VELPRECIPFOSFOROINORG);
    fFON = v(col::MODTRANSP1D::MT1FRACAOMORTERESPFITONITORG);
    fFOP = v(col::MODTRANSP1D::MT1FRACMORTERESPFITOPRFOSORG);
    fAKsn = v(col::MODTRANSP1D::MT1CONSTMEIASATN);
    faKsp = v(col::MODTRANSP1D::MT1CONSTMEIASATP);
    fAKUN = v(col::MODTRANSP1D::MT1CONSTMEIASATCONSFOSF);
    fAKUP = v(col::MODTRANSP1D::MT1CONSTMEIASATCONSFOSFINORG);
    fTMAXAR = v(col::MODTRANSP1D::MT1TEMPARMAX);
    fTMINAR = v(col::MODTRANSP1D::MT1TEMPARMIN);
    fFDN = v(col::MODTRANSP1D::MT1FRACAODIANOITE);
    fTEMP1 = v(col::MODTRANSP1D::MT1ENERGIAESP);
    fTEMP2 = v(col::MODTRANSP1D::MT1RADIACAOSOLAR);
    fTEMP3 = v(col::MODTRANSP1D::MT1UMIDADEAR);
    fTipoCalcSal = static_cast<int32_t>(v(col::MODTRANSP1D::MT1TIPOCALCSALINIDADE));
    fTipoCalcTemp = static_cast<int32_t>(v(col::MODTRANSP1D::MT1TIPOCALCTEMPERATURA));
    fNCT = static_cast<int32_t>(v(col::MODTRANSP1D::MT1PERCNEBULOSIDADE));
    fRIs = v(col::MODTRANSP1D::MT1OTIMOLUZ);
    fT90 = v(col::MODTRANSP1D::MT1VALORT90);
}

// The engine's clock starts at MT1DATA (1 January 2000 without a date) plus
// the simulation's offset from the model's start plus MT1HORA hours.
void TModTransporte1D::leDataInicial(const TADOQueryZv& q)
{
    const TField* data = q.FindField(col::MODTRANSP1D::MT1DATA);
    const double horas = orZero(q.FindField(col::MODTRANSP1D::MT1HORA));
    QDateTime t;
    double segundos = horas * 3600.0;
    if (semData(data)) {
        t = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    } else {
        // The stored date and time are relabelled as UTC without conversion, so no daylight-saving
        // change can shift the clock when seconds are added.
        t = QDateTime(data->AsDateTime().date(), data->AsDateTime().time(), Qt::UTC);
        segundos += fTempoInicialSimulacao - TempoInicialModelo();
    }
    // Rounding to whole milliseconds keeps floating-point noise from dropping a second. With a
    // date at midnight, MT1HORA = 6.5 and a simulation starting 3600 s after the model, the sum is
    // 23400 + 3600 = 27000 s, which gives 07:30 and fhora = 7.5. Offsets past midnight carry into
    // day, month and year.
    t = t.addMSecs(static_cast<qint64>(std::llround(segundos * 1000.0)));
    fano = t.date().year();
    fmes = t.date().month();
    fdia = t.date().day();
    fhora = t.time().hour() + t.time().minute() / 60.0 + t.time().second() / 3600.0;
}

void TModTransporte1D::leFronteiras()
{
    fFrontAberta = std::make_unique<TFronteiraMT1D>(*this, TTipoFronteira1D::Aberta);
    fFrontMontante = std::make_unique<TFronteiraMT1D>(*this, TTipoFronteira1D::Montante);
    fFrontLateral = std::make_unique<TFronteiraMT1D>(*this, TTipoFronteira1D::Lateral);
}

TModTransporte1D::~TModTransporte1D()
{
    // Called from the destructor body, while the run arrays and the engine lock still exist;
    // members are destroyed only after it returns.
    liberaMotor();
}

QString TModTransporte1D::TipoModelo() const
{
    return fTipoModelo == 0 ? QStringLiteral("Modelo de Transporte Euleriano 1D") : QStringLiteral("MQA 1D");
}

// The pointer leads into the hydrodynamic model's mesh, so it is valid only as long as that model
// lives. In a coupled model that lifetime belongs to the caller.
const TSecoes* TModTransporte1D::Secoes() const
{
    return fKelvra ? &fKelvra->Malha().secao() : nullptr;
}

int TModTransporte1D::NumSecoes() const
{
    return fKelvra ? fKelvra->Malha().NumSecoes() : 0;
}

int TModTransporte1D::IndiceSubstancia(int ordinal) const
{
    // Ordinal 12, the generic substance, and ordinals out of range both give 0, so 0 is not a sign
    // of failure. Before the substance list is loaded the size is 0 and every ordinal ends here.
    if (ordinal == 12 || ordinal < 0 || ordinal >= static_cast<int>(fPosicaoSubst.size()))
        return 0;
    return fPosicaoSubst[static_cast<std::size_t>(ordinal)];
}

void TModTransporte1D::TestaCondicao1D(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1,
                                       TMsgDlgBtn DefaultBtn)
{
    // The model's name is put before the message when a 2DH model is involved, directly or through
    // the hydrodynamic model, because messages of several models can then reach the same window.
    // The two-argument arg() substitutes in one pass, so a "%1" inside the message text is left
    // alone.
    const bool rotula = fAcoplado || (fKelvra && fKelvra->acoplado2D());
    const QString texto = rotula ? QStringLiteral("%1: %2").arg(TipoModelo(), msgErro1) : msgErro1;
    TestaCondicao(Condicao, codCtrl, CodErro1, texto, MensagemMT1D::Erro, DefaultBtn);
}

void TModTransporte1D::ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ntermos, int modoInt)
{
    // The qualified call reaches the base version with the arguments this model does not expose
    // held fixed. This method's name would hide the base overloads, which the using declaration in
    // the class keeps visible.
    TModelo::ConfiguraExecucao(Continua, tolConv, tolPerm, 0, ntermos, 6, modoInt, 0);
}

// The values go to the statement as bound parameters.
void TModTransporte1D::AlteraTempos(double tempoInicial, double tempoFinal, double PassoTempo, double inttempoEspacial,
                                    double intTempoTemporal)
{
    GravaTempos(QStringLiteral("UPDATE MODTRANSP1D SET MT1TEMPOINICIAL=:TEMPOINICIAL, MT1TEMPOFINAL=:TEMPOFINAL, "
                               "MT1INTERVALOTEMPO=:PASSOTEMPO,Mt1INTTEMPORESULTTESP=:INTESPACIAL, "
                               "MT1INTTEMPORESULTTEMP=:INTTEMPORAL WHERE MT1ID=:ID"),
                fid, tempoInicial, tempoFinal, PassoTempo, inttempoEspacial, intTempoTemporal);
    // The members follow the database write, so an exception from GravaTempos leaves these two as
    // they were.
    fIntResultTemporal = intTempoTemporal;
    fPassoTempo = PassoTempo;
}
