/*
 * Smooths one value per mesh node: the user picks a mesh of the current study, imports a text
 * table with a row per node, filters one column of it and saves the table again. The imported text
 * stays in `valores`, column by column, while `cdsValores` holds the old and new numbers that the
 * grid shows. Importing must come before filtering or saving, and both check this through
 * `exigeImportacao`. Database, filter engine and save dialog are reached through
 * `TServicosFiltro`. Failures are thrown as exceptions and turned into message boxes by the slot
 * wrapper in the constructor.
 */
#include "TfrmFiltro.h"

#include "ImportLine.h"
#include "ImportTransaction.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ArquivosRascunho.h"
#include "CarregadorMalha.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "EngineBindings.h"
#include "FileDialogs.h"
#include "FrameParts.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "ShellState.h"
#include "StrGdZv.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "TextFileLines.h"
#include "u_str.h"

using corvane::ClientDataSet;
using corvane::ComponentError;
using frameparts::tr;

namespace {

// Never returns, so code after a failed check can rely on the condition holding. The text reaches
// the user through whichever handler catches it.
void erro(const QString& texto)
{
    throw ComponentError(texto);
}

// Reads a text file as lines (UTF-8, else Windows-1252; LF, CR LF or CR ends a line).
QStringList linhasDoArquivo(const QString& arquivo)
{
    QStringList linhas;
    if (!readUserTextLines(arquivo, linhas))
        erro(Format(tr("Não foi possível abrir o arquivo %s."), {arquivo}));
    return linhas;
}

// A table line. A line holding a tab is split at tabs only, so a decimal
// comma of the user's locale stays inside its number; other lines are split
// as every text import splits them (tabs, runs of blanks, commas), where a
// decimal comma is refused.
TLinhaImportacao linhaTabela(const QString& linha, int numero)
{
    return TLinhaImportacao(linha, numero, linha.contains('\t') ? QChar('\t') : QChar(0));
}

// Field k (1-based) of a table line.
QString campo(TLinhaImportacao& linha, int k)
{
    // Trimming makes a field of blanks count as empty, which matters to `Importa`: it counts
    // columns up to the first empty field.
    return linha.campo(k).trimmed();
}

} // namespace

