#include "GruposAbsorcao.h"
#include "ClockId.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DelphiFormat.h"
#include "LeituraCampos.h"
#include "SchemaColumns.h"
#include "SqliteStatement.h"
#include "TdmKqz.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include "ElementGeometry.h"

namespace {

void pede(const TImportacaoUi& ui, const QString& m)
{
    if (ui.showError)
        ui.showError(m);
}

bool pergunta(const TImportacaoUi& ui, const QString& q)
{
    return ui.confirm && ui.confirm(q);
}

std::vector<int> nosDoGrupo(int gabid)
{
    std::vector<int> r;
    for (const QVariant& v :
         ColunaVinculada(QStringLiteral("SELECT NGANO FROM NOSGRUPOABSORCAO WHERE GABID=?1 ORDER BY NGANO"), {gabid}))
        r.push_back(v.toInt());
    return r;
}

} // namespace

void TNosDosGrupos::carrega(int mdhid)
{
    grupo_.clear();
    titulos_.clear();
    corvane::SqliteStatement st(ProjectConnection().handle(),
                                QStringLiteral("SELECT N.NGANO, G.GABID, G.GABTITULO FROM NOSGRUPOABSORCAO N, "
                                               "GRUPOABSORCAO G WHERE G.MDHID=?1 AND G.GABID=N.GABID"));
    st.bind(1, mdhid);
    while (st.step())
        marca(st.value(0).toInt(), st.value(1).toInt(), st.value(2).toString());
}

int TNosDosGrupos::grupoDe(int no) const
{
    const auto it = grupo_.find(no);
    return it == grupo_.end() ? 0 : it->second;
}

QString TNosDosGrupos::titulo(int gabid) const
{
    const auto it = titulos_.find(gabid);
    return it == titulos_.end() ? QString() : it->second;
}

void TNosDosGrupos::marca(int no, int gabid, const QString& titulo)
{
    grupo_[no] = gabid;
    titulos_[gabid] = titulo;
}

QString TextoNoEmOutroGrupo(int no, const QString& tituloGrupo)
{
    QString t = traduz("O nó %d não foi incluído pois já faz parte do grupo %d.");
    const qsizetype p = t.indexOf(QLatin1String("%d"));
    if (p >= 0)
        t.replace(p, 2, QString::number(no));
    const qsizetype q = t.indexOf(QLatin1String("%d"));
    if (q >= 0)
        t.replace(q, 2, tituloGrupo);
    return t;
}

int NovoIdRegistro(const QString& tabela, const QString& coluna)
{
    const QVariant maior = ValorVinculado(QStringLiteral("SELECT MAX(%1) FROM %2").arg(coluna, tabela));
    if (!maior.isNull() && maior.toLongLong() >= static_cast<qlonglong>(corvane::lastClockId()))
        corvane::setLastClockId(static_cast<uint32_t>(maior.toLongLong()));
    return static_cast<int>(NewClockId());
}

QString ChecaGrupoAbsorcao(int valorAbsorvido)
{
    if ((valorAbsorvido & 3) == 0)
        return traduz("Escolha os tipo de valores a serem absorvidos (elevação e/ou velocidade).");
    return {};
}

QString ChecaNoAbsorcao(const QVariant& no, const QVariant& coeficiente)
{
    if (no.isNull() || !no.isValid())
        return traduz("O número do nó é de preenchimento obrigatório.");
    if (!coeficiente.isNull() && coeficiente.isValid() && (coeficiente.toDouble() > 1 || coeficiente.toDouble() < 0))
        return traduz("O Coeficiente de Absorção deve ser preenchido com um valor compreendido entre 0 e 1.");
    return {};
}

QString MensagemNoRecusado(int no, int mdhid, int gabid)
{
    corvane::SqliteStatement st(ProjectConnection().handle(),
                                QStringLiteral("SELECT N.GABID, GABTITULO FROM NOSGRUPOABSORCAO N, GRUPOABSORCAO G "
                                               "WHERE NGANO=?1 AND N.MDHID=?2 AND G.GABID=N.GABID"));
    st.bind(1, no);
    st.bind(2, mdhid);
    if (!st.step())
        return {};
    if (st.value(0).toInt() == gabid)
        return traduz("O nó especificado já faz parte do grupo.");
    return Format(traduz("O nó especificado já faz parte de outro grupo '%s'."), {st.value(1).toString()});
}

