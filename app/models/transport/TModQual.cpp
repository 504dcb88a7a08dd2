/*
 * Builds the water-quality transport model from its database row and readies it for a run, alone
 * or coupled to a hydrodynamic model. The constructor reads the row into the kinetic parameters,
 * creates the sources, boundaries and internal conditions per substance slot, lists the active
 * constituents and, when a run is to follow, prepares the starting values. These steps depend on
 * one another: the kind, options and parameters read first decide what the later ones create.
 * Failures reach a coupling model as exceptions, while a model run alone reports the end of the
 * verification by message. RegistraTModQual installs the factories for both uses.
 */
#include "TModQual.h"

#include "ControlesTransporte.h"

#include "AcoplamentoHidro.h"
#include "DatabaseError.h"
#include "EstadosExecucao.h"
#include "QualidadeAcopladaMQA.h"
#include "SchemaColumns.h"
#include "SubstanceList.h"
#include "TADOQueryZv.h"
#include "TExecBrisol.h"
#include "TFonteCarbonoOrganico.h"
#include "TFronteiraAbertaMT.h"
#include "TFronteiraTerraMT.h"
#include "TMalha.h"
#include "TabelasQualidade.h"
#include "TdmKqz.h"
#include "ValorCampo.h"

#include <QDateTime>

#include <cmath>

namespace {

const TField& coluna(const TADOQueryZv& q, const char* nome)
{
    // FieldByName is not callable on a const query, while the readers here take the query by const
    // reference. The cast is well defined because the query made in the constructor is not itself
    // const.
    return const_cast<TADOQueryZv&>(q).FieldByName(QString::fromLatin1(nome));
}

double real(const TADOQueryZv& q, const char* nome)
{
    return coluna(q, nome).AsFloat();
}

} // namespace

TModQual::TModQual(QObject* window, THidroTransporte* KelvraAcoplado, int mt2Id, bool iraExecutar, bool Verifica,
                   int ModoIntegracao, int metodoSolucao, std::optional<double> tempoInic,
                   std::optional<double> tempoFinal, double dtc)
    : TModTransporte(window, KelvraAcoplado, mt2Id, kNumSlotsQualidade)
{
    try {
        if (!fAcoplado)
            EnviaMensagem(ModelMessage::LendoInformacoes, 0, 0);
        Cria(ModoIntegracao, metodoSolucao, tempoInic, tempoFinal, dtc);
        const std::size_t n = Malha().numNos;
        // One block of numNos values per slot, for all slots and not just the active ones.
        fc3.assign(n * kNumSlotsQualidade, 0.0);
        fVentoCalmo.assign(n, 0.0);
        // Substance codes run from 1 here, whereas the slot loops elsewhere run from 0.
        for (int k = 1; k <= kNumSlotsQualidade; ++k)
            fColunasSlot.push_back(ColunaSubstancia(k));
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT * FROM MODELOTRANSPORTE2DH WHERE MT2ID=:MT2ID"));
        q.SetParam(QStringLiteral("MT2ID"), fMT2ID, ftInteger);
        q.Open();
        // The order matters: criaObjetosSlot uses the kind, the baroclinic option and the
        // radiation values read here, and montaListaAtiva and criaLeitoresArmazenados use the
        // salinity and temperature options.
        leLinhaQualidade(q);
        criaObjetosSlot(q);
        montaListaAtiva();
        criaLeitoresArmazenados(q);
        if (iraExecutar)
            preparaExecucao(Verifica);
    } catch (const corvane::EAbort&) {
        // A failed check stopped the building: the coupling model learns
        // its code from the exception.
        if (fAcoplado)
            throw ErroModeloAcoplado(codErro() != 0 ? codErro() : 999, msgErro());
        EnviaMensagem(ModelMessage::FimVerificacao, 0, 0);
    } catch (...) {
        // A coupled model passes other exceptions on unchanged. Alone, the model ends them with
        // the same message as a failed check, and the constructor returns normally.
        if (fAcoplado)
            throw;
        EnviaMensagem(ModelMessage::FimVerificacao, 0, 0);
    }
}

