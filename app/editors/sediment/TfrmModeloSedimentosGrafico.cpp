// The series graphs of the sediment window: the dialog "Saida para o
// Grapher" opened from the stations or from "Série Nodal", the data file of
// the chosen points and the graph drawn in the graph program.
#include "TfrmModeloSedimentos.h"

#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "DialogoGraficoSed.h"
#include "FileDialogs.h"
#include "GraficoSerieSed.h"
#include "Grapher.h"
#include "MessageDlg.h"
#include "PaginaEstacoesSed.h"
#include "PaginaParametrosSed.h"
#include "PaginasSed.h"
#include "SchemaColumns.h"
#include "SeriesSed.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"

#include <QComboBox>
#include <QDir>

#include <cmath>

namespace {

namespace C = col::MODELOSEDIMENTO;
namespace E = col::ESTACAOMODSED;

} // namespace

// Creates the dialog at first use and keeps it, so later calls find the same one. The window is
// its Qt parent as well, but the member is destroyed before the base class deletes its children,
// so it is freed once.
TdlgGrapherPerfilSed& TfrmModeloSedimentos::dlgGrapherPerfil()
{
    if (!dlgGrapherPerfil_) {
        dlgGrapherPerfil_ = std::make_unique<TdlgGrapherPerfilSed>(this);
        dlgGrapherPerfil_->mostraErro = [this](const QString& t) { MessageDlg(t, mtError, mbOK); };
        dlgGrapherPerfil_->pergunta = [this](const QString& t) {
            return MessageDlg(t, mtConfirmation, mbYes | mbNo) == mrYes;
        };
        // A cancelled file dialog gives an empty name.
        dlgGrapherPerfil_->escolheArquivo = [this] {
            TFileDialogZv& d = corvane::dmResources().dlgSalvaArquivo;
            return d.Execute(this) ? d.FileName() : QString();
        };
    }
    return *dlgGrapherPerfil_;
}

