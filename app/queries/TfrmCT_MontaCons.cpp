#include "TfrmCT_MontaCons.h"

#include "DataSetZv.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "QueryDefinitionRules.h"
#include "TMetaConsulta.h"
#include "TfrmCT_MostraCons.h"
#include "WindowActions.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct ChartBox {
    const char* caption;
    int tag;
};
// In the order of the panel.
const ChartBox kCharts[10] = {{"Linha", 1},     {"Barra Vertical", 2}, {"Barra Horizontal", 3}, {"Área", 4},
                              {"Ponto", 5},     {"Pizza", 6},          {"Bolhas", 9},           {"Flechas", 10},
                              {"Log / Lin", 7}, {"Gantt", 8}};
const char kLetters[3] = {'R', 'P', 'D'};
const char* const kOrientationColumns[2] = {"ORIENTACAOPAPEL", "TIPORELATORIO"};

} // namespace

TfrmCT_MontaCons::AbreConsulta& TfrmCT_MontaCons::abreConsulta()
{
    static AbreConsulta open = [](int consultaId, int tipo) {
        TfrmCT_MostraCons::MostraConsulta(consultaId, tipo, MetaConsulta().DatabaseName(), QString(), true);
    };
    return open;
}

TfrmCT_MontaCons::TfrmCT_MontaCons(QWidget* owner) : TfrmCT_MontaConsAnc(owner)
{
    buildOutputs();
    fitToLayout();
    tblConsutab().AfterInsert = [this](corvane::SqlDataset&) { uncheckOutputs(); };
    connect(btnVisualiza(), &QPushButton::clicked, this, guardedBy(this, [this] { btnVisualizaClick(); }));
}

TfrmCT_MontaCons::~TfrmCT_MontaCons() = default;

void TfrmCT_MontaCons::MostraDefinicao(QMenu* menu)
{
    TMetaConsulta& catalogue = MetaConsulta();
    if (!catalogue.Connection())
        throw corvane::ComponentError(QStringLiteral("QUELLAN: DatabaseName ou Connection não definida"));
    {
        TfrmCT_MontaCons window;
        window.UsrID = catalogue.UsrID;
        window.CheckFlag = true;
        window.EditFlag = false;
        window.ShowModal();
    }
    if (menu)
        catalogue.MontaMenu(*menu);
}

QCheckBox* TfrmCT_MontaCons::chkGrafico(int tag) const
{
    for (size_t i = 0; i < 10; ++i)
        if (kCharts[i].tag == tag)
            return chkGraf_[i];
    return nullptr;
}

void TfrmCT_MontaCons::buildOutputs()
{
    auto* row = new QHBoxLayout;
    auto orientationGroup = [this](int g, QCheckBox*& box, const QString& caption, const char* name) {
        auto* group = new QGroupBox(this);
        group->setObjectName(QString::fromLatin1(name));
        auto* l = new QVBoxLayout(group);
        box = new QCheckBox(caption, group);
        box->setObjectName(g == 0 ? QStringLiteral("chkTabela") : QStringLiteral("chkRelatorio"));
        l->addWidget(box);
        const char* const captions[3] = {"Retrato", "Paisagem", "Default"};
        for (int k = 0; k < 3; ++k) {
            auto* r = new QRadioButton(QString::fromLatin1(captions[k]), group);
            r->setAutoExclusive(false);
            r->setObjectName(QStringLiteral("rgr%1%2").arg(g ? QStringLiteral("Relat") : QString(),
                                                           QString::fromLatin1(captions[k])));
            l->addWidget(r);
            radios_[g][k] = r;
            connect(r, &QRadioButton::toggled, this, [this, g, k](bool on) {
                if (on)
                    radioClick(g, k);
            });
        }
        return group;
    };
    grpTabela_ = orientationGroup(0, chkTabela_, QStringLiteral("Tabela"), "grpTabela");
    grpRelatorio_ = orientationGroup(1, chkRelatorio_, QStringLiteral("Relatório"), "grpRelatorio");
    row->addWidget(grpTabela_);
    row->addWidget(grpRelatorio_);
    auto* charts = new QGroupBox(QStringLiteral("Gráficos"), this);
    charts->setObjectName(QStringLiteral("grpGraficos"));
    auto* grid = new QGridLayout(charts);
    for (int i = 0; i < 10; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(kCharts[i].caption), charts);
        c->setObjectName(QStringLiteral("chkGraf%1").arg(kCharts[i].tag));
        grid->addWidget(c, i % 5, i / 5);
        chkGraf_[static_cast<size_t>(i)] = c;
        connect(c, &QCheckBox::toggled, this, [this] {
            if (CheckFlag)
                chkGrafClick();
        });
    }
    row->addWidget(charts, 1);
    outputArea()->addLayout(row);
    auto guarded = [this](auto fn) { return guardedBy(this, fn); };
    connect(chkTabela_, &QCheckBox::toggled, this, guarded([this] {
                if (CheckFlag)
                    chkTabelaClick();
            }));
    connect(chkRelatorio_, &QCheckBox::toggled, this, guarded([this] {
                if (CheckFlag)
                    chkRelatorioClick();
            }));

    chkView3D_ = new QCheckBox(QStringLiteral("View 3D"), tabFormatacao());
    chkView3D_->setObjectName(QStringLiteral("chkView3D"));
    formatacaoLayout()->insertRow(0, chkView3D_);
    connect(chkView3D_, &QCheckBox::clicked, this, [this](bool on) {
        if (!tblConsutab().Active())
            return;
        tblConsutab().FieldByName(QStringLiteral("VIEW3D")).setValue(on ? QStringLiteral("T") : QStringLiteral("F"));
    });
}