int EscolheNosAutomaticos(int gabid, int mdhid, const TRetanguloAbsorcao& r, const std::vector<double>& x,
                          const std::vector<double>& y, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    corvane::Savepoint sp(db);
    if (!nosDoGrupo(gabid).empty() && pergunta(ui, traduz("Deseja remover os nós já existentes no grupo?")))
        ExecutaVinculado(QStringLiteral("DELETE FROM NOSGRUPOABSORCAO WHERE GABID=?1"), {gabid});
    TNosDosGrupos donos;
    donos.carrega(mdhid);
    if (ui.waitStart)
        ui.waitStart(static_cast<int>(x.size()));
    corvane::SqliteStatement ins(db.handle(), QStringLiteral("INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, "
                                                             "NGACOEFICIENTE, MDHID) VALUES (?1,?2,?3,?4)"));
    int inseridos = 0;
    // The nodes inside come in node order; the gauge moves once per mesh node.
    const std::vector<std::pair<int, double>> dentro = NosNoRetangulo(r, x, y);
    std::size_t k = 0;
    for (int no = 1; no <= static_cast<int>(x.size()); ++no) {
        if (ui.waitStep)
            ui.waitStep();
        if (k == dentro.size() || dentro[k].first != no)
            continue;
        const double peso = dentro[k++].second;
        if (const int outro = donos.grupoDe(no)) {
            const QString m = TextoNoEmOutroGrupo(no, donos.titulo(outro));
            pede(ui, m);
            if (ui.addLog)
                ui.addLog(m);
            continue;
        }
        ins.reset();
        ins.bind(1, gabid);
        ins.bind(2, no);
        ins.bind(3, peso);
        ins.bind(4, mdhid);
        ins.step();
        ++inseridos;
    }
    if (ui.waitClose)
        ui.waitClose();
    sp.release();
    return inseridos;
}

void SalvaSelecaoNos(int gabid, int mdhid, const std::vector<int>& selecao, bool fezAlteracao, const TImportacaoUi& ui)
{
    if (!fezAlteracao ||
        !pergunta(ui, traduz("A composição de nós da região foi modificada. Deseja salvar as alterações?")))
        return;
    TADOConnectionZV& db = ProjectConnection();
    corvane::Savepoint sp(db);
    const std::vector<int> antigos = nosDoGrupo(gabid);
    const std::set<int> novos(selecao.begin(), selecao.end());
    const std::set<int> velhos(antigos.begin(), antigos.end());
    TNosDosGrupos donos;
    donos.carrega(mdhid);
    std::vector<int> separados;
    for (const int no : novos) {
        if (velhos.count(no))
            continue;
        if (donos.grupoDe(no)) {
            separados.push_back(no);
            continue;
        }
        ExecutaVinculado(QStringLiteral("INSERT INTO NOSGRUPOABSORCAO (GABID, NGANO, NGACOEFICIENTE, MDHID) "
                                        "VALUES (?1,?2,NULL,?3)"),
                         {gabid, no, mdhid});
    }
    for (const int no : velhos)
        if (!novos.count(no))
            ExecutaVinculado(QStringLiteral("DELETE FROM NOSGRUPOABSORCAO WHERE GABID=?1 AND NGANO=?2"), {gabid, no});
    sp.release();
    if (separados.empty())
        return;
    QStringList nomes;
    for (const int no : separados)
        nomes << QString::number(no);
    if (!pergunta(ui, Format(traduz("Os nós %s não foram inseridos pois já fazem parte de outro grupo. Deseja que eles "
                                    "mudem para este grupo?"),
                             {nomes.join(QStringLiteral(", "))})))
        return;
    corvane::Savepoint move(db);
    for (const int no : separados)
        ExecutaVinculado(QStringLiteral("UPDATE NOSGRUPOABSORCAO SET GABID=?1 WHERE MDHID=?2 AND NGANO=?3"),
                         {gabid, mdhid, no});
    move.release();
}

void RecalculaCoeficientesPivot(int gabid, int pivo, double pesoMaximo, double alfa, int tipo,
                                const std::vector<double>& x, const std::vector<double>& y)
{
    const std::vector<int> nos = nosDoGrupo(gabid);
    auto posicao = [&](int no, std::vector<double>& xs, std::vector<double>& ys) {
        const std::size_t i = static_cast<std::size_t>(no - 1);
        xs.push_back(no >= 1 && i < x.size() ? x[i] : 0);
        ys.push_back(no >= 1 && i < y.size() ? y[i] : 0);
    };
    std::vector<double> xs, ys, px, py;
    for (const int no : nos)
        posicao(no, xs, ys);
    posicao(pivo, px, py);
    const std::vector<double> coef = CoeficientesPivot(xs, ys, px[0], py[0], pesoMaximo, alfa, tipo);
    corvane::Savepoint sp(ProjectConnection());
    for (std::size_t i = 0; i < nos.size(); ++i)
        ExecutaVinculado(QStringLiteral("UPDATE NOSGRUPOABSORCAO SET NGACOEFICIENTE=?1 WHERE GABID=?2 AND NGANO=?3"),
                         {coef[i], gabid, nos[i]});
    sp.release();
}

