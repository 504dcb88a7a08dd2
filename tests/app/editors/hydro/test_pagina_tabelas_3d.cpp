// The 3D results tab's tables and lists in the window, over a synthetic 3D
// results folder: the field table at a stored level (checks with focus and
// text, captions in each time unit, kind 2, the level's velocities), the
// occurrence table of the 3D clauses (kind 13, also under a decimal comma),
// the profile-time items of cmbTempo, the plane, depth and level items.
#include "Resultados3DFixture.h"

#include "DelphiFormat.h"
#include "Extensions.h"
#include "GradeClausulas.h"
#include "PaginaCamposResultado.h"
#include "PaginaResultados3D.h"
#include "PaginaTabelas3D.h"
#include "PaginaTemposResultado.h"
#include "PlainButtons.h"
#include "SeriesFixture.h"
#include "WindowMessages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

namespace {

using res3dtest::kNos;

class Tabelas3D : public res3dtest::Resultados3DJanela {
protected:
    void SetUp() override
    {
        Resultados3DJanela::SetUp();
        for (double t : {0.0, 3600.0}) {
            gravaM(t);
            gravaN(t);
            gravaP(t);
        }
    }
    void abre(const std::vector<double>& tempos)
    {
        abreJanela(tempos);
        p = w->paginaDe<TPaginaTabelas3D>();
        r3d = w->paginaDe<TPaginaResultados3D>();
        ASSERT_TRUE(p && r3d);
        saidas = hydrotest::SaidasFalsas::instala();
        saidas->aoMostrar = [this](const QString& a, const QString& t, int k) { arquivo = a, titulo = t, tipo = k; };
        vista = w->findChild<QTableView*>(QStringLiteral("vieResult3D"));
        ASSERT_NE(vista, nullptr);
    }
    // Enters the 3D tab (the plane and depth items are read then).
    void entraNaAba3D()
    {
        auto* bok = w->findChild<QTabWidget*>(QStringLiteral("bokResultados"));
        QWidget* tab3d = w->findChild<QWidget*>(QStringLiteral("tab3d"));
        bok->setCurrentIndex(0);
        bok->setCurrentWidget(tab3d);
    }
    void marca(const char* nome) { w->findChild<QAbstractButton*>(QString::fromLatin1(nome))->setChecked(true); }
    double coluna(std::size_t linha, const char* campo)
    {
        corvane::ClientDataSet ds(arquivo);
        ds.open();
        return ds.floatAt(linha, ds.fieldIndex(campo));
    }