// The import dialog: file name, header option, column.
class TDialogImportaFiltro : public QDialog {
public:
    explicit TDialogImportaFiltro(QWidget* parent) : QDialog(parent)
    {
        setWindowTitle(tr("Importa Arquivo com Valores a serem Filtrados"));
        auto* f = new QFormLayout(this);
        auto* linha = new QHBoxLayout;
        txtNomeArquivo = new QLineEdit(this);
        auto* procura = new QPushButton("...", this);
        linha->addWidget(txtNomeArquivo, 1);
        linha->addWidget(procura);
        f->addRow(tr("Arquivo:"), linha);
        chk1linhacomentario = new QCheckBox(tr("Considera 1° linha do arquivo como comentário"), this);
        chk1linhacomentario->setChecked(true);
        f->addRow(chk1linhacomentario);
        spnColuna = new QSpinBox(this);
        // Columns are counted from 1, as in `campo`. There is no upper bound here because the file
        // has not been read yet; `exigeImportacao` compares the choice with the real column count.
        spnColuna->setMinimum(1);
        spnColuna->setValue(1);
        f->addRow(tr("Coluna a ser filtrada:"), spnColuna);
        auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        f->addRow(botoes);
        connect(procura, &QPushButton::clicked, this, [this] {
            TFileDialogZv d(TFileDialogZv::Open, tr("Abrir"), "", {}, 1, true);
            if (d.Execute(this))
                txtNomeArquivo->setText(d.FileName());
        });
        // `accept` runs only if `aceita` did not throw, so after an error message the dialog stays
        // open with its entries. The catch also keeps the exception from leaving a Qt slot.
        connect(botoes, &QDialogButtonBox::accepted, this, [this] {
            try {
                aceita();
                accept();
            } catch (const std::exception& e) {
                TFormZv::MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
            }
        });
        connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    // Checks the name only. Whether the file can be read and has enough rows is found out later by
    // `Importa`.
    void aceita() const
    {
        if (txtNomeArquivo->text().isEmpty())
            erro(tr("Defina o nome do arquivo a ser importado."));
        if (!QFileInfo::exists(txtNomeArquivo->text()))
            erro(tr("O arquivo especificado não existe"));
    }
    QLineEdit* txtNomeArquivo;
    QCheckBox* chk1linhacomentario;
    QSpinBox* spnColuna;
};

// The join with the node table leaves out meshes without nodes. Elements are counted in a subquery
// because joining them as well would multiply the rows: 100 nodes and 150 elements would give
// 15000 for both counts. `[NO]` is bracketed because NO is a reserved word in SQL.
QStringList SqlMalhasFiltro()
{
    return {"SELECT M.MALID,MALNOME,COUNT(N.MALID) AS NUMNOS,",
            "(SELECT COUNT(MALID) FROM ELEMENTO WHERE MALID=M.MALID) AS NUMELE",
            "FROM MALHA M, [NO] N",
            "WHERE M.MALID=N.MALID AND M.ESTID=:ESTID",
            "GROUP BY M.MALID, MALNOME ",
            "ORDER BY MALNOME"};
}

// Connects the window to the real program. The window tests the study, folder, mesh list and save
// dialog functions before using them, but calls `iniflt` and `filtravalor` directly, so any other
// set of services must supply those two.
TServicosFiltro TServicosFiltro::programa()
{
    TServicosFiltro s;
    s.estudoId = [] { return dmKqz ? dmKqz->EstudoID() : 0; };
    s.pastaRascunho = [] { return DiretorioRascunho(); };
    s.malhas = [](int estudo) {
        TADOQueryZv q(&ProjectConnection());
        q.setSQL(SqlMalhasFiltro());
        q.SetParam("ESTID", estudo);
        q.Open();
        std::vector<TMalhaFiltro> out;
        for (q.First(); !q.Eof(); q.Next())
            out.push_back({q.FieldByName("MALID").AsInteger(), q.FieldByName("MALNOME").AsString(),
                           q.FieldByName("NUMNOS").AsInteger(), q.FieldByName("NUMELE").AsInteger()});
        return out;
    };
    s.iniflt = [](int32_t ne, int32_t nn, const int32_t* el, int32_t* counts) {
        return corvane::engines().filtro.INIFLT(ne, nn, el, counts);
    };
    s.filtravalor = [](const FiltroFiltravalorArgs& a) { return a.callWith(corvane::engines().filtro.FILTRAVALOR); };
    // A cancelled dialog yields an empty string, which `btnSalvaValoresClick` takes as "do not
    // save".
    s.arquivoSalvar = [] {
        TFileDialogZv d(TFileDialogZv::Save, tr("Salvar"), "", {});
        return d.Execute() ? d.FileName() : QString();
    };
    return s;
}

TfrmFiltro::TfrmFiltro(QWidget* owner, TServicosFiltro servicos)
    : TformCorvane(tr("Filtragem"), owner), servicos_(std::move(servicos))
{
    setObjectName("frmFiltro");
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(tr("Malha"), corpo));
    cmbMalha = new QComboBox(corpo);
    cmbMalha->setObjectName("cmbMalha");
    topo->addWidget(cmbMalha, 1);
    v->addLayout(topo);
    auto* meio = new QHBoxLayout;
    grdValores = new QTableWidget(0, 3, corpo);
    grdValores->setObjectName("grdValores");
    grdValores->setHorizontalHeaderLabels({tr("Nó"), tr("Valor Anterior"), tr("Valor Filtrado")});
    grdValores->verticalHeader()->hide();
    // The grid is only a view: `mostraValores` rewrites it from `cdsValores`, and nothing reads
    // numbers back from its cells.
    grdValores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    meio->addWidget(grdValores, 1);
    fraFiltro = new TframeFiltragem(corpo);
    fraFiltro->chkUtilizaCoord->setChecked(true);
    meio->addWidget(fraFiltro);
    v->addLayout(meio, 1);
    auto* botoes = new QHBoxLayout;
    btnImportavalores = new QPushButton(tr("Importar Valor Anterior"), corpo);
    btnAplicaFiltro = new QPushButton(tr("Aplicar Filtro"), corpo);
    btnSalvaValores = new QPushButton(tr("Salvar Valor Filtrado"), corpo);
    auto* fechar = new QPushButton(tr("Fechar"), corpo);
    for (auto* b : {btnImportavalores, btnAplicaFiltro, btnSalvaValores, fechar})
        botoes->addWidget(b);
    v->addLayout(botoes);
    // Puts the body above whatever the base class has already laid out; the stretch of 1 gives it
    // the spare height.
    if (auto* l = qobject_cast<QVBoxLayout*>(layout()))
        l->insertWidget(0, corpo, 1);
    else
        (new QVBoxLayout(this))->addWidget(corpo);
    resize(820, 560);
    // One dialog serves the window's whole life, so file name, header option and column are still
    // filled in at the next import.
    dlgImportaArquivo = new TDialogImportaFiltro(this);