TModQual::~TModQual() = default;

// Kind, limits, kinetic and environmental parameters, date and options.
void TModQual::leLinhaQualidade(const TADOQueryZv& q)
{
    fTipoModelo = coluna(q, col::MODELOTRANSPORTE2DH::MT2TIPOMODELO).AsInteger();
    fMaximoVazio.assign(kNumSlotsQualidade, false);
    for (int s = 0; s < kNumSlotsQualidade; ++s) {
        fAMINC[s] = real(q, ColunasSlot(s).minimo);
        fAMAXC[s] = real(q, ColunasSlot(s).maximo);
        // Whether the maximum is null is kept beside the number, because the converted value alone
        // cannot tell an empty limit from a stored one.
        fMaximoVazio[s] = coluna(q, ColunasSlot(s).maximo).IsNull();
    }
    fMaximoDBOVazio = coluna(q, col::MODELOTRANSPORTE2DH::MT2VALORMAXCONCDBO).IsNull();
    fRIs = real(q, col::MODELOTRANSPORTE2DH::MT2OTIMOLUZ);
    fAlfa2 = real(q, col::MODELOTRANSPORTE2DH::MT2VELDEPSUBSTORG);
    fAlfa3 = real(q, col::MODELOTRANSPORTE2DH::MT2TAXADESNITRIFICACAO);
    fBeta1 = real(q, col::MODELOTRANSPORTE2DH::MT2TAXAREAERACAO);
    fBeta2 = real(q, col::MODELOTRANSPORTE2DH::MT2COEFDESOXIG);
    fBETA3 = real(q, col::MODELOTRANSPORTE2DH::MT2TAXAOXIDACAO);
    fBETA4 = real(q, col::MODELOTRANSPORTE2DH::MT2TAXANITRIFICACAO);
    fBETA5 = real(q, col::MODELOTRANSPORTE2DH::MT2KNP);
    fBETA6 = real(q, col::MODELOTRANSPORTE2DH::MT2TAXACRESFITO);
    fGAMA1 = real(q, col::MODELOTRANSPORTE2DH::MT2TXMORTENPREDFITO);
    fEta1 = real(q, col::MODELOTRANSPORTE2DH::MT2TAXAPREDFITO);
    fEta2 = real(q, col::MODELOTRANSPORTE2DH::MT2VELSEDFITO);
    fEta3 = real(q, col::MODELOTRANSPORTE2DH::MT2TAXAPERDAFITOPORRESPEXCRE);
    fEta4 = real(q, col::MODELOTRANSPORTE2DH::MT2TAXAPERDAZOOPORRESPEXCRE);
    fEta5 = real(q, col::MODELOTRANSPORTE2DH::MT2PERDAZOOPORPREDACAO);
    fEta6 = real(q, col::MODELOTRANSPORTE2DH::MT2EFICPREDZOOSOBREFITO);
    fTEMP1 = real(q, col::MODELOTRANSPORTE2DH::MT2ENERGIAESP);
    fTEMP2 = real(q, col::MODELOTRANSPORTE2DH::MT2RADIACAOSOLAR);
    fTEMP3 = real(q, col::MODELOTRANSPORTE2DH::MT2UMIDADEAR);
    fTMAXAR = real(q, col::MODELOTRANSPORTE2DH::MT2TEMPARMAX);
    fTMINAR = real(q, col::MODELOTRANSPORTE2DH::MT2TEMPARMIN);
    fFDN = real(q, col::MODELOTRANSPORTE2DH::MT2FRACAODIANOITE);
    fCalibraBeta1 = real(q, col::MODELOTRANSPORTE2DH::MT2CALIBRATAXAREAERACAO);
    fBaroclinico = inteiro(coluna(q, col::MODELOTRANSPORTE2DH::MT2BAROCLINICO));
    fItemp = inteiro(coluna(q, col::MODELOTRANSPORTE2DH::MT2TIPORADIACAOSOLAR));
    fNCT = inteiro(coluna(q, col::MODELOTRANSPORTE2DH::MT2PERCNEBULOSIDADE));
    // The date depends on the start time of the run as well as on the row, so
    // fTempoInicialSimulacao must be set before this call.
    leDataInicial(q);
    fCont3 = real(q, col::MODELOTRANSPORTE2DH::MT2COEFMINERALINITROGENIO);
    fCont5 = real(q, col::MODELOTRANSPORTE2DH::MT2FRACAONORGDISSOLV);
    fCont6 = real(q, col::MODELOTRANSPORTE2DH::MT2COEFMINERALIFOSFORO);
    fCont7 = real(q, col::MODELOTRANSPORTE2DH::MT2TXMORTENPREDZOO);
    fCont8 = real(q, col::MODELOTRANSPORTE2DH::MT2FRACAOPORGDISSOLVIDO);
    fCont10 = real(q, col::MODELOTRANSPORTE2DH::MT2DEMANDAO2SEDIMENTO);
    fCont11 = real(q, col::MODELOTRANSPORTE2DH::MT2FRACAODBODISSOLVIDA);
    fCont12 = real(q, col::MODELOTRANSPORTE2DH::MT2TAXAPREDACAOZOOSOBREFITO);
    fCont13 = real(q, col::MODELOTRANSPORTE2DH::MT2QTDOXIGENIOCONSUMIDA);
    fCont14 = real(q, col::MODELOTRANSPORTE2DH::MT2RELCARBONOCLORFILA);
    fCont16 = real(q, col::MODELOTRANSPORTE2DH::MT2TAXAMEIASATPREFAMONIA);
    fCont18 = real(q, col::MODELOTRANSPORTE2DH::MT2VELPRECIPFOSFOROINORG);
    fFON = real(q, col::MODELOTRANSPORTE2DH::MT2FRACAOMORTERESPFITONITORG);
    fFOP = real(q, col::MODELOTRANSPORTE2DH::MT2FRACMORTERESPFITOPRFOSORG);
    fAKsn = real(q, col::MODELOTRANSPORTE2DH::MT2CONSTMEIASATN);
    faKsp = real(q, col::MODELOTRANSPORTE2DH::MT2CONSTMEIASATP);
    fCont15Max = real(q, col::MODELOTRANSPORTE2DH::MT2RAZAONITCLOROFILAMAX);
    fCont15Min = real(q, col::MODELOTRANSPORTE2DH::MT2RAZAONITCLOROFILAMIN);
    fCont17Max = real(q, col::MODELOTRANSPORTE2DH::MT2RAZAOFOSFOROCLOROFILAMAX);
    fCont17Min = real(q, col::MODELOTRANSPORTE2DH::MT2RAZAOFOSFOROCLOROFILAMIN);
    fAKUN = real(q, col::MODELOTRANSPORTE2DH::MT2CONSTMEIASATCONSFOSF);
    fAKUP = real(q, col::MODELOTRANSPORTE2DH::MT2CONSTMEIASATCONSFOSFINORG);
    fODdaPrecipitacao = real(q, col::MODELOTRANSPORTE2DH::MT2ODDAPRECIPITACAO);
    fCOMD = real(q, col::MODELOTRANSPORTE2DH::MT2MASSACONSUMIDACOD);
    // The column is used for kind 9 only; the other kinds get 0. The same kind decides fNFCOD in
    // criaObjetosSlot.
    fKMCOD = fTipoModelo == 9 ? real(q, col::MODELOTRANSPORTE2DH::MT2TAXAMINERALIZACAOCOD) : 0.0;
    // These two options are stored as text, so they are trimmed and converted. The value 2 later
    // makes criaLeitoresArmazenados consider a stored series.
    fTipoCalcSal = inteiroTexto(coluna(q, col::MODELOTRANSPORTE2DH::MT2TIPOCALCSALINIDADE).AsString().trimmed());
    fTipoCalcTemp = inteiroTexto(coluna(q, col::MODELOTRANSPORTE2DH::MT2TIPOCALCTEMPERATURA).AsString().trimmed());
    fComAbsorcao = inteiro(coluna(q, col::MODELOTRANSPORTE2DH::MT2COMABSORCAO));
}

