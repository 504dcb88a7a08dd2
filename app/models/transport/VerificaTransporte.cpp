// The checks shared by every 2DH transport model (TModTransporte).
#include "TModTransporte.h"

#include "ControlesSubstancia.h"
#include "ControlesTransporte.h"
#include "TabelasQualidade.h"

#include "DatabaseError.h"
#include "EstadosExecucao.h"
#include "FronteiraTransporte.h"
#include "MultiploPasso.h"
#include "TFluxosNos.h"
#include "TMalha.h"

#include <QDir>

#include <algorithm>

// Checks the times, filters, result intervals, absorption and structures that the transport models
// share, and leaves the outcome in codErro() and fmsgErro. It needs a hydrodynamic model, on which
// the helpers below rely without testing fKelvra again.
void TModTransporte::VerificaTransporte(bool iraExecutar)
{
    // A build that found no hydrodynamic model has said why; without the
    // model's mesh there is nothing to check.
    if (!fKelvra) {
        // An error recorded earlier is kept, as it tells more than the general code for a missing
        // hydrodynamic model.
        if (codErro() == 0)
            setCodErro(kSemHidroTransporte);
        // Leaves by exception, since a plain return would let the caller go on to checks that use
        // the mesh.
        throw corvane::EAbort();
    }
    // Starts from a clean state, so callers that test codErro() afterwards do not see the error of
    // a previous check.
    setCodErro(0);
    fmsgErro.clear();
    const double dt = passoTempoModelo();
    testa(fKelvra->MDHID() == 0, kControlesTransporte(1), 1,
          QStringLiteral("O modelo hidrodinâmico é de preenchimento obrigatório."));
    // The instants are tested here only for models run alone, whereas the time step is tested for
    // coupled ones as well.
    testa(!fAcoplado && TempoFinalModelo() <= 0, kControlesTransporte(2), 2,
          QStringLiteral("O instante final da simulação deve ser maior que 0."));
    // The clock holds whole milliseconds: a shorter step never advances it.
    testa(dt < 0.001, kControlesTransporte(3), 3,
          QStringLiteral("O passo de tempo da simulação deve ser maior que 0."));
    testa(!fAcoplado && TempoFinalModelo() < TempoInicialModelo(), kControlesTransporte(2), 4,
          QStringLiteral("O instante final da simulação deve ser superior ao instante inicial da simulação."));
    // Asks for at least one whole step: from 0 with a step of 60, an end at 30 passes the test
    // above and fails this one, and an end at 60 passes both.
    testa(!fAcoplado && TempoFinalModelo() < TempoInicialModelo() + dt, kControlesTransporte(2), 5,
          QStringLiteral("O instante final da simulação deve ser superior a soma do instante inicial com um passo "
                         "de tempo."));
    VerificaTempos();
    // A question rather than an error, and put only when a run follows, so a plain check does not
    // stop for it.
    TestaCondicao(iraExecutar && fUsaEsp > 0, kControlesTransporte(93), 1020,
                  QStringLiteral("Vai rodar usando espessura da camada. Continua?"), ModelMessage::Erro, mbYes);
    VerificaFiltros();
    VerificaResultados();
    // A model without absorption data counts as 0 groups, which silences the question below and
    // leaves the later loop empty.
    const int grupos = absorcao ? absorcao->fNumGrupos : 0;
    TestaCondicao(fComAbsorcao == 0 && grupos > 0, kControlesTransporte(94), 1094,
                  QStringLiteral("Foram fornecidos dados de absorção, mas ela esta desligada. Continua? "),
                  ModelMessage::Erro, mbYes);
    // Only groups of type 1 need an interval. The loop stops at the first group without one,
    // because the message does not name the group and would just be repeated.
    if (fComAbsorcao > 0 && absorcao)
        for (int g = 0; g < grupos; ++g)
            if (absorcao->intervaloTempo[g] == 0 && absorcao->TIPOABS[g] == 1) {
                testa(true, 0, 44,
                      QStringLiteral("O intervalo de tempo entre os valores%1 da %2 deve ver preenchido com um valor "
                                     "maior que 0.")
                          .arg(QString(), QStringLiteral("absorção")));
                break;
            }
    // Unlike the tests above, the last call changes other models: it passes this model's times to
    // the coupled 1D ones, and so comes after the times were checked.
    VerificaEstruturas();
    leCondicaoInicial();
    AlinhaTempos1D();
}

