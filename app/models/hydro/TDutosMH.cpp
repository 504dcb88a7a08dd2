/*
 * Loads the pipes of one hydrodynamic model into parallel arrays, checks their hydraulic radii and
 * draws them. The constructor reads everything, and the later methods index the arrays by the same
 * pipe number. Verifica only asks and warns; LimitaRaioHidraulico is what changes RHDuto, so it
 * has to run before the radii enter a computation. Both rely on the TipoDuto worked out at
 * loading.
 */
#include "TDutosMH.h"

#include "DelphiFormat.h"
#include "DesenhoLigacoes.h"
#include "ModelMessages.h"
#include "PaletaSeries.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TSoleirasMH.h"
#include "TdmKqz.h"

#include <QPainter>

#include <cmath>
#include <numbers>

double RaioHidraulicoCircular(double area)
{
    // From A = pi D^2 / 4 and R = D / 4 follows R = sqrt(A) / (2 sqrt(pi)), about 0.2821 sqrt(A).
    // An area of 4 m2 gives 0.5642 m.
    return 0.2821 * std::sqrt(area);
}

TDutosMH::TDutosMH(int32_t mdhid) : fMDHID(mdhid)
{
    Recupera();
}

void TDutosMH::Recupera()
{
    TADOQueryZv dut(&ProjectConnection(), QStringLiteral("SELECT * FROM DUTOMH WHERE MDHID=%1").arg(fMDHID));
    TADOQueryZv nos(&ProjectConnection(), QStringLiteral("SELECT * FROM NOSDUTOMH WHERE DUTID=:DUTID"));
    dut.Open();
    nDuto = dut.RecordCount();
    const size_t n = static_cast<size_t>(nDuto);
    // CargaDuto keeps this zero for a pipe without roughness, since the loop then skips its
    // assignment.
    for (auto* v : {&ahDuto, &RHDuto, &compDuto, &RugDuto, &TempoTransicao, &CargaDuto})
        v->assign(n, 0);
    for (auto* v : {&NONIVELADUTO, &NONIVELBDUTO, &PortaBasculanteDuto, &TipoDuto, &IFNODUTO})
        v->assign(n, 0);
    nomeDuto.assign(n, QString());
    ndimNo = 0;
    NODUTO.clear();
    fvduto.clear();
    auto f = [&dut](const char* nome) { return dut.FieldByName(QLatin1String(nome)).AsFloat(); };
    for (size_t i = 0; i < n && !dut.Eof(); ++i, dut.Next()) {
        nos.Close();
        nos.SetParam(QStringLiteral("DUTID"), dut.FieldByName(col::NOSDUTOMH::DUTID).AsInteger(), ftInteger);
        nos.Open();
        for (; !nos.Eof(); nos.Next()) {
            // The A and B entries alternate, and fvduto is filled in step with NODUTO so that one
            // index serves both.
            NODUTO.push_back(nos.FieldByName(col::NOSDUTOMH::NDTNOA).AsInteger());
            fvduto.push_back(nos.FieldByName(col::NOSDUTOMH::NDTFATORDISTNOA).AsFloat());
            NODUTO.push_back(nos.FieldByName(col::NOSDUTOMH::NDTNOB).AsInteger());
            fvduto.push_back(nos.FieldByName(col::NOSDUTOMH::NDTFATORDISTNOB).AsFloat());
            ndimNo += 2;
        }
        // The running total closes pipe i: with three pairs in the first pipe and two in the
        // second, IFNODUTO holds 6 and 10.
        IFNODUTO[i] = ndimNo;
        ahDuto[i] = f(col::DUTOMH::DUTAREAHIDRAULICA);
        RHDuto[i] = f(col::DUTOMH::DUTRAIOHIDRAULICO);
        compDuto[i] = f(col::DUTOMH::DUTCOMPRIMENTO);
        RugDuto[i] = f(col::DUTOMH::DUTRUGOSIDADE);
        TempoTransicao[i] = f(col::DUTOMH::DUTTEMPOTRANSICAO);
        // Local losses only count with a friction law: a smooth pipe has none.
        if (RugDuto[i] != 0)
            CargaDuto[i] = f(col::DUTOMH::DUTPERDACARGANOA) + f(col::DUTOMH::DUTPERDACARGANOB) +
                           f(col::DUTOMH::DUTOUTRASPERDASCARGA);
        NONIVELADUTO[i] = dut.FieldByName(col::DUTOMH::DUTNIVELNOA).AsInteger();
        NONIVELBDUTO[i] = dut.FieldByName(col::DUTOMH::DUTNIVELNOB).AsInteger();
        nomeDuto[i] = dut.FieldByName(col::DUTOMH::DUTNOME).AsString();
        PortaBasculanteDuto[i] = CodigoPortaBasculante(dut.FieldByName(col::DUTOMH::DUTPORTABASCULANTE).AsString());
        // A full circle has R = D/4, so A/(R^2 pi) = 4 exactly; a section
        // whose ratio falls just above a whole number counts as circular.
        const double v = ahDuto[i] / (RHDuto[i] * RHDuto[i] * std::numbers::pi);
        // A 2 by 1 m box has R = 2/6 and a ratio of 5.73, so it is type 0. A zero radius makes the
        // ratio infinite or NaN; the comparison then fails and the type is also 0.
        TipoDuto[i] = v - std::trunc(v) < 0.1 ? 1 : 0;
    }
}