// The run start as a date: the row's date moved on by the run's offset from
// the model start, then by the row's hour; without a date 1 January 2000
// plus the hour.
void TModQual::leDataInicial(const TADOQueryZv& q)
{
    const TField& data = coluna(q, col::MODELOTRANSPORTE2DH::MT2DATA);
    const int hora = coluna(q, col::MODELOTRANSPORTE2DH::MT2HORA).AsInteger();
    QDateTime d = data.IsNull() ? QDateTime() : data.AsDateTime();
    // A date in 1899 or earlier counts as no date, and the fallback is not moved by the run's
    // offset.
    if (!d.isValid() || d.date().year() <= 1899)
        d = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    else
        d = d.addMSecs(std::llround((fTempoInicialSimulacao - TempoInicialModelo()) * 1000.0));
    d = d.addSecs(3600LL * hora);
    // The parts are taken after both shifts, since either can carry the date into another day,
    // month or year. Minutes and seconds are not kept.
    fano = static_cast<uint16_t>(d.date().year());
    fmes = static_cast<uint16_t>(d.date().month());
    fdia = static_cast<uint16_t>(d.date().day());
    fhora = d.time().hour();
}

// Sources, infiltration, boundaries, absorption, the radiation series, the
// internal conditions and the vertical arrays, slot by slot.
void TModQual::criaObjetosSlot(const TADOQueryZv& q)
{
    const int n = Malha().numNos;
    for (int s = 0; s < kNumSlotsQualidade; ++s) {
        const auto t = static_cast<TTipoSubstancia>(s);
        if (s == static_cast<int>(TTipoSubstancia::CarbonoOrganico))
            fonte[s] = std::make_unique<TFonteCarbonoOrganico>(*this, t);
        else
            fonte[s] = std::make_unique<TFonteEuleriano>(*this, t);
    }
    for (int s = 0; s < kNumSlotsQualidade; ++s)
        fInfilt[s] = std::make_unique<TInfiltracaoMQA>(NosDaMalha(Malha()), fMT2ID, static_cast<TTipoSubstancia>(s),
                                                       TempoInicialModelo(), 1.0);
    // The five lists filled below get one entry per slot in slot order, so the slot number indexes
    // them all.
    fComCondInterna.clear();
    std::vector<int> modoAberta, modoTerra;
    std::vector<double> intAberta, intTerra;
    for (int s = 0; s < kNumSlotsQualidade; ++s) {
        const ColunasSlotQualidade& c = ColunasSlot(s);
        fComCondInterna.push_back(inteiro(coluna(q, c.condInterna)));
        modoAberta.push_back(inteiro(coluna(q, c.modoAberta)));
        intAberta.push_back(real(q, c.intervaloAberta));
        modoTerra.push_back(inteiro(coluna(q, c.modoTerra)));
        intTerra.push_back(real(q, c.intervaloTerra));
    }
    _fa = std::make_unique<TFronteiraAbertaMT>(*this, modoAberta, intAberta, kNumSlotsQualidade);
    // The land boundary takes the open boundary as an argument, so _fa has to be complete before
    // this line.
    _ft = std::make_unique<TFronteiraTerraMT>(
        *this, *_fa, inteiro(coluna(q, col::MODELOTRANSPORTE2DH::MT2MODOVERTICES)),
        real(q, col::MODELOTRANSPORTE2DH::MT2PESOPONDERACAO), modoTerra, intTerra, kNumSlotsQualidade);
    MontaNosComVazao();
    absorcao =
        CriaAbsorcao({this, fMT2ID, n, kNumSlotsQualidade, real(q, col::MODELOTRANSPORTE2DH::MT2INTTEMPOABSORCAO)});
    fRadTempArUmd = std::make_unique<TInfTemporal>(
        static_cast<uint8_t>(inteiro(coluna(q, col::MODELOTRANSPORTE2DH::MT2LETEMPRADUMD))),
        std::vector<double>{fTEMP2, 0.0, fTEMP3}, real(q, col::MODELOTRANSPORTE2DH::MT2INTTEMPORADTEMPUMD),
        QStringLiteral("SELECT RTURADIACAO,RTUTEMPERATURAAR,RTUUMIDADE FROM RADTEMPARUMDMODTRANS WHERE  MT2ID=%1 "
                       "ORDER BY RTUPASSOTEMPO")
            .arg(fMT2ID),
        3);
    for (int s = 0; s < kNumSlotsQualidade; ++s) {
        // A condition object is made for all slots, and the flag tells it whether the row asks for
        // an internal condition. It is then brought to the current time, so fTempo must already be
        // set.
        condInt[s] = std::make_unique<TCondicaoInternaMT>(*this, fMT2ID, static_cast<TTipoSubstancia>(s),
                                                          fComCondInterna[s] == 1, nullptr);
        condInt[s]->Recupera(*this, fTempo);
    }
    // Without the baroclinic option the number of points is 0 and the four vertical arrays stay
    // empty. With it, 1000 nodes and 10 points give 1000 * 2 * 10 = 20000 values in each. The cast
    // makes the product run in size_t instead of int.
    fNumPontosVertical = fBaroclinico == 1 ? fKelvra->fNumPontosVertical() : 0;
    const std::size_t vertical = static_cast<std::size_t>(n) * 2 * fNumPontosVertical;
    for (auto* v : {&fCIV0, &fCIV1, &fCIV2, &fCIV3})
        v->assign(vertical, 0.0);
    const TFonteEuleriano& carbono = *fonte[static_cast<int>(TTipoSubstancia::CarbonoOrganico)];
    fNFCOD = fTipoModelo == 9 ? carbono.numNos : 0;
}

