// The checks of a coupled wave script and of its propagation models.
#include "TRoteiroMPO.h"

#include "ControlesPropagacao.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "MHAcopladoMPO.h"
#include "THidro.h"
#include "TSwelkin.h"

#include <cmath>

namespace {

// The 140 and 220 of this text lie 40 on either side of 180 and match the -40 to 40 test on
// direcao in verificaLinhas; they have to change together.
const QString kAzimutes = QStringLiteral(
    "Azimutes menores que 140 - AngLTC-Norte serão rebatidos para este valor. Azimutes maiores que 220 - "
    "AngLTC-Norte serão rebatidos para este valor. Para evitar isso, recomenda-se ajustar os dados de ondas "
    "incidentes ou ajustar as Grades de Propagação de Ondas e os Ângulos LTC-Norte. Considere que em cada GPO os "
    "azimutes incidentes devem ficar entre (140 – AngLTC-Norte) e (220 – AngLTC-Norte).");

const QString kOutroMH = QStringLiteral(
    "Há algum MPO acoplado a este MH que está com Batimetria vinculada a outro MH e/ou outra Malha. Supondo que "
    "haja compatibilidade entre o MPO e este MH e sua Malha, siga uma das opções:\r1. Edita a aba de Batimetria do "
    "MPO existente e mude a vinculação para este MH e sua Malha.\r2. Cria novo MPO, pode ser por cópia, e edita a "
    "aba de Batimetria vinculando a este MH e sua Malha.\r3. Na aba de Batimetria do MPO existente deixe vazios os "
    "itens para acrescentar dados de Malha e de MH.");

} // namespace

// The checks run from the script to its models, and each condition passed to TestaCondicaoMH is
// true when the check fails. VerificaMPOs is called even after an error: its model loop then does
// nothing, but its last check still runs.
void TRoteiroMPO::Verifica(MHAcopladoMPO& kelvra)
{
    kelvra.TestaCondicaoMH(fRoteiro.empty(), kControlesRoteiroMPO(49), 236,
                           QStringLiteral("Defina um roteiro para rodar o modelo de propagação de onda."),
                           ModelMessage::Erro, TMsgDlgBtn(0));
    // The emptiness test is repeated because the next check reads fRoteiro[0].
    if (kelvra.CodErroMH() <= 0 && !fRoteiro.empty()) {
        kelvra.TestaCondicaoMH(kelvra.TempoInicialSimulacaoMH() != fRoteiro[0].tempo, kControlesRoteiroMPO(35), 236,
                               QStringLiteral("O tempo inícial do roteiro do modelo de propagação de onda deve ser "
                                              "igual ao tempo inícial do modelo hidrodinâmico."),
                               ModelMessage::Erro, TMsgDlgBtn(0));
        kelvra.TestaCondicaoMH(fnosAcoplados.no.empty(), kControlesRoteiroMPO(35), 236,
                               QStringLiteral("Não foi definido nenhum nó de acoplamento dos resultados do modelo "
                                              "de propagação de onda."),
                               ModelMessage::Erro, TMsgDlgBtn(0));
        verificaJanelas(kelvra);
    }
    if (kelvra.CodErroMH() == 0)
        verificaLinhas(kelvra);
    VerificaMPOs(kelvra);
}

// Check 4: the coupled nodes outside some model's result window.
void TRoteiroMPO::verificaJanelas(MHAcopladoMPO& kelvra)
{
    // The failures of all models are gathered here, one line per model under its title, so that a
    // single message shows them together.
    QString texto;
    for (const auto& mp : fMPO) {
        const TSwelkin& m = *mp;
        const double t = m.AnguloGrade() * M_PI / 180, dL = m.fLTC / (m.fMR - 1), dI = m.fLIO / (m.fNR - 1);
        QString lista;
        for (size_t i = 0; i < fnosAcoplados.Quantidade(); ++i) {
            const double x = fnosAcoplados.X[i] - m.fOrigemX, y = fnosAcoplados.Y[i] - m.fOrigemY;
            // The node is taken relative to the model's origin and projected on the turned axes:
            // LTC runs along (cos t, sin t) and LIO along (-sin t, cos t). With t = 90°, spacings
            // of 10 and a node at (-30, 200) from the origin, col is 20 and lin is 3.
            const double col = std::nearbyint((x * std::cos(t) + y * std::sin(t)) / dL);
            const double lin = std::nearbyint((y * std::cos(t) - x * std::sin(t)) / dI);
            // Both ends of the window belong to it. With a last line of 95, a node at 95.4 rounds
            // to 95 and passes, while one at 95.6 is listed.
            if (col > m.fLinhaFinalLTC || col < m.fLinhaInicialLTC || lin > m.fLinhaFinalLIO ||
                lin < m.fLinhaInicialLIO)
                lista += QString::number(fnosAcoplados.no[i]) + QStringLiteral(", ");
        }
        if (lista.isEmpty())
            continue;
        // Drops the separator that follows the last node number.
        lista.chop(2);
        // The limit counts characters, not nodes, and holds for each model's list separately.
        if (lista.size() > 2800)
            lista = lista.left(2800) + QStringLiteral(" ...");
        texto += m.fTitulo + QLatin1Char(':') + lista + QLatin1Char('\r');
    }
    kelvra.TestaCondicaoMH(!texto.isEmpty(), kControlesRoteiroMPO(38), 236,
                           QStringLiteral("Os nós listados abaixo, estão fora da área de registro de algum MPO.") +
                               QLatin1Char('\r') + texto,
                           ModelMessage::Erro, TMsgDlgBtn(0));
}

