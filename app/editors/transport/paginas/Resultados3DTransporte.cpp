/*
 * Builds the 3D results sheet and turns its choices into requests for tables, maps and series.
 * ListaTempos is the refresh: it fills the time list, rebuilds the cut lists from the database and
 * then sets which controls are usable. The button handlers read the selected times from the list
 * and the cut through nivel() and profundidade(). They work with acoes_, the actions object of the
 * 2DH sheet, which supplies the model data and output file and shows the results. The cut boxes
 * keep their value as item data, with a null entry first for "nothing chosen".
 */
#include "Resultados3DTransporte.h"

#include "AcoesResultadosTransporte.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "GradeClausulas.h"
#include "JanelaTransporte.h"
#include "OpcoesFramesMapa.h"
#include "PaginaModelo.h"
#include "PapelControle.h"
#include "PlainButtons.h"
#include "ResultDataSource.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TADOQueryZv.h"
#include "Tabela3DTransporte.h"
#include "TabelaResultadoTransporte.h"
#include "TemposResultadoTransporte.h"
#include "WindowParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kVisaoQualidade = 8;

// Gives 0 when the model table is closed or empty, so the queries below still run with a defined
// key instead of reading a field of a missing row.
int mdhid(TJanelaModelo& janela)
{
    auto& t = janela.tblModelo();
    return t.Active() && !t.IsEmpty() ? t.FieldByName(QStringLiteral("MDHID")).AsInteger() : 0;
}

} // namespace