void TModTransporte::VerificaFiltros()
{
    const QString peso =
        QStringLiteral("O peso de ponderação da interface dissipativa de %1 deve ser menor ou igual a 1.");
    // A weight counts only when its filter is on, so one above 1 is accepted while the filter's
    // count is 0. The comparison is with 0 rather than for a positive number, which treats a
    // negative count as on too.
    testa(fPesoPondIntDissipativa > 1 && fConfil != 0, kControlesTransporte(29), 55,
          peso.arg(QStringLiteral("concentração")));
    testa(fpowerDHFI > 1 && fDHFI != 0, kControlesTransporte(121), 56, peso.arg(QStringLiteral("delta H")));
    testa(fpowerDHAFI > 1 && fDHAFI != 0, kControlesTransporte(122), 57, peso.arg(QStringLiteral("delta H acumulado")));
    // Each scale has a lower and an upper test with its own code on the same control. Both bounds
    // are accepted: X and Y may be 0 or 2.
    testa(fCSFWX < 0, kControlesTransporte(30), 32,
          QStringLiteral("Escala do termo de filtro espacial em X menor que o valor mínimo permitido (0.0)."));
    testa(fCSFWX > 2, kControlesTransporte(30), 33,
          QStringLiteral("Escala do termo de filtro espacial em X maior que o valor máximo permitido (2.0)."));
    testa(fCSFWY < 0, kControlesTransporte(31), 34,
          QStringLiteral("Escala do termo de filtro espacial em Y menor que o valor mínimo permitido (0.0)."));
    testa(fCSFWY > 2, kControlesTransporte(31), 35,
          QStringLiteral("Escala do termo de filtro espacial em Y maior que o valor máximo permitido (2.0)."));
    // The temporal scale has a higher floor than the spatial ones: 0.25 passes and 0.2 fails,
    // where X or Y would accept 0.2.
    testa(fCSFWT < 0.25, kControlesTransporte(32), 36,
          QStringLiteral("Escala do termo do filtro temporal menor que o valor mínimo permitido (0.25)."));
    testa(fCSFWT > 2, kControlesTransporte(32), 37,
          QStringLiteral("Escala do termo do filtro temporal maior que o valor máximo permitido (2.00)."));
    testa(!fDXX, kControlesTransporte(33), 56,
          QStringLiteral("O parâmetro de difusão na direção X é de preenchimento obrigatório."));
    testa(!fDXY, kControlesTransporte(34), 57,
          QStringLiteral("O parâmetro de difusão na direção transversal é de preenchimento obrigatório."));
    testa(!fDYY, kControlesTransporte(35), 58,
          QStringLiteral("O parâmetro de difusão na direção Y é de preenchimento obrigatório."));
    // The two scales are demanded only when fMDIFF is not 0; the three diffusion parameters above
    // are required in either case.
    testa(fMDIFF != 0 && !fBL, kControlesTransporte(36), 59,
          QStringLiteral("A escala da difusão na direção longitudinal é de preenchimento obrigatório."));
    testa(fMDIFF != 0 && !fBT, kControlesTransporte(37), 60,
          QStringLiteral("A escala da difusão na direção transversal é de preenchimento obrigatório."));
    testa(!fPEC, kControlesTransporte(38), 62, QStringLiteral("A Número de Pèclet é de preenchimento obrigatório."));
}

