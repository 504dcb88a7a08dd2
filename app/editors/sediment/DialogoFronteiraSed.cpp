#include "DialogoFronteiraSed.h"

#include "ConstrutorForm.h"
#include "EditNum.h"
#include "PaginaEntradas.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TdlgAlteraFronteiraTerra::TdlgAlteraFronteiraTerra(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgAlteraFronteiraTerra"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Altera Fronteira de Terra")));
    auto* l = new QVBoxLayout(this);
    auto* nota = new QLabel(
        traduz(QT_TRANSLATE_NOOP("Corvane",
                                 "As alterações serão aplicadas a todos os nós da tabela, a menos que, previamente, o "
                                 "usuário selecione na tabela os nós a serem modificados. Dica: use as funções de "
                                 "filtro da tabela.")),
        this);
    nota->setWordWrap(true);
    l->addWidget(nota);
    auto* f = new QFormLayout;
    txtVazaoSolida = EditNumerico(this, "txtVazaoSolida", 4, true);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão Sólida")), txtVazaoSolida);
    l->addLayout(f);
    auto* g = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo do Nó")), this);
    g->setObjectName(QStringLiteral("grpTipoNo"));
    auto* lg = new QVBoxLayout(g);
    rgrTipoNo = new QButtonGroup(this);
    const char* itens[] = {
        QT_TRANSLATE_NOOP("Corvane", "Não Altera"),
        QT_TRANSLATE_NOOP("Corvane", "0 = Fluxo normal com QS de equilíbrio."),
        QT_TRANSLATE_NOOP("Corvane", "1 = Fluxo normal com QS prescrita."),
        QT_TRANSLATE_NOOP("Corvane", "2 = Fluxo normal com QS de equilíbrio, mantendo batimetria original."),
        QT_TRANSLATE_NOOP("Corvane", "3 = Fluxo normal com QS prescrita, mantendo batimetria original."),
    };
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(traduz(itens[i]), g);
        rgrTipoNo->addButton(r, i);
        lg->addWidget(r);
    }
    rgrTipoNo->button(0)->setChecked(true);
    l->addWidget(g);
    auto* caixa = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnAceitaAlterarTerra = caixa->button(QDialogButtonBox::Ok);
    btnAceitaAlterarTerra->setObjectName(QStringLiteral("btnAceitaAlterarTerra"));
    connect(caixa, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(caixa, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(caixa);
}

std::optional<int> TdlgAlteraFronteiraTerra::tipo() const
{
    const int i = rgrTipoNo->checkedId();
    return i > 0 ? std::optional<int>(i - 1) : std::nullopt;
}

std::optional<double> TdlgAlteraFronteiraTerra::vazao() const
{
    if (txtVazaoSolida->text().trimmed().isEmpty())
        return std::nullopt;
    return txtVazaoSolida->Value();
}

void TdlgAlteraFronteiraTerra::mostra(std::optional<int> tipo, std::optional<double> vazao)
{
    rgrTipoNo->button(tipo ? *tipo + 1 : 0)->setChecked(true);
    if (vazao)
        txtVazaoSolida->setValue(*vazao);
    else
        txtVazaoSolida->clear();
}
