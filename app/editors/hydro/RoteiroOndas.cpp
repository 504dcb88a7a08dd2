/*
 * Turns script lines into titles and steps, stores them for a model, and reads the stored rows
 * back as the text file and graph of the wave parameters. LeRoteiro gives each step the index of
 * its title, and GravaRoteiro follows that index to the title's ID, so the titles vector must keep
 * its order between the two calls. LinhasParametrosOnda fixes the column order of the file, and
 * parametro() repeats it as column numbers for DesenhaParametrosOnda. The graph routine does not
 * query the database, so its file has to be written first, by GravaParametrosOnda.
 */
#include "RoteiroOndas.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "CurvaMare.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "GraficoGrapher.h"
#include "GraficosResultado.h"
#include "Grapher.h"
#include "ImportLine.h"
#include "ImportTransaction.h"
#include "NivelMedio.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"
#include "u_str.h"

#include <sqlite3.h>
#include <QCoreApplication>
#include <QFile>

namespace {

struct FalhaLinha {
    int linha;
};

// Quotes come off only as a pair, and a lone quote character stays because of the size test.
// Trimming runs before the quotes are removed, so blanks inside them survive and count when titles
// are compared.
QString tituloDaLinha(TLinhaImportacao& l)
{
    QString t = l.campo(1).trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        t = t.mid(1, t.size() - 2);
    return t;
}

// The numbers of fields 2 to 6; a missing field fails the line.
double numero(TLinhaImportacao& l, int campo)
{
    const QString f = l.campo(campo);
    if (f.trimmed().isEmpty())
        throw std::runtime_error("campo ausente");
    return LeRealImportacao(f);
}

// Finds the title by exact, case-sensitive comparison and adds it when it is new, so titles A, B,
// A give positions 0, 1, 0. The model is looked up just once per distinct title. When no row
// matches, the empty value converts to 0, which TituloSemModelo reads as "no model".
int posicaoDoTitulo(TRoteiroLido& r, const QString& titulo, int estid)
{
    for (size_t i = 0; i < r.titulos.size(); ++i)
        if (r.titulos[i].NOME == titulo)
            return static_cast<int>(i);
    TTituloRoteiro t;
    t.NOME = titulo;
    t.ID = ValorVinculado(QStringLiteral("SELECT RDFID FROM REFDIF WHERE ESTID=?1 AND RDFTITULO=?2 ORDER BY RDFID"),
                          {estid, titulo})
               .toInt();
    r.titulos.push_back(t);
    return static_cast<int>(r.titulos.size()) - 1;
}

struct Parametro {
    // Column of the text file, counted from 1. The four time columns come first, so the parameters
    // start at 5 and must follow the header in LinhasParametrosOnda.
    int coluna;
    int cor;
    // Untranslated source text, a literal that stays valid for the whole run; formataPlot
    // translates it when the plot is named.
    const char* nome;
};

Parametro parametro(TParametroOnda p)
{
    switch (p) {
    case TParametroOnda::NivelMare:
        return {5, 16711680, QT_TRANSLATE_NOOP("Corvane", "Nível Maré")};
    case TParametroOnda::AlturaSignificativa:
        return {6, 255, QT_TRANSLATE_NOOP("Corvane", "Altura Significativa")};
    case TParametroOnda::Amplitude:
        return {7, 32768, QT_TRANSLATE_NOOP("Corvane", "Amplitude")};
    case TParametroOnda::Periodo:
        return {8, 10526303, QT_TRANSLATE_NOOP("Corvane", "Período")};
    case TParametroOnda::Azimute:
        // Azimuth leaves the switch and takes the return below, which also gives the function a
        // result for a value outside the enumeration.
        break;
    }
    return {9, 8421504, QT_TRANSLATE_NOOP("Corvane", "Azimute")};
}

void formataPlot(corvane::GraphPlot& plot, const Parametro& p, int frequencia)
{
    plot.Line().set(QStringLiteral("width"), 0.05);
    plot.Line().set(QStringLiteral("ForeColor"), p.cor);
    plot.SymbolSetProperties(35, QStringLiteral("GSI Default Symbols"), 0.16, p.cor, p.cor, false);
    plot.set(QStringLiteral("symbolFreq"), frequencia);
    plot.set(QStringLiteral("Name"), traduz(p.nome));
    for (const char* m : {"xminMode", "xMaxMode"})
        plot.clipping().set(QString::fromLatin1(m), 1);
}

} // namespace