// Handles both origins: nodes of the nodal series when nos is true, stations otherwise. It fills
// the dialog, collects the points, writes the data file and has the graph drawn from it.
void TfrmModeloSedimentos::SaidaGrapher(bool nos)
{
    if (!tabela_.Active() || tabela_.IsEmpty())
        return;
    TPaginaEstacoesSed* estacoes = paginaEstacoes();
    TPaginaResultadosSed* resultados = paginaResultados();
    TdlgGrapherPerfilSed& d = dlgGrapherPerfil();
    const int msdid = campo(C::MSDID).AsInteger();
    TModeloSerieSed m = ModeloSerieSed(conexao(), msdid);
    // The model's initial date as a Delphi day number, in days since 30 December 1899: noon of 1
    // January 1900 gives 2.5. A model without a date gives 0.
    m.t0 = static_cast<double>(QDateTime(QDate(1899, 12, 30), QTime(0, 0)).msecsTo(dataInicialModelo())) / 86400000.0;
    QStringList selecionadas, outras;
    if (!nos && estacoes)
        estacoes->nomesSelecionados(selecionadas, outras);
    // The node now chosen on the results page is added to the dialog's points before prepara runs.
    if (nos && resultados)
        d.acrescentaNo(resultados->cmbNoNodal->currentText());
    d.prepara(nos, QDir(DiretorioRascunho()).filePath(nos ? kArquivoNoNodal : kArquivoEstacoes), selecionadas, outras,
              m.formulas, m.classes, m.unico);
    // A function set in executaDialogoGrapher takes the place of the modal dialog, and its result
    // counts as the acceptance.
    if (executaDialogoGrapher ? !executaDialogoGrapher(d) : d.exec() != QDialog::Accepted)
        return;
    const TOpcoesGraficoSed o = d.opcoes();
    const QStringList pontos = d.pontos();
    const QString arquivo = d.txtArquivoPerfil->text().trimmed();
    TGrapher grapher;
    // Connects before the queries and the writing, so a failure here leaves no data file behind.
    grapher.Connect();
    TCursorEspera espera;
    // The points with their stored coordinates, in list order.
    std::vector<TEstacaoMS> lista;
    std::vector<TNoSerieSed> listaNos;
    QStringList rotulos;
    if (nos) {
        for (const QString& p : pontos) {
            const int no = p.toInt();
            TADOQueryZv q(&conexao(), QStringLiteral("SELECT NOCOORDENADAX, NOCOORDENADAY FROM [NO] WHERE MALID = "
                                                     ":MALID AND NONUMERO = :NO"));
            q.SetParam(QStringLiteral("MALID"), campo(C::MALID).AsInteger());
            q.SetParam(QStringLiteral("NO"), no);
            q.Open();
            // The entry is added even when the mesh has no such node, with coordinates 0 and 0, so
            // listaNos keeps the order and length of the chosen points and their labels.
            listaNos.push_back({p, no, q.Eof() ? 0.0 : q.Fields(0).AsFloat(), q.Eof() ? 0.0 : q.Fields(1).AsFloat()});
            rotulos << Format(QStringLiteral(" :%s %s"), {traduz(QT_TRANSLATE_NOOP("Corvane", "Nó")), p});
        }
    } else if (estacoes) {
        TADOQueryZv& ds = estacoes->sqlEstacao;
        // The search moves the cursor of the stations page's own dataset. The record number is
        // noted here and restored after the loop, so the user's row does not change.
        const int atual = ds.RecNo();
        for (const QString& p : pontos)
            if (ds.Locate(QString::fromLatin1(E::EMSNOME), {p}))
                lista.push_back({ds.FieldByName(E::EMSNUMERO).AsInteger(), ds.FieldByName(E::EMSCOORDENADAX).AsFloat(),
                                 ds.FieldByName(E::EMSCOORDENADAY).AsFloat()});
        // An empty dataset has no record to go back to.
        if (atual > 0)
            ds.setRecNo(atual);
        for (const QString& p : pontos)
            rotulos << QStringLiteral(" :") + p;
    }
    // The section angle: given, or from the first to the last point.
    double alfa = kSemSecaoSed;
    // Without a section alfa keeps kSemSecaoSed, which the writing routines receive in place of an
    // angle.
    if (o.secao) {
        if (d.definiuAngulo()) {
            // The dialog works in degrees, the calculation in radians: 90 becomes about 1.571.
            alfa = d.angulo() * M_PI / 180;
        } else if (nos && !listaNos.empty()) {
            // The differences are first minus last, so the direction runs from the last point
            // towards the first: first (0, 0) and last (10, 0) give 180 degrees, not 0. atan2 also
            // copes with a vertical section, where a quotient would divide by zero.
            alfa = std::atan2(listaNos.front().y - listaNos.back().y, listaNos.front().x - listaNos.back().x);
        } else if (!lista.empty()) {
            alfa = std::atan2(lista.front().coordy - lista.back().coordy, lista.front().coordx - lista.back().coordx);
        }
    }
    // Nodes use the times selected on the results page, stations use all of them.
    const std::vector<double> tempos = nos && resultados ? resultados->TemposSelecionados()
                                       : resultados      ? resultados->Tempos()
                                                         : std::vector<double>{};
    int linhas = 0;
    // Both routines return the number of lines, which the drawing needs to know how far the data
    // reach.
    if (nos)
        linhas = GravaSerieNosSed(arquivo, m, tempos, listaNos, true, alfa, resultados->leResultado);
    else
        linhas = GravaSerieEstacoesSed(arquivo, m, CaminhoResultados(campo(C::MSDDIRETORIO).AsString()), lista, pontos,
                                       true, alfa);
    QString titulo;
    if (o.secao) {
        // alfa goes back to degrees for the title, and the carriage return starts its second line.
        titulo =
            Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão por seção com ângulo_X = %4.2fº")), {alfa * 180 / M_PI}) +
            QLatin1Char('\r') +
            (nos ? traduz(QT_TRANSLATE_NOOP("Corvane", " Entre nós: ")) + pontos.join(QLatin1Char(','))
                 : traduz(QT_TRANSLATE_NOOP("Corvane", " Entre estações: ")));
    }
    // With no times the graph gets 0 for both limits, as front and back may not be called on an
    // empty vector.
    const double inicio = tempos.empty() ? 0 : tempos.front(), fim = tempos.empty() ? 0 : tempos.back();
    DesenhaGraficoSerieSed(grapher, arquivo, m, rotulos, o, linhas, campo(C::MSDTEMPOINICIAL).AsFloat(), inicio, fim,
                           titulo);
}
