/*
 * Writes the node edits of a sediment mesh view to three tables and, separately, builds the dialog
 * that asks whether to keep such edits when the model has results. The arrays of the view are read
 * in parallel by changed-node index, inside one transaction. The dialog touches no data: its
 * caller reads the chosen button through resposta() and acts on it.
 */
#include "VistaMalhaSed.h"

#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

void GravaNosVistaSed(TADOConnectionZV& c, int msdid, int malid, const TVistaMalhaSed& v)
{
    NumaTransacao(c, [&] {
        // The three statements are prepared once and rebound for each node. They are plain
        // UPDATEs, so a node or class without a row in the table is passed over and nothing is
        // inserted.
        corvane::SqliteStatement vazao(c.handle(), QStringLiteral("UPDATE VAZAOMODSED SET VTSVAZAOSOLIDA = ?1 WHERE "
                                                                  "MSDID = ?2 AND NONUMERO = ?3 AND VTSPASSOTEMPO = "
                                                                  "0 AND CLSID = ?4 AND MALID = ?5"));
        corvane::SqliteStatement tipo(c.handle(), QStringLiteral("UPDATE CONDFRONTMODSED SET FTSTIPONO = ?1 WHERE "
                                                                 "MSDID = ?2 AND NONUMERO = ?3 AND MALID = ?4"));
        corvane::SqliteStatement limite(c.handle(), QStringLiteral("UPDATE LIMITEEROSAOSED SET LESLIMITE = ?1 WHERE "
                                                                   "MSDID = ?2 AND NONUMERO = ?3 AND MALID = ?4"));
        for (std::size_t k = 0; k < v.nosAlterados.size(); ++k) {
            const int no = v.nosAlterados[k];
            // A type of -1 marks a node off the boundary, with no type or discharge to store. With
            // nosAlterados {12, 40} and tipoNew {-1, 3}, node 12 can get its limit alone, while
            // node 40 gets discharges, type and limit.
            if (k < v.tipoNew.size() && v.tipoNew[k] >= 0) {
                // The size tests allow arrays shorter than nosAlterados: a missing entry leaves
                // the stored value as it was.
                if (k < v.vazaoNew.size())
                    for (std::size_t j = 0; j < v.vazaoNew[k].size() && j < v.clsid.size(); ++j) {
                        // SQLite refuses new bindings on a statement that has been stepped until
                        // it is reset, hence the reset before each binding.
                        vazao.reset();
                        VinculaValores(vazao, {v.vazaoNew[k][j], msdid, no, v.clsid[j], malid});
                        vazao.step();
                    }
                tipo.reset();
                VinculaValores(tipo, {QString::number(v.tipoNew[k]), msdid, no, malid});
                tipo.step();
            }
            if (k < v.limiteErosao.size()) {
                limite.reset();
                VinculaValores(limite, {v.limiteErosao[k], msdid, no, malid});
                limite.step();
            }
        }
    });
}

TdlgConfirmaAlteracaoMalha::TdlgConfirmaAlteracaoMalha(QWidget* pai, int nos) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgConfirmaAlteracaoMalha"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirmação")));
    auto* l = new QVBoxLayout(this);
    auto* aviso = nomeado<QLabel>(this, "lblAvisoAlteracao");
    aviso->setText(traduz(QT_TRANSLATE_NOOP(
        "Corvane",
        "O modelo alterado já tem resultados. Alterar condições de fronteira pode tornar inconsistentes os "
        "resultados já obtidos. Para manter as alterações efetuadas recomenda-se remover os resultados já "
        "obtidos deste modelo. Caso este modelo esteja acoplado a um modelo hidrodinâmico (MH), todos os "
        "resultados do MH e modelos associados serão removidos.")));
    aviso->setWordWrap(true);
    aviso->setMinimumWidth(420);
    l->addWidget(aviso);
    l->addWidget(new QLabel(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione a opção desejada:")), this));
    lblNumNosAlterados = nomeado<QLabel>(this, "lblNumNosAlterados");
    lblNumNosAlterados->setText(Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Foram modificados %d nós.")), {nos}));
    l->addWidget(lblNumNosAlterados);
    rgrSimRemove = nomeado<QRadioButton>(this, "rgrSimRemove");
    rgrSimRemove->setText(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma as alterações feitas e remove todos os resultados.")));
    rgrSimMantem = nomeado<QRadioButton>(this, "rgrSimMantem");
    rgrSimMantem->setText(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma as alterações feitas e mantém todos os resultados.")));
    rgrNao = nomeado<QRadioButton>(this, "rgrNao");
    rgrNao->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Não confirma as alterações.")));
    // The refusal starts selected, so pressing OK without choosing answers naoConfirma. The
    // buttons share the dialog as parent, which makes them mutually exclusive in Qt.
    rgrNao->setChecked(true);
    for (QRadioButton* r : {rgrSimRemove, rgrSimMantem, rgrNao})
        l->addWidget(r);
    auto* caixa = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(caixa, &QDialogButtonBox::accepted, this, &QDialog::accept);
    l->addWidget(caixa);
}

TdlgConfirmaAlteracaoMalha::Resposta TdlgConfirmaAlteracaoMalha::resposta() const
{
    // The answer comes from the buttons alone and does not depend on whether the dialog was
    // accepted or closed.
    if (rgrSimRemove->isChecked())
        return removeResultados;
    if (rgrSimMantem->isChecked())
        return mantemResultados;
    return naoConfirma;
}
