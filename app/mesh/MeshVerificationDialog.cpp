// The depth and roughness dialog of the mesh verification.
#include "DelphiFormat.h"
#include "MeshDialogs.h"
#include "MeshVerification.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Shows the depth and roughness extremes of a mesh in two read-only groups, each with a count and
// list of the nodes lacking a value. The constructor takes the finished summary and calls grupo
// once per group; nothing is computed here. The line edits are reached again through a shared
// object name, which valores uses to hand back their texts.
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

QString numero(const QVariant& v)
{
    // A null value gives empty text, so "no value" stays distinct from a real zero, shown as
    // 0.00000.
    return v.isNull() ? QString() : FormatFloat(QStringLiteral("#0.00000"), v.toDouble());
}

// One group: "Mínima", "Máxima", "Faltando" and the list of missing nodes.
void grupo(QWidget* owner, const char* titulo, int x, const QVariant& minimo, const QVariant& maximo,
           const TIntArray& faltando)
{
    auto* g = new QGroupBox(txt(titulo), owner);
    g->setGeometry(x, 8, 220, 260);
    const std::pair<const char*, QString> campos[] = {
        {"Mínima", numero(minimo)}, {"Máxima", numero(maximo)}, {"Faltando", QString::number(faltando.size())}};
    int y = 22;
    for (const auto& [rotulo, valor] : campos) {
        (new QLabel(txt(rotulo), g))->move(8, y + 3);
        auto* e = new QLineEdit(valor, g);
        // valores searches for this name, so the two must change together.
        e->setObjectName(QStringLiteral("valor"));
        e->setReadOnly(true);
        e->setGeometry(90, y, 120, 24);
        y += 30;
    }
    (new QLabel(txt("Nó"), g))->move(8, y);
    auto* lista = new QListWidget(g);
    // After three rows y is 22 + 3 * 30 = 112: the list starts at 130 and is 112 high, ending at
    // 242 inside the 260 of the group.
    lista->setGeometry(8, y + 18, 200, 250 - y - 26);
    for (int n : faltando)
        lista->addItem(QString::number(n));
}

} // namespace

TdlgVerificaCotaFundoRugosidade::TdlgVerificaCotaFundoRugosidade(QWidget* owner, const TResumoCotaRugosidade& r)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("dlgVerificaCotaFundoRugosidade"));
    setWindowTitle(txt("Dados de batimetria e rugosidade"));
    resize(460, 320);
    grupo(this, "Batimetria (h = -Z)", 8, r.minZ, r.maxZ, r.semZ);
    grupo(this, "Amplitude de Rugosidade ", 234, r.minRugosidade, r.maxRugosidade, r.semRugosidade);
    btnFecha = corvane::placeButton(this, "btnFecha", txt("Fecha o diálogo"), {180, 280, 110, 28});
    connect(btnFecha, &QPushButton::clicked, this, &QDialog::accept);
}

QStringList TdlgVerificaCotaFundoRugosidade::valores() const
{
    QStringList out;
    // The search is recursive by default, which is needed because the edits are children of the
    // group boxes and not of the dialog.
    for (const QLineEdit* e : findChildren<QLineEdit*>(QStringLiteral("valor")))
        out << e->text();
    return out;
}