int TfrmCT_MontaCons::tipo() const
{
    return const_cast<TfrmCT_MontaCons*>(this)->tblConsutab().FieldByName(QStringLiteral("TIPOCONSULTA")).AsInteger();
}

void TfrmCT_MontaCons::setTipo(int value)
{
    TADOTableZV& t = tblConsutab();
    if (!corvane::isEditing(t))
        t.Edit();
    t.FieldByName(QStringLiteral("TIPOCONSULTA")).setValue(value);
}

void TfrmCT_MontaCons::uncheckOutputs()
{
    const bool was = CheckFlag;
    CheckFlag = false;
    for (QCheckBox* c : chkGraf_)
        c->setChecked(false);
    chkTabela_->setChecked(false);
    CheckFlag = was;
}

void TfrmCT_MontaCons::tblConsutabAfterDelete()
{
    // The definition window does not start a new row after the last delete.
    uncheckOutputs();
}

void TfrmCT_MontaCons::focusTabela()
{
    chkTabela_->setFocus();
}

void TfrmCT_MontaCons::radioClick(int g, int k)
{
    for (int j = 0; j < 3; ++j)
        if (j != k) {
            const QSignalBlocker block(radios_[g][j]);
            radios_[g][j]->setChecked(false);
        }
    if (!CheckFlag || !tblConsutab().Active())
        return;
    TADOTableZV& t = tblConsutab();
    TField& f = t.FieldByName(QString::fromLatin1(kOrientationColumns[g]));
    const QString letter(QLatin1Char(kLetters[k]));
    if (f.AsString() == letter)
        return;
    if (!corvane::isEditing(t))
        t.Edit();
    f.setValue(letter);
}

void TfrmCT_MontaCons::chkTabelaClick()
{
    EditFlag = true;
    const bool on = chkTabela_->isChecked();
    if (!NotNowTab) {
        NotNowTab = true;
        setTipo(on ? (tipo() | 1) : (tipo() & 0x1FFE));
    }
    grpTabela_->setEnabled(true);
    for (QRadioButton* r : radios_[0])
        r->setEnabled(on);
    if (!on) {
        radios_[0][0]->setChecked(false);
        radios_[0][1]->setChecked(false);
        radios_[0][2]->setChecked(false);
        radios_[0][2]->setChecked(true);
    }
    EditFlag = false;
    NotNowTab = false;
}

void TfrmCT_MontaCons::chkRelatorioClick()
{
    EditFlag = true;
    const bool on = chkRelatorio_->isChecked();
    const int t = tipo();
    if (!(on && t >= 2048)) {
        if (on)
            setTipo(t + 2048);
        else if (t - 2048 >= 0)
            setTipo(t - 2048);
        for (QRadioButton* r : radios_[1])
            r->setEnabled(on);
        if (!on) {
            radios_[1][2]->setChecked(false);
            radios_[1][2]->setChecked(true);
        }
        if (!corvane::isEditing(tblConsutab()))
            tblConsutab().Edit();
    }
    EditFlag = false;
}

