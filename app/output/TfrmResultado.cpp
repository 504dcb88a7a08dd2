/*
 * Shows a result file as a read-only table in one reusable window, with an optional second header
 * row that groups columns into bands. Each opening empties the column map, loads the file into the
 * dataset, applies the view's columns, fits the widths and returns to the first cell. That order
 * matters: the table model reads the dataset by reference through field indexes resolved after the
 * load, and the widths are measured from the formatted cells. A file that fails to load gives a
 * message and false, and the window is not brought up.
 */
#include "TfrmResultado.h"

#include "ArquivosRascunho.h"
#include "DataPrograma.h"
#include "OutsideWindow.h"

#include "DelphiFormat.h"
#include "MessageDlg.h"
#include "ShellState.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

// ---- the table

TResultadoModel::TResultadoModel(QObject* parent, const corvane::ClientDataSet& ds)
    : QAbstractTableModel(parent), fDados(ds)
{
}

// Looks up each column's field and number format once, so that painting a cell needs no search by
// name. fColunas, fCampo and fFormato share the column index, and the call must be repeated after
// each load because the field positions belong to the loaded file.
void TResultadoModel::define(int tipo, const std::vector<TColunaResultado>& colunas)
{
    beginResetModel();
    fColunas = colunas;
    fCampo.clear();
    fFormato.clear();
    for (const TColunaResultado& c : fColunas) {
        // -1 marks a column whose field the file lacks; its cells stay blank and aplicaVisao hides
        // it.
        const int f = fDados.active() ? fDados.fieldIndex(c.campo) : -1;
        fCampo.push_back(f);
        QString fmt;
        if (f >= 0) {
            const corvane::FieldType t = fDados.fieldDefs()[f].type;
            const bool inteiro = t == corvane::FieldType::SmallInt || t == corvane::FieldType::Integer;
            fmt = FormatoCampoResultado(tipo, fDados.fieldDefs()[f].name, inteiro, t == corvane::FieldType::String);
        }
        fFormato.push_back(fmt);
    }
    endResetModel();
}

int TResultadoModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so a valid parent has no rows, and neither has a dataset that is not
    // open.
    return parent.isValid() || !fDados.active() ? 0 : static_cast<int>(fDados.rowCount());
}

int TResultadoModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(fColunas.size());
}

QVariant TResultadoModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const int f = fCampo[index.column()];
    const std::size_t row = static_cast<std::size_t>(index.row());
    // A null value shows as a blank cell, not as zero.
    if (f < 0 || fDados.isNullAt(row, f))
        return {};
    const corvane::FieldType t = fDados.fieldDefs()[f].type;
    if (t == corvane::FieldType::String)
        return fDados.stringAt(row, f);
    // A date field for which define found a format skips this and is written as a number with that
    // format.
    if (t == corvane::FieldType::DateTime && fFormato[index.column()].isEmpty())
        return TextoDataPrograma(fDados.valueAt(row, f).toDateTime(), true);
    const double x = fDados.floatAt(row, f);
    return fFormato[index.column()].isEmpty() ? FloatToStr(x) : FormatFloat(fFormato[index.column()], x);
}

QVariant TResultadoModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section < static_cast<int>(fColunas.size()))
        return fColunas[section].titulo;
    // The base class supplies the row numbers of the vertical header.
    return QAbstractTableModel::headerData(section, o, role);
}

// ---- the two-row header

TCabecalhoFaixas::TCabecalhoFaixas(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
}

// The band numbers are indexed by logical column. Both refreshes are needed: the height changes
// when bands come or go, and the titles may change while the height does not.
void TCabecalhoFaixas::setFaixas(const QStringList& titulos, const std::vector<int>& faixaDaColuna)
{
    fTitulos = titulos;
    fFaixa = faixaDaColuna;
    updateGeometry();
    viewport()->update();
}

QSize TCabecalhoFaixas::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    if (!fTitulos.isEmpty())
        s.setHeight(2 * s.height());
    return s;
}

