// The cloud tables of the results page: the particles of the focused cloud
// time, the extent of the cloud per origin, the settled mass per cell, and
// the time unit of the cloud times grid.
#include "TfrmDriftan.h"

#include "AnimacaoGIF.h"
#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "PapelControle.h"
#include "ResultDataSource.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TabelasNuvemML.h"
#include "TfrmResultado.h"
#include "WindowParts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The radio buttons of the listing, with the grid column each shows.
struct TListagemNuvem {
    // Object name of the button. rgrNuvemClick finds the buttons by it, so creation and lookup
    // share this one table.
    const char* nome;
    const char* texto;
    // Index of the column in the cloud times grid, shown while the button is checked.
    int coluna;
};
// The column numbers follow the unit numbers of textoTempoUnidade: 1 hours, 2 days, 3 date, and
// seconds at 0. btnExecutaClick passes the unit as a column to GetValue, so renumbering one side
// alone would list the wrong times.
constexpr TListagemNuvem kListagem[] = {
    {"rgrSegNuvem", QT_TRANSLATE_NOOP("Corvane", "Segundos"), 0},
    {"rgrHorasNuvem", QT_TRANSLATE_NOOP("Corvane", "Horas"), 1},
    {"rgrDiasNuvem", QT_TRANSLATE_NOOP("Corvane", "Dias"), 2},
    {"rgrDataHoraNuvem", QT_TRANSLATE_NOOP("Corvane", "Data hh:mm"), 3},
};
} // namespace

// Builds the unit buttons and the row of result buttons in the given group. vieNuvem must already
// exist, because the last call hides columns in it.
void TfrmDriftan::montaBotoesNuvem(QWidget* grupo, QVBoxLayout* lay)
{
    auto* listagem = nomeado<QGroupBox>(grupo, "grpListagemNuvem");
    // The unit the times are listed in, also on a model that ran.
    MarcaLeitura(listagem);
    listagem->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Listagem")));
    auto* radios = new QHBoxLayout(listagem);
    for (const TListagemNuvem& l : kListagem) {
        auto* r = nomeado<QRadioButton>(listagem, l.nome);
        r->setText(traduz(l.texto));
        // Seconds start checked. This happens before the connection below, so rgrNuvemClick
        // doesn't run while the later buttons are still missing.
        r->setChecked(l.coluna == 0);
        // A change of unit emits toggled twice, once for the button released and once for the one
        // pressed. That does no harm, as rgrNuvemClick works out every column again from the
        // current states.
        connect(r, &QRadioButton::toggled, this, corvane::guarded(r, [this] { rgrNuvemClick(); }));
        radios->addWidget(r);
    }
    lay->addWidget(listagem);
    auto* botoes = new QHBoxLayout;
    botao(grupo, "btnveNUvem", QT_TRANSLATE_NOOP("Corvane", "Tabela..."),
          QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"),
          corvane::guarded(this, [this] { btnveNUvemClick(); }), botoes);
    botao(grupo, "btnLimitesNuvem", QT_TRANSLATE_NOOP("Corvane", "Limites..."), nullptr,
          corvane::guarded(this, [this] { btnLimitesNuvemClick(); }), botoes);
    botao(grupo, "btmMostraGrade", QT_TRANSLATE_NOOP("Corvane", "Grade Sed..."), nullptr,
          corvane::guarded(this, [this] { btmMostraGradeClick(); }), botoes);
    botao(grupo, "btnSurferNuvem", QT_TRANSLATE_NOOP("Corvane", "Mapa..."),
          QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de mapa no Surfer."),
          corvane::guarded(this, [this] { btnSurferNuvemClick(); }), botoes);
    botao(grupo, "btnAnimacao", QT_TRANSLATE_NOOP("Corvane", "Animação..."),
          QT_TRANSLATE_NOOP("Corvane", "Gera Animação"), corvane::guarded(this, [this] { btnAnimacaoClick(); }),
          botoes);
    botao(
        grupo, "btnGerenteAnimacao", QT_TRANSLATE_NOOP("Corvane", "Gerente..."),
        QT_TRANSLATE_NOOP("Corvane", "Chama o gerente de animação"), [] { MostraGerenteAnimacao(); }, botoes);
    lay->addLayout(botoes);
    // No signal was delivered for the initial choice, so the columns are set here once all four
    // buttons exist.
    rgrNuvemClick();
}