void TfrmCT_MontaCons::chkGrafClick()
{
    int value = (chkTabela_->isChecked() ? 1 : 0) + (chkRelatorio_->isChecked() ? 2048 : 0);
    for (size_t i = 0; i < 10; ++i)
        if (chkGraf_[i]->isChecked())
            value += 1 << kCharts[i].tag;
    EditFlag = true;
    setTipo(value);
    EditFlag = false;
}

void TfrmCT_MontaCons::srcConsuTabDataChange(bool noField)
{
    TfrmCT_MontaConsAnc::srcConsuTabDataChange(noField);
    TADOTableZV& t = tblConsutab();
    if (!t.Active() || !chkTabela_)
        return;
    const int value = tipo();
    for (QRadioButton* r : radios_[0])
        r->setEnabled(value & 1);
    tabFormatacao()->setEnabled((value & 0xFFE) != 0);
    if (!noField || EditFlag)
        return;
    CheckFlag = false;
    for (int g = 0; g < 2; ++g) {
        const QString letter = t.FieldByName(QString::fromLatin1(kOrientationColumns[g])).AsString();
        for (int k = 0; k < 3; ++k) {
            const QSignalBlocker block(radios_[g][k]);
            radios_[g][k]->setChecked(letter == QString(QLatin1Char(kLetters[k])));
        }
    }
    for (size_t i = 0; i < 10; ++i)
        chkGraf_[i]->setChecked(value & (1 << kCharts[i].tag));
    NotNowTab = true;
    chkTabela_->setChecked(value & 1);
    NotNowTab = false;
    chkRelatorio_->setChecked(value >= 2048 && value < 4096);
    for (QRadioButton* r : radios_[1])
        r->setEnabled(chkRelatorio_->isChecked());
    {
        const QSignalBlocker block(chkView3D_);
        chkView3D_->setChecked(t.FieldByName(QStringLiteral("VIEW3D")).AsString() == QLatin1String("T"));
    }
    CheckFlag = true;
}

// ---- test run

void TfrmCT_MontaCons::marca(const char* correta)
{
    TADOTableZV& t = tblConsutab();
    if (!corvane::isEditing(t))
        t.Edit();
    t.FieldByName(QStringLiteral("SQLCORRETA")).setValue(QString::fromLatin1(correta));
    t.Post();
}

void TfrmCT_MontaCons::btnVisualizaClick()
{
    TADOTableZV& t = tblConsutab();
    if (corvane::isEditing(t)) {
        if (!confirma(this, QStringLiteral("É necessário gravar os dados antes de mostrar a consulta. Confirma a "
                                           "gravação?")))
            return;
        t.Post();
    }
    const QString sql = t.FieldByName(QStringLiteral("SQL")).AsString();
    sqlMutante().Close();
    sqlMutante().setSQLText(sql);
    SincronizaParametros();
    if (!AtribuiValoresTeste()) {
        marca("F");
        if (confirma(this, QStringLiteral("Existem parametros indefinidos. Deseja defini-los agora?"))) {
            btnParamClick();
            if (lastDialogResult() == mrOk) {
                sqlMutante().Close();
                sqlMutante().setSQLText(sql);
                AtribuiValoresTeste();
            }
        }
    }
    testRunSecondHalf();
}

void TfrmCT_MontaCons::testRunSecondHalf()
{
    TADOTableZV& t = tblConsutab();
    try {
        TConsultaDefinida& q = sqlMutante();
        q.Close();
        q.Open();
        std::vector<TipoColuna> colunas;
        const QStringList& declared = q.declaredTypes();
        for (int c = 0; c < q.FieldCount(); ++c)
            colunas.push_back(classificaColuna(c < declared.size() ? declared[c] : QString(),
                                               q.RecordCount() > 0 ? q.valueAt(0, c) : QVariant()));
        const int value = tipo();
        const QString msg = verificaColunas(value, colunas);
        if (!msg.isEmpty()) {
            marca("F");
            throw corvane::ComponentError(msg);
        }
        marca("T");
        abreConsulta()(t.FieldByName(QStringLiteral("CONSULTAID")).AsInteger(), tipoSaidaTeste(value));
    } catch (const corvane::DatabaseError& e) {
        marca("F");
        MessageDlg(QStringLiteral("Foi encontrado um erro no texto da definição da sua consulta: ") +
                       QString::fromUtf8(e.what()),
                   mtError, mbOK);
    }
}