void TModTransporte::VerificaResultados()
{
    const double dt = passoTempoModelo();
    testa(fIntTempResultEsp == 0, kControlesTransporte(59), 69,
          QStringLiteral("O intervalo de tempo dos resultados espaciais deve ser preenchido com um valor maior que "
                         "0."));
    // A model without stations writes no series, so its interval may stay at 0.
    testa(fIntTempResultTemp == 0 && estacao && estacao->qtd > 0, kControlesTransporte(60), 70,
          QStringLiteral("O intervalo de tempo dos resultados temporais deve ser preenchido com um valor maior que "
                         "0. "));
    // A step of 0 is left out, as no interval can be a multiple of it. With a step of 60 an
    // interval of 120 is accepted and one of 90 is not.
    testa(dt != 0 && NaoMultiploPasso(fIntTempResultEsp, dt), kControlesTransporte(61), 71,
          QStringLiteral("O intervalo de tempo dos resultados espaciais deve ser um múltiplo do passo de tempo do "
                         "modelo."));
    testa(dt != 0 && NaoMultiploPasso(fIntTempResultTemp, dt), kControlesTransporte(62), 72,
          QStringLiteral("O intervalo de tempo dos resultados temporais deve ser um múltiplo do passo de tempo do "
                         "modelo."));
}

// Paired nodes of sills and ducts need the elevation conditions.
void TModTransporte::VerificaEstruturas()
{
    const std::vector<int32_t>& soleira = fKelvra->NosSoleira();
    const std::vector<int32_t>& duto = fKelvra->NosDuto();
    // The conditions are demanded only by sills and ducts; without either, the model may have
    // none.
    if (soleira.empty() && duto.empty())
        return;
    // A single condition with fCOMCINT at -1 is enough to fail, and empty positions of condInt are
    // passed over.
    for (const auto& c : condInt)
        testa(c && c->fCOMCINT == -1, kControlesTransporte(94), 94,
              QStringLiteral("O modelo hidrodinâmico escolhido tem dutos e ou soleiras. As condições internas de "
                             "elevação devem estar ativas."));
    // Gives the nodes that no active condition contains, in the order received and without
    // repeats. For nodes 5, 8 and 5 with an active condition on 8, the result is just 5.
    const auto semCondicao = [this](const std::vector<int32_t>& nos) {
        std::vector<int32_t> faltam;
        for (int32_t no : nos) {
            bool achou = false;
            // Conditions count when fCOMCINT is 1, and one of them is enough for a node. The
            // search covers the first fNumNosCond entries of fNCI, so that count must not exceed
            // the size of the vector.
            for (const auto& c : condInt)
                if (c && c->fCOMCINT == 1)
                    achou = achou || std::find(c->fNCI.begin(), c->fNCI.begin() + c->fNumNosCond, no) !=
                                         c->fNCI.begin() + c->fNumNosCond;
            // A node may occur more than once in the list; naming it once keeps the message short.
            if (!achou && std::find(faltam.begin(), faltam.end(), no) == faltam.end())
                faltam.push_back(no);
        }
        return faltam;
    };
    // The same text serves both structures: %1 takes the nodes and %2 the word for the sill or the
    // duct.
    const QString texto = QStringLiteral(
        "O(s) nó(s) %1 faz(em) parte de uma %2 no modelo hidrodinâmico, e não possui(em)  condição interna. Nós "
        "pareados em soleiras ou dutos devem ter Condição Interna. Para cada par de nós pareados, recomenda-se "
        "definir dois nós para ponderação, um em cada lado da malha a que pertencem os nós pareados. Os pesos de "
        "ponderação, usualmente somam 1.0 e devem ser maiores no lado pertinente. Procure por “Condição Interna” na "
        "Referência Técnica, seção 5.3.");
    const std::vector<int32_t> faltaSoleira = semCondicao(soleira);
    testa(!faltaSoleira.empty(), kControlesTransporte(94), 94,
          texto.arg(JuntaNos(faltaSoleira), QStringLiteral("soleira")));
    // Sills and ducts report with the same control and code, so without this return the duct's
    // message could follow the sill's for the same error.
    if (codErro() != 0)
        return;
    const std::vector<int32_t> faltaDuto = semCondicao(duto);
    testa(!faltaDuto.empty(), kControlesTransporte(94), 94, texto.arg(JuntaNos(faltaDuto), QStringLiteral("duto")));
}