bool ImportaValoresAbsorcao(const QStringList& linhas, int gabid, int valorAbsorvido, const TImportacaoUi& ui)
{
    TADOConnectionZV& db = ProjectConnection();
    db.BeginTrans();
    try {
        int passo =
            ValorVinculado(QStringLiteral("SELECT MAX(VAVPASSOTEMPO) FROM VELABSORCAOVARIAVEL WHERE GABID=?1"), {gabid})
                .toInt();
        if (passo > 0 && pergunta(ui, traduz("Deseja remover os valores existentes?"))) {
            ExecutaVinculado(QStringLiteral("DELETE FROM VELABSORCAOVARIAVEL WHERE GABID=?1"), {gabid});
            passo = 0;
        }
        corvane::SqliteStatement ins(db.handle(), QStringLiteral("INSERT INTO VELABSORCAOVARIAVEL (GABID, "
                                                                 "VAVPASSOTEMPO, VAVELEVACAO, VAVVELOCIDADEX, "
                                                                 "VAVVELOCIDADEY) VALUES (?1,?2,?3,?4,?5)"));
        for (const QString& l : linhas) {
            if (l.startsWith(QLatin1Char('#')))
                continue;
            int campo = 2;
            QVariant nivel, u, v;
            if (valorAbsorvido & 1)
                nivel = CampoReal(l, campo++);
            if (valorAbsorvido & 2) {
                u = CampoReal(l, campo++);
                v = CampoReal(l, campo++);
            }
            ins.reset();
            ins.bind(1, gabid);
            ins.bind(2, ++passo);
            ins.bind(3, nivel);
            ins.bind(4, u);
            ins.bind(5, v);
            ins.step();
        }
        db.CommitTrans();
        return true;
    } catch (const std::exception& e) {
        db.RollbackTrans();
        pede(ui, QString::fromUtf8(e.what()));
        return false;
    }
}

void RemoveValorAbsorcao(int gabid, int passo)
{
    RemovePassoRenumerando(QStringLiteral("VELABSORCAOVARIAVEL"), col::VELABSORCAOVARIAVEL::VAVPASSOTEMPO,
                           QStringLiteral("GABID=?1"), {gabid}, passo);
}

// The weights of the groups.
namespace {
// A node counted inside within the point test's tolerance may sit a hair
// beyond a side: its offset is taken as the side's, so the weight is 0, never
// the NaN of a negative base under a fractional exponent.
double lei(double xi, double eta, double pmax, double alfa, int tipo)
{
    xi = std::min(xi, 1.0);
    eta = std::min(eta, 1.0);
    if (tipo == 1)
        return pmax * (1 - std::pow(xi, alfa)) * (1 - std::pow(eta, alfa));
    return pmax * std::pow(1 - xi, alfa) * std::pow(1 - eta, alfa);
}
} // namespace

void CantosRetangulo(const TRetanguloAbsorcao& r, double xs[4], double ys[4])
{
    const double t = r.angulo * std::numbers::pi / 180;
    const double c = std::cos(t), s = std::sin(t);
    const double u[4] = {-r.comprimento / 2, r.comprimento / 2, r.comprimento / 2, -r.comprimento / 2};
    const double v[4] = {r.largura / 2, r.largura / 2, -r.largura / 2, -r.largura / 2};
    for (int k = 0; k < 4; ++k) {
        xs[k] = r.x0 + u[k] * c - v[k] * s;
        ys[k] = r.y0 + u[k] * s + v[k] * c;
    }
}

double PesoAbsorcao(const TRetanguloAbsorcao& r, double x, double y)
{
    const double t = r.angulo * std::numbers::pi / 180;
    const double c = std::cos(t), s = std::sin(t);
    const double a = (x - r.x0) * c + (y - r.y0) * s;
    const double b = (y - r.y0) * c - (x - r.x0) * s;
    return lei(std::fabs(a) / (r.comprimento / 2), std::fabs(b) / (r.largura / 2), r.pesoMaximo, r.alfa, r.tipo);
}

std::vector<std::pair<int, double>> NosNoRetangulo(const TRetanguloAbsorcao& r, const std::vector<double>& x,
                                                   const std::vector<double>& y)
{
    double xs[4], ys[4];
    CantosRetangulo(r, xs, ys);
    std::vector<std::pair<int, double>> dentro;
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i)
        if (PontoNoQuadrilatero(x[i], y[i], xs[0], xs[1], xs[2], xs[3], ys[0], ys[1], ys[2], ys[3]))
            dentro.emplace_back(static_cast<int>(i + 1), PesoAbsorcao(r, x[i], y[i]));
    return dentro;
}

std::vector<double> CoeficientesPivot(const std::vector<double>& xs, const std::vector<double>& ys, double xp,
                                      double yp, double pesoMaximo, double alfa, int tipo)
{
    double dx = 2.2250738585072014e-308, dy = 2.2250738585072014e-308;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        dx = std::max(dx, std::fabs(xs[i] - xp));
        dy = std::max(dy, std::fabs(ys[i] - yp));
    }
    dx *= 1.05;
    dy *= 1.05;
    std::vector<double> coef(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        coef[i] = lei(std::fabs(xs[i] - xp) / dx, std::fabs(ys[i] - yp) / dy, pesoMaximo, alfa, tipo);
    return coef;
}
