#include "PaginaParametrosTransporte.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "SchemaColumns.h"
#include "TiposModeloTransporte.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace c = col::MODELOTRANSPORTE2DH;

TPaginaParametrosTransporte::TPaginaParametrosTransporte(TJanelaModelo& j) : TPaginaTransporte(j)
{
    QWidget* tab = aba("tabParametros");
    new QVBoxLayout(tab);
    auto* f = MontaCampos(
        tab, janela.srcModelo(),
        {{"txtsubDiretorio", c::MT2DIRETORIO, QT_TRANSLATE_NOOP("Corvane", "Subdiretório")},
         {"cmbMDHID", c::MDHID, QT_TRANSLATE_NOOP("Corvane", "Modelo hidrodinâmico")},
         {"txtInstanteInicial", c::MT2TEMPOINICIALSIMULACAOTRANSP,
          QT_TRANSLATE_NOOP("Corvane", "Instante inicial (s)")},
         {"txtInstanteFinal", c::MT2TEMPOFINALSIMULACAOTRANSP, QT_TRANSLATE_NOOP("Corvane", "Instante final (s)")},
         {"txtPassoTempo", c::MT2INTTEMPOSIMULACAOTRANSP, QT_TRANSLATE_NOOP("Corvane", "Passo de tempo (s)")},
         {"chkCicloVelocidade", c::MT2CICLOVELOCIDADE, QT_TRANSLATE_NOOP("Corvane", "Ciclo de velocidade")},
         {"txtInicioCiclo", c::MT2TEMPOINICIALCICLOVEL, QT_TRANSLATE_NOOP("Corvane", "Início do ciclo (s)")},
         {"txtFimCiclo", c::MT2TEMPOFINALCICLOVEL, QT_TRANSLATE_NOOP("Corvane", "Fim do ciclo (s)")},
         {"cmbProfundidade", c::MT2PROFVEL, QT_TRANSLATE_NOOP("Corvane", "Nível ou profundidade")},
         {"txtNumPeclet", c::MT2NUMPECLETMAX, QT_TRANSLATE_NOOP("Corvane", "Número de Peclet máximo")},
         {"chkUsaEspessura", c::MT2USAESPESSURA, QT_TRANSLATE_NOOP("Corvane", "Usa espessura da camada")}});
    txtPassoTempoHidro = nomeado<QLineEdit>(f->parentWidget(), "txtPassoTempoHidro");
    txtPassoTempoHidro->setReadOnly(true);
    f->insertRow(2, traduz(QT_TRANSLATE_NOOP("Corvane", "Passo de tempo do hidrodinâmico (s)")), txtPassoTempoHidro);
    txtsubDiretorio = f->parentWidget()->findChild<QWidget*>(QStringLiteral("txtsubDiretorio"));
    cmbMDHID = f->parentWidget()->findChild<QWidget*>(QStringLiteral("cmbMDHID"));
    chkCicloVelocidade = f->parentWidget()->findChild<QWidget*>(QStringLiteral("chkCicloVelocidade"));
    ColocaNaAba(abasDe("tabParametros"), 1);
}

void TPaginaParametrosTransporte::aplicaTipo(int tipo)
{
    QTabWidget* sub = abasDe("tabParametros");
    // The salinity model has no kinetics.
    const bool cinetica = !TipoEm(tipo, {0, 4, 20});
    sub->setTabVisible(sub->indexOf(aba("tabParamReacaoCinetica")), cinetica);
    // The hydrodynamic sheet alone needs no tab row.
    if (sub->tabBar()->isHidden() == cinetica)
        sub->tabBar()->setVisible(cinetica);
    sub->setCurrentWidget(aba("tabParamHidro"));
}

void TPaginaParametrosTransporte::registroAtual()
{
    // The hydrodynamic model's time step as its row stores it.
    auto& r = janela.tblModelo();
    const bool temLinha = r.Active() && (!r.IsEmpty() || r.State() == dsInsert);
    const int mdhid = temLinha ? r.FieldByName(QString::fromLatin1(c::MDHID)).AsInteger() : 0;
    QString passo;
    if (mdhid > 0)
        passo = ValorSql(janela.conexao(),
                         QStringLiteral("SELECT MDHPASSOTEMPOSIMULACAO FROM MODELOHIDRODINAMICO WHERE MDHID = :MDHID"),
                         {{QStringLiteral("MDHID"), mdhid}})
                    .toString();
    txtPassoTempoHidro->setText(passo);
}