bool TDutosMH::RaioExcessivo(size_t i) const
{
    // A radius equal to the limit also counts, so a capped pipe still answers true; capping it
    // again changes nothing.
    return TipoDuto[i] == 0 && RHDuto[i] >= RaioHidraulicoCircular(ahDuto[i]);
}

void TDutosMH::Verifica(TModelo& kelvra) const
{
    for (size_t i = 0; i < static_cast<size_t>(nDuto); ++i) {
        if (!RaioExcessivo(i))
            continue;
        if (kelvra.codErro() != 0)
            return; // a recorded code skips the question, so no notice either
        const double limite = RaioHidraulicoCircular(ahDuto[i]);
        kelvra.TestaCondicao(true, 0, 1107,
                             Format(QStringLiteral("O Raio hidráulico do duto %s parece errado pois devia ser menor "
                                                   "que %g. Continua?"),
                                    {nomeDuto[i], limite}),
                             ModelMessage::Erro, mbYes);
        kelvra.EnviaStatus(ModelMessage::Aviso, 0,
                           Format(QStringLiteral("O raio hidráulico será ajustado para %g."), {limite}), 0, 0, mbYes,
                           -1, true);
    }
}

void TDutosMH::LimitaRaioHidraulico()
{
    for (size_t i = 0; i < static_cast<size_t>(nDuto); ++i)
        if (RaioExcessivo(i))
            RHDuto[i] = RaioHidraulicoCircular(ahDuto[i]);
}

void TDutosMH::Desenha(TImageMapDesenho& imgMapa, const TNosDesenho& nos) const
{
    QPainter p(&imgMapa.Imagem());
    int indice = 20;
    for (int32_t i = 0; i < nDuto; ++i, ++indice) {
        indice = desenho_ligacoes::ProximoIndiceCor(indice);
        const size_t k = static_cast<size_t>(i);
        // The first pipe starts at entry 0 and the others where the previous one ended: with
        // IFNODUTO 6 and 10, the second takes entries 6 to 9.
        const desenho_ligacoes::ItemLigacao item{NONIVELADUTO[k], NONIVELBDUTO[k], i == 0 ? 0 : IFNODUTO[k - 1],
                                                 IFNODUTO[k]};
        desenho_ligacoes::DesenhaItem(p, imgMapa, nos, CorPaletaSeries(indice), item, NODUTO);
    }
}