void TCabecalhoFaixas::paintSection(QPainter* painter, const QRect& rect, int secao) const
{
    // Without bands, or for a column outside the band map, the section is drawn as an ordinary
    // one-row header.
    if (fTitulos.isEmpty() || secao >= static_cast<int>(fFaixa.size())) {
        QHeaderView::paintSection(painter, rect, secao);
        return;
    }
    const int meio = rect.height() / 2;
    // Takes the odd pixel: a header 41 high gives 20 to the band and 21 to the column title.
    const QRect baixo(rect.left(), rect.top() + meio, rect.width(), rect.height() - meio);
    painter->save();
    // The base class draws the usual title, squeezed into the lower half; the save and restore
    // keep its painter changes away from the band.
    QHeaderView::paintSection(painter, baixo, secao);
    painter->restore();
    // The band spans its consecutive visible columns.
    const int faixa = fFaixa[secao];
    // The search runs over visual positions, since neighbours on screen are what form a band. With
    // bands 0, 0, 1, 1, painting column 1 finds positions 0 to 1, and columns 80 wide give a band
    // of 160.
    int primeiro = visualIndex(secao), ultimo = primeiro;
    auto mesma = [&](int visual) {
        const int l = logicalIndex(visual);
        return l >= 0 && l < static_cast<int>(fFaixa.size()) && fFaixa[l] == faixa;
    };
    while (primeiro > 0 && mesma(primeiro - 1))
        --primeiro;
    while (ultimo + 1 < count() && mesma(ultimo + 1))
        ++ultimo;
    const int x0 = sectionViewportPosition(logicalIndex(primeiro));
    const int x1 = sectionViewportPosition(logicalIndex(ultimo)) + sectionSize(logicalIndex(ultimo));
    const QRect cima(x0, rect.top(), x1 - x0, meio);
    painter->save();
    // Every section draws the whole band with its centred title but keeps only the part above
    // itself, so the pieces join into one title across the columns.
    painter->setClipRect(rect.intersected(QRect(rect.left(), rect.top(), rect.width(), meio)));
    painter->fillRect(cima, palette().button());
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawRect(cima.adjusted(0, 0, -1, -1));
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(cima, Qt::AlignCenter, faixa < fTitulos.size() ? fTitulos[faixa] : QString());
    painter->restore();
}

// ---- the window

namespace {
// The guarded pointer becomes null when the window is destroyed, for instance with its owner, and
// Instancia then creates a new one.
QPointer<TfrmResultado> g_instancia;

// The width that shows a column's header and every cell whole: each cell as
// wide as the view's delegate asks to paint it (its text, at the font's own
// fractional advances, and the style's item margins), and the grid line.
// Every row counts (a series' sign or exponent can change anywhere in it);
// digits share one advance, so one cell of each shape is measured (its
// digits as "0": "-5.0000E+00" and "1.2500E-03" are two shapes).
int larguraConteudo(const QTableView& grade, int coluna)
{
    const QAbstractItemModel* m = grade.model();
    const int linhas = m->rowCount();
    std::map<QString, int> formas; // shape -> its first row
    int largura = 0;
    for (int r = 0; r < linhas; ++r) {
        QString forma = m->index(r, coluna).data(Qt::DisplayRole).toString();
        for (QChar& c : forma)
            if (c.isDigit())
                c = QLatin1Char('0');
        // "12.5" and "30.7" both become "00.0", and emplace keeps the first row seen. Past 256
        // shapes only known ones go this way, which bounds the map on columns of free text.
        if (formas.size() < 256 || formas.count(forma))
            formas.emplace(std::move(forma), r);
        else // a text column: each cell measured
            largura = std::max(largura, grade.sizeHintForIndex(m->index(r, coluna)).width());
    }
    for (const auto& f : formas)
        largura = std::max(largura, grade.sizeHintForIndex(m->index(f.second, coluna)).width());
    const int linhaGrade = grade.showGrid() ? 1 : 0;
    return std::max(largura + linhaGrade, grade.horizontalHeader()->sectionSizeHint(coluna));
}
} // namespace