// Checks 5 and 6 in script order.
void TRoteiroMPO::verificaLinhas(MHAcopladoMPO& kelvra)
{
    QString tempos;
    for (const TRoteiro& r : fRoteiro) {
        // The limit grows with the square of the period: for a period of 10 it is 11.1, so an
        // amplitude of 11 passes and 12 fails. TSwelkin::verificaOndas uses the same factor but
        // returns early for a coupled check, so script waves are tested here.
        kelvra.TestaCondicaoMH(r.amplitude >= 0.111 * r.periodo * r.periodo, kControlesRoteiroMPO(49), 49,
                               Format(QStringLiteral("A amplitude para a onda de período %g é maior que "
                                                     "fisicamente possível, no tempo %g"),
                                      {r.periodo, r.tempo}),
                               ModelMessage::Erro, TMsgDlgBtn(0));
        // Exactly 40 or -40 is accepted. Times are collected rather than reported row by row; each
        // is added behind a comma, and mid(1) below removes the first one.
        if (r.direcao > 40 || r.direcao < -40)
            tempos = Format(QStringLiteral("%s,%14.3f"), {tempos, r.tempo});
    }
    kelvra.TestaCondicaoMH(!tempos.isEmpty(), kControlesRoteiroMPO(49), 49,
                           kAzimutes + QLatin1Char('\r') + Format(QStringLiteral("Tempo(s): %s"), {tempos.mid(1)}),
                           ModelMessage::Erro, TMsgDlgBtn(0));
}

// A model's failed check stops its checks by raising: the hydrodynamic
// model takes its code (and title) before the stop goes on, so the
// verification never reads as passed.
void TRoteiroMPO::verificaModelo(MHAcopladoMPO& kelvra, TSwelkin& m)
{
    try {
        // The second argument makes the model pass EAbort on instead of swallowing it, and leaves
        // out its own start and end messages.
        m.Verifica(false, true);
    } catch (const corvane::EAbort&) {
        // The 999 covers a stop that left the model's code at 0, which would otherwise read as
        // success.
        kelvra.DefineErroMH(m.codErro() != 0 ? m.codErro() : 999, QLatin1Char('\n') + m.fTitulo);
        throw;
    }
    kelvra.DefineErroMH(m.codErro(), QLatin1Char('\n') + m.fTitulo);
}

void TRoteiroMPO::VerificaMPOs(MHAcopladoMPO& kelvra)
{
    // The first error ends the loop, so later models are not checked. fMPOAcoplado runs parallel
    // to fMPO and needs an entry for each model; a null entry means there is no second model to
    // check.
    for (size_t i = 0; i < fMPO.size() && kelvra.CodErroMH() == 0; ++i) {
        TSwelkin& m = *fMPO[i];
        // A spectral run hands no field to the nodes.
        kelvra.TestaCondicaoMH(m.fiwave == 3, kControlesRoteiroMPO(38), 237,
                               Format(QStringLiteral("O modelo %s é espectral e não pode ser acoplado ao modelo "
                                                     "hidrodinâmico."),
                                      {m.fTitulo}),
                               ModelMessage::Erro, TMsgDlgBtn(0));
        if (kelvra.CodErroMH() != 0)
            break;
        verificaModelo(kelvra, m);
        if (m.codErro() == 0 && fMPOAcoplado[i])
            verificaModelo(kelvra, *fMPOAcoplado[i]);
    }
    // This loop stands apart so that it covers every model even when the one above stopped early.
    // A model without fKelvra passes, in line with option 3 of the message.
    for (const auto& m : fMPO)
        kelvra.TestaCondicaoMH(m->fKelvra && m->fKelvra->mdhid() != kelvra.IdMH(), kControlesRoteiroMPO(38), 237,
                               kOutroMH, ModelMessage::Erro, TMsgDlgBtn(0));
}

std::vector<int> TRoteiroMPO::CodigosControle()
{
    return kControlesRoteiroMPO.lista();
}