    // Wraps a handler so that no exception escapes into Qt's event loop. `EAbort` ends the action
    // silently; any other exception is shown as an error. `Importa` and `Salva` called directly,
    // without this wrapper, throw to their caller.
    auto guarda = [this](auto f) {
        return [this, f] {
            try {
                f();
            } catch (const corvane::EAbort&) {
            } catch (const std::exception& e) {
                MessageDlg(QString::fromUtf8(e.what()), mtError, mbOK);
            }
        };
    };
    connect(cmbMalha, &QComboBox::currentIndexChanged, this, guarda([this] { cmbMalhaChange(); }));
    connect(btnImportavalores, &QPushButton::clicked, this, guarda([this] { btnImportavaloresClick(); }));
    connect(btnAplicaFiltro, &QPushButton::clicked, this, guarda([this] { btnAplicaFiltroClick(); }));
    connect(btnSalvaValores, &QPushButton::clicked, this, guarda([this] { btnSalvaValoresClick(); }));
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
}

TfrmFiltro::~TfrmFiltro() = default;

// The window is kept in a static pointer and reused. `Prepara` has to run before each showing,
// because `closeEvent` deletes the value table's file and clears the imported text.
void TfrmFiltro::Mostra()
{
    static TfrmFiltro* janela = nullptr;
    if (AppControl)
        AppControl->CriaForm(janela);
    else if (!janela)
        janela = new TfrmFiltro();
    janela->Prepara();
    janela->ShowModal();
}

// Relies on combo items and `malhas_` having the same order. The result is null when nothing is
// selected, and it points into `malhas_`, so it must not be kept across a call to `Prepara`.
const TMalhaFiltro* TfrmFiltro::malhaAtual() const
{
    const int i = cmbMalha->currentIndex();
    return i >= 0 && i < int(malhas_.size()) ? &malhas_[size_t(i)] : nullptr;
}

void TfrmFiltro::Prepara()
{
    MalhaRecuperadaID = 0;
    // Both boundary options go back to ticked at each showing; the other filter options are not
    // reset here.
    fraFiltro->chkPreservaFronteiraTerra->setChecked(true);
    fraFiltro->chkPreservaFronteiraAberta->setChecked(true);
    malhas_ = servicos_.malhas ? servicos_.malhas(servicos_.estudoId ? servicos_.estudoId() : 0)
                               : std::vector<TMalhaFiltro>{};
    // Clearing and filling the combo would emit index changes and rebuild the table while the list
    // is half built. With the signals blocked, `cmbMalhaChange` has to be called by hand once at
    // the end.
    const QSignalBlocker block(cmbMalha);
    cmbMalha->clear();
    for (const auto& m : malhas_)
        cmbMalha->addItem(m.nome, m.malid);
    cmbMalha->setCurrentIndex(malhas_.empty() ? -1 : 0);
    cmbMalhaChange();
}