// The active constituents of the kind; the two of kind 10 that have no slot
// (inorganic carbon, detritus) are left out with a warning.
void TModQual::montaListaAtiva()
{
    int n = 0;
    std::vector<int> codigos, posicoes;
    MontaListaSubstancias(fTipoModelo, fTipoCalcSal, fTipoCalcTemp, n, codigos, posicoes);
    fISubst.clear();
    bool semSlot = false;
    for (int k = 0; k < n; ++k) {
        // Only codes that have a slot enter fISubst, in the order the list gives them. If one of
        // five codes lies outside the range, fNSubAtivas becomes 4 and the warning is raised.
        if (codigos[k] >= 1 && codigos[k] <= kNumSlotsQualidade)
            fISubst.push_back(codigos[k]);
        else
            semSlot = true;
    }
    fNSubAtivas = static_cast<int32_t>(fISubst.size());
    TestaCondicao(semSlot, 0, 0,
                  QStringLiteral("Carbono inorgânico e detrito não são calculados neste modelo; os demais "
                                 "constituintes são calculados como no modelo completo."),
                  ModelMessage::Erro, mbYes);
}

// A model run alone may read the salinity and temperature that the
// hydrodynamic model's own water-quality model stored.
void TModQual::criaLeitoresArmazenados(const TADOQueryZv& q)
{
    // Both readers are cleared before the early return, so a null pointer means that no stored
    // series is used.
    salinidade.reset();
    temperatura.reset();
    const auto mqa = fKelvra->mqaAcoplado();
    if (fAcoplado || !mqa)
        return;
    const bool ciclo =
        coluna(q, col::MODELOTRANSPORTE2DH::MT2CICLOVELOCIDADE).AsString().trimmed() == QLatin1String("T");
    const double ti = real(q, col::MODELOTRANSPORTE2DH::MT2TEMPOINICIALCICLOVEL),
                 tf = real(q, col::MODELOTRANSPORTE2DH::MT2TEMPOFINALCICLOVEL);
    // The two tests are independent. With both options at 2 and a stored model of kind 4, the
    // salinity reader is created and the temperature one stays null; with kind 6 it is the other
    // way round. The cycle flag and its limits go to both alike.
    if (fTipoCalcSal == 2 && mqa->tipoModelo != 6)
        salinidade = std::make_unique<TSalinidade>(mqa->mt2id, Malha(), ciclo, ti, tf);
    if (fTipoCalcTemp == 2 && mqa->tipoModelo != 4)
        temperatura = std::make_unique<TTemperatura>(mqa->mt2id, Malha(), ciclo, ti, tf);
}

