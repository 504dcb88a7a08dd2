// The file actions of the sections page: the section file imported and
// exported, a section's profile imported, and its graph.
#include "ArquivosSecoes1D.h"

#include "ImportTransaction.h"
#include "PaginaSecoes1D.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "FormZv.h"
#include "Grapher.h"
#include "MeshUnit.h"
#include "MessageDlg.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "SqliteStatement.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "TextFileLines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// The macro only marks the text for translation; traduz looks it up when the question is asked, in
// the language then in force.
const char* kPerguntaModelos = QT_TRANSLATE_NOOP("Corvane",
                                                 "Os modelos associados a esta malha serão removidos. "
                                                 "Deseja Continuar?");

// The data module's open dialog with the filter of the section files.
bool escolheArquivo(QStringList& linhas)
{
    // The dialog belongs to the data module and may carry the settings of its last use, so title,
    // filters and filter index are set on each call.
    TFileDialogZv& d = corvane::dmResources().dlgAbreArquivo;
    d.setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Importação")));
    d.setFilters({traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivos de Texto (*.txt)")), QStringLiteral("*.inp (*.inp)"),
                  traduz(QT_TRANSLATE_NOOP("Corvane", "Todos os Arquivos (*.*)"))});
    d.setFilterIndex(1);
    // Cancelling returns false without a message, while an unreadable file raises ComponentError.
    // A true result therefore means linhas was read from the chosen file.
    if (!d.Execute())
        return false;
    if (!readUserTextLines(d.FileName(), linhas))
        throw corvane::ComponentError(
            Format(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %s não foi encontrado")), {d.FileName()}));
    return true;
}

// Import errors come in two kinds. One without formato already has a text meant for the user and
// is shown as it stands. A format error sends its detail to the program log, if there is one, and
// the user gets a message built from the line number.
void mostraErroImportacao(TJanelaModelo& janela, const TErroImportacao1D& e)
{
    if (!e.formato) {
        janela.Mensagem(e.texto, mtError);
        return;
    }
    if (AppControl)
        AppControl->AddLog(e.texto);
    janela.Mensagem(TextoFormatoIncorreto(e.linha), mtError);
}

// Replaces the whole file and ends each line, the last included, with a line feed. The file is
// opened without Text mode, so Qt does not turn it into a platform line ending. False means the
// file could not be opened.
bool gravaLinhas(const QString& arquivo, const QStringList& linhas)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Declared after the file, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream out(&f);
    for (const QString& l : linhas)
        out << l << '\n';
    return true;
}

} // namespace

// Shared first step of both imports. True means that the mesh had no models, or that the user
// agreed and they have been removed by the time it returns.
bool TPaginaSecoes1D::removeModelosParaImportar()
{
    if (!malha_.ExistemModelos())
        return true;
    if (!malha_.PerguntaModelos(traduz(kPerguntaModelos)))
        return false;
    malha_.RemoveModelosMalha();
    return true;
}

void TPaginaSecoes1D::importaSecoes()
{
    if (!removeModelosParaImportar())
        return;
    QStringList linhas;
    if (!escolheArquivo(linhas))
        return;
    const int m1did = malha_.M1DID();
    // The count comes first, so the question appears only when there is something to remove: an
    // empty mesh imports with remove false and no prompt. Answering no also gives false, and the
    // existing sections are left to the import.
    const bool remove =
        ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=?1"), {m1did}).toInt() > 0 &&
        janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Deseja remover os registros existentes?")));
    try {
        // Lives only inside the try block, so it is gone before the handler opens its error
        // message, even when the import throws.
        TCursorEspera espera;
        ImportaSecoes1D(m1did, linhas, remove);
        // New sections join no connection: the network wants connecting and
        // verifying again before a model runs on it.
        malha_.MarcaVerificada(false);
    } catch (const TErroImportacao1D& e) {
        mostraErroImportacao(janela, e);
    }
    // Reached after a successful import and after a reported import error alike, so the grids show
    // what the tables hold in both cases.
    malha_.ReabreSecoes();
    // ReabreSecoes covers the three section lists but not the profile, whose points the import can
    // also have changed.
    if (sqlPerfil.Active())
        sqlPerfil.Requery();
    mostraBotoes();
}

void TPaginaSecoes1D::importaPerfil()
{
    TADOQueryZv& secao = malha_.sqlSecao();
    if (!secao.Active() || secao.IsEmpty())
        return;
    if (!removeModelosParaImportar())
        return;
    QStringList linhas;
    if (!escolheArquivo(linhas))
        return;
    // The import works by key on the database, so a section still being edited is posted before
    // its SE1ID is read.
    corvane::postPendingEdit(secao);
    const int se1id = secao.FieldByName(QString::fromLatin1(col::SECAO1D::SE1ID)).AsInteger();
    const bool remove =
        ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM PERFILSECAO1D WHERE SE1ID=?1"), {se1id}).toInt() > 0 &&
        janela.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Deseja remover os registros existentes?")));
    try {
        TCursorEspera espera;
        ImportaPerfil1D(se1id, linhas, remove);
    } catch (const TErroImportacao1D& e) {
        mostraErroImportacao(janela, e);
    }
    sqlPerfil.Requery();
    mostraBotoes();
}