// Rebuilds everything that depends on the mesh: the value table, its scratch file, the list of
// nodes to preserve and the grid. Without a mesh, n is 0 and all of them end up empty.
void TfrmFiltro::cmbMalhaChange()
{
    const TMalhaFiltro* m = malhaAtual();
    const int n = m ? m->numNos : 0;
    // A new value table, one record per node, values empty.
    ClientDataSet novo;
    novo.addFieldDef("NO", corvane::FieldType::Integer);
    novo.addFieldDef("VALORANTES", corvane::FieldType::Double);
    novo.addFieldDef("VALORDEPOIS", corvane::FieldType::Double);
    novo.setLogChanges(false);
    novo.createDataSet();
    novo.appendRows(size_t(n));
    // Rows count from 0 and nodes from 1, so row 0 holds node 1. The two value columns stay null
    // until an import and a filter run fill them.
    for (int k = 0; k < n; ++k)
        novo.setIntegerAt(size_t(k), 0, k + 1);
    QString pasta = servicos_.pastaRascunho ? servicos_.pastaRascunho() : QString();
    if (pasta.isEmpty())
        pasta = QDir::tempPath();
    const QString arquivo = QDir(pasta).filePath(kArquivoValoresFiltro);
    // The empty table is written first because `cdsValores` then opens that same file.
    novo.saveToFile(arquivo);
    cdsValores.setFileName(arquivo);
    cdsValores.open();
    fraFiltro->cmbNoPreservado->clear();
    for (int k = 1; k <= n; ++k)
        fraFiltro->cmbNoPreservado->addItem(QString::number(k));
    // Emits the signals by hand with the current state, so the slots connected to them run again.
    // `setChecked` with an unchanged value would emit nothing.
    fraFiltro->chkDefineLimites->toggled(fraFiltro->chkDefineLimites->isChecked());
    fraFiltro->chkPreservaValoresEsp->toggled(fraFiltro->chkPreservaValoresEsp->isChecked());
    MalhaRecuperadaID = 0;
    mostraValores();
}

// Nulls appear as blank cells rather than zeros. Four decimals are for display only; the full
// values stay in `cdsValores`. `setItem` deletes the item it replaces, so repeated calls do not
// pile up items.
void TfrmFiltro::mostraValores()
{
    const size_t n = cdsValores.active() ? cdsValores.rowCount() : 0;
    grdValores->setRowCount(int(n));
    for (size_t r = 0; r < n; ++r) {
        grdValores->setItem(int(r), 0, new QTableWidgetItem(QString::number(cdsValores.integerAt(r, 0))));
        for (int c = 1; c <= 2; ++c)
            grdValores->setItem(
                int(r), c,
                new QTableWidgetItem(cdsValores.isNullAt(r, c) ? QString()
                                                               : FormatFloat("#0.0000", cdsValores.floatAt(r, c))));
    }
}

// Reads one line per node of the current mesh, in node order: the first data line belongs to node
// 1. All columns are kept as text so that `Salva` can write them back, and only the chosen one is
// converted to a number.
void TfrmFiltro::Importa(const QString& arquivo, bool primeiraLinhaComentario, int coluna)
{
    const TMalhaFiltro* m = malhaAtual();
    if (!m)
        erro(tr(textos_filtro::kSemImportacao));
    HourGlass(true);
    // Refreshes the grid and removes the hourglass on every way out, including the early return
    // and the exceptions thrown below.
    struct Restaura {
        TfrmFiltro* w;
        ~Restaura()
        {
            w->mostraValores();
            w->HourGlass(false);
        }
    } restaura{this};
    const QStringList linhas = linhasDoArquivo(arquivo);
    const int numNos = m->numNos;
    if (linhas.size() < numNos)
        erro(tr("Não existem linhas suficientes no arquivo para todos o nós."));
    // Index of the first data line: 1 skips the comment line, 0 starts at the top.
    const int i0 = primeiraLinhaComentario ? 1 : 0;
    int c = 0;
    // The first data line fixes the column count for the whole file, and counting stops at the
    // first empty field: "1", tab, "2.5", tab, "7" gives 3 columns, while an empty second field
    // gives 1.
    if (i0 < linhas.size()) {
        TLinhaImportacao primeira = linhaTabela(linhas[i0], i0 + 1);
        while (!campo(primeira, c + 1).isEmpty())
            ++c;
    }
    // Indexed as column, then node. Every entry is created empty beforehand because the loop below
    // assigns by index instead of appending.
    valores.assign(size_t(c), QStringList());
    for (auto& col : valores)
        for (int j = 0; j < numNos; ++j)
            col << QString();
    firstLine = i0 == 1 ? linhas[0] : tr("NO") + "\t" + tr("VALOR_FILTRADO");
    // Marks the import as incomplete until the loop has finished, so a failure halfway leaves data
    // that `exigeImportacao` rejects. The checks above throw before this point and leave an
    // earlier import usable.
    malhaImportada_ = 0;
    coluna_ = coluna;
    int i = i0;
    try {
        for (int j = 0; j < numNos; ++j) {
            i = i0 + j;
            // The size check above does not count the comment line. With 100 nodes and 100 lines,
            // the first a comment, it passes, and the last node (j = 99) arrives here with i =
            // 100.
            if (i >= linhas.size())
                erro(tr("A linha não existe."));
            TLinhaImportacao linha = linhaTabela(linhas[i], i + 1);
            for (int k = 1; k <= c; ++k) {
                const QString texto = campo(linha, k);
                valores[size_t(k - 1)][j] = texto;
                // If the chosen column exceeds c this never matches and the old values stay empty;
                // `exigeImportacao` reports the missing column later.
                if (k == coluna)
                    cdsValores.setFloatAt(size_t(j), 1, StrToFloat(texto));
            }
            linha.confere();
        }
    } catch (const std::exception& e) {
        // Failures in the rows are logged and reported here with the line number counted from 1,
        // and are not passed on to the caller.
        if (AppControl)
            AppControl->AddLog(QString::fromUtf8(e.what()));
        MessageDlg(TextoDaFalha(e, TextoFormatoIncorreto(i + 1)), mtError, mbOK);
        return;
    }
    // The table now has one row per node of this mesh.
    malhaImportada_ = m->malid;
}