// Gives the coupled 1D models the instants, step and result intervals of this one, so that the two
// advance together.
void TModTransporte::AlinhaTempos1D()
{
    for (TAcoplamentoTransporte1D* a : fKelvra->acopla1d()) {
        // A coupling may have no 1D transport model, and an end instant of 0 or less is not worth
        // passing on.
        TModTransporte1DVista* m = a->modTransp1D.get();
        if (!m || TempoFinalModelo() <= 0)
            continue;
        // The values are compared exactly, and AlteraTempos is called only if at least one of the
        // five differs. A model already aligned is left untouched when the check is repeated.
        if (m->TempoInicialModelo() != TempoInicialModelo() || m->TempoFinalModelo() != TempoFinalModelo() ||
            m->passoTempoModelo() != passoTempoModelo() || m->intResultEspacial() != intResultEspacial() ||
            m->intResultTemporal() != fIntResultTemporal)
            m->AlteraTempos(TempoInicialModelo(), TempoFinalModelo(), passoTempoModelo(), intResultEspacial(),
                            fIntResultTemporal);
    }
}

// A coupled model settles only the velocity cycle here. One run alone takes its velocities from
// stored results, so its times must fit those of the hydrodynamic model.
void TModTransporte::VerificaTempos()
{
    if (fAcoplado) {
        // The velocities come from the running model: the cycle never applies.
        TestaCondicao(fCicloVelocidade, 0, 1201,
                      QStringLiteral("O modelo acoplado não pode usar ciclo de velocidades, o ciclo será "
                                     "desativado. Continua?"),
                      ModelMessage::Erro, mbYes);
        // Switched off here in the model itself, so what runs after this check sees no cycle.
        fCicloVelocidade = false;
        return;
    }
    const THidroTransporte& h = *fKelvra;
    const auto mqa = h.mqaAcoplado();
    // Two models must not write to the same folder. The paths are normalised first, so "a//b" and
    // "a/b" count as equal, and a model is not compared with itself.
    testa(mqa && mqa->mt2id != fMT2ID &&
              QDir::cleanPath(mqa->diretorioResultados) == QDir::cleanPath(fDiretorioResultados),
          kControlesTransporte(260), 260,
          QStringLiteral("O subdiretório de resultados especificado é igual ao que consta no modelo de Salinidade & "
                         "Temperatura acoplado ao modelo hidrodinâmico."));
    testa(!EstadoComResultadosAceitos(h.estadoExecucao()), kControlesTransporte(1), 42,
          QStringLiteral("O modelo hidrodinâmico selecionado ainda não foi testado ou não rodou corretamente."));
    testa(h.passoTempoModelo() <= 0, kControlesTransporte(2), 43,
          QStringLiteral("O modelo hidrodinâmico selecionado possui um passo de tempo inválido."));
    // The cycle is checked before its flag is used, because it frees the simulation from the next
    // two tests.
    VerificaCiclo();
    const bool ciclo = fCicloVelocidade;
    // Without a cycle the simulation must lie within the hydrodynamic results. With one, the same
    // velocities are repeated, so a run to 500 can use a cycle that ends at 200.
    testa(!ciclo && TempoFinalModelo() > h.TempoFinalModelo(), kControlesTransporte(5), 51,
          QStringLiteral("O instante final da simulação deve ser menor ou igual ao instante final do modelo "
                         "hidrodinâmico."));
    testa(!ciclo && TempoInicialModelo() < h.TempoInicialModelo(), kControlesTransporte(6), 52,
          QStringLiteral("O instante inicial da simulação deve ser igual ou superior ao instante inicial do modelo "
                         "hidrodinâmico."));
    testa(TempoFinalModelo() < TempoInicialModelo(), kControlesTransporte(7), 53,
          QStringLiteral("O instante final da simulação deve ser superior ao instante inicial da simulação."));
    testa(TempoFinalModelo() < TempoInicialModelo() + passoTempoModelo(), kControlesTransporte(7), 54,
          QStringLiteral("O instante final da simulação deve ser superior a soma do instante inicial com um passo "
                         "de tempo."));
    cv->Verifica(*this, kControlesTransporte(140), 140);
    // With a single range, velocity type 2 needs a level and type 3 a depth. With more ranges
    // neither is demanded here.
    const bool umaFaixa = cv->NumFaixas() == 1;
    testa(umaFaixa && fTipoVelocidade == 2 && fNivelVel.isNull(), kControlesTransporte(8), 61,
          QStringLiteral("O nível do escoamento 3D é de preenchimento obrigatório, pois só foram definidos 2 níveis "
                         "de resultado no modelo hidrodinâmico."));
    testa(umaFaixa && fTipoVelocidade == 3 && fProfVel.isNull(), kControlesTransporte(8), 61,
          QStringLiteral("A profundidade do escoamento 3D é de preenchimento obrigatório, pois só foram definidos 2 "
                         "profundidades de resultado no modelo hidrodinâmico."));
}

