/*
 * Edits the two mean-level boundary inputs of a hydrodynamic model: stations with a level series,
 * and open-boundary segments with a generator series. Each pair is a master list and a detail list
 * whose rows are numbered by time step, and the time columns are computed by the query from the
 * model's interval. The constructor links the four datasets first and builds the grids and buttons
 * after, and from then on any data event brings the buttons' access levels up to date. Imports and
 * step removals work on the tables behind the datasets, so they end with a Requery and with
 * InvalidaVerificacao. A graph is written to a text file first and then drawn from that file.
 */
#include "PaginaNivelMedio.h"

#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "EditoresGrade.h"
#include "FileDialogs.h"
#include "GradeDetalhe.h"
#include "GraficosResultado.h"
#include "Grapher.h"
#include "GridZv.h"
#include "MessageDlg.h"
#include "ModeloHidroRegistro.h"
#include "NivelMedio.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "TMalha.h"
#include "TemposModelo.h"
#include "TextFileLines.h"
#include "UiImportacao.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <QFormLayout>
#include <cmath>
#include <stdexcept>
#include "DBControls.h"
#include "DatabaseError.h"
#include "DialogosFronteira.h"
#include "ImportaFronteira.h"
#include "PlainButtons.h"
#include "WindowParts.h"

namespace {

// Takes a text already translated. It is the only overload declared at the points where the two
// imports take confirma as their callback; the one further down translates a literal and serves
// the remove buttons.
bool confirma(const QString& texto)
{
    return corvane::showMessageBox(nullptr, mtConfirmation, texto, mbYes | mbNo) == mrYes;
}

// Replaces the whole file with the lines in UTF-8, each ended by a newline; an empty list still
// leaves one newline in the file. A file that cannot be opened throws with Qt's own error text, so
// the drawing that follows in the callers is not reached.
void gravaLinhas(const QString& arquivo, const QStringList& linhas)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(f.errorString().toStdString());
    f.write((linhas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// The step index (from 0) of a graph file's last line, from its time.
int ultimoPasso(const QStringList& linhas, double inicio, double intervalo)
{
    // Fewer than two lines, or an interval that is zero, negative or NaN, count as step 0. Written
    // as !(intervalo > 0) because a NaN would slip through intervalo <= 0, and the division below
    // needs a positive interval.
    if (linhas.size() < 2 || !(intervalo > 0))
        return 0;
    // The time is the text before the first space of the last line. With a start of 0 s, an
    // interval of 3600 s and a last line beginning with 7200, the result is (7200 - 0) / 3600 = 2.
    // Rounding instead of truncating keeps a quotient such as 1.9999 on step 2.
    const double t = StrToFloat(linhas.back().section(QLatin1Char(' '), 0, 0), FormatSettings());
    return static_cast<int>(std::lround((t - inicio) / intervalo));
}

} // namespace

// The two series queries add the time columns through ColunasTempoSerie, each with its own
// interval column of the model and a subquery that climbs from the series row to its model's
// MDHID. Without that climb the row would have no link to the interval, since the series tables
// are keyed only by station or segment.
TPaginaNivelMedio::TPaginaNivelMedio(TJanelaModelo& j)
    : TPaginaModelo(j),
      sqlEstacaoNivelVariavel(detalhe(QStringLiteral("SELECT * FROM ESTACAONIVELVARIAVEL WHERE MDHID=:MDHID ORDER BY "
                                                     "ENVNOME"),
                                      InvalidaQuando::PostEDelete, true)),
      sqlValorNivelVariavel(
          detalhe(QStringLiteral("SELECT V.*, %1 FROM VALORNIVELVARIAVEL V WHERE V.ENVID=:ENVID "
                                 "ORDER BY V.VNVPASSOTEMPO")
                      .arg(ColunasTempoSerie(QStringLiteral("V.VNVPASSOTEMPO"),
                                             col::MODELOHIDRODINAMICO::MDHINTERVALOTEMPONIVELVARIAVEL,
                                             QStringLiteral("(SELECT S.MDHID FROM ESTACAONIVELVARIAVEL "
                                                            "S WHERE S.ENVID = V.ENVID)"))),
                  InvalidaQuando::PostEDelete, true)),
      sqlSegmentoFA(detalhe(QStringLiteral("SELECT * FROM SEGMENTOFRONTABERTA WHERE MDHID=:MDHID ORDER BY SFANOME"),
                            InvalidaQuando::PostEDelete)),
      sqlSerieGeradora(detalhe(
          QStringLiteral("SELECT G.*, %1 FROM SERIEGERADORNMD G WHERE G.SFAID=:SFAID ORDER BY "
                         "G.SGNPASSOTEMPO")
              .arg(ColunasTempoSerie(QStringLiteral("G.SGNPASSOTEMPO"), col::MODELOHIDRODINAMICO::MDHINTTEMPOSERIEGMND,
                                     QStringLiteral("(SELECT S.MDHID FROM SEGMENTOFRONTABERTA S "
                                                    "WHERE S.SFAID = G.SFAID)"))),
          InvalidaQuando::PostEDelete, true))
{
    // The levels follow the current station and the generator values the current segment: ENVID
    // and SFAID in the detail queries come from the master's row.
    sqlValorNivelVariavel.setMasterDataSet(&sqlEstacaoNivelVariavel);
    sqlSerieGeradora.setMasterDataSet(&sqlSegmentoFA);
    sqlEstacaoNivelVariavel.setIdField(col::ESTACAONIVELVARIAVEL::ENVID);
    sqlSegmentoFA.setIdField(col::SEGMENTOFRONTABERTA::SFAID);
    // Both coordinates must be filled before a station is stored. Only null is refused, so 0 is
    // accepted as a coordinate. The graph that combines stations at a node works from these
    // positions.
    sqlEstacaoNivelVariavel.BeforePost = [this](corvane::SqlDataset& ds) {
        if (ds.FieldByName(col::ESTACAONIVELVARIAVEL::ENVCOORDENADAX).IsNull() ||
            ds.FieldByName(col::ESTACAONIVELVARIAVEL::ENVCOORDENADAY).IsNull())
            janela.Recusa(
                grdEstacaoNivelVariavel,
                traduz(QT_TRANSLATE_NOOP("Corvane", "As coordenadas da estação é de preenchimento obrigatório.")));
    };
    encadeia(sqlEstacaoNivelVariavel.OnNewRecord, [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
    });
    // A segment carries the mesh's id besides the model's, because its nodes are numbers of that
    // mesh; a station has its own coordinates and takes only the model's id.
    encadeia(sqlSegmentoFA.OnNewRecord, [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
        ds.FieldByName(col::MODELOHIDRODINAMICO::MALID).setValue(janela.IdMalha());
    });
    // The time columns of a new value are the query's: read again after a post.
    for (TADOQueryZv* q : {&sqlValorNivelVariavel, &sqlSerieGeradora})
        encadeia(q->AfterPost, [](corvane::SqlDataset& d) { d.Requery(); });
    // Registered before the buttons exist, which is why nivel accepts a null button. All four
    // datasets are linked because a change in a master also changes whether its detail has rows.
    for (TADOQueryZv* q : {&sqlEstacaoNivelVariavel, &sqlValorNivelVariavel, &sqlSegmentoFA, &sqlSerieGeradora})
        q->AddDataLink([this](corvane::DataEvent, int) { atualizaNiveis(); });
    // Without both tabs neither page is built, and the grid and button pointers keep their null
    // values; the datasets and their handlers are in place all the same.
    QWidget* variavel = aba("tabNivelMedioVariavel");
    QWidget* diferencial = aba("tabNMDVariavel");
    if (!variavel || !diferencial)
        return;
    constroiVariavel(variavel);
    constroiDiferencial(diferencial);
    atualizaNiveis();
}

QString TPaginaNivelMedio::arquivoParaLer() const
{
    TFileDialogZv& d = corvane::dmResources().dlgAbreArquivo;
    return d.Execute() ? d.FileName() : QString();
}

// Reads the file before touching the data, so a cancelled dialog or an unreadable file changes
// nothing. An error of the import is shown and the method still goes on to reread the list, which
// therefore shows what the table holds after the attempt.
void TPaginaNivelMedio::btnImportaEstacaoClick()
{
    QStringList linhas;
    const QString arquivo = arquivoParaLer();
    if (arquivo.isEmpty() || !readUserTextLines(arquivo, linhas))
        return;
    // A station still being typed is posted first, so that it is in the table when the import runs
    // and the list is read again.
    if (sqlEstacaoNivelVariavel.State() == dsEdit || sqlEstacaoNivelVariavel.State() == dsInsert)
        sqlEstacaoNivelVariavel.Post();
    // The import reports the key of a station here. It starts at 0 as the mark for none, and then
    // the list is not moved to another row.
    int ultima = 0;
    const TResultadoImportacao r = ImportaEstacoesNivel(janela.IdModelo(), linhas, confirma, &ultima);
    if (!r.ok())
        corvane::showMessageBox(nullptr, mtError, r.erro);
    sqlEstacaoNivelVariavel.Requery();
    if (ultima != 0)
        sqlEstacaoNivelVariavel.Locate(col::ESTACAONIVELVARIAVEL::ENVID, {ultima});
    janela.InvalidaVerificacao();
}

// The series goes into the current segment, so an empty segment list ends the click without a
// message, after the file has been chosen.
void TPaginaNivelMedio::btnImportaSerieGeradoraClick()
{
    const QString arquivo = arquivoParaLer();
    if (arquivo.isEmpty() || sqlSegmentoFA.IsEmpty())
        return;
    // The segment is posted before its SFAID is read, because the imported rows refer to that key
    // and need the segment to be stored.
    if (sqlSegmentoFA.State() == dsEdit || sqlSegmentoFA.State() == dsInsert)
        sqlSegmentoFA.Post();
    // A refused line is shown with its number; nothing of the file stays.
    TImportacaoUi ui = UiImportacaoDoPrograma();
    ui.confirm = confirma;
    ui.showError = [](const QString& m) { corvane::showMessageBox(nullptr, mtError, m); };
    ImportaSerieGeradora(arquivo, sqlSegmentoFA.FieldByName(col::SEGMENTOFRONTABERTA::SFAID).AsInteger(), ui);
    janela.InvalidaVerificacao();
    sqlSerieGeradora.Requery();
}

// Computes the scale factor from the velocity, the mean water column and the model's largest
// absolute generator value. A zero column throws before the segment is even looked at, so the user
// hears of it also when the list is empty. The factor is only put in the field, not posted: the
// user can still change or cancel it.
void TPaginaNivelMedio::sugereFator(double velocidade, double coluna)
{
    if (coluna == 0)
        throw std::runtime_error(
            traduz(QT_TRANSLATE_NOOP("Corvane", "A coluna de água média não pode ser 0.")).toStdString());
    if (sqlSegmentoFA.IsEmpty())
        return;
    const double fator = FatorEscalaGNMD(velocidade, coluna, MaiorGeradorAbsoluto(janela.IdModelo()));
    // Edit is called only from browse. A segment being inserted or edited keeps its state and the
    // values already typed in it.
    if (sqlSegmentoFA.State() == dsBrowse)
        sqlSegmentoFA.Edit();
    sqlSegmentoFA.FieldByName(col::SEGMENTOFRONTABERTA::SFAFATORCALIBRACAOGNMD).setValue(fator);
}

namespace {

// Gathers start, interval and start date for a graph. The interval's column is an argument because
// the level series and the generator series have separate intervals in the same model record. A
// missing or invalid start date becomes 0 days.
TTemposNivel tempos(corvane::SqlDataset& t, const char* intervalo)
{
    TTemposNivel r;
    r.inicio = t.FieldByName(col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO).AsFloat();
    r.intervalo = t.FieldByName(QString::fromLatin1(intervalo)).AsFloat();
    const QDateTime d = t.FieldByName(col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime();
    r.dataInicial = d.isValid() ? corvane::daysFromDateTime(d) : 0;
    return r;
}

} // namespace

// With a node number above 0 the stations' levels are combined at that node; otherwise the current
// station's own series is taken. A number beyond the mesh returns before the file is written or
// anything is drawn.
void TPaginaNivelMedio::graficoNivelVariavel(const QString& arquivo, int eixo, int no)
{
    corvane::SqlDataset& t = janela.tblModelo();
    const TTemposNivel tp = tempos(t, col::MODELOHIDRODINAMICO::MDHINTERVALOTEMPONIVELVARIAVEL);
    QStringList linhas;
    if (no > 0) {
        TMalha m;
        int carregada = 0;
        CarregaMalha(janela.IdMalha(), carregada, m);
        if (no > m.numNos)
            return;
        // The node and the stations convert from their stored coordinates
        // about the mesh's own origin, so they meet in metres also on a mesh
        // still lacking a depth or a roughness (whose nos.X, nos.Y are stored).
        const TGeoreferencia geo = m.Georeferencia();
        // The conversion is a function holding its own copy of the georeference, so the node here
        // and the stations inside LinhasNivelCombinado go through the same transformation.
        // Distances between them would mean nothing if only one side were converted.
        const auto metros = [geo](double& x, double& y) { geo.ParaMetrico(x, y); };
        // Node numbers start at 1 and the arrays at 0: node 1 is read from index 0, and node
        // numNos from the last one.
        double x = m.nos.XOriginal[size_t(no - 1)], y = m.nos.YOriginal[size_t(no - 1)];
        metros(x, y);
        linhas = LinhasNivelCombinado(janela.IdModelo(), x, y, tp,
                                      t.FieldByName(col::MODELOHIDRODINAMICO::MDHDISTMINADMFA).AsFloat(),
                                      t.FieldByName(col::MODELOHIDRODINAMICO::MDHPOTENCIAFA).AsFloat(), metros);
    } else if (!sqlEstacaoNivelVariavel.IsEmpty()) {
        linhas =
            LinhasNivelEstacao(sqlEstacaoNivelVariavel.FieldByName(col::ESTACAONIVELVARIAVEL::ENVID).AsInteger(), tp);
    }
    gravaLinhas(arquivo, linhas);
    TGrapher app;
    // The last step's index sets how often a symbol is drawn on the curve. The final argument
    // tells the variable level (false) from the differential one (true).
    DesenhaNivel(app, arquivo, eixo, FrequenciaSimbolo(ultimoPasso(linhas, tp.inicio, tp.intervalo)), false);
}

// Draws the current segment's generator series, timed by its own interval column. Without a
// segment it returns and leaves the file as it was.
void TPaginaNivelMedio::graficoNivelDiferencial(const QString& arquivo, int eixo)
{
    if (sqlSegmentoFA.IsEmpty())
        return;
    const TTemposNivel tp = tempos(janela.tblModelo(), col::MODELOHIDRODINAMICO::MDHINTTEMPOSERIEGMND);
    const QStringList linhas =
        LinhasSerieGeradora(sqlSegmentoFA.FieldByName(col::SEGMENTOFRONTABERTA::SFAID).AsInteger(), tp);
    gravaLinhas(arquivo, linhas);
    TGrapher app;
    DesenhaNivel(app, arquivo, eixo, FrequenciaSimbolo(ultimoPasso(linhas, tp.inicio, tp.intervalo)), true);
}

std::unique_ptr<TPaginaModelo> CriaPaginaNivelMedio(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaNivelMedio>(janela);
}

// The lists and buttons of the mean-level pages: stations and their levels,
// segments and their generator series, the graph and factor dialogs, the
// buttons' access levels.
namespace {

// The page's buttons show their hint as their caption; an error of a click
// is shown in a box.
TBitBtnZv* botao(QWidget* pai, QBoxLayout* lay, const char* nome, const char* dica, std::function<void()> acao)
{
    // The leading :: calls the shared button builder outside this namespace and not this helper.
    // The action is wrapped by guarded here once, so the click methods can simply throw.
    return ::botao(pai, nome, dica, dica, corvane::guarded(nullptr, std::move(acao)), lay);
}

// A series list: its four time columns (seconds shown until the boundaries
// page's unit buttons choose another), then the value.
TGridZv* serie(QWidget* pai, const char* nome, TADOQueryZv& ds, const char* valor, const char* legenda)
{
    // The order of the columns matters: seconds, hours, days and date are 0 to 3 and the value is
    // 4. The formats and the hiding below go by these positions, and both callers format column 4
    // themselves.
    TGridZv* g = GradeDetalhe(pai, nome, ds,
                              {{"TEMPO", traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo"))},
                               {"TEMPOHORAS", traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo (h)"))},
                               {"TEMPODIAS", traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo (dias)"))},
                               {"TEMPODATA", traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo (data & h)"))},
                               {valor, traduz(legenda)}});
    // Marks the grid as one with time columns, so that code which switches the unit can recognise
    // it without knowing its name.
    g->setProperty("colunasTempo", true);
    FormataColunas(g, {{0, QStringLiteral("#0.0000")}, {1, QStringLiteral("#0.00")}, {2, QStringLiteral("#0.00")}});
    for (int k = 1; k < 4; ++k)
        g->setColumnHidden(k, true);
    return g;
}

// An edit bound to a field of the model's record, not to one of this page's datasets. An interval
// typed here is therefore stored with the model.
TDBEditZv* intervalo(QWidget* pai, QFormLayout* f, TDataSource* src, const char* nome, const char* coluna,
                     const char* rotulo)
{
    auto* e = new TDBEditZv(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDataSource(src);
    e->setDataField(QString::fromLatin1(coluna));
    f->addRow(traduz(rotulo), e);
    return e;
}

bool confirma(const char* texto)
{
    return corvane::showMessageBox(nullptr, mtConfirmation, traduz(texto), mbYes | mbNo) == mrYes;
}

// A null button is skipped, since the data links can fire before the buttons are made and the
// constructor can end without making them.
void nivel(TBitBtnZv* b, bool cheio)
{
    if (b)
        b->S()->setAccessLevel(cheio ? alFull : alReadOnly);
}

// Active is tested first, so a closed dataset counts as having no rows and IsEmpty is not asked of
// it.
bool temLinhas(const corvane::SqlDataset& ds)
{
    return ds.Active() && !ds.IsEmpty();
}

} // namespace

// Lays out the station list and the level list side by side, each followed by its column of
// buttons, under the field of the series interval. The parent widget must come without a layout,
// because QVBoxLayout installs itself on it.
void TPaginaNivelMedio::constroiVariavel(QWidget* p)
{
    auto* lay = new QVBoxLayout(p);
    auto* f = new QFormLayout;
    lay->addLayout(f);
    txtIntTempo =
        intervalo(p, f, janela.srcModelo(), "txtIntTempo", col::MODELOHIDRODINAMICO::MDHINTERVALOTEMPONIVELVARIAVEL,
                  QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo (seg.)"));
    auto* linha = new QHBoxLayout;
    lay->addLayout(linha, 1);
    grdEstacaoNivelVariavel = GradeDetalhe(
        p, "grdEstacaoNivelVariavel", sqlEstacaoNivelVariavel,
        {{col::ESTACAONIVELVARIAVEL::ENVNOME, traduz(QT_TRANSLATE_NOOP("Corvane", "Estação"))},
         {col::ESTACAONIVELVARIAVEL::ENVCOORDENADAX, traduz(QT_TRANSLATE_NOOP("Corvane", "Coordenada X"))},
         {col::ESTACAONIVELVARIAVEL::ENVCOORDENADAY, traduz(QT_TRANSLATE_NOOP("Corvane", "Coordenada Y"))}});
    // Coordinates with eight decimals while the mesh is geographic.
    for (int c : {1, 2})
        grdEstacaoNivelVariavel->setItemDelegateForColumn(c, new TDelegadoFormato(grdEstacaoNivelVariavel, [] {
                                                              return MalhaGeografica() ? QStringLiteral("#0.00000000")
                                                                                       : QStringLiteral("#0.0000");
                                                          }));
    linha->addWidget(grdEstacaoNivelVariavel, 2);
    auto* be = new QVBoxLayout;
    linha->addLayout(be);
    btnImportaEstacao = botao(p, be, "btnImportaEstacao",
                              QT_TRANSLATE_NOOP("Corvane", "Importa um arquivo com os níveis de uma estação"),
                              [this] { btnImportaEstacaoClick(); });
    btnInsereEstacaoVariavel =
        botao(p, be, "btnInsereEstacaoVariavel", QT_TRANSLATE_NOOP("Corvane", "Insere uma estação"),
              [this] { btnInsereEstacaoVariavelClick(); });
    btnRemoveEstacaoVariavel =
        botao(p, be, "btnRemoveEstacaoVariavel", QT_TRANSLATE_NOOP("Corvane", "Remove a estação selecionada"),
              [this] { btnRemoveEstacaoVariavelClick(); });
    grdEstacaoNivelVariavel->addOwnButton(btnInsereEstacaoVariavel);
    grdEstacaoNivelVariavel->addOwnButton(btnRemoveEstacaoVariavel);
    be->addStretch(1);
    grdValorNivelVariavel = serie(p, "grdValorNivelVariavel", sqlValorNivelVariavel, col::VALORNIVELVARIAVEL::VNVNIVEL,
                                  QT_TRANSLATE_NOOP("Corvane", "Nível"));
    // Levels show six decimals; the generator values of the other page use the same column 4 with
    // four.
    FormataColunas(grdValorNivelVariavel, {{4, QStringLiteral("#0.000000")}});
    linha->addWidget(grdValorNivelVariavel, 2);
    auto* bv = new QVBoxLayout;
    linha->addLayout(bv);
    btnInsereNivelVariado = botao(p, bv, "btnInsereNivelVariado", QT_TRANSLATE_NOOP("Corvane", "Insere um item"),
                                  [this] { btnInsereNivelVariadoClick(); });
    btnRemoveNivelVariavel =
        botao(p, bv, "btnRemoveNivelVariavel", QT_TRANSLATE_NOOP("Corvane", "Remove o item selecionado"),
              [this] { btnRemoveNivelVariavelClick(); });
    grdValorNivelVariavel->addOwnButton(btnInsereNivelVariado);
    grdValorNivelVariavel->addOwnButton(btnRemoveNivelVariavel);
    btnMostraNivelVariavel =
        botao(p, bv, "btnMostraNivelVariavel", QT_TRANSLATE_NOOP("Corvane", "Mostra o gráfico do nível médio variável"),
              [this] { btnMostraNivelVariavelClick(); });
    bv->addStretch(1);
}

// Same arrangement as the variable page, with segments as the master list and their generator
// series as the detail.
void TPaginaNivelMedio::constroiDiferencial(QWidget* p)
{
    auto* lay = new QVBoxLayout(p);
    auto* f = new QFormLayout;
    lay->addLayout(f);
    txtIntTempoSGNMD =
        intervalo(p, f, janela.srcModelo(), "txtIntTempoSGNMD", col::MODELOHIDRODINAMICO::MDHINTTEMPOSERIEGMND,
                  QT_TRANSLATE_NOOP("Corvane", "Int. de tempo da série GNMD (s)"));
    auto* linha = new QHBoxLayout;
    lay->addLayout(linha, 1);
    grdSegmentoFA = GradeDetalhe(p, "grdSegmentoFA", sqlSegmentoFA,
                                 {{"SFANOME", traduz(QT_TRANSLATE_NOOP("Corvane", "Nome"))},
                                  {"SFANOINICIAL", traduz(QT_TRANSLATE_NOOP("Corvane", "Nó Inicial"))},
                                  {"SFANOFINAL", traduz(QT_TRANSLATE_NOOP("Corvane", "Nó Final"))},
                                  {"SFANOEIXOPIVOT", traduz(QT_TRANSLATE_NOOP("Corvane", "Nó"))},
                                  {"SFAANGULOEIXOPIVOT", traduz(QT_TRANSLATE_NOOP("Corvane", "Ângulo X (graus)"))},
                                  {"SFAFATORCALIBRACAOGNMD", traduz(QT_TRANSLATE_NOOP("Corvane", "Fator de Escala"))}});
    // The node lists are functions that ask the window for the mesh when called, so they follow a
    // change of mesh. The first and last node of a segment are picked among the open-boundary
    // nodes, the pivot node in column 3 among the nodes of the mesh.
    TJanelaModelo* j = &janela;
    const auto abertos = [j] { return ItensNosAbertos(j->IdMalha()); };
    grdSegmentoFA->setItemDelegateForColumn(1, new TDelegadoLista(grdSegmentoFA, abertos, false));
    grdSegmentoFA->setItemDelegateForColumn(2, new TDelegadoLista(grdSegmentoFA, abertos, false));
    grdSegmentoFA->setItemDelegateForColumn(3, new TDelegadoLista(
                                                   grdSegmentoFA, [j] { return ItensNosMalha(j->IdMalha()); }, false));
    // The scale factor may be very small, so it is shown in scientific form: 0.00123 appears as
    // 1.230000E-03, where four fixed decimals would leave 0.0012.
    FormataColunas(grdSegmentoFA, {{4, QStringLiteral("#0.0000")}, {5, QStringLiteral("0.000000E+00")}});
    linha->addWidget(grdSegmentoFA, 3);
    auto* bs = new QVBoxLayout;
    linha->addLayout(bs);
    btnInsereSegmentoFA = botao(p, bs, "btnInsereSegmentoFA", QT_TRANSLATE_NOOP("Corvane", "Insere um segmento"),
                                [this] { btnInsereSegmentoFAClick(); });
    btnRemoveSegmentoFA =
        botao(p, bs, "btnRemoveSegmentoFA", QT_TRANSLATE_NOOP("Corvane", "Remove o segmento selecionado"),
              [this] { btnRemoveSegmentoFAClick(); });
    grdSegmentoFA->addOwnButton(btnInsereSegmentoFA);
    grdSegmentoFA->addOwnButton(btnRemoveSegmentoFA);
    btnSugereFator =
        botao(p, bs, "btnSugereFator", QT_TRANSLATE_NOOP("Corvane", "Sugere"), [this] { btnSugereFatorClick(); });
    bs->addStretch(1);
    grdSerieGeradora = serie(p, "grdSerieGeradora", sqlSerieGeradora, col::SERIEGERADORNMD::SGNNIVEL,
                             QT_TRANSLATE_NOOP("Corvane", "Valor"));
    FormataColunas(grdSerieGeradora, {{4, QStringLiteral("#0.0000")}});
    linha->addWidget(grdSerieGeradora, 2);
    auto* bg = new QVBoxLayout;
    linha->addLayout(bg);
    btnIncluiItemSerieGeradora =
        botao(p, bg, "btnIncluiItemSerieGeradora", QT_TRANSLATE_NOOP("Corvane", "Insere um item"),
              [this] { btnIncluiItemSerieGeradoraClick(); });
    btnRemoveItemSerieGeradora =
        botao(p, bg, "btnRemoveItemSerieGeradora", QT_TRANSLATE_NOOP("Corvane", "Remove o item selecionado"),
              [this] { btnRemoveItemSerieGeradoraClick(); });
    grdSerieGeradora->addOwnButton(btnIncluiItemSerieGeradora);
    grdSerieGeradora->addOwnButton(btnRemoveItemSerieGeradora);
    btnImportaSerieGeradora =
        botao(p, bg, "btnImportaSerieGeradora", QT_TRANSLATE_NOOP("Corvane", "Importa a série geradora"),
              [this] { btnImportaSerieGeradoraClick(); });
    btnMostraNivelDiferencial = botao(p, bg, "btnMostraNivelDiferencial",
                                      QT_TRANSLATE_NOOP("Corvane", "Mostra o gráfico do nível médio diferencial"),
                                      [this] { btnMostraNivelDiferencialClick(); });
    // A graph drawn: usable on a model with results.
    btnMostraNivelDiferencial->setActionType(atRead);
    bg->addStretch(1);
}

// Buttons that act on a list follow it: read-only while it is empty.
void TPaginaNivelMedio::atualizaNiveis()
{
    // Removing needs a row in the list itself, while inserting or importing into a series needs a
    // row in its master. The buttons that insert or import stations and the one that inserts
    // segments are left out, since they must work on empty lists. The factor button and the
    // differential graph are not here either: their click code tests for a segment.
    const bool estacao = temLinhas(sqlEstacaoNivelVariavel), niveis = temLinhas(sqlValorNivelVariavel);
    const bool segmento = temLinhas(sqlSegmentoFA), geradora = temLinhas(sqlSerieGeradora);
    nivel(btnRemoveEstacaoVariavel, estacao);
    nivel(btnInsereNivelVariado, estacao);
    nivel(btnRemoveNivelVariavel, niveis);
    nivel(btnMostraNivelVariavel, niveis);
    nivel(btnRemoveSegmentoFA, segmento);
    nivel(btnIncluiItemSerieGeradora, segmento);
    nivel(btnImportaSerieGeradora, segmento);
    nivel(btnRemoveItemSerieGeradora, geradora);
}

void TPaginaNivelMedio::btnInsereEstacaoVariavelClick()
{
    janela.PermiteInserir();
    sqlEstacaoNivelVariavel.Append();
    grdEstacaoNivelVariavel->setFocus();
}

void TPaginaNivelMedio::btnRemoveEstacaoVariavelClick()
{
    // The question is asked only when there is a row to remove. The deletion goes through the
    // dataset, so no Requery is needed here, unlike the removal of a series step.
    if (temLinhas(sqlEstacaoNivelVariavel) && confirma(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da estação?")))
        sqlEstacaoNivelVariavel.Delete();
}

// The station is posted before the test and before the level is added: the new row takes the
// station's ENVID, which has to belong to a stored station.
void TPaginaNivelMedio::btnInsereNivelVariadoClick()
{
    corvane::postPendingEdit(sqlEstacaoNivelVariavel);
    if (!temLinhas(sqlEstacaoNivelVariavel))
        return;
    // The step comes from the number of levels already there, so it is computed before Append puts
    // a new row in the dataset.
    const int passo = PassoNovo(sqlValorNivelVariavel.RecordCount());
    janela.PermiteInserir();
    sqlValorNivelVariavel.Append();
    // The key is copied by hand because this dataset has no OnNewRecord handler here that fills
    // it, as the stations have for their MDHID.
    sqlValorNivelVariavel.FieldByName(col::VALORNIVELVARIAVEL::ENVID)
        .setValue(sqlEstacaoNivelVariavel.FieldValues(col::VALORNIVELVARIAVEL::ENVID));
    sqlValorNivelVariavel.FieldByName(col::VALORNIVELVARIAVEL::VNVPASSOTEMPO).setValue(passo);
    grdValorNivelVariavel->setFocus();
}

void TPaginaNivelMedio::btnRemoveNivelVariavelClick()
{
    if (!temLinhas(sqlValorNivelVariavel) || !confirma(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do nível?")))
        return;
    // The step is removed from the table by station and step number, not through the dataset's
    // Delete. The dataset knows nothing of it, which is why the list is reread and the
    // verification is invalidated explicitly.
    RemovePassoSerie(QStringLiteral("VALORNIVELVARIAVEL"), col::VALORNIVELVARIAVEL::VNVPASSOTEMPO,
                     {{QStringLiteral("ENVID"), sqlValorNivelVariavel.FieldValues(col::VALORNIVELVARIAVEL::ENVID)}},
                     sqlValorNivelVariavel.FieldValues(col::VALORNIVELVARIAVEL::VNVPASSOTEMPO).toInt());
    sqlValorNivelVariavel.Requery();
    janela.InvalidaVerificacao();
}

void TPaginaNivelMedio::btnInsereSegmentoFAClick()
{
    sqlSegmentoFA.Append();
    grdSegmentoFA->setFocus();
}

void TPaginaNivelMedio::btnRemoveSegmentoFAClick()
{
    if (temLinhas(sqlSegmentoFA) && confirma(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do segmento?")))
        sqlSegmentoFA.Delete();
}

// Follows the same order as for a level: post the segment, take the step from the present count,
// then append and fill the key and the step.
void TPaginaNivelMedio::btnIncluiItemSerieGeradoraClick()
{
    corvane::postPendingEdit(sqlSegmentoFA);
    if (!temLinhas(sqlSegmentoFA))
        return;
    const int passo = PassoNovo(sqlSerieGeradora.RecordCount());
    janela.PermiteInserir();
    sqlSerieGeradora.Append();
    sqlSerieGeradora.FieldByName(col::SERIEGERADORNMD::SFAID)
        .setValue(sqlSegmentoFA.FieldValues(col::SERIEGERADORNMD::SFAID));
    sqlSerieGeradora.FieldByName(col::SERIEGERADORNMD::SGNPASSOTEMPO).setValue(passo);
    grdSerieGeradora->setFocus();
}

void TPaginaNivelMedio::btnRemoveItemSerieGeradoraClick()
{
    if (!temLinhas(sqlSerieGeradora) || !confirma(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do valor?")))
        return;
    // Works on the table by segment and step number, so it needs the same Requery and explicit
    // invalidation as the removal of a level.
    RemovePassoSerie(QStringLiteral("SERIEGERADORNMD"), col::SERIEGERADORNMD::SGNPASSOTEMPO,
                     {{QStringLiteral("SFAID"), sqlSerieGeradora.FieldValues(col::SERIEGERADORNMD::SFAID)}},
                     sqlSerieGeradora.FieldValues(col::SERIEGERADORNMD::SGNPASSOTEMPO).toInt());
    sqlSerieGeradora.Requery();
    janela.InvalidaVerificacao();
}

// Shared by both graphs. The dialog opens on the axis last accepted and offers the open-boundary
// nodes; the axis is remembered only on acceptance, so cancelling after trying another one changes
// nothing for the next use.
bool TPaginaNivelMedio::pedeGrafico(TDialogoNivel& d)
{
    d.eixo = eixoNivel;
    QList<int> nos;
    for (const TItemGrade& it : ItensNosAbertos(janela.IdMalha()))
        nos << it.valor.toInt();
    if (!DialogoDesenhaNivel(grdEstacaoNivelVariavel, d, nos))
        return false;
    eixoNivel = d.eixo;
    return true;
}

void TPaginaNivelMedio::btnMostraNivelVariavelClick()
{
    TDialogoNivel d;
    d.arquivo = ArquivoRascunho(kArquivoNivelVariavel);
    // Only the variable level can be combined at a node, so only this graph sets combina and
    // passes the chosen node on. The differential graph uses the axis alone.
    d.combina = true;
    if (pedeGrafico(d))
        graficoNivelVariavel(d.arquivo, d.eixo, d.no);
}

void TPaginaNivelMedio::btnMostraNivelDiferencialClick()
{
    TDialogoNivel d;
    d.arquivo = ArquivoRascunho(kArquivoNivelDiferencial);
    if (pedeGrafico(d))
        graficoNivelDiferencial(d.arquivo, d.eixo);
}

// Both values start at 0 and the dialog fills them. A mean column left at 0 is refused by
// sugereFator, whose exception the guarded click shows in a box.
void TPaginaNivelMedio::btnSugereFatorClick()
{
    if (!temLinhas(sqlSegmentoFA))
        return;
    double v = 0, h = 0;
    if (DialogoCalculaFator(grdSegmentoFA, v, h))
        sugereFator(v, h);
}
