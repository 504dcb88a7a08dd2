// The window's readers of the current model's results: the chosen formulas,
// the results folder, the spatial result of one time and the carried eroded
// height of the continuation condition.
#include "TfrmModeloSedimentos.h"

#include "ConstrutorForm.h"
#include "LeitoresModSed.h"
#include "PaginaParametrosSed.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

namespace {
namespace C = col::MODELOSEDIMENTO;
} // namespace

// Takes the choice from the parameters page and keeps NumFormulas equal to the list's size.
// Readers of either member call this first, so they see the page's present choice.
void TfrmModeloSedimentos::MontaListaFormulas()
{
    ListaFormulas = paginaParametros()->FormulasEscolhidas();
    NumFormulas = static_cast<int>(ListaFormulas.size());
}

// A base of "/dados" and a folder "m1" give "/dados/Resultados/m1/". An empty base gets no leading
// slash, so the path stays relative.
QString TfrmModeloSedimentos::CaminhoResultados(const QString& diretorio) const
{
    QString base = DiretorioBase();
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("Resultados/") + diretorio + QLatin1Char('/');
}

TResultadoEspacialMS TfrmModeloSedimentos::LeResultadoEspacial(const QString& tempo)
{
    MontaListaFormulas();
    const int msdid = campo(C::MSDID).AsInteger();
    // The table name is bracketed because NO is an SQL keyword.
    const int nos = ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID=:MALID"),
                             {{QStringLiteral("MALID"), campo(C::MALID).AsInteger()}})
                        .toInt();
    return LeArquivoMSD(campo(C::MSDDIRETORIO).AsString(), tempo, campo(C::MSDTIPOMODELO).AsInteger(), msdid,
                        NumFormulas, campo(C::MSDFATORACELERACAOMORFOLOGICA).AsFloat(), LeFundoCamadas(msdid, nos));
}

// Loads condIni once per current row; tblModeloSedimentoAfterScroll clears the flag that stops a
// second read.
void TfrmModeloSedimentos::RecuperaCondicaoContinuacao(int msdid)
{
    if (CondicaoInicialRecuperada)
        return;
    const int classes =
        ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM CLASSESEDIMENTO WHERE MSDID=:MSDID"),
                 {{QStringLiteral("MSDID"), msdid}})
            .toInt();
    const int nos = ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM [NO] WHERE MALID=:MALID"),
                             {{QStringLiteral("MALID"), campo(C::MALID).AsInteger()}})
                        .toInt();
    // One slot per node and class, filled in the query's order. With 3 classes and every pair
    // stored, the first class of the second node lands in slot 3. Slots without a row stay 0, and
    // surplus rows are ignored.
    condIni.assign(static_cast<std::size_t>(std::max(classes, 0) * std::max(nos, 0)), 0.0);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO, CCSALTURAERODIDA, CCSPERCENTAGEM, CLSID FROM "
                                 "CONDCONTINUAMODSED WHERE MSDID=:MSDID ORDER BY NONUMERO, CLSID"));
    q.SetParam(QStringLiteral("MSDID"), msdid);
    q.Open();
    for (std::size_t k = 0; !q.Eof() && k < condIni.size(); q.Next(), ++k)
        condIni[k] = q.Fields(1).AsFloat();
    // Set last, so a query that throws leaves the flag clear and the next call reads again.
    CondicaoInicialRecuperada = 1;
}