// The sheet is the QObject parent, so this object is destroyed with it, while janela and acoes are
// used for its whole life and must outlast it. The sheet must arrive without a layout, since the
// constructor installs its own.
TResultados3DTransporte::TResultados3DTransporte(TJanelaModelo& janela, QWidget* folha,
                                                 TAcoesResultadosTransporte& acoes)
    : QObject(folha), janela_(janela), acoes_(acoes)
{
    // The sheet reads results, also while a finished run locks the inputs.
    MarcaLeitura(folha);
    // The time list down the sheet's left column under its unit choice, the
    // result groups to its right.
    auto* colunas = new QHBoxLayout(folha);
    auto* lay = new QVBoxLayout;
    auto* grupos = new QVBoxLayout;
    colunas->addLayout(lay);
    colunas->addLayout(grupos, 1);
    auto* grp = nomeado<QGroupBox>(folha, "grpListagem3D");
    grp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Listagem")));
    auto* radios = new QGridLayout(grp);
    // Places the radios two to a row from the count before insertion: the third one finds 2 and
    // goes to row 1, column 0. Changing the choice toggles two radios, the one left and the one
    // taken; testing marcado makes the columns change once.
    const auto radio = [&](QRadioButton*& r, const char* nome, const char* texto) {
        r = nomeado<QRadioButton>(grp, nome);
        r->setText(traduz(texto));
        radios->addWidget(r, radios->count() / 2, radios->count() % 2);
        connect(r, &QRadioButton::toggled, this, corvane::guarded(r, [this](bool marcado) {
                    if (marcado)
                        rgrResult3DClick();
                }));
    };
    radio(rgrSegResult3D, "rgrSegResult3D", QT_TRANSLATE_NOOP("Corvane", "Segundos"));
    radio(rgrHorasResult3D, "rgrHorasResult3D", QT_TRANSLATE_NOOP("Corvane", "Horas"));
    radio(rgrDiasResult3D, "rgrDiasResult3D", QT_TRANSLATE_NOOP("Corvane", "Dias"));
    radio(rgrDataHoraResult3D, "rgrDataHoraResult3D", QT_TRANSLATE_NOOP("Corvane", "Data/Hora"));
    lay->addWidget(grp);
    vieResult3D = nomeado<QTableView>(folha, "vieResult3D");
    fonteTempos3D = new TResultDataSource(vieResult3D);
    vieResult3D->setModel(fonteTempos3D);
    // Has to follow setModel, which gives the view a new selection model; one taken earlier would
    // not be the one the user's row selection changes.
    fonteTempos3D->setSelectionModel(vieResult3D->selectionModel());
    vieResult3D->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vieResult3D->setSelectionBehavior(QAbstractItemView::SelectRows);
    vieResult3D->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(vieResult3D, 1);

    auto* linha = new QHBoxLayout;
    auto* grpCorte = nomeado<QGroupBox>(folha, "grpCorte3D");
    grpCorte->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Campo do tempo")));
    auto* lc = new QGridLayout(grpCorte);
    rgrNivelZ = nomeado<QRadioButton>(grpCorte, "rgrNivelZ");
    rgrNivelZ->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Nível Z:")));
    cmbNivelZMapa3D = nomeado<QComboBox>(grpCorte, "cmbNivelZMapa3D");
    rgrProfundidade = nomeado<QRadioButton>(grpCorte, "rgrProfundidade");
    rgrProfundidade->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Profundidade (m):")));
    cmbProfundidadeMapa3D = nomeado<QComboBox>(grpCorte, "cmbProfundidadeMapa3D");
    lc->addWidget(rgrNivelZ, 0, 0);
    lc->addWidget(cmbNivelZMapa3D, 0, 1);
    lc->addWidget(rgrProfundidade, 1, 0);
    lc->addWidget(cmbProfundidadeMapa3D, 1, 1);
    // Choosing one cut clears the other.
    connect(rgrNivelZ, &QRadioButton::toggled, this, corvane::guarded(rgrNivelZ, [this](bool m) {
                // Index 0 is the blank entry that listaCortes puts first. Only the radio being
                // ticked acts; acting on the unticking too would clear the box that has just
                // become the current cut.
                if (m)
                    cmbProfundidadeMapa3D->setCurrentIndex(0);
            }));
    connect(rgrProfundidade, &QRadioButton::toggled, this, corvane::guarded(rgrProfundidade, [this](bool m) {
                if (m)
                    cmbNivelZMapa3D->setCurrentIndex(0);
            }));
    btnVeResultadosEspacial3D = botao(grpCorte, "btnVeResultadosEspacial3D", QT_TRANSLATE_NOOP("Corvane", "Tabela"),
                                      QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"),
                                      corvane::guarded(folha, [this] { btnVeResultadosEspacial3DClick(); }));
    btnVeResultadosSurfer3D = botao(grpCorte, "btnVeResultadosSurfer3D", QT_TRANSLATE_NOOP("Corvane", "Mapa"),
                                    QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de mapa no Surfer."),
                                    corvane::guarded(folha, [this] { Mapa3D(1); }));
    btnAnima3d = botao(grpCorte, "btnAnima3d", QT_TRANSLATE_NOOP("Corvane", "Gera Animação"), nullptr,
                       corvane::guarded(folha, [this] { Mapa3D(2); }));
    auto* botoes = new QHBoxLayout;
    for (QWidget* b : std::initializer_list<QWidget*>{btnVeResultadosEspacial3D, btnVeResultadosSurfer3D, btnAnima3d})
        botoes->addWidget(b);
    lc->addLayout(botoes, 2, 0, 1, 2);
    lc->setRowStretch(3, 1);
    linha->addWidget(grpCorte, 1);

    auto* grpProbabilidade = nomeado<QGroupBox>(folha, "grpProbabilidade3D");
    grpProbabilidade->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "% Ocorrência ...(Filtros)")));
    auto* lp = new QVBoxLayout(grpProbabilidade);
    vieFiltro3d = new TGradeClausulas(grpProbabilidade, QStringLiteral("vieFiltro3d"));
    // Creates btnInsere and btnRemove, so it must come before the row of buttons below takes them.
    vieFiltro3d->criaBotoes(grpProbabilidade, QStringLiteral("btnInsereFiltro3d"), QStringLiteral("btnRemoveFiltro3d"));
    btnVeResultadoProbabilidade3D =
        botao(grpProbabilidade, "btnVeResultadoProbabilidade3D", QT_TRANSLATE_NOOP("Corvane", "% Ocorrência"),
              QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"),
              corvane::guarded(folha, [this] { btnVeResultadoProbabilidade3DClick(); }));
    btnVeMapaProbabilidade3D = botao(grpProbabilidade, "btnVeMapaProbabilidade3D", QT_TRANSLATE_NOOP("Corvane", "Mapa"),
                                     QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"),
                                     corvane::guarded(folha, [this] { btnVeMapaProbabilidade3DClick(); }));
    lp->addLayout(comBotoes(vieFiltro3d, {vieFiltro3d->btnInsere, vieFiltro3d->btnRemove, btnVeResultadoProbabilidade3D,
                                          btnVeMapaProbabilidade3D}));
    linha->addWidget(grpProbabilidade, 2);
    grupos->addLayout(linha);
    grupos->addWidget(montaSeries(folha));
    // The first choices are made last because ticking a radio runs its handler at once, and the
    // handlers use the time list and the boxes built above. With "Segundos" ticked, only column 0
    // of the list is left visible.
    rgrSegResult3D->setChecked(true);
    rgrNivelZ->setChecked(true);
    rgrNivelZGrafico->setChecked(true);
    FiltraGraficoClick();
}