void TPaginaSecoes1D::exportaSecoes()
{
    TFileDialogZv& d = corvane::dmResources().dlgSalvaArquivo;
    if (!d.Execute())
        return;
    TCursorEspera espera;
    // LinhasSecoes1D receives only the mesh key and not the grid's dataset. Without this post, a
    // value still being typed would be absent from the file.
    corvane::postPendingEdit(malha_.sqlSecao());
    if (!gravaLinhas(d.FileName(), LinhasSecoes1D(malha_.M1DID())))
        throw corvane::ComponentError(
            Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível gravar o arquivo %s.")), {d.FileName()}));
}

void TPaginaSecoes1D::graficoPerfil()
{
    TADOQueryZv& secao = malha_.sqlSecao();
    if (!secao.Active() || secao.IsEmpty())
        return;
    // GravaArquivoPerfil reads the points with its own statement, so a point still in edit has to
    // be posted to appear in the graph.
    corvane::postPendingEdit(sqlPerfil);
    const QString nome = secao.FieldByName(QString::fromLatin1(col::SECAO1D::SE1NOME)).AsString();
    const QString arquivo =
        GravaArquivoPerfil(secao.FieldByName(QString::fromLatin1(col::SECAO1D::SE1ID)).AsInteger(), nome);
    PlotaPerfilSecao(janela.janelaWidget(), arquivo, nome);
}

// Reads straight from the table, so the result does not depend on the grid's current row. A
// section without points gives an empty file, and its path is returned just the same.
QString GravaArquivoPerfil(int se1id, const QString& nome)
{
    QStringList linhas;
    corvane::SqliteStatement q(ProjectConnection().handle(),
                               QStringLiteral("SELECT PS1DISTANCIA, PS1PROFUNDIDADE FROM PERFILSECAO1D WHERE SE1ID=?1 "
                                              "ORDER BY PS1DISTANCIA"));
    q.bind(1, se1id);
    // The stored depth is positive downwards and is negated to give the level: distance 12.5 with
    // depth 3 is written as 12.5,-3. The comma separates the two columns, so the numbers
    // themselves must use a decimal point.
    while (q.step())
        linhas << FormataPonto(QStringLiteral("%g,%g"), QVariantList{q.value(0).toDouble(), -q.value(1).toDouble()});
    // The name becomes part of the file name, so plotting a section of the same name again
    // overwrites the earlier file.
    const QString arquivo = QDir(DiretorioRascunho()).filePath(QStringLiteral("Perfil_%1.txt").arg(nome));
    if (!gravaLinhas(arquivo, linhas))
        throw corvane::ComponentError(
            Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível gravar o arquivo %s.")), {arquivo}));
    return arquivo;
}

// Works in two stages with different failure rules. Failing to connect is reported to the user as
// a missing program; a standard exception after that is swallowed and the method simply ends.
void PlotaPerfilSecao(QWidget* janela, const QString& arquivo, const QString& nome)
{
    TGrapher app;
    try {
        app.Connect();
    } catch (const std::exception&) {
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "O Programa Grapher não esta instalado.")));
    }
    app.setVisible(false);
    // Switched on only after the connection succeeded, so the throw above has no cursor to
    // restore.
    TFormZv::HourGlass(janela, true);
    // The graph program's failures past its start are not the user's to see.
    try {
        corvane::GraphDocument& doc = app.Documents().add(0);
        doc.windows(1).set(QStringLiteral("PageUnits"), 1);
        corvane::GraphObject& page = doc.PageSetup();
        page.set(QStringLiteral("Orientation"), 1);
        page.set(QStringLiteral("pageSize"), 9);
        for (const char* m : {"BottomMargin", "LeftMargin", "RightMargin", "TopMargin"})
            page.set(QString::fromLatin1(m), 25000);
        // Columns 1 and 2 are the distance and the level written by GravaArquivoPerfil. The axis
        // titles below follow the same order, so a change to the file layout must be made here
        // too.
        corvane::GraphGraph& graph = doc.Shapes().AddLinePlotGraph(arquivo, 1, 2);
        corvane::GraphPlot& plot = graph.plot(1);
        plot.Line().set(QStringLiteral("ForeColor"), 0xFF00FF);
        plot.Line().set(QStringLiteral("width"), 500);
        plot.SymbolSetProperties(40, QStringLiteral("GSI Default Symbols"), 1600, 0xFF00FF, 0xFF00FF, false);
        plot.set(QStringLiteral("symbolFreq"), 1);
        graph.axis(1).set(QStringLiteral("title.Text"), traduz(QT_TRANSLATE_NOOP("Corvane", "Distância (m)")));
        graph.axis(2).set(QStringLiteral("title.Text"), traduz(QT_TRANSLATE_NOOP("Corvane", "Cota Z (m)")));
        graph.set(QStringLiteral("Title.Text"),
                  Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Perfil da seção %s")), {nome}));
        graph.set(QStringLiteral("Title.Line.Style"), QStringLiteral("Invisible"));
        // Drawn while hidden, then shown: the user asked to see the graph.
        app.setVisible(true);
        doc.Maximize();
        app.setWindowState(1);
        doc.ViewFitToWindow();
    } catch (const std::exception&) {
    }
    // Runs after success and after a swallowed failure, since the handler above does not leave the
    // method.
    TFormZv::HourGlass(janela, false);
}