    TPaginaTabelas3D* p = nullptr;
    TPaginaResultados3D* r3d = nullptr;
    QTableView* vista = nullptr;
    QString arquivo, titulo;
    std::shared_ptr<hydrotest::SaidasFalsas> saidas;
    int tipo = 0;
};

TEST_F(Tabelas3D, FieldTableChecksThePlaneThenShowsTheLevelsVelocities)
{
    abre({0, 3600});
    vista->setCurrentIndex(vista->model()->index(1, 0));
    // The check table: the combo of the choice, focused, with its text.
    EXPECT_EQ(recusa([this] { p->btnVeResultadosEspacial3DClick(); }),
              QString::fromUtf8("Selecione antes um nível de Z."));
    EXPECT_EQ(w->focusWidget(), r3d->cmbNivelZMapa);
    r3d->rgrProfundidade->setChecked(true);
    EXPECT_EQ(recusa([this] { p->btnVeResultadosEspacial3DClick(); }),
              QString::fromUtf8("Selecione antes uma profundidade."));
    EXPECT_EQ(w->focusWidget(), r3d->cmbProfundidadeMapa3D);
    EXPECT_TRUE(titulo.isEmpty()) << "nothing shown after a refusal";

    entraNaAba3D();
    EXPECT_EQ(r3d->cmbNivelZMapa->count(), 2);
    EXPECT_EQ(r3d->cmbNivelZMapa->itemText(1), QStringLiteral("5 Abaixo"));
    EXPECT_EQ(r3d->cmbProfundidadeMapa3D->itemText(0), FormatFloat(QStringLiteral("0.0000"), 1.25));
    r3d->rgrNivelZ->setChecked(true);
    r3d->cmbNivelZMapa->setCurrentIndex(1);
    ASSERT_EQ(recusa([this] { p->btnVeResultadosEspacial3DClick(); }), QString());
    EXPECT_EQ(tipo, 2);
    EXPECT_EQ(titulo, QString::fromUtf8("Resultado do tempo %1 - Nível Z = 5 Abaixo")
                          .arg(FormatFloat(QStringLiteral("#0.000"), 3600)));
    EXPECT_EQ(arquivo, rascunho + "/result.cds");
    for (int no : {1, 15}) {
        EXPECT_DOUBLE_EQ(coluna(no - 1, "U"), uNivel(5, no, 3600)) << "the stored level 5 at node " << no;
        EXPECT_DOUBLE_EQ(coluna(no - 1, "V"), -uNivel(5, no, 3600));
    }

    // The caption follows the unit of the list: hours, then the date.
    marca("rgrHoras3D");
    p->btnVeResultadosEspacial3DClick();
    EXPECT_EQ(
        titulo,
        QString::fromUtf8("Resultado do tempo %1 - Nível Z = 5 Abaixo").arg(FormatFloat(QStringLiteral("#0.000"), 1)));
    marca("rgrDataHora3D");
    p->btnVeResultadosEspacial3DClick();
    EXPECT_TRUE(titulo.startsWith(QStringLiteral("Resultado do tempo 01/03/2024 07:00"))) << titulo.toStdString();
}

TEST_F(Tabelas3D, DepthCaptionReadsTheDepthAsANumber)
{
    const seriestest::FormatoBrasileiro brasileiro;
    abre({0, 3600});
    vista->setCurrentIndex(vista->model()->index(0, 0));
    r3d->rgrProfundidade->setChecked(true);
    r3d->cmbProfundidadeMapa3D->setEditText(QStringLiteral("2,50"));
    ASSERT_EQ(recusa([this] { p->btnVeResultadosEspacial3DClick(); }), QString());
    EXPECT_EQ(tipo, 2);
    EXPECT_EQ(titulo, QString::fromUtf8("Resultado do tempo 0,000 - Profundidade = 2,5"));
}

TEST_F(Tabelas3D, OccurrenceTableOfTheChosenTimesAtTheLevel)
{
    // Under a decimal comma the times of the list are still read as numbers.
    const seriestest::FormatoBrasileiro brasileiro;
    abre({0, 3600});
    auto* grade = w->findChild<TGradeClausulas*>(QStringLiteral("vieFiltro3d"));
    ASSERT_NE(grade, nullptr);
    r3d->cmbNivelZMapa->setEditText(QStringLiteral("5 Abaixo"));
    grade->btnInsere->click();
    auto* m = static_cast<QStandardItemModel*>(grade->model());
    m->setData(m->index(0, TGradeClausulas::Operador), QStringLiteral(">"));
    m->setData(m->index(0, TGradeClausulas::Valor), 52.5);
    ASSERT_EQ(recusa([this] { p->btnVeResultadoProbabilidade3D2Click(); }), QString());
    EXPECT_EQ(tipo, 13);
    EXPECT_EQ(titulo, QString::fromUtf8("Resultado de % Ocorrência"));
    // U at level 5 is 50 + node at 0 s and 51 + node at 3600 s.
    EXPECT_EQ(coluna(0, "PROBABILIDADE"), 0.0);
    EXPECT_EQ(coluna(1, "PROBABILIDADE"), 50.0) << "node 2 only at 3600 s";
    EXPECT_EQ(coluna(kNos - 1, "PROBABILIDADE"), 100.0);
    // The plane checks come first here too.
    r3d->cmbNivelZMapa->setEditText(QString());
    titulo.clear();
    EXPECT_EQ(recusa([this] { p->btnVeResultadoProbabilidade3D2Click(); }),
              QString::fromUtf8("Selecione antes um nível de Z."));
    EXPECT_EQ(w->focusWidget(), r3d->cmbNivelZMapa);
    EXPECT_TRUE(titulo.isEmpty());
    // Removing the last clause leaves the grid empty and its remove button denied.
    grade->setCurrentIndex(m->index(0, 0));
    w->findChild<QAbstractButton*>(QStringLiteral("btnRemoveFiltro3d"))->click();
    EXPECT_EQ(grade->NumClausulas(), 0);
    EXPECT_EQ(grade->btnRemove->S()->InterfaceLevel(), alDenied);
}

TEST_F(Tabelas3D, ProfileTimesFollowTheListAndItsUnit)
{
    abre({0, 5400});
    QComboBox* tempo = r3d->cmbTempo;
    const auto itens = [tempo] {
        QStringList l;
        for (int i = 0; i < tempo->count(); ++i)
            l << tempo->itemText(i);
        return l;
    };
    const auto f = [](const char* padrao, double x) { return FormatFloat(QString::fromLatin1(padrao), x); };
    EXPECT_EQ(itens(), (QStringList{f("#0.000", 0), f("#0.000", 5400)})) << "filled with the list";
    tempo->setCurrentIndex(1);
    marca("rgrHoras3D");
    EXPECT_EQ(itens(), (QStringList{f("#0.000", 0), f("#0.000", 1.5)}));
    EXPECT_EQ(tempo->currentIndex(), -1) << "a unit change leaves no time chosen";
    marca("rgrDias3D");
    EXPECT_EQ(itens(), (QStringList{f("#0.00", 0), f("#0.00", 5400 / 86400.0)}));
    marca("rgrDataHora3D");
    EXPECT_EQ(itens(), (QStringList{"01/03/2024 06:00", "01/03/2024 07:30"}));
    EXPECT_FALSE(vista->isColumnHidden(3)) << "the list shows the date column";
    // A run appends a time: the items follow, the chosen one stays.
    tempo->setCurrentIndex(1);
    w->listasTempos.Adiciona(9000);
    EXPECT_EQ(itens().size(), 3);
    EXPECT_EQ(tempo->currentIndex(), 1);
    w->listasTempos.Limpa();
    EXPECT_EQ(tempo->count(), 0) << "an empty 3D list leaves the combo empty";
}

TEST_F(Tabelas3D, ButtonsAndLevelItemsFollowTheModel)
{
    abre({});
    p->registroAtual();
    EXPECT_EQ(p->btnVeResultadosEspacial3D->S()->ActualLevel(), alDenied);
    EXPECT_EQ(p->btnVeResultadoProbabilidade3D->S()->ActualLevel(), alDenied);
    // A run writes its first result and ends.
    corvane::sendMessage(w.get(), 1031);
    w->listasTempos.Adiciona(0);
    EXPECT_EQ(p->btnVeResultadosEspacial3D->S()->ActualLevel(), alFull);
    EXPECT_EQ(p->btnVeResultadoProbabilidade3D->S()->ActualLevel(), alFull);
    // The graph group's levels: "Superfície" and 1 to 10 for 11 points, none chosen.
    ASSERT_EQ(r3d->cmbNivelZGrafico->count(), 11);
    EXPECT_EQ(r3d->cmbNivelZGrafico->itemText(0), QString::fromUtf8("Superfície"));
    EXPECT_EQ(r3d->cmbNivelZGrafico->itemText(10), QStringLiteral("10"));
    EXPECT_EQ(r3d->cmbNivelZGrafico->currentIndex(), -1);
    // Another model empties the plane items until the tab is entered again.
    entraNaAba3D();
    EXPECT_EQ(r3d->cmbNivelZMapa->count(), 2);
    p->registroAtual();
    EXPECT_EQ(r3d->cmbNivelZMapa->count(), 0);
    const auto* s = r3d->cmbNivelZMapa->findChild<TExtensions*>(QStringLiteral("S"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->AccessLevel(), alReadOnly) << "no planes: read-only";
}

TEST_F(Tabelas3D, TimeListsGiveTheirSecondsUnderADecimalComma)
{
    const seriestest::FormatoBrasileiro brasileiro;
    abre({0, 1800.5, 3600});
    auto* tempos = w->paginaDe<TPaginaTemposResultado>();
    ASSERT_NE(tempos, nullptr);
    // The rows show "1800,500"; the operations get the seconds.
    EXPECT_EQ(tempos->lista(true).textos.value(1), QStringLiteral("1800,500"));
    EXPECT_EQ(tempos->lista(true).tempos, (std::vector<double>{0, 1800.5, 3600}));
    EXPECT_EQ(tempos->lista(false).tempos, (std::vector<double>{0, 1800.5, 3600}));
    vista->selectionModel()->select(vista->model()->index(1, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    vista->selectionModel()->select(vista->model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(tempos->escolhidos(true).tempos, (std::vector<double>{1800.5, 3600}));
    auto* campos = w->paginaDe<TPaginaCamposResultado>();
    ASSERT_NE(campos, nullptr);
    EXPECT_EQ(campos->temposEscolhidos(), (std::vector<double>{0, 1800.5, 3600})) << "the 2DH list, none chosen";
}

} // namespace