// Returns the group for the constructor to place. It fills the member pointers of the node box and
// graph options, so PreencheNos, PreencheTemposEstacao and FiltraGraficoClick may run only after
// it.
QGroupBox* TResultados3DTransporte::montaSeries(QWidget* folha)
{
    // The node series of the 3D sheet, with a node box of their own (the
    // 2DH sheet's is hidden while this one is in front), and the graph
    // options: one of a level, a depth or a station time.
    auto* grp = nomeado<QGroupBox>(folha, "grpSerieNodal3D");
    grp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Série nodal")));
    auto* l = new QGridLayout(grp);
    l->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Nó:")), grp), 0, 0);
    cmbNoNodal3d = nomeado<QComboBox>(grp, "cmbNoNodal3d");
    // Editable, so a node number can be typed before the node list has arrived.
    cmbNoNodal3d->setEditable(true);
    cmbNoNodal3d->setMinimumContentsLength(8);
    l->addWidget(cmbNoNodal3d, 0, 1);
    btnVeNoNodal3d = botao(grp, "btnVeNoNodal3d", QT_TRANSLATE_NOOP("Corvane", "Nó"),
                           QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"),
                           corvane::guarded(folha, [this] { acoes_.VeNoNodal(cmbNoNodal3d); }));
    btnVeGraficoSerieNodal3d =
        botao(grp, "btnVeGraficoSerieNodal3d", QT_TRANSLATE_NOOP("Corvane", "Gráfico dos nós"),
              QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de gráfico no Grapher."),
              corvane::guarded(folha, [this] { acoes_.GeraGraficoSeries(true, cmbNoNodal3d); }));
    l->addWidget(btnVeNoNodal3d, 0, 2);
    l->addWidget(btnVeGraficoSerieNodal3d, 0, 3);
    // Puts a radio above its field in one column. The radio is made here and returned through the
    // reference, but the field comes by value and must exist before the call. The handler runs for
    // ticking and unticking alike, which does no harm because FiltraGraficoClick reads the state
    // of the three radios afresh.
    const auto opcao = [&](QRadioButton*& r, const char* nome, const char* texto, QWidget* campo, int coluna) {
        r = nomeado<QRadioButton>(grp, nome);
        r->setText(traduz(texto));
        l->addWidget(r, 1, coluna);
        l->addWidget(campo, 2, coluna);
        connect(r, &QRadioButton::toggled, this, corvane::guarded(r, [this](bool) { FiltraGraficoClick(); }));
    };
    cmbNivelZGrafico = nomeado<QComboBox>(grp, "cmbNivelZGrafico");
    txtProfundidade = nomeado<QLineEdit>(grp, "txtProfundidade");
    cmbTempo = nomeado<QComboBox>(grp, "cmbTempo");
    cmbTempo->setMinimumContentsLength(10);
    opcao(rgrNivelZGrafico, "rgrNivelZGrafico", QT_TRANSLATE_NOOP("Corvane", "Nível Z"), cmbNivelZGrafico, 0);
    opcao(rgrProfundidadeGrafico, "rgrProfundidadeGrafico", QT_TRANSLATE_NOOP("Corvane", "Profundidade (m)"),
          txtProfundidade, 1);
    opcao(rgrTempo, "rgrTempo", QT_TRANSLATE_NOOP("Corvane", "Tempo (s)"), cmbTempo, 2);
    return grp;
}

