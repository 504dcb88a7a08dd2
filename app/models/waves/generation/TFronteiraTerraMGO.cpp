/*
 * Builds the land node lists of a mesh, one contour at a time, from two queries: one for the
 * contours and one rerun for each contour's nodes. The open boundary must exist already, because
 * its node counts decide whether a contour is walked as a ring. InicioContornoMGO picks the
 * starting node, and the rotated nodes are appended to lists shared by all contours.
 */
#include "TFronteiraTerraMGO.h"

#include "DelphiFormat.h"
#include "MensagensMGO.h"
#include "TADOQueryZv.h"
#include "TFronteiraAbertaMGO.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <algorithm>

namespace {

bool ehTipo(const QString& tipo, const char* codigo)
{
    return tipo.compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0;
}

struct NoContorno {
    int32_t numero;
    QString tipo;
};

} // namespace

int InicioContornoMGO(const std::vector<QString>& tipos, bool comNosAbertos)
{
    const int n = static_cast<int>(tipos.size());
    if (!comNosAbertos || n == 0)
        return 0;
    const auto ta = std::find_if(tipos.begin(), tipos.end(), [](const QString& t) { return ehTipo(t, "TA"); });
    const int r = ta == tipos.end() ? 0 : static_cast<int>(ta - tipos.begin());
    // The bound keeps s inside the list when the transition is the last node. TE, TA, TA, TE gives
    // r 1 and s 2, and starts at 2; TE, TA, TE also gives s 2, but that node is land, so the walk
    // starts at 1.
    const int s = std::min(r + 1, n - 1);
    return ehTipo(tipos[s], "TE") ? r : s;
}

TFronteiraTerraMGO::TFronteiraTerraMGO(TModelo& modelo, int malid, const TFronteiraAbertaMGO& fa)
{
    TADOQueryZv contornos(&ProjectConnection(),
                          QStringLiteral("SELECT CONID,CONTITULO,CONTIPOCONTORNO FROM CONTORNO WHERE MALID = :MALID "
                                         "ORDER BY CONTIPOCONTORNO,CONTITULO"));
    contornos.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    contornos.Open();
    const int nc = contornos.RecordCount();
    nn1c.assign(nc, 0);
    nn2c.assign(nc, 0);
    // A "TA" node passes this filter and also the open boundary's, so it appears in both
    // boundaries' lists.
    TADOQueryZv nos(&ProjectConnection(),
                    QStringLiteral("SELECT F.NONUMERO,FROTIPOFRONTEIRA FROM FRONTEIRA F WHERE "
                                   "F.CONID=:CONID AND FROTIPOFRONTEIRA<>'AG' ORDER BY FROPOSICAO"));
    for (int i = 0; !contornos.Eof(); contornos.Next(), ++i) {
        const int conid = contornos.Fields(0).AsInteger();
        nos.Close();
        nos.SetParam(QStringLiteral("CONID"), conid, ftInteger);
        nos.Open();
        std::vector<NoContorno> linhas;
        for (; !nos.Eof(); nos.Next())
            linhas.push_back({nos.Fields(0).AsInteger(), nos.Fields(1).AsString()});
        nos.Close();

        const int n = static_cast<int>(linhas.size());
        const int primeiro = NN2;
        NN2 += n;
        nn2c[i] = n;
        // The check fails when its condition is true, so n == 2 is the rejected case. Islands skip
        // it and only change the sign in nn2c (5 nodes give -5); NN2 has already grown by the
        // positive count.
        if (!ehTipo(contornos.Fields(2).AsString(), "IU"))
            modelo.TestaCondicao(n == 2, 0, 100,
                                 Format(QStringLiteral("Verifique o contorno %s."), {contornos.Fields(1).AsString()}),
                                 MensagemMGO::Erro, mbYes);
        else
            nn2c[i] = -n;
        // -1 means no open nodes: nn1c keeps its 0 and the walk below starts at the first row.
        const int abertos = fa.NumNosContorno(conid);
        if (abertos >= 0)
            nn1c[i] = abertos;
        NBV2.resize(NN2, 0);
        NOTerraAgua.resize(NN2, 0);

        std::vector<QString> tipos;
        for (const NoContorno& l : linhas)
            tipos.push_back(l.tipo);
        // A contour with open nodes is a ring; without, its rows run from first to last.
        const int inicio = InicioContornoMGO(tipos, abertos >= 0);
        // The remainder wraps the walk: with n 4 and inicio 2 the rows are taken as 2, 3, 0, 1. An
        // empty contour never enters the loop, so there is no division by zero.
        for (int k = 0; k < n; ++k) {
            const NoContorno& l = linhas[(inicio + k) % n];
            NBV2[primeiro + k] = l.numero;
            NOTerraAgua[primeiro + k] = ehTipo(l.tipo, "TA") ? 1 : 0;
        }
    }
}
