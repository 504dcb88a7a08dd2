/*
 * Holds routines shared by several windows, which work on the project database, the result
 * folders, the graph program and grid selections. Folder removal has two steps, reading the names
 * from the model tables and then deleting on disk, and RemoveDiretoriosModelos runs both at once.
 * Plotting also has two: NovoDocumentoGrapher connects and prepares the page, then
 * PlotaSerieGrapher adds the curve and ends the wait cursor. The remaining routines are
 * independent of these.
 */
#include "MeshUnit.h"

#include "DatabaseError.h"
#include "FormZv.h"
#include "Grapher.h"
#include "ProjectFiles.h"
#include "Rotform.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>

#include <climits>
#include <cmath>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

} // namespace

int ListaNosFronteira(int malid, TIntArray& nos, bool terra, bool aberta)
{
    if (!terra && !aberta)
        return 0;
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT * FROM FRONTEIRA WHERE MALID=%1 ORDER BY NONUMERO").arg(malid));
    q.Open();
    // Sized for every row first, because the loop writes by index; the resize after it cuts the
    // unused tail.
    nos.assign(q.RecordCount(), 0);
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString tipo = q.FieldByName(QStringLiteral("FROTIPOFRONTEIRA")).AsString();
        // Each flag excludes only the opposite type, so TA passes both tests. With both flags
        // every row qualifies, and the single condition adds it once even when both halves hold.
        if ((terra && tipo != QLatin1String("AG")) || (aberta && tipo != QLatin1String("TE")))
            nos[n++] = q.FieldByName(QStringLiteral("NONUMERO")).AsInteger();
    }
    nos.resize(n);
    return n;
}

QStringList PastasModelosDaMalha(int malid)
{
    // One query per model table, each selecting only the folder column, which is read as field 0.
    // A model kind absent from this list would keep its folders on disk.
    static const char* const kQueries[] = {"SELECT MDHDIRETORIO FROM MODELOHIDRODINAMICO WHERE MALID = %1",
                                           "SELECT MTLDIRETORIO FROM MODELOLAGRANGEANO WHERE MALID = %1",
                                           "SELECT MT2DIRETORIO FROM MODELOTRANSPORTE2DH WHERE MALID = %1",
                                           "SELECT MSDDIRETORIO FROM MODELOSEDIMENTO WHERE MALID = %1",
                                           "SELECT MGODIRETORIO FROM MODGERACAOONDA WHERE MALID = %1"};
    QStringList pastas;
    for (const char* sql : kQueries) {
        // The names come from the model rows, so this must run before those rows are deleted.
        TADOQueryZv q(&ProjectConnection(), QString::fromLatin1(sql).arg(malid));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            pastas << q.Fields(0).AsString();
    }
    return pastas;
}

void RemovePastasResultados(const QStringList& pastas, const QString& diretorioBase)
{
    for (const QString& pasta : pastas) {
        // An empty result means the name was refused, and the folder is skipped. The name is
        // checked here and not when it is read from the database.
        const std::optional<QString> path = corvane::resultFolderForDeletion(pasta, diretorioBase);
        if (path && corvane::deleteResultFiles(pasta, diretorioBase))
            QDir().rmdir(*path);
    }
}

void RemoveDiretoriosModelos(int malid, const QString& diretorioBase)
{
    RemovePastasResultados(PastasModelosDaMalha(malid), diretorioBase);
}

corvane::GraphDocument& NovoDocumentoGrapher(TGrapher& app, QWidget* janela)
{
    app.Connect();
    app.setVisible(true);
    // Switched on only after Connect, so a failed connection leaves the cursor alone. On success
    // it is still on at return, and the caller has to switch it off.
    TFormZv::HourGlass(janela, true);
    corvane::GraphDocument& doc = app.Documents().add(0);
    try {
        corvane::GraphObject& page = doc.PageSetup();
        page.set(QStringLiteral("Orientation"), 1);
        page.set(QStringLiteral("pageSize"), 9);
        // 25000 stands for the 25 mm margin, so the unit is a thousandth of a millimetre.
        for (const char* m : {"BottomMargin", "LeftMargin", "RightMargin", "TopMargin"})
            page.set(QString::fromLatin1(m), 25000);
    } catch (const std::exception&) {
        // The caller gets no document on this path and so cannot end the wait itself; the cursor
        // is restored before the new error replaces the original one.
        TFormZv::HourGlass(janela, false);
        throw corvane::ComponentError(tr("Não foi possível conectar com o Grapher. Verifique se esta instalado."));
    }
    return doc;
}

