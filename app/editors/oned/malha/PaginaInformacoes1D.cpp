#include "PaginaInformacoes1D.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "SchemaColumns.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

double GravidadeSugerida(double latitude, double altitude)
{
    const double phi = latitude * M_PI / 180.0;
    const double s = std::sin(phi), s2 = std::sin(2 * phi);
    return 9.780327 * (1 + 0.0053024 * s * s - 0.0000058 * s2 * s2) - 0.000003086 * altitude;
}

namespace {

QGroupBox* grupo(QWidget* pai, const char* nome, const char* titulo, QFormLayout*& f)
{
    auto* g = nomeado<QGroupBox>(pai, nome);
    g->setTitle(traduz(titulo));
    f = new QFormLayout(g);
    return g;
}

} // namespace

TPaginaInformacoes1D::TPaginaInformacoes1D(TJanelaModelo& janela, TServicosMalha1D& malha)
    : TPaginaModelo(janela), malha_(malha)
{
    namespace c = col::MALHA1D;
    QWidget* aba = this->aba("tabInformacoes");
    auto* lay = new QVBoxLayout(aba);
    TDataSource* src = janela.srcHidro();
    QFormLayout* f = nullptr;

    lay->addWidget(grupo(aba, "grpRN", QT_TRANSLATE_NOOP("Corvane", "RN (datum vertical) && Coordenadas"), f));
    auto* coordenadas = radios(f->parentWidget(), src, "rdgUsaLongLat", c::M1DUSALONGLAT, "",
                               {traduz(QT_TRANSLATE_NOOP("Corvane", "Métricas locais, UTM ou similar")),
                                traduz(QT_TRANSLATE_NOOP("Corvane", "Geográficas em grau decimal (Long, Lat)"))},
                               {QStringLiteral("0"), QStringLiteral("1")});
    f->addRow(coordenadas);
    campo(f, src, "txtDiferencaRN", c::M1DDIFERENCARN, QT_TRANSLATE_NOOP("Corvane", "RNM - RNO (m)"));

    lay->addWidget(grupo(aba, "grpGeoreferencia", QT_TRANSLATE_NOOP("Corvane", "Georeferenciamento"), f));
    campo(f, src, "txtLongitude", c::M1DLONGITUDE, QT_TRANSLATE_NOOP("Corvane", "Longitude (grau decimal)"));
    txtLatitude = campo(f, src, "txtLatitude", c::M1DLATITUDE, QT_TRANSLATE_NOOP("Corvane", "Latitude (grau decimal)"));
    txtAltitude = campo(f, src, "txtAltitude", c::M1DALTITUDE, QT_TRANSLATE_NOOP("Corvane", "Altitude (m)"));
    campo(f, src, "txtAnguloNorte", c::M1DANGULOENTRENORTEEIXOX,
          QT_TRANSLATE_NOOP("Corvane", "Ângulo entre o Norte e o eixo X (grau)"));

    lay->addWidget(grupo(aba, "grpGravidade", QT_TRANSLATE_NOOP("Corvane", "Gravidade && Massa Específica"), f));
    campo(f, src, "txtMassaEspecificaAr", c::M1DMASSAESPECIFICAAR,
          QT_TRANSLATE_NOOP("Corvane", "Massa específica do ar (kg/m³)"));
    txtGravidadeSugerida = nomeado<QLineEdit>(f->parentWidget(), "txtGravidadeSugerida");
    txtGravidadeSugerida->setReadOnly(true);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Gravidade sugerida (m/s²)")), txtGravidadeSugerida);
    campo(f, src, "txtGravidade", c::M1DCONSTANTEDAGRAVIDADE, QT_TRANSLATE_NOOP("Corvane", "Gravidade (m/s²)"));
    txtMassaEspecificaAgua = campo(f, src, "txtMassaEspecificaAgua", c::M1DMASSAESPECIFICAAGUA,
                                   QT_TRANSLATE_NOOP("Corvane", "Massa específica da água (kg/m³)"));
    lay->addStretch(1);
}

TPaginaInformacoes1D::~TPaginaInformacoes1D()
{
    if (ligacao_ >= 0)
        janela.tblHidro().RemoveDataLink(ligacao_);
}

void TPaginaInformacoes1D::abre()
{
    TPaginaModelo::abre();
    if (ligacao_ < 0)
        ligacao_ = janela.tblHidro().AddDataLink([this](corvane::DataEvent, int) { mostraGravidade(); });
    mostraGravidade();
}

void TPaginaInformacoes1D::fecha()
{
    if (ligacao_ >= 0)
        janela.tblHidro().RemoveDataLink(ligacao_);
    ligacao_ = -1;
    TPaginaModelo::fecha();
}

void TPaginaInformacoes1D::registroAtual()
{
    mostraGravidade();
}

void TPaginaInformacoes1D::mostraGravidade()
{
    auto& r = janela.tblHidro();
    if (!r.Active() || (r.IsEmpty() && r.State() != dsInsert)) {
        txtGravidadeSugerida->clear();
        return;
    }
    const double lat = r.FieldByName(QString::fromLatin1(col::MALHA1D::M1DLATITUDE)).AsFloat();
    const double alt = r.FieldByName(QString::fromLatin1(col::MALHA1D::M1DALTITUDE)).AsFloat();
    txtGravidadeSugerida->setText(FormatFloat(QStringLiteral("0.000000"), GravidadeSugerida(lat, alt)));
}

void TPaginaInformacoes1D::antesDeGravar()
{
    const double rho =
        janela.tblHidro().FieldByName(QString::fromLatin1(col::MALHA1D::M1DMASSAESPECIFICAAGUA)).AsFloat();
    const char* pergunta = nullptr;
    if (rho > 1027)
        pergunta = QT_TRANSLATE_NOOP("Corvane", "A massa específica da água é maior que 1027. Confirma?");
    else if (rho < 995)
        pergunta = QT_TRANSLATE_NOOP("Corvane", "A massa específica da água é menor que 995. Confirma?");
    if (pergunta && !janela.Pergunta(traduz(pergunta))) {
        txtMassaEspecificaAgua->setFocus();
        throw corvane::EAbort();
    }
}