// Boundary values at the start, the reduced checks when no verification
// follows, and the pre-processing (whose failures stay in the model).
void TModQual::preparaExecucao(bool Verifica)
{
    for (int s = 0; s < kNumSlotsQualidade; ++s) {
        // Slots outside the mask of this kind are skipped, so their boundary values are not read
        // for the start time.
        if (!SlotNaMascara(fTipoModelo, s))
            continue;
        _ft->Recupera(*this, fTempoInicialSimulacao, s);
        _fa->Recupera(*this, fTempoInicialSimulacao, s);
    }
    if (!Verifica) {
        // The condition describes the failure, not the success. A coupled model skips it because
        // its hydrodynamic model is running at the same time and has no finished state to look at.
        testa(!fAcoplado && !EstadoComResultadosAceitos(fKelvra->estadoExecucao()), kControlesTransporte(1), 42,
              QStringLiteral("O modelo hidrodinâmico selecionado ainda não foi testado ou não rodou corretamente."));
        VerificaTempos();
        leCondicaoInicial();
    }
    try {
        // The node counts, node tables and normal angles come straight from the two boundary
        // objects, which criaObjetosSlot must have built. Only EAbort is held back here; another
        // exception goes on to the handlers of the constructor.
        Preprocessamento(_fa->_nn1, _ft->_NN2, _fa->_nbv1, _ft->_NBV2, _fa->_anx1, _ft->_anx2);
    } catch (const corvane::EAbort&) {
    }
}

