/*
 * Loads the weirs of one model into parallel arrays, one entry per weir, and draws them from those
 * arrays. The constructor does all the reading, so Desenha needs no database. Both rely on the
 * running ends in IFNOSOL to find the node pairs of a weir inside the shared NOSOL list.
 */
#include "TSoleirasMH.h"

#include "DelphiFormat.h"
#include "DesenhoLigacoes.h"
#include "PaletaSeries.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QPainter>

#include <cmath>

int32_t CodigoPortaBasculante(const QString& coluna)
{
    // The match is exact: a lower-case "a" or an empty text gives 2.
    if (coluna == QLatin1String("S"))
        return 0;
    if (coluna == QLatin1String("A"))
        return 1;
    return 2;
}

TSoleirasMH::TSoleirasMH(int32_t mdhid, double grav) : fMDHID(mdhid)
{
    Recupera(grav);
}

void TSoleirasMH::Recupera(double grav)
{
    TADOQueryZv sol(&ProjectConnection(), QStringLiteral("SELECT * FROM SOLEIRAMH WHERE MDHID=%1").arg(fMDHID));
    TADOQueryZv nos(&ProjectConnection(), QStringLiteral("SELECT * FROM NOSSOLEIRAMH WHERE SOLID=:SOLID"));
    sol.Open();
    nSoleira = sol.RecordCount();
    const size_t n = static_cast<size_t>(nSoleira);
    CTCRISTA.assign(n, 0);
    QSOL.assign(n, 0);
    AltBas.assign(n, 0);
    TempoTransicaoSol.assign(n, 0);
    IFNOSOL.assign(n, 0);
    NONIVELASOL.assign(n, 0);
    NONIVELBSOL.assign(n, 0);
    PortaBasculanteSol.assign(n, 0);
    ndimnosol = 0;
    NOSOL.clear();
    for (size_t i = 0; i < n && !sol.Eof(); ++i, sol.Next()) {
        // The one node query is reopened for each weir with that weir's SOLID.
        nos.Close();
        nos.SetParam(QStringLiteral("SOLID"), sol.FieldByName(col::SOLEIRAMH::SOLID).AsInteger(), ftInteger);
        nos.Open();
        for (; !nos.Eof(); nos.Next()) {
            NOSOL.push_back(nos.FieldByName(QStringLiteral("NSLNOA")).AsInteger());
            NOSOL.push_back(nos.FieldByName(QStringLiteral("NSLNOB")).AsInteger());
            ndimnosol += 2;
        }
        // Stored after the weir's pairs are appended, so it is a running end: weirs with 2 and 3
        // pairs get 4 and 10, and the second owns entries 4 to 9. A weir without pairs repeats the
        // previous end.
        IFNOSOL[i] = ndimnosol;
        NONIVELASOL[i] = sol.FieldByName(col::SOLEIRAMH::SOLNIVELNOA).AsInteger();
        NONIVELBSOL[i] = sol.FieldByName(col::SOLEIRAMH::SOLNIVELNOB).AsInteger();
        AltBas[i] = sol.FieldByName(col::SOLEIRAMH::SOLALTURACOMPORTA).AsFloat();
        // The constant factor is taken once here: a coefficient of 0.6 with grav 9.81 gives about
        // 2.66.
        QSOL[i] = sol.FieldByName(col::SOLEIRAMH::SOLCOEFFLUXO).AsFloat() * std::sqrt(2 * grav);
        CTCRISTA[i] = sol.FieldByName(col::SOLEIRAMH::SOLCOTACRISTA).AsFloat();
        TempoTransicaoSol[i] = sol.FieldByName(col::SOLEIRAMH::SOLTEMPOTRANSICAO).AsFloat();
        PortaBasculanteSol[i] = CodigoPortaBasculante(sol.FieldByName(col::SOLEIRAMH::SOLPORTABASCULANTE).AsString());
    }
}

void TSoleirasMH::Desenha(TImageMapDesenho& imgMapa, const TNosDesenho& nos) const
{
    QPainter p(&imgMapa.Imagem());
    int indice = 0;
    for (int32_t i = 0; i < nSoleira; ++i, ++indice) {
        // The returned index is kept, so a colour skipped for one weir stays skipped for the
        // following ones.
        indice = desenho_ligacoes::ProximoIndiceCor(indice);
        const QColor cor = CorPaletaSeries(indice);
        const size_t k = static_cast<size_t>(i);
        const desenho_ligacoes::ItemLigacao item{NONIVELASOL[k], NONIVELBSOL[k], i == 0 ? 0 : IFNOSOL[k - 1],
                                                 IFNOSOL[k]};
        desenho_ligacoes::DesenhaItem(p, imgMapa, nos, cor, item, NOSOL);
        // The crest level, centred under level node A, in the weir's colour.
        const QString texto = FormatFloat(QStringLiteral("0.0"), CTCRISTA[k], FormatoPrograma());
        const QPoint a = desenho_ligacoes::PixelNo(imgMapa, nos, item.noNivelA);
        // Set after DesenhaItem, which draws with the same painter, so the text does not depend on
        // the pen left there.
        p.setPen(cor);
        p.setBrush(Qt::NoBrush);
        const int largura = p.fontMetrics().horizontalAdvance(texto);
        // drawText takes the baseline, so the ascent is added to put the top of the text 5 pixels
        // below the node.
        p.drawText(QPoint(a.x() - largura / 2, a.y() + 5 + p.fontMetrics().ascent()), texto);
    }
}