void TfrmFiltro::btnImportavaloresClick()
{
    if (dlgImportaArquivo->exec() != QDialog::Accepted)
        return;
    Importa(dlgImportaArquivo->txtNomeArquivo->text(), dlgImportaArquivo->chk1linhacomentario->isChecked(),
            dlgImportaArquivo->spnColuna->value());
}

// The import must belong to the mesh selected now, since the user may have changed the combo
// afterwards, and must have one entry per node. The column is tested last, because it needs a
// filled `valores`.
void TfrmFiltro::exigeImportacao() const
{
    const TMalhaFiltro* m = malhaAtual();
    if (!m || malhaImportada_ != m->malid || valores.empty() || valores.front().size() != m->numNos)
        erro(tr(textos_filtro::kSemImportacao));
    if (coluna_ < 1 || coluna_ > int(valores.size()))
        erro(Format(tr(textos_filtro::kColunaInexistente), {coluna_}));
}

// Checks the options first, then loads the mesh, collects boundary nodes and values, and runs the
// two engine steps. Results are stored only after both succeed, so a failure leaves the table and
// the imported text as they were.
void TfrmFiltro::btnAplicaFiltroClick()
{
    exigeImportacao();
    const TframeFiltragem& f = *fraFiltro;
    const bool preserva = f.chkPreservaValoresEsp->isChecked();
    if (preserva && f.grdNoSel->Cells(0, 1).trimmed().isEmpty())
        erro(tr("Especifique os nós a serem preservados."));
    const bool limites = f.chkDefineLimites->isChecked();
    // Written as a negated "less than", so equal limits are refused too: 5 and 5 fails.
    if (limites && !(f.txtValorMinFiltro->Value() < f.txtValorMaxFiltro->Value()))
        erro(tr("O valor máximo deve ser maior que o valor mínimo."));
    std::vector<int32_t> preservados;
    if (preserva)
        for (int r = 1; r < f.grdNoSel->RowCount(); ++r)
            if (!f.grdNoSel->Cells(0, r).trimmed().isEmpty())
                preservados.push_back(StrToInt(f.grdNoSel->Cells(0, r).trimmed()));
    const TMalhaFiltro& m = *malhaAtual();
    if (!ListaNosFronteiraDoPrograma())
        erro(tr("O carregador de malhas não está disponível nesta versão."));
    CarregaMalha(m.malid, MalhaRecuperadaID, malha);
    const std::vector<double>& x = malha.nos.XOriginal;
    const std::vector<double>& y = malha.nos.YOriginal;
    const std::vector<int32_t>& nod = malha.Elementos;
    std::vector<int32_t> fronteira;
    const int numFronteira = ListaNosFronteiraDoPrograma()(m.malid, fronteira, f.chkPreservaFronteiraTerra->isChecked(),
                                                           f.chkPreservaFronteiraAberta->isChecked());
    // Serves as both input and output: the filter receives the column here and leaves its results
    // in the same buffer.
    std::vector<double> v(size_t(m.numNos));
    for (int i = 0; i < m.numNos; ++i)
        v[size_t(i)] = StrToFloat(valores[size_t(coluna_ - 1)][i]);
    const int ne = malha.NumElementos;
    // The engine receives bare pointers and a node count, so arrays of a different length must be
    // stopped before the calls.
    if (int(x.size()) != m.numNos || int(y.size()) != m.numNos)
        erro(tr("A malha carregada não tem o número de nós da lista."));
    // `iniflt` fills one count per node, which `filtravalor` then takes as `NumElemNo`; the order
    // of the two calls is therefore fixed.
    std::vector<int32_t> contagens(size_t(m.numNos));
    if (const int32_t rc = servicos_.iniflt(ne, m.numNos, nod.data(), contagens.data()); rc != FILTRO_OK)
        erro(Format(tr("Falha do filtro (código %d)."), {rc}));
    // The argument block only borrows the vectors' memory, so they must stay alive and keep their
    // size until `filtravalor` returns.
    FiltroFiltravalorArgs a{};
    a.NE = ne;
    a.NN = m.numNos;
    a.NumNosSel = int32_t(preservados.size());
    a.NumNosFront = numFronteira;
    a.NumPassos = f.spnNumRepeticoes->value();
    a.PonderaCoord = f.chkUtilizaCoord->isChecked() ? 1 : 0;
    a.ComLimites = limites ? 1 : 0;
    a.CampoCoord = 0;
    a.Elementos = nod.data();
    a.NumElemNo = contagens.data();
    a.NosFront = fronteira.data();
    a.NosSel = preservados.data();
    a.X = x.data();
    a.Y = y.data();
    a.Valores = v.data();
    a.ValorMax = f.txtValorMaxFiltro->Value();
    a.ValorMin = f.txtValorMinFiltro->Value();
    if (const int32_t rc = servicos_.filtravalor(a); rc != FILTRO_OK)
        erro(Format(tr("Falha do filtro (código %d)."), {rc}));
    // The result also replaces the text of the filtered column, which is what `Salva` writes. A
    // second click therefore filters the already filtered values again, while the old-value column
    // still shows the imported ones.
    for (int j = 0; j < m.numNos; ++j) {
        cdsValores.setFloatAt(size_t(j), 2, v[size_t(j)]);
        valores[size_t(coluna_ - 1)][j] = FloatToStr(v[size_t(j)]);
    }
    mostraValores();
}