// Shows the column of the checked button and hides the others: with "Horas" checked, column 1
// stays visible and 0, 2 and 3 are hidden. btnAnimacaoClick relies on this when it takes the first
// visible column for its labels.
void TfrmDriftan::rgrNuvemClick()
{
    for (const TListagemNuvem& l : kListagem)
        if (auto* r = findChild<QRadioButton*>(QString::fromLatin1(l.nome)))
            vieNuvem->setColumnHidden(l.coluna, !r->isChecked());
}

// Returns the time selected in the grid, or throws with the caller's message, so each command can
// say what the selection was needed for. An invalid and a null value both count as no selection.
double TfrmDriftan::tempoNuvemFocado(const char* semTempo) const
{
    const QVariant t = fonteNuvem->SelectedTime();
    if (!t.isValid() || t.isNull())
        throw corvane::ComponentError(traduz(semTempo));
    return t.toDouble();
}

// Gives the full path of a scratch file and makes sure its folder exists. The file itself isn't
// created.
QString TfrmDriftan::ArquivoRascunho(const QString& nome)
{
    const QString pasta = DiretorioRascunho();
    // The empty path is tested first because QDir takes it as the current directory, and files
    // would end up there. mkpath creates missing parents and also succeeds when the folder is
    // already present.
    if (pasta.isEmpty() || !QDir().mkpath(pasta))
        throw corvane::ComponentError(
            traduz(QT_TRANSLATE_NOOP("Corvane", "O diretório de rascunho do estudo não está disponível.")));
    return QDir(pasta).filePath(nome);
}

// Derived from the current record at each call, so it follows the model when the table moves to
// another one.
QString TfrmDriftan::pastaResultadosModelo()
{
    return DiretorioResultados(tblModelo().FieldByName(QStringLiteral("MTLDIRETORIO")).AsString());
}

// Writes the particles of the focused time to the scratch result file, then opens the result
// window.
void TfrmDriftan::btnveNUvemClick()
{
    const double t = tempoNuvemFocado(QT_TRANSLATE_NOOP("Corvane", "Selecione um tempo para mostrar a tabela."));
    {
        // The inner block ends the wait cursor's lifetime before the result window opens, and also
        // when the writing throws.
        TCursorEspera espera;
        EscreveTabelaNuvem(pastaResultadosModelo(), nuvemML.FonteID, MTLID(), t, ArquivoRascunho(kArquivoResultado));
    }
    // The call passes just a title and a type number, no data, so the file must be complete by
    // now. btmMostraGradeClick writes to the same file name with a different type.
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado do tempo %1")).arg(RealParaTexto(t)), 9);
}

