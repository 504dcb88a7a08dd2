/*
 * Keeps the prescribed velocities and level of a model's absorbing nodes current during a run.
 * Building reads the shortest stored series length and then the group and node arrays, where nodes
 * of constant groups get their values once. For series groups, Recupera moves a window of three
 * stored steps up to the asked time and Interpola spreads the result over each group's nodes.
 * PassoTempo, the newest step in the window, ties the calls together: while it is 0, the next
 * evaluation seeks its place in the series.
 */
#include "TAbsorcao.h"

#include "ControlesHidro.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ModelMessages.h"
#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <algorithm>
#include <cmath>

double ParabolaAbsorcao(double A, double B, double C, double delta, double s)
{
    // With A, B, C = 0, 1, 4, delta 10 and s 5, v is 0 + 0 + 0.25 = 0.25. With 0, 1, 1 and s 15 it
    // is 0 + 2.25 - 1.125 = 1.125, which the clamp brings back to 1. delta must not be zero;
    // Recupera returns before interpolating unless the interval is positive.
    const double v = A + (-3 * A + 4 * B - C) / (2 * delta) * s + (A - 2 * B + C) / (2 * delta * delta) * s * s;
    return std::clamp(v, std::min({A, B, C}), std::max({A, B, C}));
}

int32_t ModoAbsorcao(int32_t valorAbsorvido)
{
    switch (valorAbsorvido) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 1:
        return 3;
    default:
        return 0;
    }
}

TAbsorcao::TAbsorcao(int32_t mdhid, double intTempo)
    : intervaloTempo(intTempo),
      fMDHID(mdhid),
      sqlVelAbs(std::make_unique<TADOQueryZv>(&ProjectConnection(),
                                              QStringLiteral("SELECT VAVVELOCIDADEX,VAVVELOCIDADEY,VAVELEVACAO FROM "
                                                             "VELABSORCAOVARIAVEL WHERE GABID=:GABID AND "
                                                             "VAVPASSOTEMPO=:PASSOTEMPO")))
{
    RecuperaNumMaxInf();
    RecuperaGrupos();
}

TAbsorcao::~TAbsorcao() = default;

void TAbsorcao::RecuperaNumMaxInf()
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT GA.GABID,COUNT(VAVPASSOTEMPO) FROM GRUPOABSORCAO GA,VELABSORCAOVARIAVEL VA "
                                 "WHERE GA.GABID=VA.GABID AND MDHID=%1 GROUP BY GA.GABID")
                      .arg(fMDHID));
    q.Open();
    // Starts high so that the first row replaces it: groups with 8 and 5 stored steps give 5. The
    // join leaves out groups without stored rows.
    fNumMaxInf = 1000000000;
    // A model without any stored series reads 0 (an empty first row).
    if (q.Eof()) {
        fNumMaxInf = 0;
        return;
    }
    for (; !q.Eof(); q.Next())
        fNumMaxInf = std::min(fNumMaxInf, q.Fields(1).AsInteger());
}