TRoteiroLido LeRoteiro(const QStringList& linhas, int estid)
{
    TRoteiroLido r;
    for (int i = 0; i < linhas.size(); ++i) {
        // The "#" is tested on the untrimmed line, so a line with blanks before it is read as a
        // step.
        if (linhas[i].trimmed().isEmpty() || linhas[i].startsWith(QLatin1Char('#')))
            continue;
        // The number counts skipped lines too, so a message names the line as a text editor shows
        // it.
        TLinhaImportacao l(linhas[i], i + 1);
        try {
            TPassoRoteiro p;
            p.linha = i + 1;
            const QString titulo = tituloDaLinha(l);
            p.tempoFinal = numero(l, 2);
            p.nivelMare = numero(l, 3);
            p.periodo = numero(l, 4);
            p.amplitude = numero(l, 5);
            p.azimute = numero(l, 6);
            l.confere(6);
            // The title is registered last: a line that fails earlier adds no title and costs no
            // query.
            p.pos = posicaoDoTitulo(r, titulo, estid);
            r.passos.push_back(p);
        } catch (const ELinhaRecusada&) {
            // Passed on unchanged, so that its own message is not replaced by the format message
            // of the next handler.
            throw;
        } catch (const std::exception& e) {
            // A title looked up in a base another instance holds is no fault of the file.
            throw corvane::ComponentError(corvane::importFailureText(e, TextoFormatoIncorreto(i + 1)));
        }
    }
    return r;
}

// Returns the first such title in file order; a second one shows up only after the first has
// received an ID.
QString TituloSemModelo(const TRoteiroLido& r)
{
    for (const TTituloRoteiro& t : r.titulos)
        if (t.ID <= 0)
            return t.NOME;
    return {};
}

// Runs the question, the removal and the inserts inside one transaction, with a savepoint around
// each insert. Steps are expected to have a model: a title whose ID is still 0 is bound as 0 here,
// without the test that TituloSemModelo makes.
void GravaRoteiro(const TRoteiroLido& r, int mdhid, const TImportacaoUi& ui,
                  const std::function<void(const QString&)>& aviso)
{
    TADOConnectionZV& db = ProjectConnection();
    // The wait cursor the rows turn on goes off on every way out.
    struct Ampulheta {
        const TImportacaoUi& ui;
        ~Ampulheta()
        {
            if (ui.hourGlass)
                ui.hourGlass(false);
        }
    } ampulheta{ui};
    NumaTransacao(db, [&] {
        // The question is asked only when rows exist. If the answer is No, or there is no confirm
        // callback, the old rows stay and the new steps are added beside them.
        const bool temLinhas =
            ValorVinculado(QStringLiteral("SELECT 1 FROM PROPAGONDAACOPLADOMH WHERE MDHID=?1"), {mdhid}).isValid();
        if (temLinhas && ui.confirm && ui.confirm(traduz("Deseja remover os roteiros existentes?")))
            ExecutaVinculado(QStringLiteral("DELETE FROM PROPAGONDAACOPLADOMH WHERE MDHID=?1"), {mdhid});
        // Turned on after the question, so the user does not answer it under a wait cursor.
        if (ui.hourGlass)
            ui.hourGlass(true);
        // Prepared once and reused for all steps.
        corvane::SqliteStatement ins(db.handle(),
                                     QStringLiteral("INSERT INTO PROPAGONDAACOPLADOMH (MDHID, POHTEMPOFINAL, RDFID, "
                                                    "POHPERIODO, POHNIVELMARE, POHAMPLITUDE, POHAZIMUTE) VALUES "
                                                    "(?1,?2,?3,?4,?5,?6,?7)"));
        for (const TPassoRoteiro& p : r.passos) {
            // The values follow the column list of the INSERT, where the period comes before the
            // tide level, unlike the order of the file.
            const QVariantList v{mdhid,     p.tempoFinal, r.titulos[static_cast<size_t>(p.pos)].ID,
                                 p.periodo, p.nivelMare,  p.amplitude,
                                 p.azimute};
            try {
                // Confines a refused row to itself, so the rows stored before it remain part of
                // the transaction. release() is reached only when the insert succeeded.
                corvane::Savepoint sp(db);
                // SQLite refuses new bindings on a statement that has been stepped and not reset,
                // so this comes before the binds, also after a row that failed.
                ins.reset();
                for (int k = 0; k < v.size(); ++k)
                    ins.bind(k + 1, v[k]);
                ins.step();
                sp.release();
            } catch (const corvane::DatabaseError& e) {
                // Only a row the keys refuse is skipped; any other failure
                // of the base ends the import with nothing stored.
                if (e.primaryCode() != SQLITE_CONSTRAINT)
                    throw;
                if (aviso)
                    aviso(Format(traduz("Registro duplicado na linha %d."), {p.linha}));
            }
        }
    });
}