// Leaves only the field of the ticked radio editable and the other two read-only. It sets the
// three fields on each run, so it can be repeated at any time without regard to their former
// access.
void TResultados3DTransporte::FiltraGraficoClick()
{
    DefineNivelAcesso(cmbNivelZGrafico, rgrNivelZGrafico->isChecked() ? alFull : alReadOnly);
    DefineNivelAcesso(txtProfundidade, rgrProfundidadeGrafico->isChecked() ? alFull : alReadOnly);
    DefineNivelAcesso(cmbTempo, rgrTempo->isChecked() ? alFull : alReadOnly);
}

// Replaces the node list without losing what the user typed. Clearing the box and setting index -1
// both empty the edit text, so the saved text goes back last; a typed "12" survives even if the
// new list does not contain it.
void TResultados3DTransporte::PreencheNos(const QStringList& nos)
{
    const QString texto = cmbNoNodal3d->currentText();
    cmbNoNodal3d->clear();
    cmbNoNodal3d->addItems(nos);
    cmbNoNodal3d->setCurrentIndex(-1);
    cmbNoNodal3d->setEditText(texto);
}

// Unlike the node box, this one is not editable, and the earlier choice goes away with the old
// list.
void TResultados3DTransporte::PreencheTemposEstacao(const QStringList& tempos)
{
    cmbTempo->clear();
    cmbTempo->addItems(tempos);
}

void TResultados3DTransporte::rgrResult3DClick()
{
    // The position in this array is the column number in the list, so the order must match the
    // columns of fonteTempos3D. With "Horas" ticked, column 1 shows and 0, 2 and 3 are hidden.
    const QRadioButton* r[] = {rgrSegResult3D, rgrHorasResult3D, rgrDiasResult3D, rgrDataHoraResult3D};
    for (int i = 0; i < 4; ++i)
        vieResult3D->setColumnHidden(i, !r[i]->isChecked());
}

void TResultados3DTransporte::aplicaTipo(int tipo)
{
    // The types of the 2DH filter (set for the kind just before).
    (void)tipo;
    // Run before the 2DH filter is updated, this would copy the variables of the previous kind.
    vieFiltro3d->setVariaveis(acoes_.vieFiltro->Variaveis());
}

// Reads the number from the database at each call, so a changed hydrodynamic model is seen without
// a refresh here. A null value converts to 0, which listaCortes allows for.
int TResultados3DTransporte::numPontosVertical() const
{
    return ValorSql(janela_.conexao(),
                    QStringLiteral("SELECT MDHNUMPONTOSVERTICAL FROM MODELOHIDRODINAMICO WHERE MDHID = :MDHID"),
                    {{QStringLiteral("MDHID"), mdhid(janela_)}})
        .toInt();
}