// The message type and button given by the caller are dropped: the base class always receives
// kErroVerificacaoMQA and no button. The prefix lets a message from a coupled model be told from
// those of the hydrodynamic model.
bool TModQual::TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int, TMsgDlgBtn)
{
    const QString msg = fAcoplado ? QStringLiteral("MQA: ") + msgErro1 : msgErro1;
    return TModelo::TestaCondicao(Condicao, codCtrl, CodErro1, msg, kErroVerificacaoMQA, static_cast<TMsgDlgBtn>(0));
}

QString TModQual::LetraSerie(int subst) const
{
    return QString(LetraSubstancia(static_cast<TTipoSubstancia>(subst)));
}

// Has to run before a quality model is requested through either factory. The first factory builds
// a model run alone, which is why it passes a null hydrodynamic model; the second wraps the model
// for a running hydrodynamic one and hands over that model by reference.
void RegistraTModQual()
{
    TExecMQA::Fabrica::define([](const TCriaBrisol& a) -> std::unique_ptr<CheckedModel> {
        return std::make_unique<TModQual>(a.windowHnd, nullptr, a.mt2Id, a.iraExecutar, a.Verifica, a.modoIntegeracao,
                                          a.metodoSolucao, a.tempoInic, a.tempoFinal, a.dtc);
    }); // The quality model a running hydrodynamic model couples.
    DefineFabricaCoupledQualityModel([](QObject* janela, THidro& kelvra, int32_t mt2id, bool iraExecutar,
                                        bool fazVerificacao, double tempoInicial, double tempoFinal, double dtc) {
        return std::make_unique<QualidadeAcopladaMQA>(janela, kelvra, mt2id, iraExecutar, fazVerificacao, tempoInicial,
                                                      tempoFinal, dtc);
    });
}