// Writes the header line and then all columns, not just the filtered one, with a tab after every
// field, the last included. The import check and the building of the text come before the file is
// opened, so a failed check does not truncate an existing file.
void TfrmFiltro::Salva(const QString& arquivo) const
{
    exigeImportacao();
    QByteArray out = firstLine.toLocal8Bit() + "\r\n";
    const int n = valores.front().size();
    for (int j = 0; j < n; ++j) {
        QString linha;
        for (const auto& col : valores)
            linha += col[j] + "\t";
        out += linha.toLocal8Bit() + "\r\n";
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size())
        erro(Format(tr("Não foi possível gravar o arquivo %s."), {arquivo}));
}

void TfrmFiltro::btnSalvaValoresClick()
{
    // Checked before the dialog so that the user is not asked for a name in vain; `Salva` repeats
    // the check because it can be called on its own.
    exigeImportacao();
    const QString arquivo = servicos_.arquivoSalvar ? servicos_.arquivoSalvar() : QString();
    if (!arquivo.isEmpty())
        Salva(arquivo);
}

void TfrmFiltro::closeEvent(QCloseEvent* e)
{
    // The name is read before closing, and the file is removed only after the table has let go of
    // it.
    const QString nome = cdsValores.fileName();
    try {
        if (cdsValores.active())
            cdsValores.close();
    } catch (const std::exception&) {
        // the table is thrown away below anyway
    }
    // With `valores` empty, `exigeImportacao` refuses to filter or save until a new import is
    // made.
    valores.clear();
    if (!nome.isEmpty())
        QFile::remove(nome);
    TformCorvane::closeEvent(e);
}