void TAbsorcao::RecuperaGrupos()
{
    TADOQueryZv c(&ProjectConnection(),
                  QStringLiteral("SELECT COUNT(GABID) FROM GRUPOABSORCAO WHERE MDHID=%1 ").arg(fMDHID));
    c.Open();
    fNumGrupos = c.Eof() ? 0 : c.Fields(0).AsInteger();
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT N.GABID,NGANO, NGACOEFICIENTE,GABVELOCIDADEX,GABVELOCIDADEY,"
                                 "GABTIPOABSORCAO,GABELEVACAO,GABVALORABSORVIDO, GABTITULO,G.GABID FROM "
                                 "GRUPOABSORCAO G LEFT JOIN NOSGRUPOABSORCAO N ON (N.GABID=G.GABID) WHERE G.MDHID=%1 "
                                 "ORDER BY G.GABID ")
                      .arg(fMDHID));
    q.Open();
    fNumNos = q.RecordCount();
    const size_t n = static_cast<size_t>(fNumNos), g = static_cast<size_t>(fNumGrupos);
    for (auto* v : {&UAB, &VAB, &EAB, &CABSOR})
        v->assign(n, 0);
    LISTA.assign(n, 0);
    fModoAbsorcao.assign(n, 0);
    for (auto* v : {&ELEV1, &ELEV2, &ELEV3, &VEL1X, &VEL1Y, &VEL2X, &VEL2Y, &VEL3X, &VEL3Y})
        v->assign(g, 0);
    NNAG.assign(g, 0);
    TIPOABS.assign(g, 0);
    GABID.assign(g, 0);
    Titulo.assign(g, QString());
    if (fNumGrupos <= 0)
        return;
    size_t grupo = 0;
    for (size_t i = 0; i < n && !q.Eof(); ++i, q.Next()) {
        // Field 9 is the group's own id, present even where the left join found no node; field 0
        // comes from the node table and is null there.
        const int32_t id = q.Fields(9).AsInteger();
        if (i == 0 || id != GABID[grupo]) {
            grupo = i == 0 ? 0 : grupo + 1;
            // The group count came from a separate query, so a further id must end the loop before
            // it writes past the group arrays.
            if (grupo >= g)
                break;
            GABID[grupo] = id;
            TIPOABS[grupo] = q.Fields(5).AsString().trimmed().toInt();
            Titulo[grupo] = q.Fields(8).AsString();
        }
        // The group's title and type are stored by now, so a group without nodes keeps a node
        // count of 0, which Verifica reports by title.
        if (q.Fields(1).IsNull())
            continue;
        ++NNAG[grupo];
        LISTA[i] = q.Fields(1).AsInteger();
        CABSOR[i] = q.Fields(2).IsNull() ? -1.0 : q.Fields(2).AsFloat();
        fModoAbsorcao[i] = ModoAbsorcao(q.Fields(7).AsInteger());
        if (TIPOABS[grupo] == 0) {
            UAB[i] = q.Fields(3).AsFloat();
            VAB[i] = q.Fields(4).AsFloat();
            EAB[i] = q.Fields(6).AsFloat();
        }
    }
}

void TAbsorcao::Verifica(TModelo& kelvra) const
{
    auto testa = [&kelvra](bool condicao, const QString& texto) {
        kelvra.TestaCondicao(condicao, kControlesHidro(36), 44, texto, ModelMessage::Erro, mbYes);
    };
    for (int32_t g = 0; g < fNumGrupos; ++g)
        testa(NNAG[static_cast<size_t>(g)] == 0,
              Format(QStringLiteral("A composição do grupo %s de absorção não foi definida."),
                     {Titulo[static_cast<size_t>(g)]}));
    const double duracao = kelvra.TempoFinalSimulacao() - kelvra.TempoInicialSimulacao();
    bool curto = false;
    for (int32_t g = 0; g < fNumGrupos; ++g) {
        if (TIPOABS[static_cast<size_t>(g)] != 1)
            continue;
        testa(intervaloTempo == 0,
              Format(QStringLiteral("O intervalo de tempo entre valores de absorção do grupo %s é de preenchimento "
                                    "obrigatório."),
                     {Titulo[static_cast<size_t>(g)]}));
        // The shortest series stands for all of them. With 10 steps every 600 s it counts as 6000
        // s, so a 7200 s simulation is too long; the result is reported once, after the loop.
        curto = curto || duracao > fNumMaxInf * intervaloTempo;
    }
    testa(curto, QStringLiteral("Existe um ou mais grupos com  valores insuficentes para cobrir toda a simulação."));
    testa(std::any_of(CABSOR.begin(), CABSOR.end(), [](double c) { return c < 0; }),
          QStringLiteral("Existem coeficientes de nós que não foram preenchidos."));
}