TfrmResultado::TfrmResultado(QWidget* owner)
    : QDialog(owner),
      fModelo(std::make_unique<TResultadoModel>(nullptr, fDados)),
      fGrade(new QTableView(this)),
      fCabecalho(new TCabecalhoFaixas(fGrade)),
      fFechar(new QPushButton(QStringLiteral("Fechar"), this))
{
    setWindowTitle(QStringLiteral("Resultado"));
    setModal(false);
    fGrade->setHorizontalHeader(fCabecalho);
    fGrade->setModel(fModelo.get());
    fGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fGrade->setWordWrap(false);
    fFechar->setToolTip(QStringLiteral("Fecha o formulário"));
    // Closing only hides the window, so the next table reuses it.
    connect(fFechar, &QPushButton::clicked, this, &QDialog::hide);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(fFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fGrade);
    layout->addLayout(botoes);
    resize(730, 480);
    // A window constructed directly also becomes the shared one if there is none yet.
    if (!g_instancia)
        g_instancia = this;
}

TfrmResultado::~TfrmResultado()
{
    // The members, the model among them, are destroyed before the base class deletes the child
    // grid, so the grid must let go of the model first.
    fGrade->setModel(nullptr);
}

TfrmResultado* TfrmResultado::Instancia(QWidget* owner)
{
    // The owner counts only when the window is created here; an existing one keeps the owner it
    // has.
    if (!g_instancia)
        g_instancia = new TfrmResultado(owner);
    return g_instancia;
}

void TfrmResultado::Mostra(const QString& titulo, int tipo)
{
    Instancia()->MostraArquivo(DiretorioRascunho() + QLatin1Char('/') + kArquivoResultado, titulo, tipo);
}

bool TfrmResultado::MostraArquivo(const QString& arquivo, const QString& titulo,
                                  const std::vector<TColunaResultado>& colunas)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setWindowTitle(QStringLiteral("Corvane - ") + titulo);
    // Forgets the type of the previous table, since these columns come from the caller.
    fTipo = 0;
    try {
        // The old field indexes are dropped before the dataset changes under them; otherwise a
        // repaint during the load could read fields the new file does not have.
        fModelo->define(0, {});
        fDados.loadFromFile(arquivo);
    } catch (const std::exception&) {
        // The wait cursor is restored before the message box, and on each way out, because
        // override cursors stack.
        QApplication::restoreOverrideCursor();
        corvane::showMessageBox(this, mtError, QStringLiteral("Não foi possível mostrar os dados."));
        return false;
    }
    TVisaoResultado v;
    v.colunas = colunas;
    aplicaVisao(v);
    // Starts from 100 per column plus 53, with a floor of 400: five columns ask for 553, three
    // would give 353 and get 400.
    ajustaLarguras(std::max(100 * static_cast<int>(colunas.size()) + 53, 400));
    abreNoInicio();
    QApplication::restoreOverrideCursor();
    corvane::showOutsideModal(this);
    return true;
}

void TfrmResultado::aplicaVisao(const TVisaoResultado& v)
{
    std::vector<TColunaResultado> colunas = v.colunas;
    // The header joins only neighbouring columns, so those of a band must stand together; the
    // stable sort keeps their order within it.
    if (v.bandada())
        std::stable_sort(colunas.begin(), colunas.end(),
                         [](const TColunaResultado& a, const TColunaResultado& b) { return a.faixa < b.faixa; });
    // The multi-sediment views add a column per further field of the file.
    const int primeiroExtra = v.tipo == 21 ? 2 : v.tipo == 22 ? 4 : -1;
    // Type 21 looks from field 2 on and type 22 from field 4; for other types the loop does not
    // run. Fields the view already lists, in any letter case, are not added twice.
    for (int f = std::max(primeiroExtra, 0); primeiroExtra >= 0 && f < fDados.fieldCount(); ++f) {
        const QString& nome = fDados.fieldDefs()[f].name;
        const bool existe = std::any_of(colunas.begin(), colunas.end(), [&](const TColunaResultado& c) {
            return c.campo.compare(nome, Qt::CaseInsensitive) == 0;
        });
        if (!existe)
            colunas.push_back({nome, nome, false, 0});
    }
    fModelo->define(v.tipo, colunas);
    std::vector<int> faixas;
    fLarguraMinima.assign(colunas.size(), 0);
    for (std::size_t c = 0; c < colunas.size(); ++c) {
        faixas.push_back(colunas[c].faixa);
        // Hidden rather than removed, so column numbers keep matching the bands and minimum
        // widths. It relies on define having resolved the fields just above.
        fGrade->setColumnHidden(static_cast<int>(c), !fModelo->temCampo(static_cast<int>(c)));
        // Added columns always follow the view's own, which the sort only reorders among
        // themselves, so the position alone tells them apart.
        if (primeiroExtra >= 0 && c >= v.colunas.size())
            fLarguraMinima[c] = 90;
    }
    fCabecalho->setFaixas(v.faixas, faixas);
}