// Refills both cut boxes from the stored planes and depths, which resets them to the blank entry.
// The blank carries a null value, and that is how nivel() and profundidade() report that nothing
// is chosen.
void TResultados3DTransporte::listaCortes()
{
    const int id = mdhid(janela_);
    const int n = numPontosVertical();
    cmbNivelZMapa3D->clear();
    cmbNivelZMapa3D->addItem(QString(), QVariant());
    TADOQueryZv niveis(&janela_.conexao(), QStringLiteral("SELECT PLAPLANO FROM PLANORESULTADO3D WHERE MDHID = "
                                                          ":MDHID AND PLAPLANO < :N ORDER BY PLAPLANO"));
    // Planes at or beyond the number of vertical points are left out: with n = 5, a stored plane 4
    // is listed and a stored plane 5 is not.
    niveis.SetParam(QStringLiteral("MDHID"), id, ftInteger);
    niveis.SetParam(QStringLiteral("N"), n, ftInteger);
    for (niveis.Open(); !niveis.Eof(); niveis.Next()) {
        const QVariant plano = niveis.Fields(0).AsInteger();
        // The text is for display only; the plane number travels as item data, which is what
        // nivel() returns.
        cmbNivelZMapa3D->addItem(TextoNivel3D(plano, n), plano);
    }
    // The graph's levels: the surface, then 1 to the last level below it.
    if (cmbNivelZGrafico->count() != std::max(n, 1)) {
        // Rebuilt only when the number of levels has changed, so a refresh keeps the level the
        // user picked. With n = 5 the box holds five entries, the surface and 1 to 4; with n = 0
        // or 1 it holds the surface alone, hence the minimum of 1 in the comparison.
        cmbNivelZGrafico->clear();
        cmbNivelZGrafico->addItem(traduz(QT_TRANSLATE_NOOP("Corvane", "Superfície")));
        for (int i = 1; i < n; ++i)
            cmbNivelZGrafico->addItem(QString::number(i));
    }
    cmbProfundidadeMapa3D->clear();
    cmbProfundidadeMapa3D->addItem(QString(), QVariant());
    TADOQueryZv planos(&janela_.conexao(), QStringLiteral("SELECT PROPROFUNDIDADE FROM PROFUNDIDADERESULTADO3D "
                                                          "WHERE MDHID = :MDHID ORDER BY PROPROFUNDIDADE"));
    planos.SetParam(QStringLiteral("MDHID"), id, ftInteger);
    for (planos.Open(); !planos.Eof(); planos.Next()) {
        const double d = planos.Fields(0).AsFloat();
        // The item data keeps the depth as read, so the request does not depend on how the text is
        // formatted.
        cmbProfundidadeMapa3D->addItem(RealParaTexto(d), d);
    }
}

// Called with the stored times of the model to bring the whole sheet up to date. Access is set
// after the lists are filled, and the buttons depend on how many times there are.
void TResultados3DTransporte::ListaTempos(const TTemposResultado& tempos)
{
    PreencheTemposResultado(*fonteTempos3D, tempos);
    rgrResult3DClick();
    if (tempos.numTempos > 0)
        vieResult3D->selectRow(0);
    listaCortes();
    // Results are read while a finished run locks the inputs.
    for (QWidget* w : std::initializer_list<QWidget*>{rgrNivelZ, rgrProfundidade, cmbNivelZMapa3D,
                                                      cmbProfundidadeMapa3D, vieFiltro3d, vieFiltro3d->btnInsere,
                                                      cmbNoNodal3d, rgrNivelZGrafico, rgrProfundidadeGrafico, rgrTempo})
        DefineNivelAcesso(w, alFull);
    // The loop above opens the graph radios but not their fields, whose access depends on which
    // radio is ticked.
    FiltraGraficoClick();
    // Removing is opened only when the filter has a clause to remove.
    if (vieFiltro3d->NumClausulas() > 0)
        DefineNivelAcesso(vieFiltro3d->btnRemove, alFull);
    // One stored time is not enough: with numTempos = 1 the list shows it and row 0 is selected,
    // but these buttons stay denied; from 2 on they open.
    for (QWidget* w : std::initializer_list<QWidget*>{btnVeResultadosEspacial3D, btnVeResultadoProbabilidade3D,
                                                      btnVeMapaProbabilidade3D, btnVeResultadosSurfer3D, btnAnima3d,
                                                      btnVeNoNodal3d, btnVeGraficoSerieNodal3d})
        DefineNivelAcesso(w, tempos.numTempos > 1 ? alFull : alDenied);
}

