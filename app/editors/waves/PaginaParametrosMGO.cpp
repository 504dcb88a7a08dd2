/*
 * Builds a form whose edits are bound to the model record through the window's data source, plus a
 * mesh list with a query of its own. The constructor only wires the controls; abre gives the query
 * its study and opens it before the base class opens the rest, and fecha undoes this in reverse.
 * Before a post, antesDeGravar turns down a record that has no mesh.
 */
#include "PaginaParametrosMGO.h"

#include "ConstrutorForm.h"
#include "DBLookupCombo.h"
#include "SchemaColumns.h"
#include "TdmKqz.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

namespace M = col::MODGERACAOONDA;

} // namespace

// The parameter is called j so that janela, here and in the body, names the inherited member,
// which is already set because base classes are initialised before members.
TPaginaParametrosMGO::TPaginaParametrosMGO(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlMalhas(&janela.conexao(),
                QStringLiteral("SELECT MALID, MALNOME FROM MALHA WHERE ESTID = :ESTID ORDER BY MALNOME"))
{
    QWidget* pagina = aba("tabParametros");
    auto* lay = new QVBoxLayout(pagina);
    auto* f = new QFormLayout;
    lay->addLayout(f);
    TDataSource* src = janela.srcModelo();
    cmbMalha = campo<TDBLookupComboBoxZv>(f, src, "cmbMalha", M::MALID, QT_TRANSLATE_NOOP("Corvane", "Malha"));
    // The record keeps the mesh id in its own MALID, while the list shows MALNOME; the key field
    // ties the two.
    cmbMalha->setListSource(fonte(cmbMalha, sqlMalhas));
    cmbMalha->setKeyField(QStringLiteral("MALID"));
    cmbMalha->setListField(QStringLiteral("MALNOME"));
    txtTempoInicial =
        campo(f, src, "txtTempoInicial", M::MGOTEMPOINICIAL, QT_TRANSLATE_NOOP("Corvane", "Instante Inicial (s)"));
    txtTempoFinal =
        campo(f, src, "txtTempoFinal", M::MGOTEMPOFINAL, QT_TRANSLATE_NOOP("Corvane", "Instante Final (s)"));
    txtDuracaoVento =
        campo(f, src, "txtDuracaoVento", M::MGOPASSOTEMPO, QT_TRANSLATE_NOOP("Corvane", "Duração do Vento (h)"));
    txtIntervaloResultado = campo(f, src, "txtIntervaloResultado", M::MGOINTTEMPORESULT,
                                  QT_TRANSLATE_NOOP("Corvane", "Intervalo de Saída dos Resultados (s)"));
    txtDeltaPista =
        campo(f, src, "txtDeltaPista", M::MGODELTAPISTA, QT_TRANSLATE_NOOP("Corvane", "Delta da Pista (DP)"));
    chkPistaRestrita = nomeado<QCheckBox>(pagina, "chkPistaRestrita");
    chkPistaRestrita->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Fronteira Aberta como Pista Restrita")));
    f->addRow(QString(), chkPistaRestrita);
    // The check box does not come from campo, so it is tied to its column by hand, with "1" and
    // "0" as the stored values.
    ligaChave(chkPistaRestrita, QString::fromLatin1(M::MGOFRONTABERCOMOPISTARESTRITA), QStringLiteral("1"),
              QStringLiteral("0"));
    txtNivelMedio = campo(f, src, "txtNivelMedio", M::MGONIVELMEDIO, QT_TRANSLATE_NOOP("Corvane", "Nível Médio (m)"));
    // A mean level may lie below the reference level, so this edit has to take a minus sign.
    txtNivelMedio->setNegativeAccepted(true);
    txtViscosidade = campo(f, src, "txtViscosidade", M::MGOVISCCINEMATICAAGUA,
                           QT_TRANSLATE_NOOP("Corvane", "Viscosidade Cinemática da Água (m²/s)"));
    txtFiltro =
        campo(f, src, "txtFiltro", M::MGOFILTROELEV, QT_TRANSLATE_NOOP("Corvane", "Número de Passadas do Filtro"));
    txtFolga = campo(f, src, "txtFolga", M::MGOFOLGA, QT_TRANSLATE_NOOP("Corvane", "Folga"));
    txtSubDiretorio = campo(f, src, "txtSubDiretorio", M::MGODIRETORIO,
                            QT_TRANSLATE_NOOP("Corvane", "Subdiretório dos Resultados"), 50);
    lay->addStretch(1);
}

void TPaginaParametrosMGO::abre()
{
    // The meshes of the active study, whatever the record (a new one too).
    sqlMalhas.Close();
    // The parameter must be set before Open. Without a data module the study id falls back to 0.
    sqlMalhas.SetParam(QStringLiteral("ESTID"), dmKqz ? dmKqz->EstudoID() : 0, ftInteger);
    sqlMalhas.Open();
    TPaginaEntradas::abre();
}

void TPaginaParametrosMGO::fecha()
{
    TPaginaEntradas::fecha();
    sqlMalhas.Close();
}

// Shows the switches of the record that has just become current; here that is the check box wired
// by ligaChave.
void TPaginaParametrosMGO::registroAtual()
{
    mostraChaves();
}

void TPaginaParametrosMGO::antesDeGravar()
{
    // Only a null mesh is turned down here, and the combo is passed along with the message.
    if (janela.tblModelo().FieldByName(QString::fromLatin1(M::MALID)).IsNull())
        janela.Recusa(cmbMalha,
                      traduz(QT_TRANSLATE_NOOP("Corvane", "A malha do modelo é de preenchimento obrigatório.")));
}

std::unique_ptr<TPaginaModelo> CriaPaginaParametrosMGO(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaParametrosMGO>(janela);
}