void TfrmResultado::ajustaLarguras(int larguraVisao)
{
    // Each shown column at least as wide as its header and its numbers (the
    // new columns of the multi-sediment views at least 90).
    int colunas = 0;
    for (int c = 0; c < fModelo->columnCount(); ++c)
        if (!fGrade->isColumnHidden(c)) {
            const int minima = c < static_cast<int>(fLarguraMinima.size()) ? fLarguraMinima[c] : 0;
            fGrade->setColumnWidth(c, std::max(larguraConteudo(*fGrade, c), minima));
            colunas += fGrade->columnWidth(c);
        }
    // The window: the view's own width, or wider when its columns ask for
    // more, never wider than the screen it opens on.
    const int cabecalho = fGrade->verticalHeader()->isHidden() ? 0 : fGrade->verticalHeader()->sizeHint().width();
    const int precisa = colunas + cabecalho + 2 * fGrade->frameWidth() +
                        fGrade->verticalScrollBar()->sizeHint().width() + layout()->contentsMargins().left() +
                        layout()->contentsMargins().right();
    // With a view width of 730 and columns needing 900 the window asks for 900, and a screen with
    // 800 available cuts it to 800; the grid then scrolls. The height is left alone.
    int largura = std::max(larguraVisao, precisa);
    if (const QScreen* tela = screen())
        largura = std::min(largura, tela->availableGeometry().width());
    resize(largura, height());
}

void TfrmResultado::abreNoInicio()
{
    // The one window shows table after table: each opens on its own first
    // row and column, not where the user left the previous one.
    fGrade->clearSelection();
    int coluna = 0;
    // If every column is hidden or the table has no rows, the index below is invalid and no cell
    // becomes current.
    while (coluna < fModelo->columnCount() && fGrade->isColumnHidden(coluna))
        ++coluna;
    const QModelIndex primeira = fModelo->index(0, coluna);
    // NoUpdate moves the current cell without selecting it.
    fGrade->selectionModel()->setCurrentIndex(primeira, QItemSelectionModel::NoUpdate);
    fGrade->scrollToTop();
    fGrade->horizontalScrollBar()->setValue(fGrade->horizontalScrollBar()->minimum());
}

bool TfrmResultado::MostraArquivo(const QString& arquivo, const QString& titulo, int tipo)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setWindowTitle(QStringLiteral("Corvane - ") + titulo);
    const TVisaoResultado* v = VisaoResultado(tipo);
    // An unknown type leaves fTipo alone: the columns are those of the last known view, if there
    // is one, at a width of 730.
    if (v)
        fTipo = tipo;
    try {
        fModelo->define(fTipo, {});
        fDados.loadFromFile(arquivo);
    } catch (const std::exception&) {
        QApplication::restoreOverrideCursor();
        corvane::showMessageBox(this, mtError, QStringLiteral("Não foi possível mostrar os dados."));
        return false;
    }
    const TVisaoResultado* atual = VisaoResultado(fTipo);
    if (atual)
        aplicaVisao(*atual);
    // Asked only after the load, because the view's width depends on the fields this file really
    // has.
    const bool comDeltaH = fDados.fieldIndex(QStringLiteral("DELTAH")) >= 0;
    ajustaLarguras(v ? LarguraResultado(tipo, fDados.fieldCount(), comDeltaH) : 730);
    abreNoInicio();
    QApplication::restoreOverrideCursor();
    // In front of the model window that asked for it, and usable.
    corvane::showOutsideModal(this);
    return true;
}