void PlotaSerieGrapher(QWidget* janela, const QString& arquivo, int unidadeTempo)
{
    // The document belongs to this local application object, so the references taken below are
    // used only inside this function.
    TGrapher app;
    corvane::GraphDocument& doc = NovoDocumentoGrapher(app, janela);
    corvane::GraphGraph& graph = doc.Shapes().AddLinePlotGraph(arquivo, 1, 2);
    const QString tempo = tr("Tempo");
    QString tituloX;
    switch (unidadeTempo) {
    case 0:
        tituloX = tempo + QStringLiteral(" (s)");
        break;
    case 1:
        tituloX = tempo + QStringLiteral(" (h)");
        break;
    case 3:
        tituloX = tempo + QStringLiteral(" (") + tr("dias") + QLatin1Char(')');
        break;
    // Any other value, 2 included, is labelled as a date, but only unit 3 gets the date tick
    // format set further down.
    default:
        tituloX = tr("Data");
    }
    const QString tituloY = tr("Elevação") + QStringLiteral(" (m)");
    doc.EditAxis(QStringLiteral("Graph 1:X Axis 1"));
    doc.EditAxis(QStringLiteral("Graph 1:Y Axis 1"));
    corvane::GraphAxis& xAxis = graph.axis(1);
    corvane::GraphAxis& yAxis = graph.axis(2);
    if (unidadeTempo == 3) {
        xAxis.TickLabels().set(QStringLiteral("MajorFormat.DateTimeFormat"), 25);
        auto tick = xAxis.TickLabels();
        tick.set(QStringLiteral("MajorFreq"), 1);
        tick.set(QStringLiteral("MinorFreq"), 1);
        tick.set(QStringLiteral("MajorOn"), true);
        tick.set(QStringLiteral("MinorOn"), false);
        tick.set(QStringLiteral("MajorAngle"), 90);
        tick.set(QStringLiteral("UseDateTimeFormat"), true);
    }
    yAxis.Title().set(QStringLiteral("MOde"), 1);
    xAxis.Title().set(QStringLiteral("MOde"), 1);
    xAxis.set(QStringLiteral("title.Text"), tituloX);
    yAxis.set(QStringLiteral("title.Text"), tituloY);
    corvane::GraphPlot& plot = graph.plot(1);
    plot.Line().set(QStringLiteral("ForeColor"), 16711680);
    plot.Line().set(QStringLiteral("width"), 500);
    for (const char* m : {"yminMode", "xminMode", "yMaxMode", "xMaxMode"})
        plot.clipping().set(QString::fromLatin1(m), 1);
    graph.set(QStringLiteral("Title.Text"), tr("Curva de Maré "));
    graph.set(QStringLiteral("Title.Line.Style"), QStringLiteral("Invisible"));
    doc.Minimize();
    // Ends the wait cursor that NovoDocumentoGrapher left on.
    TFormZv::HourGlass(janela, false);
    doc.Maximize();
    app.setWindowState(1);
    doc.ViewFitToWindow();
}

// Saturation comes from a polynomial in 1/T with a salinity term. At 20 °C, salinity 0 and
// altitude 0, T is 293 and Cs about 9.12, so an od of 7 returns about -2.12.
double ODSaturacao(double od, double temperatura, double salinidade, double altitude)
{
    const double T = temperatura + 273, S = salinidade;
    const double lnCs = -139.34411 + 157570.1 / T - 66423080 / (T * T) + 1.2438e10 / (T * T * T) -
                        8.621949e11 / (T * T * T * T) - S * (0.017674 - 10.7454 / T + 2140.7 / (T * T));
    // Altitude is a linear correction applied after the exponential: 1000 m lowers Cs by 0.1148.
    const double Cs = std::exp(lnCs) - altitude * 1.148e-4;
    return od - Cs;
}

void LimitesSelecao(const QItemSelectionModel& selecao, const QAbstractItemModel& modelo, double& primeiro,
                    double& ultimo)
{
    // The start values make any row replace both limits, and maior still at -1 afterwards means
    // nothing was selected. Rows selected in the order 7, 2, 5 give 2 and 7.
    int menor = INT_MAX, maior = -1;
    // selectedRows returns only rows selected across all their columns; single selected cells do
    // not count.
    for (const QModelIndex& i : selecao.selectedRows()) {
        menor = std::min(menor, i.row());
        maior = std::max(maior, i.row());
    }
    if (maior < 0)
        return;
    primeiro = modelo.data(modelo.index(menor, 0)).toDouble();
    ultimo = modelo.data(modelo.index(maior, 0)).toDouble();
}

bool EscolheArquivoProjeto(TFileDialogZv& dialogo, const QString& subDiretorio, QWidget* janela)
{
    return CopiaArquivoParaProjeto(dialogo, subDiretorio, janela);
}