// The three stored levels move down one step; a step not stored reads as 0.
void TAbsorcao::LeProximoPasso()
{
    ++PassoTempo;
    // The oldest level is overwritten first; in the opposite order the newest values would be
    // copied into all three levels.
    ELEV1 = ELEV2;
    ELEV2 = ELEV3;
    VEL1X = VEL2X;
    VEL2X = VEL3X;
    VEL1Y = VEL2Y;
    VEL2Y = VEL3Y;
    for (size_t g = 0; g < static_cast<size_t>(fNumGrupos); ++g) {
        sqlVelAbs->Close();
        sqlVelAbs->SetParam(QStringLiteral("GABID"), GABID[g], ftInteger);
        sqlVelAbs->SetParam(QStringLiteral("PASSOTEMPO"), PassoTempo, ftInteger);
        sqlVelAbs->Open();
        const bool tem = !sqlVelAbs->Eof();
        VEL3X[g] = tem ? sqlVelAbs->Fields(0).AsFloat() : 0;
        VEL3Y[g] = tem ? sqlVelAbs->Fields(1).AsFloat() : 0;
        ELEV3[g] = tem ? sqlVelAbs->Fields(2).AsFloat() : 0;
    }
}

void TAbsorcao::Recupera(TModelo& kelvra, double tempo)
{
    const double delta = intervaloTempo;
    if (!(delta > 0))
        return;
    const double tIni = kelvra.TempoInicialModelo();
    if (PassoTempo == 0) {
        // With tIni 0, delta 600 and the clock at 1500 the seek gives 2, and the two reads bring
        // in steps 3 and 4. For tempo 1500 the loop below then reads step 5, which fills the
        // oldest level with step 3, so the window spans 1200 to 2400 s.
        PassoTempo = static_cast<int32_t>(std::trunc((kelvra.Tempo() - tIni) / delta));
        // Leaves three steps to read: with 10 stored, the seek stops at 7 and steps 8, 9 and 10
        // remain.
        if (PassoTempo + 3 > fNumMaxInf)
            PassoTempo = fNumMaxInf - 3;
        LeProximoPasso();
        LeProximoPasso();
    }
    // Step k lies at tIni + (k - 1) * delta and the oldest level is step PassoTempo - 2; with
    // PassoTempo 5 and delta 600 it starts 1200 s after tIni.
    double t0 = tIni + delta * (PassoTempo - 3);
    // A step longer than the series interval moves the window on by as many
    // stored steps as it needs, so it always covers the time.
    while (tempo >= t0 + delta && PassoTempo < fNumMaxInf) {
        LeProximoPasso();
        t0 += delta;
    }
    Interpola(kelvra, tempo, t0);
}

void TAbsorcao::Interpola(TModelo& kelvra, double tempo, double t0)
{
    const double s = tempo - t0;
    size_t inicio = 0;
    for (size_t g = 0; g < static_cast<size_t>(fNumGrupos); ++g) {
        const size_t nos = static_cast<size_t>(NNAG.at(g));
        // The at() calls throw on an index outside the arrays; that becomes a model message with
        // the group's position counted from 1, and later groups are left as they were.
        try {
            if (TIPOABS.at(g) == 1 && nos > 0) {
                const double d = intervaloTempo;
                const double u = ParabolaAbsorcao(VEL1X.at(g), VEL2X.at(g), VEL3X.at(g), d, s);
                const double v = ParabolaAbsorcao(VEL1Y.at(g), VEL2Y.at(g), VEL3Y.at(g), d, s);
                const double e = ParabolaAbsorcao(ELEV1.at(g), ELEV2.at(g), ELEV3.at(g), d, s);
                for (size_t k = inicio; k < inicio + nos; ++k) {
                    UAB.at(k) = u;
                    VAB.at(k) = v;
                    EAB.at(k) = e;
                }
            }
        } catch (const std::exception&) {
            kelvra.TestaCondicao(
                true, 0, 201,
                Format(QStringLiteral("Erro ocorrido na interpolação dos valores absorvidos do grupo %d."),
                       {static_cast<int>(g) + 1}),
                ModelMessage::Erro, mbYes);
            return;
        }
        // Constant groups advance the position too; otherwise a series group after them would
        // write over their nodes.
        inicio += nos;
    }
}