// Shows one row per source with the extent of its cloud. All the results are read before the
// dialog is touched, so a failed reading leaves it as it was.
void TfrmDriftan::btnLimitesNuvemClick()
{
    const double t = tempoNuvemFocado(QT_TRANSLATE_NOOP("Corvane", "Selecione um tempo para mostrar a tabela."));
    std::vector<TLimiteNuvem> limites;
    {
        TCursorEspera espera;
        limites = LimitesNuvemPorFonte(pastaResultadosModelo(), t);
    }
    QDialog& d = dlgLimites();
    d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Limites das nuvens por fonte de origem, no tempo %1."))
                         .arg(RealParaTexto(t)));
    auto* grade = d.findChild<QTableWidget*>(QStringLiteral("vieLimiteNuvem"));
    // The rows must exist before setItem, which doesn't place items outside the table. With no
    // limits the dialog opens with an empty grid.
    grade->setRowCount(static_cast<int>(limites.size()));
    for (int r = 0; r < static_cast<int>(limites.size()); ++r) {
        const TLimiteNuvem& l = limites[static_cast<std::size_t>(r)];
        grade->setItem(r, 0, new QTableWidgetItem(QString::number(l.fonte)));
        // This order must match the headers set in dlgLimites. Column 0 holds the source, so c = 2
        // writes miny into column 3, "Y min".
        const double v[] = {l.minx, l.maxx, l.miny, l.maxy};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(FormataReal(QStringLiteral("#0.0000"), v[c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade->setItem(r, c + 1, item);
        }
    }
    // When executaDialogoLimites is set it receives the filled dialog in place of the modal exec.
    if (executaDialogoLimites)
        executaDialogoLimites(d);
    else
        d.exec();
    // Removing the rows deletes their items, which the table owns. The dialog is kept for the next
    // call and shouldn't hold old results.
    grade->setRowCount(0);
}

// Writes the settled mass on the model's sedimentation grid for the focused time and opens the
// result window. Limits and divisions come from the model record.
void TfrmDriftan::btmMostraGradeClick()
{
    const double t =
        tempoNuvemFocado(QT_TRANSLATE_NOOP("Corvane", "Selecione um tempo para mostrar a grade de sedimentação."));
    {
        TCursorEspera espera;
        const auto real = [this](const char* c) { return tblModelo().FieldByName(QString::fromLatin1(c)).AsFloat(); };
        TGradeSedimentacao g;
        g.minx = real("MTLGRADESEDMINX");
        g.miny = real("MTLGRADESEDMINY");
        g.maxx = real("MTLGRADESEDMAXX");
        g.maxy = real("MTLGRADESEDMAXY");
        g.nx = tblModelo().FieldByName(QStringLiteral("MTLGRADESEDNUMDIVX")).AsInteger();
        g.ny = tblModelo().FieldByName(QStringLiteral("MTLGRADESEDNUMDIVY")).AsInteger();
        // Both directions need at least one division: 10 by 0 is refused. The test comes before
        // the writing, so a refused grid leaves the previous result file untouched.
        if (g.nx <= 0 || g.ny <= 0)
            throw corvane::ComponentError(
                traduz(QT_TRANSLATE_NOOP("Corvane", "A grade de sedimentação do modelo não tem divisões.")));
        EscreveGradeSedimentacao(pastaResultadosModelo(), t, g, ArquivoRascunho(kArquivoResultado));
    }
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Grade de sedimentação do tempo %1")).arg(RealParaTexto(t)),
                    28);
}

// Common exit of the table commands. If aoMostrarResultado is set, it takes the title and type and
// the result window isn't opened.
void TfrmDriftan::mostraResultado(const QString& titulo, int tipo)
{
    if (aoMostrarResultado)
        aoMostrarResultado(titulo, tipo);
    else
        TfrmResultado::Mostra(titulo, tipo);
}

// Builds the dialog on first use and keeps it as a child of the window. btnLimitesNuvemClick finds
// the grid by its object name, so the name given here must stay the same there.
QDialog& TfrmDriftan::dlgLimites()
{
    if (!dlgLimites_) {
        dlgLimites_ = nomeado<QDialog>(this, "dlgLimites");
        auto* v = new QVBoxLayout(dlgLimites_);
        auto* grade = nomeado<QTableWidget>(dlgLimites_, "vieLimiteNuvem");
        // One column for the source and four for the limits; the header list and the filling loop
        // depend on this number.
        grade->setColumnCount(5);
        grade->setHorizontalHeaderLabels(
            {traduz(QT_TRANSLATE_NOOP("Corvane", "Fonte")), traduz(QT_TRANSLATE_NOOP("Corvane", "X min")),
             traduz(QT_TRANSLATE_NOOP("Corvane", "X max")), traduz(QT_TRANSLATE_NOOP("Corvane", "Y min")),
             traduz(QT_TRANSLATE_NOOP("Corvane", "Y max"))});
        // The cells show computed values, so editing is switched off; nothing reads them back.
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grade->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        grade->setMinimumSize(420, 200);
        v->addWidget(grade, 1);
        auto* botoes = new QHBoxLayout;
        botoes->addStretch(1);
        // Accepting ends the modal exec started in btnLimitesNuvemClick, after which the rows are
        // cleared.
        botao(
            dlgLimites_, "btnSaiLimites", QT_TRANSLATE_NOOP("Corvane", "&Sair"), nullptr,
            [this] { dlgLimites_->accept(); }, botoes);
        v->addLayout(botoes);
    }
    return *dlgLimites_;
}