// Tests that the cycle lies inside the hydrodynamic period, starts and ends on its steps and is
// long enough. It does nothing when the cycle is off.
void TModTransporte::VerificaCiclo()
{
    if (!fCicloVelocidade)
        return;
    const THidroTransporte& h = *fKelvra;
    const double dtH = h.passoTempoModelo();
    const double ti = fTempoInicialCiclo, tf = fTempoFinalCiclo;
    testa(h.TempoInicialModelo() > ti, kControlesTransporte(3), 44,
          QStringLiteral("O instante inicial do ciclo deve ser maior ou igual ao instante inicial do campo de "
                         "velocidades do modelo hidrodinâmico."));
    // The multiple is counted from the hydrodynamic start, not from 0: with a start of 30 and a
    // step of 60, a cycle may begin at 90 but not at 120.
    testa(NaoMultiploPasso(ti - h.TempoInicialModelo(), dtH), kControlesTransporte(3), 45,
          QStringLiteral("O instante inicial do ciclo deve ser um múltiplo do passo de tempo a partir do tempo "
                         "inicial do campo de velocidades do modelo."));
    testa(h.TempoFinalModelo() < ti, kControlesTransporte(3), 46,
          QStringLiteral("O instante inicial do ciclo deve ser menor ou igual ao o instante final do campo de "
                         "velocidades do modelo hidrodinâmico."));
    testa(h.TempoFinalModelo() < tf, kControlesTransporte(4), 47,
          QStringLiteral("O instante final do ciclo deve ser menor ou igual ao o instante final do campo de "
                         "velocidades do modelo hidrodinâmico."));
    testa(ti >= tf, kControlesTransporte(4), 48,
          QStringLiteral("O instante final do ciclo deve ser maior que o instante inicial do ciclo."));
    // With both ends on hydrodynamic steps, the length of the cycle is a whole number of steps
    // too.
    testa(NaoMultiploPasso(tf - h.TempoInicialModelo(), dtH), kControlesTransporte(4), 49,
          QStringLiteral("O instante final do ciclo deve ser um múltiplo do passo de tempo a partir do tempo inicial "
                         "do campo de velocidades do modelo."));
    // With a hydrodynamic step of 60 the cycle must last at least 120; exactly 120 is accepted.
    testa(2 * dtH > tf - ti, kControlesTransporte(4), 50,
          QStringLiteral("Para um ciclo são necessários no mínimo dois passos de tempo."));
}

// Gathers the controls these checks can point to, for all slots and without regard to any one
// model. TModQual::CodigosControle starts from this list and adds its own.
std::vector<int> TModTransporte::CodigosControle()
{
    // The model's table, then the boundaries' series intervals and the
    // sources' series of every substance family.
    std::vector<int> c = kControlesTransporte.lista();
    // Several slots may give the same control, so each code is added once, in order of arrival.
    const auto junta = [&c](int k) {
        if (std::find(c.begin(), c.end(), k) == c.end())
            c.push_back(k);
    };
    // Slots for which FamiliaSubstancia gives a negative value are left out, as they have no
    // family controls to list.
    for (int s = 0; s < kNumSlotsQualidade; ++s)
        if (FamiliaSubstancia(s) >= 0)
            for (int k : {ControleFronteiraTerra(s), ControleFronteiraAberta(s), ControleFonte(s)})
                junta(k);
    // The infiltration's codes, numbered by slot from their bases
    // (TInfiltracaoMQA).
    for (int s = 0; s < kNumSlotsQualidade; ++s)
        for (int k : {kControleInfiltracaoNosSlot + s, kControleInfiltracaoUniformeSlot + s,
                      kControleInfiltracaoEstacoesSlot + s})
            junta(k);
    return c;
}