QStringList LinhasParametrosOnda(int mdhid, double dataInicial)
{
    // Columns are separated by blanks, which is why the names use underscores.
    QStringList l{
        QStringLiteral("Tempo_seg Tempo_horas Tempo_dias Tempo_data Nivel_Maré Altura_Significativa "
                       "Amplitude Periodo Azimute")};
    corvane::SqliteStatement q(ProjectConnection().handle(),
                               QStringLiteral("SELECT POHTEMPOFINAL, POHNIVELMARE, POHAMPLITUDE, POHPERIODO, "
                                              "POHAZIMUTE FROM PROPAGONDAACOPLADOMH WHERE MDHID=?1 ORDER BY "
                                              "POHTEMPOFINAL"));
    q.bind(1, mdhid);
    while (q.step()) {
        const double t = q.value(0).toDouble(), amplitude = q.value(2).toDouble();
        // With t = 5400, dataInicial = 45000 and amplitude 0.5, the values handed to the format
        // are 5400, 1.5, 0.0625, 45000.0625, the tide level, 1, 0.5, the period and the azimuth.
        l << Format(QStringLiteral("%g %g %g %g %g %g %g %g %g"),
                    {t, t / 3600, t / 86400, dataInicial + t / 86400, q.value(1).toDouble(), 2 * amplitude, amplitude,
                     q.value(3).toDouble(), q.value(4).toDouble()},
                    FormatSettings());
    }
    return l;
}

