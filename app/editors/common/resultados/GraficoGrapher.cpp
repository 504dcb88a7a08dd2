/*
 * Starts and ends a graph in the graph program. IniciaGrafico connects, adds the document, sets
 * its page and finds the program version, which RamoGrapher turns into a branch for later steps;
 * FinalizaGrafico comes last, when the curves are drawn.
 */
#include "GraficoGrapher.h"

#include "GraphProgram.h"
#include "Grapher.h"

int VersaoGrapher(const QString& texto)
{
    // "8.0" is cut to "8." and becomes 8, "12.1" gives 12. A text that is no number gives 0, which
    // RamoGrapher puts in the Versao2 branch.
    QString d = texto.left(2);
    d.remove(QLatin1Char('.'));
    return d.toInt();
}

TRamoGrapher RamoGrapher(int versao)
{
    if (versao <= 2)
        return TRamoGrapher::Versao2;
    if (versao == 3)
        return TRamoGrapher::Versao3;
    if (versao <= 8)
        return TRamoGrapher::Versoes4a8;
    return TRamoGrapher::Atual;
}

TGraficoIniciado IniciaGrafico(TGrapher& app, bool visivel, const TPoePropriedade& poe)
{
    const TPoePropriedade poePadrao = [](corvane::GraphObject& o, const QString& m, const QVariant& v) { o.set(m, v); };
    // An empty function object tests false, so the program's own property call takes its place.
    const TPoePropriedade& p = poe ? poe : poePadrao;
    app.Connect();
    app.setVisible(visivel);
    TGraficoIniciado g;
    g.doc = &app.Documents().add(0);
    try {
        p(g.doc->windows(1), QStringLiteral("PageUnits"), 1);
        corvane::GraphObject& pagina = g.doc->PageSetup();
        p(pagina, QStringLiteral("Orientation"), 1);
        p(pagina, QStringLiteral("pageSize"), 9);
        for (const char* m : {"BottomMargin", "LeftMargin", "RightMargin", "TopMargin"})
            p(pagina, QString::fromLatin1(m), 2.5);
        g.versao = VersaoGrapher(app.Version());
    } catch (const std::exception&) {
        // An older program: the page through its set-up methods.
        g.versao = 2;
        g.doc->PageSetup(1, 9, 2.5, 2.5, 2.5, 2.5, true);
        g.doc->PageSetup(1, -1, 2.5, 2.5, 2.5, 2.5, true, 21, 29.7);
    }
    return g;
}

void FinalizaGrafico(TGrapher& app, corvane::GraphDocument& doc)
{
    doc.Maximize();
    app.setVisible(true);
    app.setWindowState(1);
    doc.ViewFitToWindow();
}
