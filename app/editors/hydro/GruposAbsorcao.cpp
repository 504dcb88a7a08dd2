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
#include <set>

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