// Null means either that the cut is by depth or that the blank entry is current. As the two radios
// exclude each other, at most one of nivel() and profundidade() has a value.
QVariant TResultados3DTransporte::nivel() const
{
    return rgrNivelZ->isChecked() ? cmbNivelZMapa3D->currentData() : QVariant();
}

// A depth of 0 is a real choice: its item data is the number 0, not null, so it stays distinct
// from the blank entry.
QVariant TResultados3DTransporte::profundidade() const
{
    return rgrProfundidade->isChecked() ? cmbProfundidadeMapa3D->currentData() : QVariant();
}

// Makes the table of one time on one cut. The checks come first, so nothing is generated until a
// level or depth has been chosen, and the focus moves to the box in question before the exception
// leaves.
void TResultados3DTransporte::btnVeResultadosEspacial3DClick()
{
    if (rgrNivelZ->isChecked() && nivel().isNull()) {
        cmbNivelZMapa3D->setFocus();
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione antes um nível de Z")));
    }
    if (rgrProfundidade->isChecked() && profundidade().isNull()) {
        cmbProfundidadeMapa3D->setFocus();
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione antes uma profundidade")));
    }
    const QVariant t = fonteTempos3D->SelectedTime();
    // With no time selected there is nothing to tabulate, and the click ends without a message.
    if (!t.isValid() || t.isNull())
        return;
    // Model type, folder, altitude and mesh come from the shared 2DH actions; only the time and
    // the cut belong to this sheet.
    const TEntradaCampoEstatistico e = acoes_.entradaEstatistica();
    TPedidoTabela3D p;
    p.tipoModelo = e.tipoModelo;
    p.pasta = e.pasta;
    p.tempo = t.toDouble();
    p.nivel = nivel();
    p.profundidade = profundidade();
    p.altitude = e.altitude;
    p.saida = acoes_.arquivoResultado();
    {
        // The block limits the life of ampulheta to the generation, so it is gone before mostra
        // runs.
        TCursorEspera ampulheta;
        GeraTabela3D(p, NosEstatisticoDaMalha(e.malid));
    }
    acoes_.mostra(TituloTabela3D(p.tempo, p.nivel, p.profundidade, numPontosVertical()), kVisaoQualidade);
}

// Hands over the list itself, so the occurrence is counted according to its selection, with the
// clauses of this sheet's own filter and the current cut.
void TResultados3DTransporte::btnVeResultadoProbabilidade3DClick()
{
    TCursorEspera ampulheta;
    acoes_.MostraOcorrencia(vieResult3D, *fonteTempos3D, *vieFiltro3d, nivel(), profundidade(),
                            traduz("Resultado de % Ocorrência") + QStringLiteral(" - 3D"));
}

void TResultados3DTransporte::btnVeMapaProbabilidade3DClick()
{
    // The selected range when it holds two times or more, else every time.
    int primeiro = 0, num = 0;
    TAcoesResultadosTransporte::SelecaoDaLista(vieResult3D, primeiro, num);
    TCursorEspera ampulheta;
    // A null list stands for every time. After a refresh only row 0 is selected, so num is 1 and
    // every time is taken until the user marks a range.
    acoes_.MostraOcorrencia(num >= 2 ? vieResult3D : nullptr, *fonteTempos3D, *vieFiltro3d, nivel(), profundidade(),
                            traduz("Resultado de % Ocorrência") + QStringLiteral(" - 3D"));
}

// Serves two buttons that differ only in the tag: "Mapa" sends 1 and "Gera Animação" sends 2. The
// cut is read at the moment of the click.
void TResultados3DTransporte::Mapa3D(int tag)
{
    acoes_.MapaResultadoDe(tag, vieResult3D, *fonteTempos3D, true, nivel(), profundidade());
}