void DesenhaParametrosOnda(TGrapher& app, const QString& arquivo, int eixo, int linhas,
                           const std::vector<TParametroOnda>& parametros)
{
    if (parametros.empty())
        return;
    const int frequencia = FrequenciaSimbolo(linhas);
    TGraficoIniciado g = IniciaGrafico(app);
    corvane::GraphDocument& doc = *g.doc;
    corvane::GraphGraph* graph = nullptr;
    for (TParametroOnda p : parametros) {
        const Parametro d = parametro(p);
        corvane::GraphPlot* plot = nullptr;
        // The first parameter creates the graph together with its plot 1; the following ones add
        // their plots to that graph and so share its axes.
        if (!graph) {
            graph = &doc.Shapes().AddLinePlotGraph(arquivo, eixo, d.coluna);
            plot = &graph->plot(1);
        } else
            plot = &graph->AddLinePlot(arquivo, eixo, d.coluna);
        formataPlot(*plot, d, frequencia);
    }
    graph->set(QStringLiteral("title.text"), QStringLiteral(" "));
    corvane::GraphAxis& x = graph->axis(1);
    corvane::GraphAxis& y = graph->axis(2);
    x.Title().set(QStringLiteral("Text"), traduz("Tempo"));
    // With several curves no single parameter name fits the y axis, so its title is emptied. With
    // one curve the title stays as the graph was created.
    if (parametros.size() > 1)
        y.Title().set(QStringLiteral("Text"), QString());
    for (corvane::GraphAxis* a : {&x, &y}) {
        a->Title().set(QStringLiteral("Font.Size"), 14);
        a->Title().set(QStringLiteral("HAlign"), 2);
        a->Title().set(QStringLiteral("MOde"), 1);
    }
    // Column 4 holds date numbers, so its tick labels need a date format; the other time columns
    // are plain numbers.
    if (eixo == 4) {
        corvane::GraphMember tick = x.TickLabels();
        tick.set(QStringLiteral("MajorFormat.DateTimeFormat"), 25);
        tick.set(QStringLiteral("UseDateTimeFormat"), true);
        tick.set(QStringLiteral("MajorFreq"), 1);
        tick.set(QStringLiteral("MinorFreq"), 1);
        tick.set(QStringLiteral("MajorOn"), true);
        tick.set(QStringLiteral("MinorOn"), false);
        tick.set(QStringLiteral("MajorAngle"), 90);
    }
    FinalizaGrafico(app, doc);
}

int GravaParametrosOnda(const QString& arquivo, int mdhid, double dataInicial)
{
    // The rows are read before the file is opened: opening truncates it, and a failing query would
    // otherwise leave an existing file empty.
    const QStringList l = LinhasParametrosOnda(mdhid, dataInicial);
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(f.errorString().toStdString());
    // join() puts line ends between lines only, so the last one is added here. The header has
    // accented letters, written as UTF-8.
    f.write((l.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // The header is not a step, so a model without rows gives 0 and a file holding the header
    // alone.
    return static_cast<int>(l.size()) - 1;
}

bool AceitaParametrosOnda(const TDialogoParametrosOnda& d, const std::function<bool(const QString&)>& confirma,
                          const std::function<void(const QString&)>& mensagem)
{
    // A check that throws has a text to show, while a plain false ends without a message.
    try {
        if (!ConfereArquivoGrafico(d.arquivo, confirma))
            return false;
    } catch (const std::runtime_error& e) {
        if (mensagem)
            mensagem(QString::fromUtf8(e.what()));
        return false;
    }
    if (d.parametros.empty()) {
        if (mensagem)
            mensagem(traduz("Selecione um parâmetro de onda para fazer o grafico."));
        return false;
    }
    return true;
}

// Writes the titles, not the steps. POS is the same index that TPassoRoteiro::pos holds, so a row
// can be matched with its steps.
void GravaTabelaRoteiro(const TRoteiroLido& r, const QString& arquivo)
{
    using corvane::FieldType;
    corvane::ClientDataSet ds;
    ds.addFieldDef(QStringLiteral("NOME"), FieldType::String, 250);
    ds.addFieldDef(QStringLiteral("ID"), FieldType::Integer);
    ds.addFieldDef(QStringLiteral("POS"), FieldType::Integer);
    ds.createDataSet();
    // The rows are the table's initial content, so they are stored without a change log.
    ds.setLogChanges(false);
    for (size_t i = 0; i < r.titulos.size(); ++i) {
        ds.append();
        // Cut to the declared size of the field.
        ds.fieldByName(QStringLiteral("NOME")).setAsString(r.titulos[i].NOME.left(250));
        // Without a model the field is left unset rather than given 0.
        if (r.titulos[i].ID > 0)
            ds.fieldByName(QStringLiteral("ID")).setAsInteger(r.titulos[i].ID);
        ds.fieldByName(QStringLiteral("POS")).setAsInteger(static_cast<int>(i));
        ds.post();
    }
    QFile::remove(arquivo);
    ds.saveToFile(arquivo);
}
